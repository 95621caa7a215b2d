/*
 * Figures the homestead credit from the claimant's household income and the property taxes and
 * rent paid for the home. The steps pass their results on through the lines of the form, so their
 * order in computeScheduleH matters. The answers come first, because they decide which amounts are
 * taken from the returns, which worksheets apply and whether the claimant is eligible. Household
 * income and taxes and rent follow, and the credit is figured last from both.
 */
#include "catalogue/state/ScheduleH.h"

#include <algorithm>
#include <array>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/RentCertificate.h"
#include "shell/Residency.h"
#include "wicalc/ScheduleLines.h"
#include "wicalc/SpecialConditions.h"
#include "wicalc/TaxFormulas.h"

namespace WICalculationMgmt {
namespace {

using namespace ScheduleH;

constexpr int kClaimantAge = 18;
// From this age a claimant may be someone's dependent.
constexpr int kDependentClaimantAge = 62;
constexpr int kSeniorAge = 65;

constexpr double kDeductionPerDependent = 500;
// Rent that includes heat has a smaller share of tax in it: 6,000 counts as 1,200 with heat and as
// 1,500 without.
constexpr double kTaxShareOfRentWithHeat = 0.2;
constexpr double kTaxShareOfRentWithoutHeat = 0.25;

// The form holds acres in tenths, so 11 stands for 1.1 acres, the least that is more than one
// acre.
constexpr double kTenthsPerAcre = 10;
constexpr double kLeastTenthsOverOneAcre = 11;
constexpr int kHomesteadRatioDecimals = 2;
constexpr double kMonthsPerYear = 12;

// The claimant

struct InfoLine {
    // The first field is on this schedule, the second is where its value comes from in the general
    // information.
    FieldID line;
    FieldID source;
};

constexpr std::array<InfoLine, 11> kClaimantLines{{
    {taxpayerSSN, Info::taxpayerSSN},
    {taxpayerFirstName, Info::taxpayerFirstName},
    {taxpayerMiddleInitial, Info::taxpayerMiddleInitial},
    {taxpayerLastName, Info::taxpayerLastName},
    {street, Info::street},
    {apartment, Info::apartment},
    {city, Info::city},
    {state, Info::state},
    {zip, Info::zip},
    {county, Info::county},
    {specialConditionCode, Info::specialConditionCode},
}};

// These are kept apart from the claimant's lines because they are emptied unless the return is
// joint.
constexpr std::array<InfoLine, 4> kSpouseLines{{
    {spouseSSN, Info::spouseSSN},
    {spouseFirstName, Info::spouseFirstName},
    {spouseMiddleInitial, Info::spouseMiddleInitial},
    {spouseLastName, Info::spouseLastName},
}};

struct Municipality {
    InfoLine box;
    InfoLine name;
};

constexpr std::array<Municipality, 3> kMunicipalities{{
    {{livedInCity, Info::livedInCity}, {cityName, Info::cityName}},
    {{livedInVillage, Info::livedInVillage}, {villageName, Info::villageName}},
    {{livedInTown, Info::livedInTown}, {townName, Info::townName}},
}};

void fillClaimant(const FormContext& c) {
    TaxForm& form = c.form;
    for (const auto& [line, source] : kClaimantLines) form.getII(line, c.info, source);
    const bool joint = c.filingStatus() == kMarriedJointly;
    for (const auto& [line, source] : kSpouseLines) {
        if (joint) {
            form.getII(line, c.info, source);
        } else {
            form.setNull(line);
        }
    }
    c.fillHeader({page2TaxpayerName, page2TaxpayerSSN, page2SpouseName, page2SpouseSSN});
    c.fillHeader({page3TaxpayerName, page3TaxpayerSSN, page3SpouseName, page3SpouseSSN});
    c.fillPhone(phone);
    form.getII(specialCondition, c.info, specialConditionText(c.info));
}

void fillMunicipality(const FormContext& c) {
    // The name goes both to the line beside its own box and to the common municipality line. If
    // more than one box is marked, the last one in the table gives the common name.
    for (const auto& [box, name] : kMunicipalities) {
        c.form.getII(box.line, c.info, box.source);
        if (c.form.xMarked(box.line)) {
            c.form.getII(name.line, c.info, name.source);
            c.form.getII(municipality, c.info, name.source);
        } else {
            c.form.setNull(name.line);
        }
    }
}

// The questions

bool taxpayerReached(const FormContext& c, int years) {
    return c.wisconsin.reachedAge(years, kFormID_FedInfo, FedInfo::taxpayerDateOfBirth);
}

// An age is reached on the day before the birthday, so someone born on January 1 counts as a year older.
void fillAge(const FormContext& c) {
    // The federal age is the starting point, and the two steps below correct it by the date of
    // birth.
    c.form.assignIR(age, c.federal(PCTypes::TaxpayerAge));
    if (taxpayerReached(c, kClaimantAge)) c.form.maxIR(age, age, kClaimantAge);
    // Only an age of 64 is raised here: a claimant born on January 1 whose federal age is 64
    // becomes 65.
    if (c.form.getIR(age) == kSeniorAge - 1 && taxpayerReached(c, kSeniorAge))
        c.form.assignIR(age, kSeniorAge);
}

void answerSpouseAge(const FormContext& c) {
    TaxForm& form = c.form;
    const FilingStatus status = c.filingStatus();
    // The spouse's age matters on a separate return too, so this is not limited to joint filers.
    const bool senior = (status == kMarriedJointly || status == kMarriedSeparately) &&
                        c.wisconsin.reachedAge(kSeniorAge, kFormID_FedInfo, FedInfo::spouseDateOfBirth);
    form.setXValue(spouse65OrOver, senior);
    form.setXValue(spouseReached65, senior);
    form.unProtect(spouse65No);
    enableFieldIf(form, senior, spouse65Yes);
    // The order of the two defaults matters. For a senior the yes box must be filled first, or the
    // default below would answer no.
    if (senior) Utils::setDefaultX(form, spouse65Yes, spouse65No);
    Utils::setDefaultX(form, spouse65No, spouse65Yes);
}

void answerResidencyAndDependency(const FormContext& c) {
    // Either sign is enough: the main form is Form 1, or the general information names a full-year
    // resident.
    const bool resident =
        c.engine.getMainStateFormID() == kFormID_WIForm1 || WIDataMgmt::anyFullYearResident(c.info);
    c.form.setXValue(fullYearResidentYes, resident);
    c.form.setXValue(fullYearResidentNo, !resident);

    // Both boxes are cleared and answered anew each time. From 62 the answer is no whatever the
    // federal return says, and below that age it follows the federal return.
    c.form.setXNo({claimedAsDependentYes, claimedAsDependentNo});
    if (taxpayerReached(c, kDependentClaimantAge)) c.form.setX(claimedAsDependentNo);
    if (!c.form.anyYes({claimedAsDependentYes, claimedAsDependentNo})) {
        c.form.setX(c.federal(PCTypes::ClaimedAsDependent) == 1 ? claimedAsDependentYes
                                                                : claimedAsDependentNo);
    }
}

void tidyAnswers(TaxForm& form) {
    Utils::setDefaultX(form, nursingHomeNo, nursingHomeYes);
    const bool inNursingHome = form.xMarked(nursingHomeYes);
    // The details of the nursing home are open only while the claimant lives in one.
    enableFieldIf(form, inNursingHome,
                  {nursingHomeDate, nursingHomeAddress, medicalAssistanceYes, medicalAssistanceNo});
    if (inNursingHome) Utils::setDefaultX(form, medicalAssistanceNo, medicalAssistanceYes);

    form.oneX(overOneAcre, overOneAcreFarm);
    // This answer overrules the special situations, and with them the proration worksheets that
    // test these boxes later.
    if (form.xMarked(noSpecialSituation)) {
        form.setXNo({overOneAcre, overOneAcreFarm, partlyPersonalUse, receivedAssistance});
    }

    Utils::setDefaultX(form, maritalChangeNo, maritalChangeYes);
    const bool maritalChange = form.xMarked(maritalChangeYes);
    enableFieldIf(form, maritalChange, {becameMarried, becameDivorced, maritalChangeDate});
    if (maritalChange) Utils::setDefaultX(form, becameMarried, becameDivorced);

    Utils::setDefaultX(form, separateHomesNo, separateHomesYes);
    Utils::setDefaultX(form, spouseNotifiedNo, spouseNotifiedYes);
    Utils::setDefaultX(form, kWIScheduleHFieldIDs.id203, returnAlreadyFiled, kWIScheduleHFieldIDs.id205);
}

// Household income

// Spouses who kept separate homes are separate households, so the returns don't show the claimant's income.
bool entersOwnIncome(const FormContext& c) {
    return c.form.xMarked(separateHomesYes);
}

// Someone who files no return lists the income instead.
void addUpTaxableIncome(const FormContext& c) {
    TaxForm& form = c.form;
    const double listedIncome = form.sumOf({wages, interest, dividends});
    // Any listed income, or other taxable income by itself, puts the claimant on the path for
    // people without a return.
    if (listedIncome > 0 || form.gtZero(otherTaxableIncome)) {
        // The income total adds both the return's income and the listed income, so the lines of
        // the path not taken must be empty or income would count twice.
        form.setNull({returnIncome, returnIncomeAddition, returnIncomeSubtraction, adjustedReturnIncome,
                      wisconsinIncome});
        // Other taxable income is left out here because the page total adds it from its own line.
        form.assignIR(nonfilerIncome, listedIncome);
        return;
    }
    if (entersOwnIncome(c)) {
        // The line is only opened, so that the claimant's own entry is kept and used below.
        form.unProtect(returnIncome);
    } else if (c.info.formYes(Info::fullYearResident)) {
        form.getII(returnIncome, c.view(kFormID_WIForm1), Form1::wisconsinIncome);
    } else {
        form.getII(returnIncome, c.view(kFormID_WIForm1NPRPart2), Form1NPRPart2::wisconsinIncome);
    }
    // Subtractions can't make the income negative: 20,000 plus 500 less 21,000 gives 0.
    form.maxRR(adjustedReturnIncome,
               form.sumOf({returnIncome, returnIncomeAddition}) - form.getIR(returnIncomeSubtraction), 0);
    form.assignII(wisconsinIncome, adjustedReturnIncome);
    form.setNull(nonfilerIncome);
}

void takeUnemployment(const FormContext& c) {
    // The amount is taken over only from Form 1; in all other cases the claimant enters it.
    if (!entersOwnIncome(c) && c.info.formYes(Info::fullYearResident)) {
        c.form.getII(unemployment, c.view(kFormID_WIForm1), Form1::unemploymentSubtraction);
    } else {
        c.form.unProtect(unemployment);
    }
}

void addUpSocialSecurity(const FormContext& c) {
    TaxForm& form = c.form;
    if (entersOwnIncome(c)) {
        form.unProtect({grossSocialSecurity, taxableSocialSecurity});
    } else if (c.info.formYes(Info::federalForm1040EZ)) {
        form.assignIR(grossSocialSecurity,
                      c.view(kFormID_FedForm71).getIR(FedForm71::socialSecurityBenefits));
        // With a taxable part of 0, the whole benefit counts as nontaxable income below.
        form.zero(taxableSocialSecurity);
    } else {
        form.assignIR(grossSocialSecurity, c.federal(PCTypes::GrossSocialSecurity));
        form.assignIR(taxableSocialSecurity, c.federal(PCTypes::TaxableSocialSecurity));
    }
    // Only the untaxed part is added, as the taxable part is already in the return's income.
    // Benefits of 12,000 with 3,000 taxable add 9,000.
    form.minusIIge0(nontaxableSocialSecurity, grossSocialSecurity, taxableSocialSecurity);

    form.setValueToSumOf(totalBenefits, {nontaxableSocialSecurity, otherBenefits1, otherBenefits2,
                                         otherBenefits3, otherBenefits4, otherBenefits5, otherBenefits6});
    form.assignII(socialSecurity, totalBenefits);
}

// The federal return leaves out the gross amount of a distribution that is all taxable.
double grossDistributions(const FormContext& c, PCTypes gross, PCTypes taxable) {
    // Without this substitute the untaxed part would be figured from a gross of 0, as if the
    // distribution had never been paid.
    const double amount = c.federal(gross);
    return amount != 0 ? amount : c.federal(taxable);
}

void addUpPensions(const FormContext& c) {
    TaxForm& form = c.form;
    if (entersOwnIncome(c)) {
        form.unProtect({grossPensions, taxablePensions});
    } else {
        // The substitute is applied to pensions and IRA distributions separately. A pension with
        // no gross and 8,000 taxable, and an IRA with 5,000 gross and 2,000 taxable, give 13,000
        // gross and 3,000 untaxed. Applied to the sum, it would miss the pension.
        form.assignIR(grossPensions, grossDistributions(c, PCTypes::GrossPensions, PCTypes::TaxablePensions) +
                                         grossDistributions(c, PCTypes::GrossIraDistributions,
                                                            PCTypes::TaxableIraDistributions));
        form.assignIR(taxablePensions,
                      c.federal(PCTypes::TaxableIraDistributions) + c.federal(PCTypes::TaxablePensions));
    }
    // A rollover is not income, so it comes off together with the taxable part.
    form.maxRR(nontaxablePensions,
               form.getIR(grossPensions) - form.sumOf({taxablePensions, pensionRollovers}), 0);
    form.plus2(totalPensions, nontaxablePensions, otherPensions);
    form.assignII(pensions, totalPensions);
}

void addUpBondInterest(const FormContext& c) {
    TaxForm& form = c.form;
    if (entersOwnIncome(c)) {
        form.unProtect(usInterest);
    } else if (c.info.formYes(Info::fullYearResident)) {
        const FormView form1 = c.view(kFormID_WIForm1);
        form.assignIR(usInterest, form1.getIR(Form1::usInterest));
        form.assignIR(municipalInterest, form1.getIR(Form1::exemptMunicipalInterest));
    } else {
        const FormView form1NPR = c.view(kFormID_WIForm1NPR);
        // This form reports interest and dividends on two lines, which are added to match the
        // single line on Form 1.
        form.assignIR(usInterest, form1NPR.sumOf({Form1NPR::usInterestReported, Form1NPR::usDividends}));
        form.assignIR(municipalInterest, form1NPR.getIR(Form1NPR::exemptMunicipalInterest));
    }
    form.plus2(totalBondInterest, usInterest, municipalInterest);
    form.assignII(nontaxableInterest, totalBondInterest);
}

void figureHouseholdIncome(const FormContext& c) {
    TaxForm& form = c.form;
    addUpTaxableIncome(c);
    takeUnemployment(c);
    addUpSocialSecurity(c);
    addUpPensions(c);
    addUpBondInterest(c);
    // The wages and similar income sit in one of the first two lines, while the other is empty.
    form.setValueToSumOf(page1Income,
                         {wisconsinIncome, nonfilerIncome, otherTaxableIncome, unemployment, socialSecurity,
                          railroadRetirement, pensions, deferredCompensation, retirementContributions,
                          nontaxableInterest, scholarships, supportPayments, publicAssistance});
    form.assignII(incomeFromPage1, page1Income);
    form.setValueToSumOf(incomeSubtotal, {incomeFromPage1, workersCompensation, homeSaleGain,
                                          nontaxableCapitalGains, lossCarryforwards, otherNontaxableIncome,
                                          passThroughIncome, vehicleDepreciation, otherDepreciation});

    // What remains after the exemptions of the taxpayer and the spouse is the dependents: 4
    // exemptions less 1 and 1 leave 2, for a deduction of 1,000.
    form.assignIR(dependents, c.federal(PCTypes::Exemptions) - c.federal(PCTypes::TaxpayerExemption) -
                                  c.federal(PCTypes::SpouseExemption));
    form.timesIR(dependentDeduction, dependents, kDeductionPerDependent);
    form.minusIIge0(householdIncome, incomeSubtotal, dependentDeduction);
}

// Property taxes and rent

// What the home cost, as far as it counts. The side schedules prorate these in turn.
struct HomeCosts {
    // The acre worksheet lowers only this amount, the personal use worksheet all three.
    double propertyTax;
    double rentWithHeat;
    double rentWithoutHeat;
};

// With several occupants and living expenses entered, the certificate's allocated share counts.
// Otherwise its occupancy rent does, which also covers an equal split.
double claimableRent(const FormView& certificate) {
    namespace Rent = RentCertificate;
    const bool allocated = certificate.getIR(Rent::occupants) > 1 &&
                           certificate.anyGtZero({Rent::totalPaidByAll, Rent::totalPaidByRenter});
    return certificate.getIR(allocated ? Rent::sharedRent : Rent::occupancyRent);
}

HomeCosts collectHomeCosts(const FormContext& c) {
    TaxForm& form = c.form;
    double heated = 0;
    double unheated = 0;
    // A certificate goes to the rent without heat unless its box for included heat is marked.
    for (const TaxFormPtr& certificate : c.wisconsin.getForms(kFormID_WIRentCertificate)) {
        (certificate->xMarked(RentCertificate::heatIncluded) ? heated : unheated) +=
            claimableRent(*certificate);
    }
    form.assignIR(certifiedRentWithHeat, heated);
    form.assignIR(certifiedRentWithoutHeat, unheated);
    // The amounts are read back from the form so that the worksheets start from exactly what it
    // shows.
    return {form.getIR(propertyTaxesPaid), form.getIR(certifiedRentWithHeat),
            form.getIR(certifiedRentWithoutHeat)};
}

// Only the tax on the home and one acre of its land counts.
void prorateToOneAcre(const FormContext& c, HomeCosts& costs) {
    TaxForm& form = c.form;
    if (!form.xMarked(overOneAcre)) {
        // Without the extra land the worksheet is emptied and the property tax passes through
        // unchanged.
        c.clearRange(landValue, taxOnOneAcre);
        return;
    }
    form.maxIR(tenthsOfAcres, tenthsOfAcres, kLeastTenthsOverOneAcre);
    const double acres = form.getIR(tenthsOfAcres) / kTenthsPerAcre;
    // For 3 acres worth 60,000 an acre is worth 20,000. With improvements of 100,000, the
    // homestead is 120,000 of 160,000, or 0.75, so a tax of 3,200 is reduced to 2,400.
    form.maxRR(valuePerAcre, acres > 0 ? form.getIR(landValue) / acres : 0, 0);
    form.plus2(homesteadValue, valuePerAcre, improvementsValue);
    form.plus2(totalValue, landValue, improvementsValue);
    const double acreFactor =
        assignShare(c, homesteadRatio, homesteadValue, totalValue, kHomesteadRatioDecimals);
    form.assignIR(taxOnAllLand, costs.propertyTax);
    form.timesIR(taxOnOneAcre, taxOnAllLand, acreFactor);
    // The next worksheet starts from the reduced tax.
    costs.propertyTax = form.getIR(taxOnOneAcre);
}

void prorateToPersonalUse(const FormContext& c, HomeCosts& costs) {
    TaxForm& form = c.form;
    if (!form.xMarked(partlyPersonalUse)) {
        c.clearRange(mixedUseTax, personalTotal);
        return;
    }
    const double personalShare = form.getIR(personalUsePercent) / kWholePercent;
    // Records a cost before and after the reduction and then replaces it, so the caller goes on
    // with the personal part. At 80 percent, 3,000 becomes 2,400.
    const auto prorate = [&](double& cost, FieldID whole, FieldID personal) {
        form.assignIR(whole, cost);
        form.timesIR(personal, whole, personalShare);
        cost = form.getIR(personal);
    };
    prorate(costs.propertyTax, mixedUseTax, personalTax);
    prorate(costs.rentWithHeat, mixedUseRentWithHeat, personalRentWithHeat);
    prorate(costs.rentWithoutHeat, mixedUseRentWithoutHeat, personalRentWithoutHeat);
    form.plus3(mixedUseTotal, mixedUseTax, mixedUseRentWithHeat, mixedUseRentWithoutHeat);
    form.plus3(personalTotal, personalTax, personalRentWithHeat, personalRentWithoutHeat);
}

// Only the months without public assistance count. The schedule has room for one kind of rent.
void prorateToMonthsWithoutAssistance(const FormContext& c, const HomeCosts& costs) {
    TaxForm& form = c.form;
    if (!form.xMarked(receivedAssistance) || form.getIR(publicAssistance) == 0) {
        c.clearRange(assistanceTax, proratedTaxesAndRent);
        return;
    }
    form.assignIR(assistanceTax, costs.propertyTax);
    // If there are both kinds of rent, the one with heat is used and the other ignored.
    form.assignIR(assistanceTaxInRent, costs.rentWithHeat > 0
                                           ? costs.rentWithHeat * kTaxShareOfRentWithHeat
                                           : costs.rentWithoutHeat * kTaxShareOfRentWithoutHeat);
    // The limit applies to the whole year, before the division into months. Taxes of 1,200, if
    // within the limit, are 100 a month and 700 for 7 months.
    form.minRR(assistanceTaxesAndRent, form.sumOf({assistanceTax, assistanceTaxInRent}), kHomesteadTaxLimit);
    form.divIR(monthlyTaxesAndRent, assistanceTaxesAndRent, kMonthsPerYear);
    form.timesIR(proratedTaxesAndRent, monthlyTaxesAndRent, form.getIR(monthsWithoutAssistance));
}

void figureTaxesAndRent(const FormContext& c) {
    TaxForm& form = c.form;
    HomeCosts costs = collectHomeCosts(c);
    // The worksheets run in this order because each takes over the costs as the one before left
    // them. Land beyond one acre is removed before the personal share is taken.
    prorateToOneAcre(c, costs);
    prorateToPersonalUse(c, costs);
    prorateToMonthsWithoutAssistance(c, costs);

    if (form.xMarked(receivedAssistance)) {
        // The months worksheet already combines tax and rent, so the separate lines stay empty and
        // its result is the total.
        form.setNull({propertyTax, rentWithHeat, taxInRentWithHeat, rentWithoutHeat, taxInRentWithoutHeat});
        form.assignII(taxesAndRent, proratedTaxesAndRent);
        return;
    }
    form.assignIR(propertyTax, costs.propertyTax);
    form.assignIR(rentWithHeat, costs.rentWithHeat);
    form.timesIR(taxInRentWithHeat, rentWithHeat, kTaxShareOfRentWithHeat);
    form.assignIR(rentWithoutHeat, costs.rentWithoutHeat);
    form.timesIR(taxInRentWithoutHeat, rentWithoutHeat, kTaxShareOfRentWithoutHeat);
    form.plus3(taxesAndRent, propertyTax, taxInRentWithHeat, taxInRentWithoutHeat);
}

// The credit

bool isEligible(const FormContext& c) {
    const TaxForm& form = c.form;
    // A household income exactly at the limit still qualifies.
    if (form.getIR(householdIncome) > kHomesteadIncomeLimit) return false;
    if (form.xMarked(fullYearResidentNo)) return false;
    if (form.xMarked(claimedAsDependentYes) && !taxpayerReached(c, kDependentClaimantAge)) return false;
    // Living in a nursing home rules out the credit only together with medical assistance.
    if (form.xMarked(nursingHomeYes) && form.xMarked(medicalAssistanceYes)) return false;
    return taxpayerReached(c, kClaimantAge);
}

void figureCredit(const FormContext& c) {
    TaxForm& form = c.form;
    if (!isEligible(c)) {
        // The lines are emptied so that a credit from an earlier calculation can't remain after an
        // answer has changed.
        form.setNull({cappedTaxesAndRent, incomeReduction, netTaxesAndRent, ScheduleH::homesteadCredit});
        return;
    }
    form.minIR(cappedTaxesAndRent, taxesAndRent, kHomesteadTaxLimit);
    // Without taxes or rent there is nothing to reduce, so the line for the reduction stays empty
    // instead of showing an amount.
    if (form.gtZero(cappedTaxesAndRent)) {
        form.assignIR(incomeReduction, homesteadIncomeReduction(form.getIR(householdIncome)));
    } else {
        form.setNull(incomeReduction);
    }
    form.minusIIge0(netTaxesAndRent, cappedTaxesAndRent, incomeReduction);
    // The qualified name is the line on the form, and the call is the formula of the same name.
    form.assignIR(ScheduleH::homesteadCredit, homesteadCredit(form.getIR(netTaxesAndRent)));
}

}  // namespace

void WITaxReturnCalcEngine::computeScheduleH(TaxFormPtr form, CopyNumber, int) {
    const FormContext c{*this, *form};
    fillClaimant(c);
    fillMunicipality(c);
    fillAge(c);
    answerSpouseAge(c);
    answerResidencyAndDependency(c);
    tidyAnswers(c.form);
    figureHouseholdIncome(c);
    figureTaxesAndRent(c);
    figureCredit(c);
    // The schedule counts only if it yields a credit that the main form can take; a form filled in
    // without one stays unmarked.
    if (c.form.xMarked(fullYearResidentYes) && c.form.gtZero(ScheduleH::homesteadCredit) &&
        mainFormTakesHomesteadCredit(c)) {
        c.markCalculated();
    }
}

}  // namespace WICalculationMgmt
