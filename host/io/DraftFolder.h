#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace IOMgmt {

// A folder of drafts inside the folder of the files that they replace, so that those files are replaced all
// together or not at all. Until then, and after any failure, the files are as they were. The drafts are
// removed when it goes out of scope.
class DraftFolder {
public:
    explicit DraftFolder(const std::filesystem::path& folder);
    DraftFolder(const DraftFolder&) = delete;
    DraftFolder& operator=(const DraftFolder&) = delete;
    ~DraftFolder();

    // Starts with no drafts: those of a run that was killed are removed. False when the folder can't be
    // written.
    [[nodiscard]] bool open();
    // Where the drafts are written, each under the name of the file that it replaces.
    const std::filesystem::path& path() const { return drafts_; }
    // Starts the draft of `name` as a copy of the file that it replaces, when there is such a file. False
    // when it can't be copied.
    [[nodiscard]] bool copyIn(std::string_view name) const;
    // Puts every draft in the place of its file. When one can't be, puts back the files that were replaced,
    // and names in `failed` the one that couldn't be.
    [[nodiscard]] bool publish(std::filesystem::path& failed);
    // A failed publish couldn't put back every file that it had replaced. The drafts' folder, which holds the
    // old files, is then left.
    bool keepsOldFiles() const { return keepsOldFiles_; }

private:
    void putBack(const std::vector<std::filesystem::path>& replaced);

    std::filesystem::path folder_;
    std::filesystem::path drafts_;
    std::filesystem::path oldFiles_;  // copies of the files that a publish replaces, until it is done
    bool keepsOldFiles_ = false;
};

}  // namespace IOMgmt
