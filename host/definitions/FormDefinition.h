#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/data/TaxFormDesc.h"

// The vocabulary in which the forms of this folder are defined.
namespace Definitions {

using DataMgmt::FieldKind;
using DataMgmt::FieldType;

constexpr FieldType decimal(std::uint8_t decimals) {
    return {FieldKind::Amount, 0, decimals};
}
constexpr FieldType text(std::uint8_t width) {
    return {FieldKind::Text, width, 0};
}
constexpr FieldType unprinted(FieldType type) {
    type.isPrinted = false;
    return type;
}
inline constexpr FieldType kDollars = decimal(0);
inline constexpr FieldType kCents = decimal(2);
inline constexpr FieldType kPercent{FieldKind::Amount, 0, 0, true};
inline constexpr FieldType kBox{FieldKind::Box};
inline constexpr FieldType kDate{FieldKind::Date, 10};

struct Field {
    int number;
    FieldType type;
    const char* name = "";
    const char* label = "";
};

struct Column {
    FieldType type;
    const char* name;
    const char* label;
};

using Columns = std::vector<Column>;

// The field numbers of one row, column by column.
using Row = std::vector<int>;

// The field numbers from `first` through `last`.
struct Run {
    int first;
    int last;
};

struct ResidencyLine {
    int firstNumber;
    const char* name;
    const char* label;
};

// Collects a form's fields in the form's field order.
class FormDefinition {
public:
    FormDefinition(FormID id, const char* key, const char* title) : id_(id), key_(key), title_(title) {}

    void add(std::initializer_list<Field> fields);
    // Rows of like columns. With the name "sale", the label "Sale" and a column "Price", the second row has
    // the field sale2Price, labelled "Sale 2: " and the column's label.
    void addRows(const std::string& name, const std::string& label, const Columns& columns,
                 const std::vector<Row>& rows);
    // The same for fields that are numbered straight through, row after row.
    void addRowRuns(const std::string& name, const std::string& label, const Columns& columns,
                    std::initializer_list<Run> runs);
    // Lines of three amounts with consecutive numbers. The line "gains" has the fields gainsFederal,
    // gainsResident and gainsNonresident.
    void addResidencyLines(std::initializer_list<ResidencyLine> lines);

    operator DataMgmt::TaxFormDescPtr() const;

private:
    void addRow(const std::string& name, const std::string& label, const Columns& columns, const Row& row);

    FormID id_;
    const char* key_;
    const char* title_;
    std::vector<DataMgmt::FormFieldDesc> fields_;
};

inline FormDefinition federalForm(int number, const char* key, const char* title) {
    return {FormID(number, false), key, title};
}

inline FormDefinition stateForm(int number, const char* key, const char* title) {
    return {FormID(number, true), key, title};
}

using Forms = std::vector<DataMgmt::TaxFormDescPtr>;

}  // namespace Definitions
