#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/data/TaxFormDesc.h"
#include "host/data/TifFieldDescriptor.h"

namespace Definitions {

// The head of a form whose lines continue the record before it.
inline constexpr const char* kContinuation = "DUMMYHDR 0";

// Collects the lines of one form's record. Forms and fields go by their keys in a return file; an unknown key
// throws VarnexException.
//
// A line's code is its field's number, the last three digits of its form's number, and 101 (102 when the
// field stands a second time): "00133.255.101" is field 133 of form 255. The codes of the lines that a state
// module adds all end in 001, so the two can't collide.
class RecordDefinition {
public:
    struct Line {
        Line(const char* key) : field(key) {}
        Line(const char* key, DataMgmt::TifValueClass shapedAs) : field(key), valueClass(shapedAs) {}

        std::string_view field;
        std::optional<DataMgmt::TifValueClass> valueClass;  // else the usual one
    };

    // `head` is the record's name and its type, "0" for none.
    RecordDefinition(std::string_view form, const char* head);

    void add(std::initializer_list<Line> lines);
    // Every field from `first` through `last`, in the form's field order.
    void addSpan(std::string_view first, std::string_view last);
    // Rows 1 to `rows` of a table: the name "sale" and the column "Price" give sale1Price, sale2Price, ...
    void addRows(const std::string& name, int rows, std::initializer_list<Line> columns);
    // The lines that follow are fields of copy 1 of another form.
    void continueWith(std::string_view form);

    FormID form() const { return lines_.front().form; }
    const DataMgmt::TifFieldDescriptorList& lines() const { return lines_; }

private:
    const DataMgmt::FormFieldDesc& fieldOf(std::string_view key) const;
    void addLine(const DataMgmt::FormFieldDesc& field, std::optional<DataMgmt::TifValueClass> valueClass);

    const DataMgmt::TaxFormDesc* source_ = nullptr;
    DataMgmt::TifFieldDescriptorList lines_;
};

// An empty list when none of the records is the form's.
DataMgmt::TifFieldDescriptorListPtr findRecord(std::span<const RecordDefinition> records, FormID form);

}  // namespace Definitions
