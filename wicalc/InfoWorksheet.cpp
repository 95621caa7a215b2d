/*
 * Fills the Wisconsin information worksheet, which other state forms read for names, filing
 * status, residency, tax district, payments and bank details. computeInfoWorksheet runs the steps,
 * and they share one FormContext and pass results on through the worksheet's own fields. The order
 * is therefore part of the logic: federal data comes first, then filing status, then residency,
 * which picks the main form whose first page is computed midway. Some early steps read boxes or
 * amounts that are settled later, and so work with what the last run left. Most steps also open or
 * close entries to suit the answers.
 */
#include <string_view>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "shell/Residency.h"
#include "shell/TaxYear.h"
#include "wicalc/FormContext.h"
#include "wicalc/InfoResidency.h"
#include "wicalc/SpecialConditions.h"

namespace WICalculationMgmt {
namespace {

using Utils::setDefaultX;

// The interview's answers and flags that are known only by number.
constexpr const auto& kIDs = kWIInfoFieldIDs;

// The test is strictly greater: payments of exactly 2,000 leave the box unmarked, and 2,001 marks
// it.
constexpr double kLargeEstimatedPayments = 2'000;

// Filled by position, unlike the two tables below, so the order must match the members of
// PersonFields. Two swapped entries would compile and put a name in the wrong box.
constexpr StateCalculationMgmt::PersonFields kPersonFields{
    Info::taxpayerFirstName,
    Info::taxpayerMiddleInitial,
    Info::taxpayerLastName,
    Info::taxpayerSuffix,
    Info::taxpayerSSN,
    Info::spouseFirstName,
    Info::spouseMiddleInitial,
    Info::spouseLastName,
    Info::spouseSuffix,
    Info::spouseSSN,
    Info::street,
    Info::apartment,
    Info::city,
    Info::state,
    Info::zip,
};

constexpr StateCalculationMgmt::StatePaymentFields kPaymentFields{
    .otherTotal = Info::otherPayments,
    .listTotal = Info::listedPayments,
    .grandTotal = Info::estimatedPayments,
    .amounts = {Info::payment1Amount, Info::payment2Amount, Info::payment3Amount, Info::payment4Amount,
                Info::payment5Amount, Info::payment6Amount, Info::payment7Amount, Info::payment8Amount,
                Info::payment9Amount, Info::payment10Amount, Info::payment11Amount, Info::payment12Amount},
};

constexpr StateCalculationMgmt::DepositFields kDepositFields{
    .yesBox = Info::directDepositYes,
    .noBox = Info::directDepositNo,
    .useFederalBox = Info::useFederalAccount,
    .extraField = Info::bankName,
    .routingNumber = Info::routingNumber,
    .accountNumber = Info::accountNumber,
    .checkingBox = Info::checking,
    .savingsBox = Info::savings,
    .extraKindBox = kNullFieldID,
};

// One filer's fields about a death. federalDate is on the federal information form, and the other
// three are on this worksheet. The tables below are filled by position, so the order of members
// counts.
struct Death {
    FieldID federalDate;
    FieldID date;
    FieldID deceased;
    FieldID byYearEnd;
};

constexpr Death kTaxpayerDeath{FedInfo::taxpayerDateOfDeath, Info::taxpayerDateOfDeath,
                               Info::taxpayerDeceased, Info::taxpayerDiedByYearEnd};
constexpr Death kSpouseDeath{FedInfo::spouseDateOfDeath, Info::spouseDateOfDeath, Info::spouseDeceased,
                             Info::spouseDiedByYearEnd};

// Interview answers

void defaultAnswers(TaxForm& form) {
    // In these calls the first field is the default answer and the others are the alternatives, so
    // swapping the arguments changes what an unanswered question becomes. Note that
    // otherStateCondition starts at yes.
    setDefaultX(form, kIDs.id185, kIDs.id186);
    setDefaultX(form, Info::bothSaleColumnsNo, Info::bothSaleColumnsYes);
    setDefaultX(form, Info::taxpayerCampaignFundNo, Info::taxpayerCampaignFundYes);
    setDefaultX(form, Info::spouseCampaignFundNo, Info::spouseCampaignFundYes);
    setDefaultX(form, kIDs.id156, kIDs.id155);
    setDefaultX(form, kIDs.id206, kIDs.id205);
    setDefaultX(form, kIDs.id159, kIDs.id160);
    setDefaultX(form, kIDs.id198, kIDs.id199);
    setDefaultX(form, kIDs.id162, kIDs.id161);
    setDefaultX(form, Info::otherStateConditionYes, Info::otherStateConditionNo);
    // Residency is settled later in the run, so this box still shows the last run's result. The
    // three codes opened here are the ones Form 1 reads for its credit for tax paid to another
    // state.
    if (form.xMarked(Info::fullYearResident)) {
        enableFieldIf(form, form.xMarked(Info::otherStateConditionYes),
                      {Info::otherStateCode99, Info::otherStateCode88, Info::otherStateCode77});
    }
    setDefaultX(form, kIDs.id171, kIDs.id170);
    setDefaultX(form, kIDs.id173, kIDs.id172);
    setDefaultX(form, kIDs.id213, kIDs.id212);
    setDefaultX(form, kIDs.id176, kIDs.id175);
    setDefaultX(form, kIDs.id182, kIDs.id181);
    setDefaultX(form, kIDs.id184, kIDs.id183);
    form.oneX(kIDs.id157, kIDs.id158);
}

void copyInterviewAmounts(const FormContext& c) {
    c.form.getII(kIDs.id218, c.view(kFormID_FedForm2), kFedForm2FieldIDs.id17);
    c.form.assignIR(kIDs.id220, c.view(kFormID_FedForm1).getIR(kFedForm1FieldIDs.id553) +
                                    c.federal(PCTypes::TuitionAndFees));
    c.form.assignIR(kIDs.id216, c.view(kFormID_FedForm38).getIR(kFedForm38FieldIDs.id57));
    // The donations and overpayment are whatever the main form's pages hold at this point. Nothing
    // has computed those pages yet in this run, so a change there shows up here on the next one.
    if (c.form.xMarked(Info::fullYearResident)) {
        c.form.assignIR(Info::totalDonations, c.view(kFormID_WIForm1).getIR(Form1::totalDonations));
        c.form.assignIR(Info::overpayment, c.view(kFormID_WIForm1Part2).getIR(Form1Part2::overpayment));
    } else {
        const FormView page3 = c.view(kFormID_WIForm1NPRPart3);
        c.form.assignIR(Info::totalDonations, page3.getIR(Form1NPRPart3::totalDonations));
        c.form.assignIR(Info::overpayment, page3.getIR(Form1NPRPart3::overpayment));
    }
}

// Wisconsin has wage reciprocity agreements with these four states.
bool namesReciprocityState(const FormView& w2) {
    // The comparison is exact, so a code in lower case doesn't match. One match in any of the four
    // state rows is enough.
    for (const FieldID code : {FedW2::state1Code, FedW2::state2Code, FedW2::state3Code, FedW2::state4Code}) {
        const std::string_view state = w2.text(code);
        if (state == "IL" || state == "IN" || state == "KY" || state == "MI") return true;
    }
    return false;
}

bool hasReciprocityW2(const FormContext& c) {
    if (!c.view(kFormID_FedW2).exists()) return false;
    for (const TaxFormPtr& w2 : c.wisconsin.getForms(kFormID_FedW2)) {
        if (namesReciprocityState(*w2)) return true;
    }
    return false;
}

void flagFederalForms(const FormContext& c) {
    c.form.setXValue(Info::hasReciprocityW2, hasReciprocityW2(c));
    // The copies of both forms are added, so a single copy of either one marks the box.
    c.form.setXValue(
        kIDs.id200,
        c.wisconsin.numFormCopies(kFormID_FedForm89) + c.wisconsin.numFormCopies(kFormID_FedForm51) > 0);
    c.form.setXValue(kIDs.id174, c.view(kFormID_FedForm1).gtZero(kFedForm1FieldIDs.id158));
    // Marked only if neither federal form is on the return; one of them is enough to clear it.
    c.form.setXValue(kIDs.id214,
                     !c.view(kFormID_FedForm111).exists() && !c.view(kFormID_FedForm117).exists());
    c.form.setXValue(Info::yearlyTotalOverLimit, c.engine.yearlyTotalExceedsLimit());
}

// Filing status

// Wisconsin has no status for a qualifying widow(er), who files as head of household.
FieldID filingStatusBox(int federalStatus) {
    if (federalStatus == kMarriedJointly) return Info::marriedJointly;
    if (federalStatus == kMarriedSeparately) return Info::marriedSeparately;
    if (federalStatus == kHeadOfHousehold || federalStatus == kQualifyingWidow) return Info::headOfHousehold;
    // Also catches any value not tested above, including 0 when the federal form has no status
    // yet.
    return Info::single;
}

bool isMarriedHeadOfHousehold(const FormView& form) {
    return form.xMarked(Info::headOfHousehold) && form.xMarked(Info::headOfHouseholdMarried);
}

void fillFilingStatus(const FormContext& c) {
    const auto federalStatus = static_cast<int>(c.federal(PCTypes::FilingStatus));
    // Clears the four boxes before marking one, so a changed federal status can't leave two
    // marked.
    c.form.setXNo({Info::single, Info::marriedJointly, Info::marriedSeparately, Info::headOfHousehold});
    c.form.setX(filingStatusBox(federalStatus));

    const bool headOfHousehold = c.form.xMarked(Info::headOfHousehold);
    // A qualifying widow(er) gets the head of household box but not the married or unmarried
    // question, which is emptied and closed.
    enableFieldIf(c.form, headOfHousehold && federalStatus != kQualifyingWidow,
                  {Info::headOfHouseholdMarried, Info::headOfHouseholdUnmarried});
    c.form.oneX(Info::headOfHouseholdMarried, Info::headOfHouseholdUnmarried);

    // A married head of household needs the spouse's number, so it is taken from the federal
    // information. An unmarried or single filer must not keep one. In other cases the number
    // copied earlier with the personal data stays.
    if (isMarriedHeadOfHousehold(c.form)) {
        c.form.getII(Info::spouseSSN, c.view(kFormID_FedInfo), FedInfo::spouseSSN);
    } else if ((headOfHousehold && c.form.xMarked(Info::headOfHouseholdUnmarried)) ||
               c.form.xMarked(Info::single)) {
        c.form.setNull(Info::spouseSSN);
    }
}

// A married filer who doesn't file jointly names the spouse; a head of household does so by hand.
void fillSeparateSpouse(const FormContext& c) {
    constexpr FieldID kDetails[] = {Info::separateSpouseFirstName, Info::separateSpouseMiddleInitial,
                                    Info::separateSpouseLastName, Info::separateSpouseSSN};
    const bool separate = c.form.xMarked(Info::marriedSeparately);
    // There are three outcomes. With neither status, the name and details are emptied and closed;
    // for a married head of household, the details are opened for typing; for a separate filer,
    // they are closed and filled from the federal information.
    if (!separate && !isMarriedHeadOfHousehold(c.form)) {
        c.form.makeProtectedAndSetNull(Info::separateSpouseName);
        c.form.makeProtectedAndSetNull(kDetails);
        return;
    }
    c.engine.pullCommonText(c.mainFederalForm, kFormID_WIInfo, 1, Info::separateSpouseName,
                            PCTypes::SeparateSpouseName);
    if (!separate) {
        c.form.unProtect(kDetails);
        return;
    }
    const FormView federalInfo = c.view(kFormID_FedInfo);
    c.form.makeProtected(kDetails);
    c.form.getII(Info::separateSpouseFirstName, federalInfo, FedInfo::spouseFirstName);
    c.form.getII(Info::separateSpouseMiddleInitial, federalInfo, FedInfo::spouseMiddleInitial);
    c.form.getII(Info::separateSpouseLastName, federalInfo, FedInfo::spouseLastName);
    // Falls back to a name built from the worksheet's own spouse fields when the federal form
    // supplied none. Those fields must have been copied already.
    if (c.form.noSigValue(Info::separateSpouseName)) {
        char name[StateCalculationMgmt::kPersonTextSize];
        c.form.assignText(Info::separateSpouseName,
                          c.engine.buildFilerNamesUpper(name, kFormID_WIInfo, StateDataMgmt::kSpouseOnly));
    }
    // Comes from this worksheet and not from the federal form, so fillFilingStatus has to run
    // first.
    c.form.assignII(Info::separateSpouseSSN, Info::spouseSSN);
}

// Tax district

void fillMunicipality(TaxForm& form) {
    const bool livedHere = WIDataMgmt::needsTaxDistrict(form);
    // Opens or closes the whole group before the name fields are narrowed down below. The early
    // return then keeps the default from marking a city for a filer who needs no tax district.
    enableFieldIf(form, livedHere,
                  {Info::livedInCity, Info::cityName, Info::livedInVillage, Info::villageName,
                   Info::livedInTown, Info::townName, Info::county});
    if (!livedHere) return;
    setDefaultX(form, Info::livedInCity, Info::livedInVillage, Info::livedInTown);
    // Only the name beside the marked box stays open. With the village marked, villageName can be
    // typed while cityName and townName are emptied; the county stays open for all three.
    enableFieldIf(form, form.xMarked(Info::livedInCity), Info::cityName);
    enableFieldIf(form, form.xMarked(Info::livedInVillage), Info::villageName);
    enableFieldIf(form, form.xMarked(Info::livedInTown), Info::townName);
}

// 0 for a name that isn't on the list.
int schoolDistrictNumber(const WIDataMgmt::WITaxReturn& wisconsin, std::string_view name) {
    if (name.empty()) return 0;
    // The loop has no bound of its own and relies on the list ending with a row numbered 0.
    // Returning row.number covers both exits: the number of the match, or 0 from the end row.
    for (short index = 0;; ++index) {
        const WIDataMgmt::WISchoolDistrictEntry row = wisconsin.getSchoolDistrictRow(index);
        if (row.number == 0 || Utils::equalsIgnoringCase(row.name, name)) return row.number;
    }
}

void fillSchoolDistrict(const FormContext& c) {
    enableFieldIf(c.form, WIDataMgmt::needsTaxDistrict(c.form), Info::schoolDistrictNumber);
    if (const int number = schoolDistrictNumber(c.wisconsin, c.form.text(Info::schoolDistrict));
        number != 0) {
        // Padded to four digits, so district 57 is written as 0057.
        c.form.assignText(Info::schoolDistrictNumber, Utils::format("%04d", number));
    } else {
        c.form.setNull(Info::schoolDistrict);
    }
}

// The rest of the worksheet

// The filing status is read from the main form's boxes, so its first page must be current from here on.
void computeMainFormFront(const FormContext& c) {
    // Depends on the box that fillInfoResidency has just set. Run earlier, this could compute the
    // form chosen on the last run.
    const FormID mainForm = c.form.xMarked(Info::fullYearResident) ? kFormID_WIForm1 : kFormID_WIForm1NPR;
    if (const TaxFormPtr page = c.wisconsin.getFormOrCreate(mainForm, 1)) {
        c.engine.calcStateForm(mainForm, 1, false, 0, 0, page);
    }
}

void fillDeath(const FormContext& c, const Death& filer) {
    c.form.getII(filer.date, c.view(kFormID_FedInfo), filer.federalDate);
    if (c.form.nonNull(filer.date)) {
        c.form.setX(filer.deceased);
    } else {
        // Without a federal date of death the filer isn't treated as deceased, so a mark left from
        // an earlier run is removed.
        c.form.makeProtectedAndSetNull({filer.deceased, filer.date});
    }

    const long date = Utils::strDateToNumber(c.form.text(filer.date));
    // The test for a positive number keeps out a missing date, which would otherwise pass as
    // earlier than the year's end. A death on 31 December of the tax year counts, and one on the
    // following 1 January doesn't.
    if (c.form.xMarked(filer.deceased) && date > 0 && date <= Utils::dateToNumber(12, 31, kTaxYear)) {
        c.form.setX(filer.byYearEnd);
    } else {
        c.form.makeProtectedAndSetNull(filer.byYearEnd);
    }
}

// 0 for a text that isn't on the list.
int specialConditionCode(const WIDataMgmt::WITaxReturn& wisconsin, std::string_view text) {
    // Scans like schoolDistrictNumber and ends at the row with code 0.
    for (short index = 0;; ++index) {
        const WIDataMgmt::WISpecialConditionEntry row = wisconsin.getSpecialConditionRow(index);
        if (row.code == 0 || Utils::equalsIgnoringCase(row.text, text)) return row.code;
    }
}

void fillSpecialCondition(const FormContext& c) {
    if (const int code = specialConditionCode(c.wisconsin, c.form.text(Info::specialCondition)); code != 0) {
        // Padded to two digits, so code 5 is written as 05. A text that isn't on the list clears
        // the code, text and detail together, so that no code stands without its text.
        c.form.assignText(Info::specialConditionCode, Utils::format("%02d", code));
    } else {
        c.form.setNull({Info::specialConditionCode, Info::specialCondition, Info::specialConditionDetail});
    }
    // Has to follow the code above, since the answer is drawn from the worksheet itself.
    const bool needsDetail = specialConditionNeedsDetail(c.form);
    enableFieldIf(c.form, needsDetail, Info::specialConditionDetail);
    c.form.setXValue(Info::specialConditionNeedsDetail, needsDetail);
}

void recordCodesAndFlags(const FormContext& c) {
    c.form.assignIR(Info::mainFormNumber, c.engine.getMainStateFormID().number());
    // Read from the main form's boxes, which is why computeMainFormFront must have run by now.
    c.form.assignIR(Info::filingStatusCode, c.filingStatus());

    const auto claims = [&](PCTypes code) {
        // Any amount other than zero counts, so a negative one marks the box too.
        return c.wisconsin.pullCommon(c.mainFederalForm, c.copy, code) != 0;
    };
    c.form.setXValue(Info::hasDepreciation, claims(PCTypes::Depreciation141) ||
                                                claims(PCTypes::Depreciation143) ||
                                                claims(PCTypes::BonusDepreciation));
    c.form.setXValue(kIDs.id215, c.wisconsin.getAllCopies(kFormID_FedForm28, kFedForm28FieldIDs.id19) > 0);
}

// The election is opened only once, so that it stays closed when the filer closes it.
void offerPaperless1099G(TaxForm& form) {
    // paperlessDefaultApplied serves as the memory of the first run. Once it is set, this block is
    // skipped, and an offer the filer has unmarked isn't marked again.
    if (form.isNull(Info::paperlessDefaultApplied)) {
        form.setX(Info::paperlessOffered);
        form.setX(Info::paperlessDefaultApplied);
    }
    const bool offered = form.xMarked(Info::paperlessDefaultApplied);
    // The two entries form a chain. Withdrawing the offer empties paperless1099G, and because the
    // next line reads that box afterwards, the email entry closes as well.
    enableFieldIf(form, offered && form.xMarked(Info::paperlessOffered), Info::paperless1099G);
    enableFieldIf(form, offered && form.xMarked(Info::paperless1099G), Info::email);
}

// Copy 1 of the federal form is the taxpayer's, and copy 2 the spouse's.
void copyEmployerHSA(const FormContext& c) {
    const auto contributions = [&](CopyNumber copy) {
        const TaxFormPtr account = c.wisconsin.getFormOrCreate(kFormID_FedForm10297, copy);
        // A copy that can't be obtained counts as no contributions.
        return account ? account->getIR(FedForm10297::employerContributions) : 0;
    };
    const double taxpayer = contributions(1);
    const double spouse = contributions(2);
    const bool joint = c.form.formYes(Info::marriedJointly);

    c.form.assignIR(Info::employerHSATaxpayer, taxpayer);
    if (joint) {
        c.form.assignIR(Info::employerHSASpouse, spouse);
    } else {
        c.form.setNull(Info::employerHSASpouse);
    }
    // The spouse's amount counts only on a joint return: with 0 for the taxpayer and 500 for the
    // spouse, a joint return marks the box and a separate one doesn't.
    c.form.setXValue(Info::hasEmployerHSA, taxpayer > 0 || (joint && spouse > 0));
}

}  // namespace

void WITaxReturnCalcEngine::computeInfoWorksheet(TaxFormPtr form, CopyNumber, int) {
    // Not const, because the context takes its main federal form when it is built. That value has
    // to be replaced once the federal data is copied, or later steps would read lines from the
    // wrong form.
    FormContext c(*this, *form);
    defaultAnswers(c.form);
    copyInterviewAmounts(c);
    flagFederalForms(c);

    copyFederalTaxpayerInfo(c.form, kFormID_StateForm15, kPersonFields, Info::careOf,
                            {Info::federalForm1040, Info::federalForm1040A, Info::federalForm1040EZ});
    // Only now do the worksheet's boxes say which federal form is filed.
    c.mainFederalForm = getMainFederalFormID();
    // Filing status comes before the steps that read its boxes: fillSeparateSpouse tests the
    // separate and head of household boxes, and fillInfoResidency the joint one.
    fillFilingStatus(c);
    fillSeparateSpouse(c);

    // Needs the address copied above, as a nonresident's state defaults to it. Its
    // fullYearResident box then picks the form in computeMainFormFront.
    fillInfoResidency(c);
    Utils::handleFilingChoice(c.form, kIDs.id24, kIDs.id25);

    copyFederalStateRow(c.form, kPaymentFields);
    // Has to follow copyFederalStateRow, which is given estimatedPayments as its grand total.
    c.form.setXValue(Info::estimatedPaymentsOver2000,
                     c.form.getIR(Info::estimatedPayments) > kLargeEstimatedPayments);

    fillMunicipality(c.form);
    fillSchoolDistrict(c);
    computeMainFormFront(c);

    fillDeath(c, kTaxpayerDeath);
    fillDeath(c, kSpouseDeath);
    fillSpecialCondition(c);
    copyFederalBankInfo(c.form, kDepositFields);
    recordCodesAndFlags(c);
    offerPaperless1099G(c.form);
    copyEmployerHSA(c);
    c.markCalculated();
}

}  // namespace WICalculationMgmt
