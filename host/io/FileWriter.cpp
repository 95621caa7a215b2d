#include "host/io/FileWriter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/io/PrivateFile.h"
#include "host/utils/Text.h"

namespace IOMgmt {
namespace {

FileName draftOf(const FileName& name) {
    return name.followedBy(".draft");
}

}  // namespace

bool FileWriter::open(const FileName& name) {
    discard();
    const FileName draft = draftOf(name);
    draft.deleteFile();  // left by a run that was killed
    stream_ = createPrivateFile(draft.path());
    if (stream_ != nullptr) name_ = name;
    return stream_ != nullptr;
}

void FileWriter::putPCLine(std::string_view line) {
    if (stream_ == nullptr) return;
    std::string text(line);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return Utils::isControl(c) && c != '\t'; }, ' ');
    text += "\r\n";
    std::fwrite(text.data(), 1, text.size(), stream_);  // the stream keeps a failure for close()
}

bool FileWriter::close() {
    if (stream_ == nullptr) return false;
    const bool written = std::ferror(stream_) == 0;
    return std::fclose(std::exchange(stream_, nullptr)) == 0 && written;
}

bool FileWriter::publish() {
    if (!name_ || !draftOf(*name_).renameTo(*name_)) return false;
    name_.reset();
    return true;
}

void FileWriter::discard() {
    if (stream_ != nullptr) std::fclose(std::exchange(stream_, nullptr));
    if (name_) draftOf(*name_).deleteFile();
    name_.reset();
}

}  // namespace IOMgmt
