/*
 * Writes the federal file from top to bottom: four header lines, then the main form as a single
 * record laid out by its descriptors. Any failure to open, close or publish comes back as false.
 */
#include "host/tif/FederalDataFile.h"

#include "host/io/FileWriter.h"
#include "host/tif/TifLayout.h"
#include "host/tif/TifText.h"
#include "host/utils/Dates.h"
#include "host/utils/Text.h"

namespace TifWriteMgmt {
namespace {

void writeHeader(IOMgmt::FileWriter& output, const std::string& version) {
    output.putPCLine(Utils::format("Y %d", Utils::kHostTaxYear));
    output.putPCLine("P Varnex");
    output.putPCLine("V FD: " + version);
    output.putPCLine("S FD");
}

void writeMainForm(IOMgmt::FileWriter& output, const DataMgmt::USTaxReturn& federal) {
    const DataMgmt::FormView form = federal.view(federal.mainForm());
    const auto descriptors = federal.getTaxReturnDescriptor()->getTifFieldDescriptors(form.getTypeID());
    // The first descriptor holds the record's name and type rather than a field, so the loop below
    // starts at the second. The list must not be empty.
    output.putPCLine(recordLine(recordHeadOf(*descriptors), 1));
    for (const DataMgmt::TifFieldDescriptor& line : std::span(*descriptors).subspan(1)) {
        char value[Utils::kFieldTextSize];
        tifStringClean(Utils::safestrncpy(value, storedText(form.getField(line.field))));
        output.putPCLine(fieldLine(line.text, value));
    }
}

}  // namespace

bool writeFederalDataFile(const DataMgmt::USTaxReturn& federal,
                          const DataMgmt::VarnexConfiguration& configuration) {
    IOMgmt::FileWriter output;
    if (!output.open(dataFileName(configuration, DataMgmt::TaxReturnType::Federal))) return false;
    writeHeader(output, configuration.version);
    writeMainForm(output, federal);
    // The order matters: a file that fails to close is never published.
    return output.close() && output.publish();
}

}  // namespace TifWriteMgmt
