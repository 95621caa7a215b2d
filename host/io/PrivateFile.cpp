#include "host/io/PrivateFile.h"

#include <fcntl.h>

#ifdef _WIN32
#include <memory>
#include <string>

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

namespace {

// The security identifier of the user that this process runs as, in its text form; empty if unknown.
std::wstring processUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    const auto user = std::make_unique_for_overwrite<std::byte[]>(size);
    wchar_t* text = nullptr;
    std::wstring sid;
    if (GetTokenInformation(token, TokenUser, user.get(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid, &text)) {
        sid = text;
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

}  // namespace

std::FILE* createPrivateFile(const std::filesystem::path& path) {
    // All access for the user who writes it, and nothing inherited from the folder. The user is named rather
    // than the owner, which isn't this user where files belong to a group such as the administrators.
    const std::wstring user = processUser();
    if (user.empty()) return nullptr;
    const std::wstring userOnly = L"D:P(A;;FA;;;" + user + L")";
    SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(userOnly.c_str(), SDDL_REVISION_1,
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
