#pragma once

#include <filesystem>
#include <string>

namespace DataMgmt {

// The host application's settings.
struct VarnexConfiguration {
    std::string version = "2010.1";
    std::filesystem::path dataFileFolder;
};

}  // namespace DataMgmt
