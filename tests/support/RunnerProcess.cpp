/*
 * Gives tests a temporary folder, a check of file permissions and a way to run the built runner as
 * a child process, each with a Windows and a Unix version. runWi2010() sends the child's output
 * and errors to two files in a folder of its own, waits for the child to end and then reads them
 * back. Using files instead of pipes means that the child can't block on a full pipe while this
 * process waits.
 */
#include "tests/support/RunnerProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <random>

#include <windows.h>
// After windows.h, which it needs.
#include <aclapi.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "runner/PathText.h"
#include "tests/support/TestReturn.h"

namespace Testing {

#ifdef _WIN32

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / ("wi2010-" + std::to_string(random()));
        // The result is false when the folder exists already, so another number is tried.
        // Returning here means that this object made the folder and may delete it.
        if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("can't create a folder in " + std::filesystem::temp_directory_path().string());
}

#else

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wi2010-XXXXXX";
    // mkdtemp() replaces the six X's in place, which is why the pattern is a writable string and
    // holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("can't create " + pattern);
    path_ = pattern;
}

#endif

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a file that can't be deleted from throwing out of the
    // destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& content) const {
    // The stream is a temporary, so the file is closed before its path is given out. Binary mode
    // keeps line ends as the test wrote them.
    std::ofstream(path_ / name, std::ios::binary) << content;
    return (path_ / name).string();
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

#ifdef _WIN32

// This process's user may do everything, and nobody else but the system anything. (Wine shows the system
// beside the user, as the access list that it reads back from the file's Unix mode.)
bool onlyOwnerCanOpen(const std::filesystem::path& file) {
    HANDLE token = nullptr;
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    // This first call is meant to fail: it only tells how large the buffer must be.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<std::byte> buffer(size);
    const bool known = GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    if (!known) return false;
    // The SID lies inside `buffer`, which therefore has to live until the loop below is done.
    const PSID user = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;

    PACL access = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              &access, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    bool userMayDoAll = false;
    // A null access list grants everybody full access, so it counts as a failure from the start.
    bool othersMayDoNothing = access != nullptr;
    for (DWORD index = 0; othersMayDoNothing && index < access->AceCount; ++index) {
        void* entry = nullptr;
        GetAce(access, index, &entry);
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        // Entries of other types, such as denials, don't grant access by this kind of entry and
        // are passed over.
        if (allowed->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) continue;
        const PSID whom = &allowed->SidStart;
        if (EqualSid(whom, user)) {
            userMayDoAll = allowed->Mask == FILE_ALL_ACCESS;
        } else {
            othersMayDoNothing = IsWellKnownSid(whom, WinLocalSystemSid);
        }
    }
    // `access` points into the descriptor, so this one call frees both.
    LocalFree(descriptor);
    return userMayDoAll && othersMayDoNothing;
}

namespace {

// Quotes an argument so that the C runtime of the program started reads it back as it was.
std::wstring quoted(const std::wstring& argument) {
    std::wstring line = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only in front of a quote, so they are held back until the next
        // character is known. One backslash and a quote become 2 * 1 + 1 = 3 backslashes and the
        // quote; one backslash before a letter stays single.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    return line + L'"';
}

HANDLE inheritableOutput(const std::filesystem::path& file) {
    // TRUE makes the handle inheritable, without which the child couldn't write to it.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    return CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The runner's standard streams are in text mode, so on Windows its lines end with CR LF.
std::string withUnixLineEnds(std::string text) {
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        // Only the CR goes. The search resumes at the LF, so each pair loses exactly one character
        // and a CR that stands alone stays.
        text.erase(at, 1);
    }
    return text;
}

}  // namespace

// Windows has no limit of the size of a process's files.
RunResult runWi2010(const std::vector<std::string>& arguments, std::uintmax_t fileSizeLimit) {
    // Refusing is better than ignoring the limit, since a test of a full disk would then run
    // without one.
    if (fileSizeLimit > 0) throw std::invalid_argument("Windows can't limit the size of the runner's files");
    const std::filesystem::path runner = productPath(RUNNER_FILE_NAME);
    // The program's own name comes first, as the child expects in argv[0]. CreateProcessW may
    // write to the command line, so it needs a buffer that can be changed.
    std::wstring commandLine = quoted(runner.native());
    for (const std::string& argument : arguments)
        commandLine += L' ' + quoted(Runner::pathOf(argument).native());

    const TemporaryFolder folder;
    const std::filesystem::path out = folder.path() / "out";
    const std::filesystem::path err = folder.path() / "err";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = inheritableOutput(out);
    startup.hStdError = inheritableOutput(err);
    PROCESS_INFORMATION child{};
    const bool started = startup.hStdOutput != INVALID_HANDLE_VALUE &&
                         startup.hStdError != INVALID_HANDLE_VALUE &&
                         CreateProcessW(runner.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &child);
    // The child has its own copies by now. These are closed before the check, so that a failed
    // start leaves none open.
    CloseHandle(startup.hStdOutput);
    CloseHandle(startup.hStdError);
    if (!started) throw std::runtime_error("can't run " + runner.string());

    DWORD status = 0;
    const bool ended = WaitForSingleObject(child.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                       GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hProcess);
    CloseHandle(child.hThread);
    if (!ended) throw std::runtime_error("can't wait for " + runner.string());
    return {static_cast<int>(status), withUnixLineEnds(contentOf(out)), withUnixLineEnds(contentOf(err))};
}

#else

bool onlyOwnerCanOpen(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // The comparison is exact: mode 0600 passes, while 0400 or 0700 doesn't.
    return fs::status(file).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

RunResult runWi2010(const std::vector<std::string>& arguments, std::uintmax_t fileSizeLimit) {
    std::vector<std::string> words{productPath(RUNNER_FILE_NAME)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    // The pointers lead into `words`, which mustn't change from here until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const TemporaryFolder folder;
    // Both files are made beforehand, because the child opens them without O_CREAT.
    const std::string out = folder.write("out", "");
    const std::string err = folder.write("err", "");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY, 0);
    pid_t child = 0;
    // The child keeps the limit, and the signal ignored, as they are in this process at the spawn. Ignored,
    // the signal lets a write beyond the limit fail, as on a full disk, instead of ending the child.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. With the hard limit untouched, this process can raise its
    // own again after the spawn.
    const rlimit limited{fileSizeLimit > 0 ? static_cast<rlim_t>(fileSizeLimit) : usual.rlim_cur,
                         usual.rlim_max};
    // SIG_ERR stands for a handler that wasn't replaced, so that the restoring step below knows to
    // leave it alone.
    const auto usualHandler = fileSizeLimit > 0 ? std::signal(SIGXFSZ, SIG_IGN) : SIG_ERR;
    setrlimit(RLIMIT_FSIZE, &limited);
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    setrlimit(RLIMIT_FSIZE, &usual);
    if (usualHandler != SIG_ERR) std::signal(SIGXFSZ, usualHandler);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    // posix_spawn() returns its error instead of setting errno. After one there is no child, and
    // the short circuit skips the wait.
    if (error != 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("can't run " + words[0]);
    // A child ended by a signal has no exit status; -1 can't be mistaken for one, as those run
    // from 0 to 255.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentOf(out), contentOf(err)};
}

#endif

}  // namespace Testing
