#include "host/io/FileName.h"

#include <system_error>

namespace IOMgmt {

FileName FileName::followedBy(std::string_view suffix) const {
    return FileName(std::filesystem::path(path_) += suffix);
}

bool FileName::fileExist() const {
    std::error_code error;
    return std::filesystem::is_regular_file(path_, error);
}

void FileName::deleteFile() const {
    std::error_code error;
    std::filesystem::remove(path_, error);
}

bool FileName::renameTo(const FileName& newName) const {
    std::error_code error;
    std::filesystem::rename(path_, newName.path_, error);
    return !error;
}

}  // namespace IOMgmt
