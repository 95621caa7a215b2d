/*
 * Runs the state file writer on a settled test return in a temporary folder and takes the written
 * text apart. The constructor writes the federal file before it creates the writer, writtenLines
 * runs the writer and reads the result back, and the free functions cut the lines down to a
 * record, a field's values or what stands before a field. They rely on a field's line being a
 * 13-character code, a space and the value.
 */
#include "tests/tif/Filing.h"

#include <algorithm>
#include <sstream>

#include "shell/Exports.h"

namespace Testing {
namespace {

constexpr std::size_t kCodeLength = 13;

// Field 170 of a form numbered 1042 gives "00170.042.1"; the code's last two characters stay open.
std::string codePrefix(FormID form, FieldID field) {
    return Utils::format("%05d.%03d.1", field.number(), form.number() % 1000);
}

// Index 10 is the first digit of the third group: 00119.001.101 passes, 00170.000.001 does not.
bool isFromDescriptor(const std::string& line) {
    return Utils::isDigit(line[0]) && line[kCodeLength - 3] == '1';
}

}  // namespace

Filing::Filing(TestReturn& taxReturn, const TaxFormPrintMgmt::TaxFormPrinterPtr& printer)
    : configuration{.version = "7.3", .dataFileFolder = folder.path()} {
    folder.write("federal.tif", kFederalFile);
    const Runner::Session& session = taxReturn.settle().session();
    writer.reset(createTifFileWriterInstance(session.federalHandle, session.stateHandle, session.engine,
                                             printer, {}, &configuration));
}

bool Filing::write(std::uint8_t sequence) const {
    return writer->writeTifFile(sequence, DataMgmt::TaxReturnType::Wisconsin);
}

Lines Filing::writtenLines(std::uint8_t sequence) const {
    EXPECT_TRUE(write(sequence));
    Lines lines;
    std::istringstream text(content());
    for (std::string line; std::getline(text, line);) {
        // getline removes just the newline, so the carriage return is still there to check and
        // drop.
        EXPECT_TRUE(line.ends_with('\r')) << line;
        lines.push_back(line.substr(0, line.size() - 1));
    }
    return lines;
}

Lines Filing::fileNames() const {
    Lines names;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(file.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

Lines startingWith(const Lines& lines, std::string_view prefix) {
    Lines found = lines;
    std::erase_if(found, [&](const std::string& line) { return !line.starts_with(prefix); });
    return found;
}

Lines recordOf(const Lines& lines, std::string_view head) {
    auto first = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(head); });
    if (first != lines.end()) ++first;
    return {first,
            std::find_if(first, lines.end(), [](const std::string& line) { return line.starts_with("D "); })};
}

Lines valuesOf(const Lines& lines, FormID form, FieldID field) {
    Lines values = startingWith(lines, codePrefix(form, field));
    for (std::string& line : values) line.erase(0, kCodeLength + 1);
    return values;
}

// Walks back from the field to the nearest descriptor line, so record lines starting with "D " are
// part of the result.
Lines addedBefore(const Lines& lines, FormID form, FieldID field) {
    const std::string prefix = codePrefix(form, field);
    const auto own =
        std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(prefix); });
    EXPECT_NE(own, lines.end()) << "no line " << prefix;
    auto first = own;
    while (first != lines.begin() && !isFromDescriptor(first[-1])) --first;
    return {first, own};
}

}  // namespace Testing
