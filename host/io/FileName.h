#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "host/primitives/CountedPtr.h"

namespace IOMgmt {

// The name of a file, which need not exist.
class FileName {
public:
    explicit FileName(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    // The whole name with `suffix` after it: "state.tif" and ".tmp" give "state.tif.tmp".
    FileName followedBy(std::string_view suffix) const;

    bool fileExist() const;
    void deleteFile() const;
    // Replaces a file of the new name in one step. False when nothing was changed.
    [[nodiscard]] bool renameTo(const FileName& newName) const;

private:
    std::filesystem::path path_;
};

using FileNamePtr = SmartPointers::NamedHandle<FileName>;

}  // namespace IOMgmt
