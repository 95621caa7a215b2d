/*
 * Builds a form's definition around slot 0, an undefined field placed ahead of the real ones, so
 * that a failed lookup still lands on a field. The empty copy and the index follow the same order,
 * so a slot means the same field in both.
 */
#include "host/data/TaxFormDesc.h"

#include <utility>

#include "host/data/Faults.h"
#include "host/primitives/VarnexException.h"

namespace DataMgmt {

TaxFormDesc::TaxFormDesc(FormID id, std::string key, std::string title, std::vector<FormFieldDesc> fields)
    : id_(id), key_(std::move(key)), title_(std::move(title)), fields_(std::move(fields)) {
    fields_.insert(fields_.begin(), FormFieldDesc{});
    emptyCopy_ = std::vector<FormField>(fields_.begin(), fields_.end());
    // Slot 0 stays out of the index, where 0 means not found.
    for (std::size_t slot = 1; slot < fields_.size(); ++slot) {
        const FormFieldDesc& field = fields_[slot];
        if (index_.find(field.id.number()) != 0) {
            throw Exceptions::VarnexException(key_ + " defines " + field.numberKey() + " twice",
                                              "TaxFormDesc", "TaxFormDesc");
        }
        index_.add(field.id.number(), slot);
    }
}

const FormFieldDesc* TaxFormDesc::findField(std::string_view key) const {
    // An empty key would match a field that has no name.
    if (key.empty()) return nullptr;
    for (const FormFieldDesc& field : fields()) {
        if (key == field.name || key == field.numberKey()) return &field;
    }
    return nullptr;
}

void TaxFormDesc::logUndefined(FieldID field) const {
    logFault(FaultKind::UndefinedField, key_ + " has no field id" + std::to_string(field.number()));
}

}  // namespace DataMgmt
