#pragma once

#include <filesystem>
#include <memory>

#include "runner/Module.h"

namespace Runner {

// The module's library, loaded for as long as this object lives; so it must outlive what the module created.
class ModuleLoader {
public:
    // Throws InputError when the library can't be loaded, and std::runtime_error when it has another
    // interface.
    explicit ModuleLoader(const std::filesystem::path& library);

    static std::filesystem::path besideExecutable();

    const Module& module() const { return module_; }

private:
    template <class Function>
    void find(Function*& entry, const char* name) const;

    std::unique_ptr<void, void (*)(void*)> library_;
    Module module_;
};

}  // namespace Runner
