/*
 * Turns lists of form and field keys into the descriptors of a record's lines. A definition starts
 * with a head line; the add methods then resolve keys against the current source form and append
 * through addLine, which makes each code, so the order of calls is the order of lines.
 * continueWith changes the source form for the calls after it, and findRecord copies out a
 * finished list.
 */
#include "host/tif/records/RecordDefinition.h"

#include <algorithm>

#include "host/definitions/Returns.h"
#include "host/primitives/VarnexException.h"
#include "host/utils/Text.h"

namespace Definitions {
namespace {

using DataMgmt::TifFieldDescriptorList;
using DataMgmt::TifFieldDescriptorListPtr;

constexpr int kFirstOccurrence = 101;

[[noreturn]] void refuseKey(std::string_view key, const char* operation) {
    throw Exceptions::VarnexException("Unknown key " + std::string(key), "RecordDefinition", operation);
}

}  // namespace

RecordDefinition::RecordDefinition(std::string_view form, const char* head) {
    // The source form must be set before the head line, which takes its form ID from it. The head
    // stays the first line, and form() reads the record's form there.
    continueWith(form);
    lines_.push_back({head, source_->getTypeID(), kNullFieldID});
}

void RecordDefinition::add(std::initializer_list<Line> lines) {
    for (const Line& line : lines) addLine(fieldOf(line.field), line.valueClass);
}

void RecordDefinition::addSpan(std::string_view first, std::string_view last) {
    const FieldID lastField = fieldOf(last).id;
    // The last field is included; nothing is added when `first` comes after `last`.
    for (auto field = source_->getFieldIDs() = fieldOf(first).id; field <= lastField; field.next()) {
        addLine(source_->getFieldDesc(field), std::nullopt);
    }
}

void RecordDefinition::addRows(const std::string& name, int rows, std::initializer_list<Line> columns) {
    for (int row = 1; row <= rows; ++row) {
        for (const Line& column : columns) {
            addLine(fieldOf((name + std::to_string(row)).append(column.field)), column.valueClass);
        }
    }
}

void RecordDefinition::continueWith(std::string_view form) {
    source_ = federalReturn()->findForm(form);
    // The federal return is asked first, so a key that both returns know means the federal form.
    if (source_ == nullptr) source_ = wisconsinReturn()->findForm(form);
    if (source_ == nullptr) refuseKey(form, "continueWith");
}

const DataMgmt::FormFieldDesc& RecordDefinition::fieldOf(std::string_view key) const {
    const DataMgmt::FormFieldDesc* field = source_->findField(key);
    if (field == nullptr) refuseKey(source_->key() + "." + std::string(key), "fieldOf");
    return *field;
}

void RecordDefinition::addLine(const DataMgmt::FormFieldDesc& field,
                               std::optional<DataMgmt::TifValueClass> valueClass) {
    const FormID source = source_->getTypeID();
    // Counts only lines of the same form, as another form's field may have the same number. A
    // first use gives 101 + 0, a second 101 + 1.
    const auto earlier = std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
        return line.form == source && line.field == field.id;
    });
    lines_.push_back({Utils::format("%05d.%03d.%03d", field.id.number(), source.number() % 1000,
                                    kFirstOccurrence + static_cast<int>(earlier)),
                      source, field.id, valueClass.value_or(DataMgmt::usualValueClass(field))});
}

TifFieldDescriptorListPtr findRecord(std::span<const RecordDefinition> records, FormID form) {
    for (const RecordDefinition& record : records) {
        if (record.form() == form)
            return TifFieldDescriptorListPtr(new TifFieldDescriptorList(record.lines()));
    }
    return TifFieldDescriptorListPtr(new TifFieldDescriptorList);
}

}  // namespace Definitions
