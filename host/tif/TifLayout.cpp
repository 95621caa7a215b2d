/*
 * Fixes the file names and the shape of record and field lines, so that the federal and the state
 * writers produce the same format.
 */
#include "host/tif/TifLayout.h"

#include "host/utils/Text.h"

namespace TifWriteMgmt {
namespace {

constexpr std::size_t kRecordNameWidth = 10;

}  // namespace

IOMgmt::FileName dataFileName(const DataMgmt::VarnexConfiguration& configuration,
                              DataMgmt::TaxReturnType returnType) {
    const bool isFederal = returnType == DataMgmt::TaxReturnType::Federal;
    return IOMgmt::FileName(configuration.dataFileFolder / (isFederal ? "federal.tif" : "state.tif"));
}

// The list must not be empty, and must outlive the result, whose name is a view into its text.
// "WISCHH 0" gives the name "WISCHH" and the type "0".
RecordHead recordHeadOf(const DataMgmt::TifFieldDescriptorList& descriptors) {
    const std::string_view text = descriptors.front().text;
    const std::string_view name = text.substr(0, text.find(' '));
    return {name, Utils::strip(text.substr(name.size()))};
}

std::string recordLine(RecordHead head, unsigned number) {
    // A type of "0" turns into a blank, which keeps the line's length the same. Number 7 prints as
    // 007.
    return Utils::format("D %s %03u X T %s", Utils::padStr(head.name, kRecordNameWidth).c_str(), number,
                         Utils::padStr(head.type == "0" ? "" : head.type, 1).c_str());
}

std::string fieldLine(std::string_view lineCode, std::string_view value) {
    std::string line(lineCode);
    if (!value.empty()) line.append(" ").append(value);
    return line;
}

std::string storedText(const DataMgmt::FormField& field) {
    // Only amounts lose their commas, as a comma in other text may belong to it.
    return field.desc().isAmount() ? Utils::removeChars(field.displayText(), ',') : field.displayText();
}

}  // namespace TifWriteMgmt
