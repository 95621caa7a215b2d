/*
 * Loads a state module from a shared library and looks up its entry points by name. Five small
 * helpers hide the differences between Windows and other systems, and the rest is common to both.
 * The constructor either fills the whole module or throws. library_ closes the library when the
 * loader is destroyed, so the entry points are valid only while the loader lives.
 */
#include "runner/ModuleLoader.h"

#include <stdexcept>

#include "host/utils/Text.h"
#include "runner/ReturnFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace Runner {
namespace {

using std::filesystem::path;

#ifdef _WIN32
void* openLibrary(const path& library) {
    return LoadLibraryW(library.c_str());
}
void closeLibrary(void* library) {
    FreeLibrary(static_cast<HMODULE>(library));
}
void* findSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
std::string lastError() {
    return "error " + std::to_string(GetLastError());
}
path executable() {
    wchar_t name[MAX_PATH];
    return {name, name + GetModuleFileNameW(nullptr, name, MAX_PATH)};
}
#else
void* openLibrary(const path& library) {
    // RTLD_NOW resolves the library's functions at once, so an unresolved one fails here and not
    // in the middle of a calculation.
    return dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
}
void closeLibrary(void* library) {
    dlclose(library);
}
void* findSymbol(void* library, const char* name) {
    return dlsym(library, name);
}
std::string lastError() {
    // Call this only after a failure: without a pending error dlerror returns null, which can't
    // become a string.
    return dlerror();
}
path executable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}
#endif

}  // namespace

template <class Function>
void ModuleLoader::find(Function*& entry, const char* name) const {
    // The cast can't check the signature. Function comes from the pointer being filled, so the
    // name has to belong to that same pointer type.
    entry = reinterpret_cast<Function*>(findSymbol(library_.get(), name));
    if (entry == nullptr) throw std::runtime_error(Utils::format("the module doesn't export %s", name));
}

ModuleLoader::ModuleLoader(const path& library) : library_(openLibrary(library), closeLibrary) {
    if (!library_) throw InputError("the module can't be loaded: " + lastError());

    ModuleInterface::CompatVersion* compatVersion = nullptr;
    find(compatVersion, "compatVersion");
    // The version is checked before the other look-ups, because matching names alone don't show
    // that the signatures match too.
    if (const int version = compatVersion(); version != ModuleInterface::kCompatVersion) {
        throw std::runtime_error(Utils::format("the module has interface version %d, but this host needs %d",
                                               version, ModuleInterface::kCompatVersion));
    }
    find(module_.createTaxReturnInstance, "createTaxReturnInstance");
    find(module_.createTaxFormPrinterInstance, "createTaxFormPrinterInstance");
    find(module_.createCalcEngineInstance, "createCalcEngineInstance");
    find(module_.createAuditorInstance, "createAuditorInstance");
    find(module_.createTifFileWriterInstance, "createTifFileWriterInstance");
    find(module_.createTaxSummaryReport, "createTaxSummaryReport");
    find(module_.createMacroExpanderInstance, "createMacroExpanderInstance");
    find(module_.createInterviewHierarchy, "createInterviewHierarchy");
}

path ModuleLoader::besideExecutable() {
    // Only the last part of the path is replaced, so the module is sought in the program's own
    // folder, whatever the current directory is.
    return executable().replace_filename(MODULE_FILE_NAME);
}

}  // namespace Runner
