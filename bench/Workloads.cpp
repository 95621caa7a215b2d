/*
 * Supplies the returns and the module that the benchmarks work on. Returns come either from an
 * example file or from JSON text put together here and parsed, with a count that sets their size.
 */
#include "bench/Workloads.h"

#include "host/utils/Text.h"
#include "runner/ModuleLoader.h"

namespace Bench {
namespace {

// The opening bracket comes with the first copy, so count must be at least 1. With 2 and a field
// list F the result is [{F}, {F}].
std::string copies(int count, const std::string& fields) {
    std::string list;
    for (int copy = 0; copy < count; ++copy) list.append(copy == 0 ? "[{" : ", {").append(fields).append("}");
    return list + "]";
}

Runner::ReturnFile residentWith(const std::string& federalForms) {
    // The forms passed in follow this one after a comma, so they must be one or more complete JSON
    // members without outer braces.
    const std::string mainForm =
        R"("FedForm1": [{"state": "WI", "filingStatus": 1, "adjustedGrossIncome": 90000}])";
    return Runner::parseReturnFile(
        Utils::format(R"({"federal": {%s, %s}})", mainForm.c_str(), federalForms.c_str()), "workload");
}

}  // namespace

Runner::ReturnFile example(const std::string& name) {
    return Runner::readReturnFile(PROJECT_FOLDER "/examples/" + name + ".json");
}

Runner::ReturnFile withPayers(int count) {
    const std::string interest =
        copies(count, R"("payerName": "Lakeside Bank", "interest": 41.50, "usInterest": 12)");
    const std::string dividends = copies(count, R"("payerName": "Prairie Fund", "ordinaryDividends": 75.25)");
    return residentWith(
        Utils::format(R"("FedForm166": %s, "FedForm164": %s)", interest.c_str(), dividends.c_str()));
}

Runner::ReturnFile withSaleWorksheets(int count) {
    std::string sales;
    // Fills 24 rows, as many as the short-term sales page has in the catalogue. Row 2 gives
    // sale2Description, sale2Sold and sale2Gain, and a page adds up to a gain of 24 × 5 = 120.
    for (int row = 1; row <= 24; ++row) {
        if (row > 1) sales += ", ";
        sales +=
            Utils::format(R"("sale%dDescription": "10 shares", "sale%dSold": "06/15/2010", "sale%dGain": 5)",
                          row, row, row);
    }
    const std::string pages = copies(count, sales);
    // The same page text serves the short-term and the long-term form, so a count of 10 makes 20
    // pages.
    return residentWith(Utils::format(R"("FedForm8": [{"netLongTerm": 1}], "FedForm9": %s, "FedForm10": %s)",
                                      pages.c_str(), pages.c_str()));
}

const Runner::Module& builtModule() {
    // Loaded on the first call and kept until the program ends, so the returned reference stays
    // valid for each session built on it.
    static const Runner::ModuleLoader sLoader(Runner::ModuleLoader::besideExecutable());
    return sLoader.module();
}

}  // namespace Bench
