/*
 * Supplies the codes and extra lines of the electronic return that don't follow from copying one
 * field of Form 1 to one line. Each apply function receives the field being written and reacts
 * only to certain ones: some replace the text in value, others use the field as the place to
 * insert a group of lines. The amounts behind a credit are written only if Form 1 claims it. The
 * rules read the state return, with a few lines taken from federal forms, and send their own lines
 * through writeLine() and writeLines().
 */
#include <algorithm>
#include <span>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/NameAddress.h"
#include "tif/TifValue.h"
#include "tif/WITifFileWriter.h"

namespace WITifWriteMgmt {
namespace {

using StateTifWriteMgmt::setValue;

// Ties a check box to the code that is filed when the box is marked.
struct BoxCode {
    FieldID box;
    std::string_view code;
};

// The order decides if more than one box is marked, because the search takes the first.
constexpr BoxCode kFilingStatusCodes[] = {
    {Info::single, "1"},
    {Info::marriedJointly, "2"},
    {Info::marriedSeparately, "3"},
    {Info::headOfHousehold, "4"},
};

constexpr BoxCode kTaxDistrictCodes[] = {
    {Form1::livedInCity, "C"},
    {Form1::livedInVillage, "V"},
    {Form1::livedInTown, "T"},
};

// The percentages of the federal earned income credit for one, two, and three or more children.
constexpr long kEarnedIncomePercents[] = {4, 14, 43};

constexpr std::string_view kRefundByDeposit = "2";
constexpr std::string_view kRefundByCheckOrNone = "3";
// Filed when neither of the other two codes applies, for example when tax is owed.
constexpr std::string_view kOtherBalance = "4";

// The value stays when no box is marked.
void setCodeOfFirstMarked(char* value, const FormView& form, std::span<const BoxCode> codes) {
    // Returning at the first marked box keeps a later one from overwriting the code.
    for (const auto& [box, code] : codes) {
        if (form.formYes(box)) return setValue(value, code);
    }
}

}  // namespace

// The value is changed in place for the filing status, the tax district and the two income lines.
// The SSN and the two credits keep their own value and only trigger further lines.
void WITifFileWriter::applyForm1Rules(const FormView& form, CopyNumber copy, FieldID field, char* value) {
    if (field == Form1::taxpayerSSN) {
        writeReturnOpening(copy);
    } else if (field == Form1::single) {
        // The single box stands for the whole group: with head of household marked in Info, this
        // field is filed as "4".
        setCodeOfFirstMarked(value, wiTaxReturn->view(kFormID_WIInfo), kFilingStatusCodes);
    } else if (field == Form1::livedInCity) {
        setCodeOfFirstMarked(value, wiTaxReturn->view(kFormID_WIForm1), kTaxDistrictCodes);
    } else if (field == Form1::itemizedDeductionCredit) {
        if (form.gtZero(field)) writeItemizedDeductionCredit();
    } else if (field == Form1::marriedCoupleCredit) {
        if (form.gtZero(field)) writeMarriedCoupleCredit();
    } else if (field == Form1::incomeAfterDeduction || field == Form1::taxableIncome) {
        // Puts an explicit "0" on these two lines whatever text the value held, so a zero income
        // isn't filed as an empty amount.
        if (form.getIR(field) == 0) setValue(value, "0");
    }
}

// Runs when the SSN of Form 1 comes up, so these lines go out together at that point of the form.
void WITifFileWriter::writeReturnOpening(CopyNumber copy) {
    writeLine("00010.000.001", "WI");
    writeLine("00049.000.001", "O");
    writeLine("00155.000.001",
              federalHandle->getFieldAsString(kFormID_FedForm1, copy, kFedForm1FieldIDs.id63));
    writeLine("00300.001.001", "1");
    writeAddressLine("00075.000.001", kFormID_WIInfo, 1, Info::street);
    // These two statuses have the spouse's name written here. For a joint return,
    // applyNameAddressRules() writes it from the federal information instead.
    if (wiTaxReturn->view(kFormID_WIInfo).anyYes({Info::marriedSeparately, Info::headOfHousehold})) {
        writeLines(kFormID_WIInfo, 1,
                   {
                       {"00315.012.001", Info::separateSpouseLastName},
                       {"00315.013.001", Info::separateSpouseFirstName},
                   });
    }
}

void WITifFileWriter::writeItemizedDeductionCredit() {
    writeLines(kFormID_WIForm1Part2, 1,
               {
                   {"01550.000.001", Form1Part2::medicalExpenses},
                   {"01600.000.001", Form1Part2::interestPaid},
                   {"01610.000.001", Form1Part2::contributions},
                   {"01615.000.001", Form1Part2::casualtyLosses},
                   {"01650.000.001", Form1Part2::itemizedDeductions},
                   {"01660.000.001", Form1Part2::standardDeduction},
                   {"01670.000.001", Form1Part2::excessDeductions},
                   {"01680.000.001", Form1Part2::itemizedDeductionCredit},
               });
}

// Goes figure by figure, first the taxpayer and then the spouse, so the line numbers don't rise
// steadily. Sorting the list by number would change the order in which the lines are written.
void WITifFileWriter::writeMarriedCoupleCredit() {
    writeLines(kFormID_WIForm1Part2, 1,
               {
                   {"01690.000.001", Form1Part2::wagesTaxpayer},
                   {"01740.000.001", Form1Part2::wagesSpouse},
                   {"01700.000.001", Form1Part2::selfEmploymentTaxpayer},
                   {"01750.000.001", Form1Part2::selfEmploymentSpouse},
                   {"01710.000.001", Form1Part2::earnedIncomeTaxpayer},
                   {"01760.000.001", Form1Part2::earnedIncomeSpouse},
                   {"01720.000.001", Form1Part2::adjustmentsTaxpayer},
                   {"01770.000.001", Form1Part2::adjustmentsSpouse},
                   {"01730.000.001", Form1Part2::qualifiedIncomeTaxpayer},
                   {"01780.000.001", Form1Part2::qualifiedIncomeSpouse},
                   {"01790.000.001", Form1Part2::smallerQualifiedIncome},
                   {"01800.000.001", Form1Part2::marriedCoupleCredit},
               });
}

// Neither field has its value changed here; both only mark the place where other lines are
// inserted.
void WITifFileWriter::applyForm1Part2Rules(FieldID field) {
    if (field == Form1Part2::qualifyingChildren) {
        const long percent = wiTaxReturn->getIN(kFormID_WIForm1Part2, 1, Form1Part2::earnedIncomePercent);
        // A percentage outside the list, such as 0 when no credit is claimed, produces no line.
        if (std::ranges::count(kEarnedIncomePercents, percent) > 0)
            writeLine("00300.013.001", std::to_string(percent));
    } else if (field == Form1Part2::efileSubRecords) {
        write1099GRecords();
        writeEicChildrenRecord();
    }
}

// Everything here hangs on the SSN field, so the lines aren't repeated for the other fields of the
// form.
void WITifFileWriter::applyNameAddressRules(FieldID field) {
    if (field != NameAddress::taxpayerSSN) return;
    writeRefundIndicator();

    const FormView info = wiTaxReturn->view(kFormID_WIInfo);
    if (info.formYes(Info::marriedJointly)) {
        writeLines(kFormID_FedInfo, 1,
                   {
                       {"00040.001.001", FedInfo::spouseFirstName},
                       {"00040.002.001", FedInfo::spouseMiddleInitial},
                       {"00040.003.001", FedInfo::spouseLastName},
                       {"00040.004.001", FedInfo::spouseSuffix},
                   });
    }
    if (info.formYes(Info::directDepositYes) &&
        wiTaxReturn->view(kFormID_WIForm1Part2).gtZero(Form1Part2::refund)) {
        writeLine("00024.000.001", "1");
    }
}

// Compares the refund, the amount owed and the account boxes. A refund of 500 gives 2 with an
// account and 3 without one; a balance of 0 without an account also gives 3. An amount owed gives
// 4, and so does a marked account without a refund.
void WITifFileWriter::writeRefundIndicator() {
    const bool resident = wiTaxReturn->formYes(kFormID_WIInfo, 1, Info::fullYearResident);
    const FormView balance = wiTaxReturn->view(resident ? kFormID_WIForm1Part2 : kFormID_WIForm1NPRPart3);
    // The field must belong to the form chosen above, so the same resident flag selects both.
    const double refund = balance.getIR(resident ? Form1Part2::refund : Form1NPRPart3::refund);
    const double owed = balance.getIR(resident ? Form1Part2::amountOwed : Form1NPRPart3::amountOwed);
    const bool deposit =
        wiTaxReturn->view(kFormID_WINameAddress).anyYes({NameAddress::checking, NameAddress::savings});

    // Starting from the remaining case means that an indicator is written whatever the amounts
    // are.
    std::string_view indicator = kOtherBalance;
    if (deposit && refund > 0) {
        indicator = kRefundByDeposit;
    } else if (refund >= 0 && owed == 0 && !deposit) {
        indicator = kRefundByCheckOrNone;
    }
    writeLine("00240.000.001", indicator);
}

}  // namespace WITifWriteMgmt
