#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "host/print/StateTaxFormPrinter.h"
#include "host/tif/TifFileWriter.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestReturn.h"

namespace Testing {

using Lines = std::vector<std::string>;

inline constexpr const char* kFederalFile =
    "Y 2010\r\nS FD\r\nD FDF1040    001 X T  \r\n00119.001.101 100\r\n";

// A return's writer, with a folder of its own that holds kFederalFile. The return is settled first.
class Filing {
public:
    explicit Filing(TestReturn& taxReturn) : Filing(taxReturn, taxReturn.session().printer) {}
    Filing(TestReturn& taxReturn, const TaxFormPrintMgmt::TaxFormPrinterPtr& printer);

    bool write(std::uint8_t sequence = 1) const;
    // The lines of the state's file, which a run must succeed in writing.
    Lines writtenLines(std::uint8_t sequence = 1) const;

    std::string content(const std::string& name = "state.tif") const {
        return contentOf(folder.path() / name);
    }
    // Of the files in the folder, sorted.
    Lines fileNames() const;

    const TemporaryFolder folder;
    DataMgmt::VarnexConfiguration configuration;
    std::unique_ptr<TifWriteMgmt::TifFileWriter> writer;
};

// Lists the name and address form and no other, whatever the return.
class NameAddressPrinter : public StateTaxFormPrintMgmt::StateTaxFormPrinter {
public:
    explicit NameAddressPrinter(StateDataMgmt::StateTaxReturn& state) : StateTaxFormPrinter(state) {}

    void formsToPrint(FormID* list, signed char& count, char&, char) override {
        list[0] = kFormID_WINameAddress;
        count = 1;
    }
    bool copyShouldPrint(const FormID&, CopyNumber, const FormID&) override { return false; }
    void formatPrintText(char*, const FormID&, CopyNumber, const FieldID&) override {}
    bool getNextFormToPrint(FormID&) override { return false; }
    bool getNextFormToPrintMode1(FormID&) override { return false; }
    bool getNextFormToPrintMode4(FormID&) override { return false; }
    bool getNextFormToPrintMode5(FormID&) override { return false; }
};

inline Lines linesWrittenFor(TestReturn& taxReturn) {
    return Filing(taxReturn).writtenLines();
}

// The lines that begin with `prefix`.
Lines startingWith(const Lines& lines, std::string_view prefix);

// The lines of a record, without its record line; `head` is the start of that line.
Lines recordOf(const Lines& lines, std::string_view head);

// The values of the lines that a field has by its form's descriptors.
Lines valuesOf(const Lines& lines, FormID form, FieldID field);

// The lines that a rule has put directly before the field's first line.
Lines addedBefore(const Lines& lines, FormID form, FieldID field);

// An entry that the calculation leaves as it is.
inline FieldEntry fixed(FieldID field, Value value) {
    return {field, std::move(value), DataMgmt::EntryMode::Override};
}

}  // namespace Testing
