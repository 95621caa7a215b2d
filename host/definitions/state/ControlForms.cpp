/*
 * Builds the tables of three small forms that hold the interview's progress, the filers' names and
 * the outcome of the return. Each builder lists its fields as number, type, key and caption, and
 * stateControlForms hands the finished forms back together. The builders sit in an unnamed
 * namespace, so other files can get these forms only through that list.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The statuses of the shared interview topics and the answer to the program-update question.
FormDefinition interviewControl() {
    FormDefinition form = stateForm(14, "StateForm14", "Interview control form");
    // The type kDollars also carries the topic statuses and the enabled type here, which are codes
    // and not money. The update question has two boxes, so that no answer, with neither set, can
    // be told from a no. Box 32585 concerns the topics whose statuses are 9014, 39 and 40.
    form.add({
        {18, kDollars, "wigsStatus", "Topic status: welcome"},
        {19, kDollars, "endgrpStatus", "Topic status: finished state interview"},
        {9012, kDollars, "updateStateStatus", "Topic status: program updates"},
        {9014, kDollars, "stateIncomeFIYFStatus", "Topic status: income"},
        {23, kDollars, "enabledType", "Enabled type of the state return"},
        {9015, kBox, "updateNowYes", "Update the program now: yes"},
        {9016, kBox, "updateNowNo", "Update the program now: no"},
        {14454, kBox},
        {39, kDollars, "creditsStatus", "Topic status: credits"},
        {40, kDollars, "taxPayPenStatus", "Topic status: taxes, payments and penalties"},
        {32585, kBox, "groupTopicsNotNeeded", "The income, credits and taxes topics are not needed"},
    });
    return form;
}

// The name parts and numbers of the taxpayer and the spouse, taken from the federal return.
FormDefinition filerNames() {
    FormDefinition form = stateForm(15, "StateForm15", "Filers' names");
    // A number field of text(11) has room for nine digits and two hyphens.
    form.add({
        {1, text(12), "taxpayerFirstName", "Your first name"},
        {2, text(1), "taxpayerMiddleInitial", "Your middle initial"},
        {3, text(20), "taxpayerLastName", "Your last name"},
        {4, text(3), "taxpayerSuffix", "Your name suffix"},
        {5, text(11), "taxpayerSSN", "Your social security number"},
        {6, text(12), "spouseFirstName", "Spouse's first name"},
        {7, text(1), "spouseMiddleInitial", "Spouse's middle initial"},
        {8, text(20), "spouseLastName", "Spouse's last name"},
        {9, text(3), "spouseSuffix", "Spouse's name suffix"},
        {10, text(11), "spouseSSN", "Spouse's social security number"},
    });
    return form;
}

// The outcome of the state return, set when a calculation ends.
FormDefinition stateSummary() {
    FormDefinition form = stateForm(32783, "StateForm32783", "State summary");
    // Overpayment and amount owed have separate fields, so neither needs a sign to tell them
    // apart.
    form.add({
        {32784, kDollars, "overpayment", "Overpayment before interest, penalties and other additions"},
        {32785, kDollars, "amountOwed", "Amount owed before interest, penalties and other additions"},
        {32786, kDollars, "extensionPayment", "Amount paid with an extension of time to file"},
        {32787, kDollars, "overpaymentApplied", "Overpayment applied to next year's estimated tax"},
    });
    return form;
}

}  // namespace

Forms stateControlForms() {
    return {interviewControl(), filerNames(), stateSummary()};
}

}  // namespace Definitions
