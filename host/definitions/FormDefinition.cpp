#include "host/definitions/FormDefinition.h"

#include "host/primitives/VarnexException.h"

namespace Definitions {

void FormDefinition::add(std::initializer_list<Field> fields) {
    for (const Field& field : fields)
        fields_.push_back({FieldID(field.number), field.type, field.name, field.label});
}

void FormDefinition::addRows(const std::string& name, const std::string& label,
                             std::initializer_list<Column> columns,
                             std::initializer_list<std::initializer_list<int>> rows) {
    int rowNumber = 0;
    for (const auto& row : rows) {
        if (row.size() != columns.size()) {
            throw Exceptions::VarnexException("A row doesn't match its columns", key_, "addRows");
        }
        const std::string ordinal = std::to_string(++rowNumber);
        const int* number = row.begin();
        for (const Column& column : columns) {
            DataMgmt::FormFieldDesc field{FieldID(*number++), column.type, {}, {}};
            if (*column.name != '\0') field.name.append(name).append(ordinal).append(column.name);
            if (*column.label != '\0')
                field.label.append(label).append(" ").append(ordinal).append(": ").append(column.label);
            fields_.push_back(std::move(field));
        }
    }
}

FormDefinition::operator DataMgmt::TaxFormDescPtr() const {
    return DataMgmt::TaxFormDescPtr(new DataMgmt::TaxFormDesc(id_, key_, title_, fields_));
}

}  // namespace Definitions
