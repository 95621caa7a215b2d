#pragma once

#include <memory>

#include "host/io/FileReader.h"

namespace IOMgmt {

// Hands out the host's file readers and takes them back, so that a module, whose heap may be another than the
// host's, never creates or deletes one.
class IOMgr {
    struct GiveBack {
        void operator()(FileReader* reader) const { getInstance().deallocateFileReader(reader); }
    };

public:
    // Gives its reader back, and so closes the file, when it goes out of scope.
    using FileReaderPtr = std::unique_ptr<FileReader, GiveBack>;

    static const IOMgr& getInstance();

    // A reader with no file open.
    FileReaderPtr allocateFileReader() const;
    void deallocateFileReader(FileReader* reader) const;
};

}  // namespace IOMgmt
