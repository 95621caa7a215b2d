#include "host/io/DraftFolder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>

#include "host/io/PrivateFile.h"

namespace IOMgmt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftsName = ".data-file-drafts";
constexpr std::string_view kOldFilesName = "old";

// Byte for byte, into a file that only its owner can read.
bool copyPrivately(const fs::path& from, const fs::path& to) {
    std::ifstream input(from, std::ios::binary);
    if (!input) return false;
    std::FILE* output = createPrivateFile(to);
    if (output == nullptr) return false;
    std::array<char, 4096> buffer{};
    while (input.read(buffer.data(), buffer.size()) || input.gcount() > 0) {
        std::fwrite(buffer.data(), 1, static_cast<std::size_t>(input.gcount()), output);
    }
    const bool copied = input.eof() && !input.bad() && std::ferror(output) == 0;
    return std::fclose(output) == 0 && copied;
}

// Nothing when that can't be told.
std::optional<bool> isPlainFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error && status.type() != fs::file_type::not_found) return std::nullopt;
    return fs::is_regular_file(status);
}

}  // namespace

DraftFolder::DraftFolder(const fs::path& folder)
    : folder_(folder), drafts_(folder / kDraftsName), oldFiles_(drafts_ / kOldFilesName) {}

DraftFolder::~DraftFolder() {
    if (keepsOldFiles_) return;
    std::error_code ignored;
    fs::remove_all(drafts_, ignored);
}

bool DraftFolder::open() {
    std::error_code error;
    fs::remove_all(drafts_, error);
    return !error && fs::create_directory(drafts_, error) && fs::create_directory(oldFiles_, error);
}

bool DraftFolder::copyIn(std::string_view name) const {
    const std::optional<bool> isFile = isPlainFile(folder_ / name);
    return isFile && (!*isFile || copyPrivately(folder_ / name, drafts_ / name));
}

bool DraftFolder::publish(fs::path& failed) {
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator entry(drafts_, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) names.push_back(entry->path().filename());
    }
    if (error) {
        failed = drafts_;
        return false;
    }
    std::ranges::sort(names);

    for (const fs::path& name : names) {
        const std::optional<bool> isFile = isPlainFile(folder_ / name);
        if (!isFile || (*isFile && !copyPrivately(folder_ / name, oldFiles_ / name))) {
            failed = folder_ / name;
            return false;
        }
    }

    std::vector<fs::path> replaced;
    for (const fs::path& name : names) {
        fs::rename(drafts_ / name, folder_ / name, error);
        if (error) {
            failed = folder_ / name;
            putBack(replaced);
            return false;
        }
        replaced.push_back(name);
    }
    return true;
}

// A file that wasn't there before is removed again.
void DraftFolder::putBack(const std::vector<fs::path>& replaced) {
    for (const fs::path& name : replaced) {
        std::error_code error;
        const bool wasThere = fs::exists(oldFiles_ / name, error);
        if (!error && wasThere) fs::rename(oldFiles_ / name, folder_ / name, error);
        if (!error && !wasThere) fs::remove(folder_ / name, error);
        keepsOldFiles_ = keepsOldFiles_ || error;
    }
}

}  // namespace IOMgmt
