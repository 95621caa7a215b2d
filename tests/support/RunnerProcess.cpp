#include "tests/support/RunnerProcess.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TestReturn.h"

namespace Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wi2010-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("can't create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return path_ / name;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

RunResult runWi2010(const std::vector<std::string>& arguments, std::uintmax_t fileSizeLimit) {
    std::vector<std::string> words{productPath("wi2010")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const TemporaryFolder folder;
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
    const rlimit limited{fileSizeLimit > 0 ? static_cast<rlim_t>(fileSizeLimit) : usual.rlim_cur,
                         usual.rlim_max};
    const auto usualHandler = fileSizeLimit > 0 ? std::signal(SIGXFSZ, SIG_IGN) : SIG_ERR;
    setrlimit(RLIMIT_FSIZE, &limited);
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    setrlimit(RLIMIT_FSIZE, &usual);
    if (usualHandler != SIG_ERR) std::signal(SIGXFSZ, usualHandler);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    if (error != 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("can't run " + words[0]);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentOf(out), contentOf(err)};
}

}  // namespace Testing
