#include "host/io/IOMgr.h"

namespace IOMgmt {

const IOMgr& IOMgr::getInstance() {
    static const IOMgr sInstance;
    return sInstance;
}

IOMgr::FileReaderPtr IOMgr::allocateFileReader() const {
    return FileReaderPtr(new FileReader);
}

void IOMgr::deallocateFileReader(FileReader* reader) const {
    delete reader;
}

}  // namespace IOMgmt
