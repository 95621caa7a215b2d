/*
 * Builds a federal return and a Wisconsin return on top of it, and puts test values straight into
 * the Wisconsin one. Nothing here settles or calculates, so no other line changes when a value is
 * entered.
 */
#pragma once

#include <vector>

#include "catalogue/federal/FormIDs.h"
#include "catalogue/state/FormIDs.h"
#include "host/definitions/Returns.h"
#include "shell/Exports.h"
#include "shell/WITaxReturn.h"

namespace Testing {

// A federal and a Wisconsin return without an engine: each field holds exactly what the test put there.
struct BareReturns {
    struct Entry {
        FormID form;
        FieldID field;
        // An entry that names just a form and a field marks a box.
        DataMgmt::FieldValue value = true;
    };

    explicit BareReturns(const std::vector<Entry>& entries = {}) {
        DataMgmt::TaxReturn* created = nullptr;
        createTaxReturnInstance(federal, Definitions::wisconsinReturn(), pool, &created);
        state = DataMgmt::TaxReturnPtr(created);
        enter(entries);
    }

    void enter(const std::vector<Entry>& entries) const {
        for (const Entry& entry : entries) state->enter(entry.form, 1, entry.field, entry.value);
    }

    WIDataMgmt::WITaxReturn& wisconsin() const {
        return SmartPointers::objectAs<WIDataMgmt::WITaxReturn>(state);
    }

    // The pool must stay declared before `federal`, whose initializer uses it; the constructor's
    // body then needs both.
    Utils::StringPoolPtr pool{new Utils::StringPool};
    DataMgmt::TaxReturnPtr federal{new DataMgmt::USTaxReturn(Definitions::federalReturn(), pool)};
    DataMgmt::TaxReturnPtr state;
};

using Entries = std::vector<BareReturns::Entry>;

}  // namespace Testing
