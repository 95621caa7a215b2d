#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "host/io/FileName.h"

namespace IOMgmt {

// Writes a text file that only its owner can read. The lines go to a draft beside the file, so the file's
// name never stands for a partial text.
class FileWriter {
public:
    FileWriter() = default;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    ~FileWriter() { discard(); }

    [[nodiscard]] bool open(const FileName& name);
    // Always one line, ended by CR LF: a control character other than the tab is written as a blank.
    void putPCLine(std::string_view line);
    // Ends the draft. False unless every line has been written.
    [[nodiscard]] bool close();
    // Puts the closed draft in the file's place.
    [[nodiscard]] bool publish();
    // Deletes a draft that hasn't been published.
    void discard();

private:
    std::optional<FileName> name_;  // while there is a draft
    std::FILE* stream_ = nullptr;
};

}  // namespace IOMgmt
