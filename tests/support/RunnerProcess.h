#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

// A fresh folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    // Gives the file's path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// Empty when the file can't be read.
std::string contentOf(const std::filesystem::path& file);

// Whether the file's owner, and nobody else, may read and write it: its mode on Unix, its access list on
// Windows.
bool onlyOwnerCanOpen(const std::filesystem::path& file);

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the built wi2010, and through it the built module. A `fileSizeLimit` above 0 stops every file that it
// writes at that many bytes, as a full disk would; Windows has no such limit.
RunResult runWi2010(const std::vector<std::string>& arguments, std::uintmax_t fileSizeLimit = 0);

}  // namespace Testing
