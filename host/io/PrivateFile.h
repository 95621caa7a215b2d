#pragma once

#include <cstdio>
#include <filesystem>

namespace IOMgmt {

// Creates a file that nobody but its owner can open at any moment, and opens it for writing bytes. Null when
// that fails or the name is taken.
std::FILE* createPrivateFile(const std::filesystem::path& path);

}  // namespace IOMgmt
