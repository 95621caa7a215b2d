#pragma once

#include <fstream>
#include <string>

#include "host/io/FileName.h"

namespace IOMgmt {

// Reads a text file line by line. The file stays open as long as the reader lives.
class FileReader {
public:
    [[nodiscard]] bool open(const FileName& name) {
        stream_.open(name.path(), std::ios::binary);
        return stream_.is_open();
    }

    // The next line, without its CR LF or LF. False at the end of the file, and when it can't be read.
    bool readPCLine(std::string& line) {
        if (!std::getline(stream_, line)) return false;
        if (line.ends_with('\r')) line.pop_back();
        return true;
    }

    // The whole file has been read.
    bool eof() const { return stream_.eof() && !stream_.bad(); }

private:
    std::ifstream stream_;
};

}  // namespace IOMgmt
