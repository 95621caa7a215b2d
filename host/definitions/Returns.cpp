/*
 * Assembles the federal and Wisconsin return definitions from their families of forms and pairs
 * each with the function that finds its electronic-filing records.
 */
#include "host/definitions/Returns.h"

#include "host/definitions/Families.h"
#include "host/tif/records/Records.h"

namespace Definitions {
namespace {

using DataMgmt::TaxReturnDesc;
using DataMgmt::TaxReturnDescPtr;
using DataMgmt::TaxReturnType;

// Keeps the order of the families and of the forms within them. That order matters if a key occurs
// twice, since findForm returns the first match.
Forms joined(std::initializer_list<Forms> families) {
    Forms forms;
    for (const Forms& family : families) forms.insert(forms.end(), family.begin(), family.end());
    return forms;
}

}  // namespace

const TaxReturnDescPtr& federalReturn() {
    // A local static is initialized once, on the first call, even if several threads make it
    // together. The reference returned stays valid until the program's statics are destroyed, so
    // callers needn't copy the handle to keep the definition alive.
    static const TaxReturnDescPtr sDesc(new TaxReturnDesc{
        .name = "Federal",
        .description = "U.S. individual income tax return",
        .returnType = TaxReturnType::Federal,
        .abbreviation = "US",
        .version = "2010.1",
        .forms = joined({federalMainForms(), federalPersonalInformation(), federalStatements(),
                         federalInterestAndDividends(), federalCapitalGains(), federalFiling(),
                         federalOtherForms()}),
        .getTifFieldDescriptors = federalRecordOf,
    });
    return sDesc;
}

const TaxReturnDescPtr& wisconsinReturn() {
    static const TaxReturnDescPtr sDesc(new TaxReturnDesc{
        .name = "Wisconsin",
        .description = "Wisconsin individual income tax return",
        .returnType = TaxReturnType::Wisconsin,
        .abbreviation = "WI",
        .version = "2010.1",
        .forms = joined({stateInformationWorksheet(), stateForm1(), stateForm1NPR(), stateHomestead(),
                         stateSchedules(), stateVouchers(), stateSummaries(), stateSaleWorksheets(),
                         stateControlForms()}),
        .getTifFieldDescriptors = wisconsinRecordOf,
    });
    return sDesc;
}

}  // namespace Definitions
