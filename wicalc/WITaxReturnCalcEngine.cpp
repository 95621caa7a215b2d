/*
 * Runs the Wisconsin calculation in a fixed order and sends each form to the computation that
 * fills it. calcStateReturn builds the interest and dividend schedules, creates the forms that the
 * answers call for, and then walks calcOrder. calcStateForm takes one copy of one form, picks a
 * group method by the form's ID, and that method picks the computation. Forms pass figures to each
 * other only through the shared return behind wiTaxReturn, so a form sees what earlier steps have
 * left there. afterReturnCalc reads the finished main form and copies its balance to the summary.
 */
#include "wicalc/WITaxReturnCalcEngine.h"

#include "catalogue/federal/CapitalGains.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/InterestSummary.h"
#include "catalogue/state/StateSummary.h"
#include "host/utils/Text.h"

namespace WICalculationMgmt {
namespace {

using WIDataMgmt::WITaxReturn;

// One pass, with no looping. The main forms come up three times, because the schedules read them and they
// read the schedules.
constexpr FormID calcOrder[] = {
    kFormID_WIInfo,
    kFormID_WICreditsWorksheet,
    kFormID_WIForm1,
    kFormID_WIForm1NPR,

    // The federal income, as Wisconsin sees it
    kFormID_StateForm2,
    kFormID_StateForm3,
    kFormID_StateForm4,
    kFormID_WIScheduleI,

    kFormID_WIForm1,
    kFormID_WIForm1Part2,
    kFormID_WIForm1NPR,
    kFormID_WIForm1NPRPart2,
    kFormID_WIForm1NPRPart3,
    kFormID_WICreditsWorksheet,

    // The schedules
    kFormID_StateForm20,
    kFormID_StateForm21,
    kFormID_WIScheduleWD,
    kFormID_WIRecyclingSurcharge,
    kFormID_WIRentCertificate,
    kFormID_WIScheduleH,
    kFormID_WIScheduleI,

    kFormID_WIForm1,
    kFormID_WIForm1Part2,
    kFormID_WIForm1NPR,
    kFormID_WIForm1NPRPart2,
    kFormID_WIForm1NPRPart3,
    kFormID_WICreditsWorksheet,

    // What follows from the finished return
    kFormID_WILegalResidence,
    kFormID_WIEstimatedTax,
    kFormID_WINameAddress,
    kFormID_WIPaymentVoucher,
};

// A value on any of these lines of federal Schedule D calls for Schedule WD.
constexpr FieldID kCapitalGainLines[] = {
    FedScheduleD::shortSale1Description,
    FedScheduleD::shortTermOtherForms,
    FedScheduleD::shortTermPassThrough,
    FedScheduleD::shortTermCarryover,
    FedScheduleD::netShortTerm,
    FedScheduleD::longSale1Description,
    FedScheduleD::longTermOtherForms,
    kFedForm8FieldIDs.id487,
    FedScheduleD::longTermPassThrough,
    kFedForm8FieldIDs.id770,
    kFedForm8FieldIDs.id140,
    kFedForm8FieldIDs.id490,
    FedScheduleD::longTermCarryover,
    kFedForm8FieldIDs.id772,
    kFedForm8FieldIDs.id700,
    FedScheduleD::netLongTerm,
};

// Asks for copy 1 only. Forms that may need more copies go through createSaleWorksheets.
void create(WITaxReturn& wisconsin, std::initializer_list<FormID> forms) {
    for (const FormID form : forms) wisconsin.getFormOrCreate(form, 1);
}

// The worksheets are numbered without gaps, whatever gaps the federal pages have.
void createSaleWorksheets(WITaxReturn& wisconsin, FormID federalPage, FormID worksheet) {
    // The count of pages, not their highest number, sets the range: federal pages 1 and 3 count as
    // two and give worksheets 1 and 2. With no pages the loop does not run.
    const CopyNumber pages = wisconsin.numFormCopies(federalPage);
    for (CopyNumber copy = 1; copy <= pages; ++copy) wisconsin.getFormOrCreate(worksheet, copy);
}

// A form that is no longer needed stays in the return.
void createNeededForms(WITaxReturn& wisconsin) {
    // Any answer that does not read as yes leads to the three Form 1NPR parts. After a change of
    // answer both sets can exist, so the presence of a form does not tell the residency.
    if (wisconsin.formYes(kFormID_WIInfo, 1, Info::fullYearResident)) {
        create(wisconsin, {kFormID_WIForm1, kFormID_WIForm1Part2});
    } else {
        create(wisconsin, {kFormID_WIForm1NPR, kFormID_WIForm1NPRPart2, kFormID_WIForm1NPRPart3});
    }
    // These are needed whichever main form was chosen above.
    create(wisconsin, {kFormID_WIScheduleI, kFormID_WIScheduleH, kFormID_WICreditsWorksheet});

    // This runs before the calcOrder loop, so it sees the amounts that Form 1 already holds.
    // Amounts that the loop enters are seen at the next call. One positive line is enough; a
    // negative one does not count.
    const FormView form1 = wisconsin.view(kFormID_WIForm1);
    if (form1.anyGtZero({Form1::otherAdditions, Form1::otherSubtractions})) {
        create(wisconsin, {kFormID_WIForm269});
    }
    // One filled line brings in Schedule WD together with copy 1 of both sale worksheets, even
    // when there are no separate federal sale pages.
    if (wisconsin.view(kFormID_FedForm8).anySigValue(kCapitalGainLines)) {
        create(wisconsin, {kFormID_WIScheduleWD, kFormID_StateForm20, kFormID_StateForm21});
    }
    // Independent of the test above: each federal sale page gets a worksheet even if the Schedule
    // D lines are blank. Where copy 1 was just requested, the loop asks for it again, which relies
    // on getFormOrCreate returning the existing one.
    createSaleWorksheets(wisconsin, kFormID_FedForm9, kFormID_StateForm20);
    createSaleWorksheets(wisconsin, kFormID_FedForm10, kFormID_StateForm21);
}

// A negative overpayment is an amount owed, and the other way round.
void enterBalance(TaxForm& summary, FieldID line, FieldID oppositeLine, double amount) {
    // The amount is stored first and the sign is then tested on what the field gives back. With
    // -250 for the overpayment, the line reads negative, the amount owed becomes 250 and the
    // overpayment is emptied. A zero or positive amount stays on its line, and the opposite line
    // is then left untouched, so the caller must have cleared both beforehand.
    summary.assignIR(line, amount);
    if (summary.getIR(line) < 0) {
        summary.assignIR(oppositeLine, -amount);
        summary.setNull(line);
    }
}

}  // namespace

// The base class and wiTaxReturn get the same Wisconsin return; the second pointer keeps its own
// type, so that the methods here can call what only WITaxReturn offers.
WITaxReturnCalcEngine::WITaxReturnCalcEngine(DataMgmt::TaxReturn* federal, WITaxReturn* wisconsin,
                                             TaxFormPrintMgmt::TaxFormPrinterPtr printer)
    : StateTaxReturnCalcEngine(federal, wisconsin, printer), wiTaxReturn(wisconsin) {}

// The choice of main form is left to the return. getFilingStatus and afterReturnCalc both ask
// here, so they read the same form.
FormID WITaxReturnCalcEngine::getMainStateFormID() {
    return wiTaxReturn->mainStateFormID();
}

FormID WITaxReturnCalcEngine::getMainFederalFormID() {
    return wiTaxReturn->mainFederalFormID();
}

// The status comes from the state main form, not the federal one, and can therefore change when
// the main form does.
FilingStatus WITaxReturnCalcEngine::getFilingStatus() {
    return wiTaxReturn->filingStatusOf(getMainStateFormID());
}

// The full calculation

void WITaxReturnCalcEngine::beforeReturnCalc() {}

void WITaxReturnCalcEngine::calcStateReturn() {
    // This also calculates the information worksheet, whose residency answers decide which forms are needed.
    buildIntDivSchedules(true, kFormID_WIInfo, kFormID_StateForm4, kFormID_StateForm2,
                         InterestSummary::key1Text, kFormID_StateForm3, DividendSummary::key1Text);
    // Must come before the loop, which calculates the forms that this step provides.
    createNeededForms(*wiTaxReturn);
    // Some forms come up more than once, so a computation must give a correct result when run
    // again over its own earlier figures; one that added to its previous total would count it
    // twice.
    for (const FormID form : calcOrder) calculateAllCopies(form);
}

void WITaxReturnCalcEngine::afterReturnCalc() {
    using namespace StateSummary;
    // Without a summary form there is nothing to fill, and the return itself is left as
    // calculated.
    const TaxFormPtr summary = wiTaxReturn->getFormOrCreate(kFormID_StateForm32783, 1);
    if (!summary) return;
    // Clears the results of an earlier run. enterBalance fills one line of the pair and does not
    // clear the other, so a filer who moved from a refund to an amount owed would otherwise show
    // both.
    summary->setNull({overpayment, amountOwed, overpaymentApplied, extensionPayment});

    const FormID mainForm = getMainStateFormID();
    // Line codes rather than field IDs let the same code read whichever form is the main one.
    const auto line = [&](WIDataMgmt::LineCode code) {
        return static_cast<double>(wiTaxReturn->getLineAmount(mainForm, 1, code));
    };
    // The test uses the overall overpayment, but the amount entered is the income tax part, and
    // the two can differ in sign. With an overpayment of 100 and income tax overpaid of -40,
    // enterBalance puts 40 on the amount owed and empties the overpayment. An overpayment of zero
    // takes the other branch.
    if (line(WIDataMgmt::kLineOverpayment) > 0) {
        enterBalance(*summary, overpayment, amountOwed, line(WIDataMgmt::kLineIncomeTaxOverpaid));
    } else {
        enterBalance(*summary, amountOwed, overpayment, line(WIDataMgmt::kLineIncomeTaxOwed));
    }
    // This payment comes from the information worksheet, while the other figures come from the
    // main form.
    wiTaxReturn->getII(kFormID_WIInfo, Info::extensionPayment, *summary, extensionPayment);
    summary->assignIR(overpaymentApplied, line(WIDataMgmt::kLineCarriedForward));
    wiTaxReturn->setDataEntered(kFormID_StateForm32783, 1, true, false);
}

// One copy of one form

void WITaxReturnCalcEngine::calcStateForm(const FormID& form, CopyNumber copy, bool markEntered, int passOn,
                                          int, TaxFormPtr handle) {
    // At most one branch runs. The group methods test the ID again, so a form added to a group
    // needs an entry both here and there.
    if (form == kFormID_WIInfo) {
        computeInfoWorksheet(handle, copy, passOn);
    } else if (form == kFormID_WINameAddress) {
        computeFilingSummaryForm(handle, copy, passOn);
    } else if (form == kFormID_StateForm2 || form == kFormID_StateForm3 || form == kFormID_StateForm4) {
        calcCommonStateForm(form, handle, copy, passOn);
    } else if (form == kFormID_WIEstimatedTax) {
        calcEstimatedTax(form, handle, copy, passOn);
    } else if (form == kFormID_WIForm1NPR || form == kFormID_WIForm1NPRPart2) {
        calcForm1NPRFront(form, handle, copy, passOn);
    } else if (form == kFormID_WIRentCertificate || form == kFormID_WIScheduleH) {
        // The homestead pair has a private method of its own, as the base class interface has none
        // that is overridden for it.
        calcHomestead(form, handle, copy, passOn);
    } else if (form == kFormID_WIScheduleWD) {
        calcScheduleWD(form, handle, copy, passOn);
    } else if (form == kFormID_StateForm20) {
        calcShortTermSaleOfAssets(form, handle, copy, passOn);
    } else if (form == kFormID_StateForm21) {
        calcLongTermSaleOfAssets(form, handle, copy, passOn);
    } else if (form == kFormID_WIForm1 || form == kFormID_WIForm1Part2 || form == kFormID_WIForm269) {
        calcForm1(form, handle, copy, passOn);
    } else if (form == kFormID_WIForm1NPRPart3 || form == kFormID_WILegalResidence) {
        calcForm1NPRBack(form, handle, copy, passOn);
    } else if (form == kFormID_WIScheduleI) {
        calcScheduleI(form, handle, copy, passOn);
    } else if (form == kFormID_WIRecyclingSurcharge) {
        calcRecyclingSurcharge(form, handle, copy, passOn);
    } else if (form == kFormID_WIPaymentVoucher) {
        calcPaymentVoucher(form, handle, copy, passOn);
    } else if (form == kFormID_WICreditsWorksheet) {
        calcCreditsWorksheet(form, handle, copy, passOn);
    }
    // Marking follows the computation and does not depend on it: a form that matched no branch is
    // marked too when the caller asks for it.
    if (markEntered) wiTaxReturn->setDataEntered(form, copy, true, false);
}

// The three parts are separate forms, and each call computes just the one named. Other IDs leave
// the handle unused.
void WITaxReturnCalcEngine::calcForm1(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) {
    if (form == kFormID_WIForm1) computeForm1Income(handle, copy, passOn);
    if (form == kFormID_WIForm1Part2) computeForm1Credits(handle, copy, passOn);
    if (form == kFormID_WIForm269) computeForm1Continuation(handle, copy, passOn);
}

// Takes the income and tax parts; calcForm1NPRBack takes the credits. calcOrder lists the parts in
// that sequence.
void WITaxReturnCalcEngine::calcForm1NPRFront(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                              int passOn) {
    if (form == kFormID_WIForm1NPR) computeForm1NPRIncome(handle, copy, passOn);
    if (form == kFormID_WIForm1NPRPart2) computeForm1NPRTax(handle, copy, passOn);
}

// The residence questions share this method with the credits but come up only once, near the end
// of calcOrder, after the last pass over the main forms.
void WITaxReturnCalcEngine::calcForm1NPRBack(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                             int passOn) {
    if (form == kFormID_WIForm1NPRPart3) computeForm1NPRCredits(handle, copy, passOn);
    if (form == kFormID_WILegalResidence) computeForm1NPRResidenceQuestions(handle, copy, passOn);
}

// calcOrder lists the rent certificate ahead of Schedule H.
void WITaxReturnCalcEngine::calcHomestead(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                          int passOn) {
    if (form == kFormID_WIRentCertificate) computeRentCertificate(handle, copy, passOn);
    if (form == kFormID_WIScheduleH) computeScheduleH(handle, copy, passOn);
}

void WITaxReturnCalcEngine::calcScheduleI(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                          int passOn) {
    if (form == kFormID_WIScheduleI) computeScheduleI(handle, copy, passOn);
}

void WITaxReturnCalcEngine::calcScheduleWD(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                           int passOn) {
    if (form == kFormID_WIScheduleWD) computeScheduleWD(handle, copy, passOn);
}

void WITaxReturnCalcEngine::calcRecyclingSurcharge(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                                   int passOn) {
    if (form == kFormID_WIRecyclingSurcharge) computeRecyclingSurcharge(handle, copy, passOn);
}

void WITaxReturnCalcEngine::calcPaymentVoucher(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                               int passOn) {
    if (form == kFormID_WIPaymentVoucher) computePaymentVoucher(handle, copy, passOn);
}

void WITaxReturnCalcEngine::calcCreditsWorksheet(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                                 int passOn) {
    if (form == kFormID_WICreditsWorksheet) computeCreditsWorksheet(handle, copy, passOn);
}

void WITaxReturnCalcEngine::calcEstimatedTax(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                             int passOn) {
    if (form == kFormID_WIEstimatedTax) computeEstimatedTaxVouchers(handle, copy, passOn);
    if (form == kFormID_WIForm268) computeEstimatedTaxForm268(handle, copy, passOn);
}

// Form 268 is only printed.
void WITaxReturnCalcEngine::computeEstimatedTaxForm268(TaxFormPtr, CopyNumber, int) {}

// Wisconsin has no use for these two shared forms.
void WITaxReturnCalcEngine::calcUnusedForm18(const FormID&, TaxFormPtr, CopyNumber, int) {}
void WITaxReturnCalcEngine::calcUnusedForm19(const FormID&, TaxFormPtr, CopyNumber, int) {}

// The shared summaries

// Only the taxpayer's boxes count. A full-year resident gets both columns.
ResidencyCode WITaxReturnCalcEngine::getResidencyCode() const {
    using enum ResidencyCode;
    // The order of the tests settles conflicting answers. Nonresident wins over everything, so a
    // filer marked both nonresident and part-year is a nonresident.
    const FormView info = wiTaxReturn->view(kFormID_WIInfo);
    const bool partYear = info.xMarked(Info::taxpayerPartYearResident);
    if (info.xMarked(Info::taxpayerNonresident) || info.formYes(Info::taxpayerNonresidentAlien)) {
        return kNonresident;
    }
    // Part-year alone gives kPartYearResident, but together with the id2 box it gives both
    // columns. A marked full-year box also gives both columns; kFullYearResident is the result
    // when no box is marked.
    if ((partYear && info.xMarked(kWIInfoFieldIDs.id2)) || info.xMarked(Info::taxpayerFullYearResident)) {
        return kBothColumns;
    }
    return partYear ? kPartYearResident : kFullYearResident;
}

void WITaxReturnCalcEngine::calcCommonStateForm(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                                int passOn) {
    // Each branch dereferences the handle, so it must not be null. The interest and dividend
    // summaries precede the income summary in calcOrder, which carries their totals.
    if (form == kFormID_StateForm4) {
        computeIncomeSummary(handle, copy, passOn);
    } else if (form == kFormID_StateForm2) {
        calcInterestSummary(*handle, kFormID_WIInfo, getFilingStatus(), Utils::kNameAsEntered,
                            getResidencyCode());
    } else if (form == kFormID_StateForm3) {
        calcDividendSummary(*handle, kFormID_WIInfo, getFilingStatus(), Utils::kNameAsEntered,
                            getResidencyCode());
    }
}

void WITaxReturnCalcEngine::computeIncomeSummary(TaxFormPtr form, CopyNumber, int) {
    // Read once, so that the stored code, the carried totals and the summary all rest on the same
    // residency.
    const ResidencyCode residency = getResidencyCode();
    // getForm does not create the worksheet: if it is missing, the code is simply not stored and
    // the summary is still calculated.
    if (const TaxFormPtr info = wiTaxReturn->getForm(kFormID_WIInfo, 1)) {
        info->assignIR(Info::residencyCode, residency);
    }
    // Keep this order: the totals are carried in and the lines calculated before the form is
    // summed, or the sums could miss them.
    carryIntDivTotals(*form, residency);
    calcIncomeSummary(*form, kFormID_WIInfo, getFilingStatus(), residency, Utils::kNameAsEntered);
    sumIncomeSummary(*form);
    markCalculated(*form);
}

}  // namespace WICalculationMgmt
