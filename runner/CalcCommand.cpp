/*
 * Shows a settled return's results, either as indented JSON or as an aligned text summary. Both
 * take their summary lines from the report that the state module creates; the JSON adds the number
 * of settling rounds and the filled fields of the state return, form by form and copy by copy.
 */
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "host/report/TaxSummaryReport.h"
#include "host/utils/Text.h"
#include "runner/Commands.h"

namespace Runner {
namespace {

using Json = nlohmann::ordered_json;
using ReportMgmt::TaxSummaryReport;

// filledFields passes no null field, and a boolean that isn't null counts as true without a look
// at its value. Numbers with decimals are stored scaled up: with two decimals, a stored 1234 comes
// out as 12.34.
Json naturalValue(const DataMgmt::FormField& field) {
    const DataMgmt::FormFieldDesc& desc = field.desc();
    if (desc.isBoolean()) return true;
    if (desc.isText()) return field.text();
    if (desc.type.decimals == 0) return field.number();
    return field.number() / std::pow(10.0, desc.type.decimals);
}

Json filledFields(const DataMgmt::FormView& copy) {
    // A copy that doesn't exist becomes a JSON null, so the copies after it keep their positions
    // in the form's array.
    if (!copy.exists()) return nullptr;
    Json fields = Json::object();
    for (const DataMgmt::FormField& field : copy.fields()) {
        if (!field.isNull()) fields[field.desc().numberKey()] = naturalValue(field);
    }
    return fields;
}

void writeJson(const Invocation& run, const TaxSummaryReport& report) {
    Json result;
    for (const auto& [label, amount] : report.lines()) {
        result["summary"].push_back({{"label", label}, {"amount", amount}});
    }
    result["rounds"] = run.rounds;
    const DataMgmt::TaxReturn& state = run.session.state();
    for (const DataMgmt::TaxFormDescPtr& form : state.getTaxReturnDescriptor()->forms) {
        for (CopyNumber copy = 1; copy <= state.getMaxCopies(form->getTypeID()); ++copy) {
            result["state"][form->key()].push_back(filledFields(state.view(form->getTypeID(), copy)));
        }
    }
    run.out << result.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

void writeText(const Invocation& run, const TaxSummaryReport& report) {
    run.out << report.header() << '\n';
    for (const auto& [label, amount] : report.lines()) {
        run.out << Utils::format("  %-26s%14s\n", label.c_str(), Utils::nStr(amount).c_str());
    }
}

}  // namespace

ExitStatus runCalc(const Invocation& run) {
    const std::unique_ptr<TaxSummaryReport> report(
        run.session.module.createTaxSummaryReport(run.session.stateHandle));
    if (run.options.json) {
        writeJson(run, *report);
    } else {
        writeText(run, *report);
    }
    return kExitDone;
}

}  // namespace Runner
