/*
 * Builds up a form's field list from single fields and from tables of like rows, then converts it
 * to the shared form description. The table methods end in addRow, which pairs field numbers with
 * columns by position and joins their names and labels. Calls append, so their order is the field
 * order of the form.
 */
#include "host/definitions/FormDefinition.h"

#include "host/primitives/VarnexException.h"

namespace Definitions {

void FormDefinition::add(std::initializer_list<Field> fields) {
    for (const Field& field : fields)
        fields_.push_back({FieldID(field.number), field.type, field.name, field.label});
}

void FormDefinition::addRows(const std::string& name, const std::string& label, const Columns& columns,
                             const std::vector<Row>& rows) {
    int ordinal = 0;
    for (const Row& row : rows) {
        const std::string numeral = std::to_string(++ordinal);
        addRow(name + numeral, std::string(label).append(" ").append(numeral), columns, row);
    }
}

void FormDefinition::addRowRuns(const std::string& name, const std::string& label, const Columns& columns,
                                std::initializer_list<Run> runs) {
    std::vector<Row> rows;
    for (const auto& [first, last] : runs) {
        for (int number = first; number <= last; ++number) {
            // The test for the first number also keeps back() from being called while there are no
            // rows. With three columns, the run 10-15 gives {10, 11, 12} and {13, 14, 15}; a run
            // of 10-13 leaves a short row {13}, which addRow rejects.
            if (number == first || rows.back().size() == columns.size()) rows.emplace_back();
            rows.back().push_back(number);
        }
    }
    addRows(name, label, columns, rows);
}

void FormDefinition::addResidencyLines(std::initializer_list<ResidencyLine> lines) {
    const Columns columns = {
        {kDollars, "Federal", "federal"},
        {kDollars, "Resident", "while a resident"},
        {kDollars, "Nonresident", "while a nonresident"},
    };
    for (const auto& [first, name, label] : lines)
        addRow(name, label, columns, {first, first + 1, first + 2});
}

void FormDefinition::addRow(const std::string& name, const std::string& label, const Columns& columns,
                            const Row& row) {
    // Checked before the loop, because a longer row would index past the columns.
    if (row.size() != columns.size()) {
        throw Exceptions::VarnexException("A row doesn't match its columns", key_, "addRow");
    }
    for (std::size_t i = 0; i < row.size(); ++i) {
        fields_.push_back(
            {FieldID(row[i]), columns[i].type, name + columns[i].name, label + ": " + columns[i].label});
    }
}

FormDefinition::operator DataMgmt::TaxFormDescPtr() const {
    return DataMgmt::TaxFormDescPtr(new DataMgmt::TaxFormDesc(id_, key_, title_, fields_));
}

}  // namespace Definitions
