#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Runner {

// The runner's texts are UTF-8 on every system, and so are the paths that it reads and shows. (On Windows a
// path's plain string is in the code page, which can't hold every name of a file.)
std::string textOf(const std::filesystem::path& path);
std::filesystem::path pathOf(std::string_view text);

}  // namespace Runner
