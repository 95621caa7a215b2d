#include "host/io/PrivateFile.h"

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace IOMgmt {

#ifdef _WIN32

std::FILE* createPrivateFile(const std::filesystem::path& path) {
    // All access for the owner, and nothing inherited from the folder.
    constexpr const wchar_t* kOwnerOnly = L"D:P(A;;FA;;;OW)";
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kOwnerOnly, SDDL_REVISION_1,
                                                              &security.lpSecurityDescriptor, nullptr)) {
        return nullptr;
    }
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, &security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    LocalFree(security.lpSecurityDescriptor);
    if (file == INVALID_HANDLE_VALUE) return nullptr;

    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* stream = _fdopen(descriptor, "wb");
    if (stream == nullptr) _close(descriptor);
    return stream;
}

#else

std::FILE* createPrivateFile(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return nullptr;
    std::FILE* stream = fdopen(descriptor, "wb");
    if (stream == nullptr) close(descriptor);
    return stream;
}

#endif

}  // namespace IOMgmt
