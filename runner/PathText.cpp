/*
 * Converts paths to and from UTF-8 by way of char8_t, whatever the system's narrow encoding.
 */
#include "runner/PathText.h"

namespace Runner {

std::string textOf(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path pathOf(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

}  // namespace Runner
