/*
 * Defines two forms about people: the worksheet that describes the filers, their address, bank
 * account and residency, and the schedule that lists the children for the earned income credit.
 * Both are flat tables in which repeated groups, such as three residencies or three children, are
 * written out row by row, with the position in the group made part of the key. The two builders
 * are independent of each other, and federalPersonalInformation returns their results together.
 */
#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// The personal data of the filers as the federal return knows them.
FormDefinition fedInfo() {
    // The key is a name of its own and not built from the number as in FedForm1, so code can't
    // derive a form's key from its number.
    FormDefinition form = federalForm(92, "FedInfo", "Federal information worksheet");
    // Some keys also occur on the main returns with other numbers: refund is 17994 here and 184 on
    // Form 1040. The filer's own first name, last name and city have no keyed row here, though the
    // main returns have them. Each residency joins two number series: the states step by four from
    // 675, while the status pairs run on from 43844. Residency 2 is thus state 679 with statuses
    // 43846 and 43847. The status is a text holding one of the phrases named above its rows, so
    // comparisons depend on the exact wording.
    form.add({
        {624, text(20)},
        {625, text(20)},
        {626, text(20)},
        // Balance, as written in a return header
        {17994, kDollars, "refund", "Refund"},
        {17995, kDollars, "amountOwed", "Amount owed"},
        // Filing answers
        {25, text(30)},
        {765, kBox},
        {766, kBox},
        {711, text(10)},
        {712, text(10)},
        {789, text(10)},
        {790, text(10)},
        {791, text(10)},
        {792, text(10)},
        {1108, kBox, "taxpayerDeceased", "The taxpayer has died"},
        {1109, kBox, "spouseDeceased", "The spouse has died"},
        {52442, kBox, "cancellationOfDebt", "Cancellation of debt is reported on the federal return"},
        // Names and address
        {5, text(3), "taxpayerSuffix", "Your name suffix"},
        {2, text(12), "spouseFirstName", "Spouse's first name"},
        {478, text(1), "spouseMiddleInitial", "Spouse's middle initial"},
        {4, text(20), "spouseLastName", "Spouse's last name"},
        {6, text(3), "spouseSuffix", "Spouse's name suffix"},
        {736, text(35), "careOf", "In care of"},
        {20, text(35), "street", "Street address"},
        {21, text(6), "apartment", "Apartment number"},
        {23, text(2), "state", "State"},
        {671, text(14), "phone", "Daytime phone number"},
        // The filers
        {7, text(11), "taxpayerSSN", "Your social security number"},
        {8, text(11), "spouseSSN", "Spouse's social security number"},
        {9, kDate, "taxpayerDateOfBirth", "Your date of birth"},
        {10, kDate, "spouseDateOfBirth", "Spouse's date of birth"},
        {557, kDate, "taxpayerDateOfDeath", "Taxpayer's date of death"},
        {558, kDate, "spouseDateOfDeath", "Spouse's date of death"},
        {493, kBox},
        {673, kBox, "livedApartAllYear", "Married filing separately and lived apart all year"},
        {27, text(12)},
        {13447, text(20)},
        {486, text(11)},
        {28, kDollars},
        {29, kBox, "taxpayerIsDependent", "You can be claimed as a dependent"},
        {450, kBox, "spouseIsDependent", "Your spouse can be claimed as a dependent"},
        // Direct deposit
        {536, kBox, "directDeposit", "Deposit the refund directly"},
        {70126, kBox, "accountNotForState", "The state return may not take over this account"},
        {392, text(9), "routingNumber", "Routing number"},
        {391, text(17), "accountNumber", "Account number"},
        {393, kBox, "checking", "Checking account"},
        {394, kBox, "savings", "Savings account"},
        // States lived in: Full-year resident, Part-year resident or Nonresident
        {675, text(2), "residency1State", "Residency 1: state"},
        {43844, text(20), "residency1Taxpayer", "Residency 1: your status"},
        {43845, text(20), "residency1Spouse", "Residency 1: spouse's status"},
        {679, text(2), "residency2State", "Residency 2: state"},
        {43846, text(20), "residency2Taxpayer", "Residency 2: your status"},
        {43847, text(20), "residency2Spouse", "Residency 2: spouse's status"},
        {683, text(2), "residency3State", "Residency 3: state"},
        {43848, text(20), "residency3Taxpayer", "Residency 3: your status"},
        {43849, text(20), "residency3Spouse", "Residency 3: spouse's status"},
    });
    return form;
}

// The federal earned income credit and up to three qualifying children.
FormDefinition fedEicChild() {
    // One form holds all three children, so a child is told apart by the key's prefix and not by a
    // copy of the form.
    FormDefinition form = federalForm(100, "FedEicChild", "Federal Schedule EIC");
    // The numbers follow no single step from child to child. From child 1 to child 2 the names
    // move by two, 207 to 209, and the other rows by seven, as in 28 to 35 for the social security
    // number. Child 3 lies in a separate range from 53498 to 53510 that has gaps, so its numbers
    // can't be computed from the other two. The year of birth is a four-character text and not a
    // date like the filers' dates of birth on the worksheet. The months are a count, although
    // their kind is kDollars.
    form.add({
        // Qualifying children
        {207, text(12), "child1FirstName", "Child 1: first name"},
        {209, text(12), "child2FirstName", "Child 2: first name"},
        {53498, text(12), "child3FirstName", "Child 3: first name"},
        {208, text(20), "child1LastName", "Child 1: last name"},
        {210, text(20), "child2LastName", "Child 2: last name"},
        {53499, text(20), "child3LastName", "Child 3: last name"},
        {28, text(11), "child1SSN", "Child 1: social security number"},
        {35, text(11), "child2SSN", "Child 2: social security number"},
        {53500, text(11), "child3SSN", "Child 3: social security number"},
        {25, text(4), "child1BirthYear", "Child 1: year of birth"},
        {32, text(4), "child2BirthYear", "Child 2: year of birth"},
        {53502, text(4), "child3BirthYear", "Child 3: year of birth"},
        {26, kBox, "child1Student", "Child 1: a student under age 24"},
        {33, kBox, "child2Student", "Child 2: a student under age 24"},
        {53503, kBox, "child3Student", "Child 3: a student under age 24"},
        {27, kBox, "child1Disabled", "Child 1: permanently and totally disabled"},
        {34, kBox, "child2Disabled", "Child 2: permanently and totally disabled"},
        {53505, kBox, "child3Disabled", "Child 3: permanently and totally disabled"},
        {29, text(20), "child1Relationship", "Child 1: relationship to you"},
        {36, text(20), "child2Relationship", "Child 2: relationship to you"},
        {53509, text(20), "child3Relationship", "Child 3: relationship to you"},
        {30, kDollars, "child1Months", "Child 1: months lived with you"},
        {37, kDollars, "child2Months", "Child 2: months lived with you"},
        {53510, kDollars, "child3Months", "Child 3: months lived with you"},
        // Credit
        {71, kDollars, "earnedIncomeCredit", "Federal earned income credit"},
        {130, kBox, "", "The children are listed in the electronic return"},
    });
    return form;
}

}  // namespace

Forms federalPersonalInformation() {
    // Worksheet first, then the schedule of children. Both are built anew on each call, so callers
    // don't share a form.
    return {fedInfo(), fedEicChild()};
}

}  // namespace Definitions
