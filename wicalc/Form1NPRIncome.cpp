/*
 * Fills the income page of Form 1NPR by splitting each kind of income into a federal column and a
 * Wisconsin column, then totals both. Filing status and residency are settled first, because the
 * wage, interest, pension and unemployment steps ask whether everyone on the return is a
 * nonresident. Federal amounts come from the federal figures or from supporting schedules. Many
 * Wisconsin amounts are entries already on the form, which are limited in place and so survive a
 * recalculation. The steps hand their results to one another through form fields, so their order
 * matters.
 */
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/InterestSummary.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ScheduleWD.h"
#include "shell/TaxYear.h"
#include "wicalc/Form1NPRColumns.h"
#include "wicalc/MainFormFilers.h"
#include "wicalc/MainFormIncome.h"

namespace WICalculationMgmt {
namespace {

constexpr std::string_view kTaxpayer = "Taxpayer";
constexpr std::string_view kSpouse = "Spouse";
// Stands in for a state of residence when the only nonresident answers given are those for aliens.
constexpr std::string_view kForeignCountryCode = "99";

// Used twice: markFilingStatus takes it before the context exists, and fillFilers takes it for the
// heading. Designated initializers must keep the order in which FilerLines declares its members,
// and a member left out gets its default rather than an error.
constexpr FilerLines kFilerLines{
    .single = Form1NPR::single,
    .marriedJointly = Form1NPR::marriedJointly,
    .marriedSeparately = Form1NPR::marriedSeparately,
    .headOfHousehold = Form1NPR::headOfHousehold,
    .headOfHouseholdMarried = Form1NPR::headOfHouseholdMarried,
    .taxpayer = {Form1NPR::taxpayerLastName, Form1NPR::taxpayerFirstName, Form1NPR::taxpayerMiddleInitial},
    .spouse = {Form1NPR::spouseLastName, Form1NPR::spouseFirstName, Form1NPR::spouseMiddleInitial},
    .separateSpouse = {Form1NPR::separateSpouseLastName, Form1NPR::separateSpouseFirstName,
                       Form1NPR::separateSpouseMiddleInitial},
    .taxpayerSSN = Form1NPR::taxpayerSSN,
    .spouseSSN = Form1NPR::spouseSSN,
    .street = Form1NPR::street,
    .apartment = Form1NPR::apartment,
    .city = Form1NPR::city,
    .state = Form1NPR::state,
    .zip = Form1NPR::zip,
    .campaignFundTaxpayer = Form1NPR::campaignFundTaxpayer,
    .campaignFundSpouse = Form1NPR::campaignFundSpouse,
    .livedInCity = Form1NPR::livedInCity,
    .livedInVillage = Form1NPR::livedInVillage,
    .livedInTown = Form1NPR::livedInTown,
    .municipality = Form1NPR::municipality,
    .county = Form1NPR::county,
    .specialConditionCode = Form1NPR::specialConditionCode,
    .specialCondition = Form1NPR::specialCondition,
};

// splitLumpSum opens these entries and closeLumpSum clears and protects them. One shared list
// keeps the two in step.
constexpr FieldID kLumpSumEntries[] = {Form1NPR::lumpSumCapitalGainWisconsin,
                                       Form1NPR::lumpSumTaxableWisconsin,
                                       Form1NPR::lumpSumEstateTaxWisconsin};
// The two entries and their sum. Having the sum in the list means that closing the worksheet wipes
// the total along with its parts.
constexpr FieldID kPensionSubtractions[] = {Form1NPR::pensionSubtraction1, Form1NPR::pensionSubtraction2,
                                            Form1NPR::pensionSubtractions};

// Reads the box that markResidency sets at its end, so the answer is current only after that step
// has run. On a joint return it means both spouses; otherwise it means the taxpayer alone.
bool allNonresident(const MainFormContext& c) {
    return c.form.xMarked(Form1NPR::allNonresident);
}

// Either answer counts, nonresident or nonresident alien. The school district and the nonresident
// box both rely on this one test, so they cannot disagree.
bool taxpayerLivedElsewhere(const MainFormContext& c) {
    return c.info.anyYes({Info::taxpayerNonresident, Info::taxpayerNonresidentAlien});
}

void fillHeading(const MainFormContext& c) {
    Utils::setDefaultX(c.form, kWIForm1NPRFieldIDs.id148, kWIForm1NPRFieldIDs.id147);
    Utils::setDefaultX(c.form, kWIForm1NPRFieldIDs.id150, kWIForm1NPRFieldIDs.id149);
    c.form.setXValue(Form1NPR::amendedReturn, c.info.formYes(Info::amendedReturn));
    fillFilers(c, kFilerLines);
    // A taxpayer who lived elsewhere has no district number on the form, unless the spouses kept
    // separate domiciles; then the number is copied as it is for a resident.
    if (taxpayerLivedElsewhere(c) && !c.info.formYes(Info::separateDomiciles)) {
        c.form.setNull(Form1NPR::schoolDistrictNumber);
    } else {
        c.form.getII(Form1NPR::schoolDistrictNumber, c.info, Info::schoolDistrictNumber);
    }
}

void markFullYearResidents(const MainFormContext& c) {
    const bool taxpayer = c.info.formYes(Info::taxpayerFullYearResident);
    const bool spouse = c.info.formYes(Info::spouseFullYearResident);
    c.form.setXValue(Form1NPR::fullYearResidentTaxpayer, taxpayer);
    c.form.setXValue(Form1NPR::fullYearResidentSpouse, spouse);
    // Cleared before the test below, so that a name from an earlier run does not stay when neither
    // person is a full-year resident any more. If both are, both boxes are marked and the text
    // names the spouse.
    c.form.setNull(Form1NPR::fullYearResidentPerson);
    if (taxpayer || spouse) c.form.assignText(Form1NPR::fullYearResidentPerson, spouse ? kSpouse : kTaxpayer);
}

// The form has room for one state of residence: the spouse's, or else the taxpayer's.
void markNonresidents(const MainFormContext& c) {
    const bool taxpayer = taxpayerLivedElsewhere(c);
    const bool spouse = c.info.anyYes({Info::spouseNonresident, Info::spouseNonresidentAlien});
    c.form.setXValue(Form1NPR::nonresidentTaxpayer, taxpayer);
    c.form.setXValue(Form1NPR::nonresidentSpouse, spouse);
    c.form.setNull({Form1NPR::nonresidentPerson, Form1NPR::stateOfResidence});
    // By now both boxes and both text fields have been reset, so leaving here keeps nothing from
    // an earlier run.
    if (!taxpayer && !spouse) return;

    c.form.assignText(Form1NPR::nonresidentPerson, spouse ? kSpouse : kTaxpayer);
    // A state is copied only for a plain nonresident answer. If the yes answers are all for
    // nonresident aliens, neither test holds and the foreign code is written.
    if (c.info.formYes(Info::spouseNonresident)) {
        c.form.getII(Form1NPR::stateOfResidence, c.info, Info::spouseResidenceState);
    } else if (c.info.formYes(Info::taxpayerNonresident)) {
        c.form.getII(Form1NPR::stateOfResidence, c.info, Info::taxpayerResidenceState);
    } else {
        c.form.assignText(Form1NPR::stateOfResidence, kForeignCountryCode);
    }
}

// MMDDYYYY, always in the tax year.
std::string residencyDate(const FormView& info, FieldID date) {
    using StateDataMgmt::StateTaxReturn;
    // Only the month and day come from the entered date; the year is kTaxYear whatever was typed.
    // March 5 gives 0305 followed by the tax year. The width of 2 is a minimum, so it pads the
    // month and day but does not shorten the year.
    return Utils::format("%02d%02d%02d", StateTaxReturn::dateParse(info, date, Utils::DATEPARSE_TYPE::Month),
                         StateTaxReturn::dateParse(info, date, Utils::DATEPARSE_TYPE::Day), kTaxYear);
}

// The form has room for one period: the taxpayer's, or else the spouse's.
void markPartYearResidents(const MainFormContext& c) {
    // Writes the name and both dates together, so that the period shown belongs to the person
    // named beside it.
    const auto showPeriod = [&c](std::string_view person, FieldID from, FieldID to) {
        c.form.assignText(Form1NPR::partYearResidentPerson, person);
        c.form.assignText(Form1NPR::residentFrom, residencyDate(c.info, from));
        c.form.assignText(Form1NPR::residentTo, residencyDate(c.info, to));
    };
    const bool taxpayer = c.info.formYes(Info::taxpayerPartYearResident);
    const bool spouse = c.info.formYes(Info::spousePartYearResident);
    c.form.setXValue(Form1NPR::partYearResidentTaxpayer, taxpayer);
    c.form.setXValue(Form1NPR::partYearResidentSpouse, spouse);
    // If both moved during the year, both boxes are marked but the taxpayer's period is shown.
    // This is the reverse of markNonresidents, where the spouse comes first.
    if (taxpayer) {
        showPeriod(kTaxpayer, Info::taxpayerResidentFrom, Info::taxpayerResidentTo);
    } else if (spouse) {
        showPeriod(kSpouse, Info::spouseResidentFrom, Info::spouseResidentTo);
    } else {
        c.form.setNull({Form1NPR::partYearResidentPerson, Form1NPR::residentFrom, Form1NPR::residentTo});
    }
}

void markResidency(const MainFormContext& c) {
    markFullYearResidents(c);
    markNonresidents(c);
    markPartYearResidents(c);
    // Must follow markNonresidents, whose two boxes it reads. One resident spouse on a joint
    // return is enough to leave this unmarked, which keeps the Wisconsin entries of the later
    // steps open.
    c.form.setXValue(Form1NPR::allNonresident,
                     c.form.xMarked(Form1NPR::nonresidentTaxpayer) &&
                         (!c.joint() || c.form.xMarked(Form1NPR::nonresidentSpouse)));
}

// A resident also owes tax on wages earned elsewhere, so for one the W-2 amount is only a starting value.
void splitWages(const MainFormContext& c) {
    c.form.assignIR(Form1NPR::federalReturnWages, c.federal(PCTypes::Wages));
    // The entered reduction is held to the federal wages. With wages of 30,000 an entry of 35,000
    // becomes 30,000 and the reduced wages are 0. figureIncome on the tax page reads this same
    // capped amount.
    c.form.minII(Form1NPR::wageReduction, Form1NPR::wageReduction, Form1NPR::federalReturnWages);
    c.form.minusIIge0(Form1NPR::reducedWages, Form1NPR::federalReturnWages, Form1NPR::wageReduction);
    c.form.assignII(Form1NPR::wagesFederal, Form1NPR::reducedWages);

    c.form.unProtect(Form1NPR::stateWages);
    // For nonresidents the W-2 amount is written again on each run. For anyone else it is filled
    // in only while the field has no significant value, so an amount the filer changed is not
    // overwritten.
    if (allNonresident(c) || c.form.noSigValue(Form1NPR::stateWages)) {
        c.form.assignIR(Form1NPR::stateWages, c.wisconsin.getStateWages(c.filingStatus()));
    }
    // The exclusion is closed when everyone is a nonresident. Otherwise the entry stays but is cut
    // to a limit that depends on the joint filing box.
    enableFieldIf(c.form, !allNonresident(c), Form1NPR::disabilityExclusion);
    c.form.minIR(Form1NPR::disabilityExclusion, Form1NPR::disabilityExclusion,
                 disabilityExclusionLimit(c.form.xMarked(Form1NPR::marriedJointly)));
    c.form.minII(Form1NPR::otherExemptWages, Form1NPR::otherExemptWages, Form1NPR::stateWages);
    c.form.setValueToSumOf(Form1NPR::wageSubtractions,
                           {Form1NPR::reciprocityWages, Form1NPR::otherWageSubtraction,
                            Form1NPR::disabilityExclusion, Form1NPR::otherExemptWages});
    // Only some of the subtractions were limited above, so together they can exceed the wages, and
    // the floor of 0 is needed. State wages of 40,000 plus additions of 1,000 less subtractions of
    // 45,000 give 0, not -4,000.
    c.form.maxRR(Form1NPR::adjustedStateWages,
                 c.form.sumOf({Form1NPR::stateWages, Form1NPR::wageAdditions}) -
                     c.form.getIR(Form1NPR::wageSubtractions),
                 0);
    c.form.assignII(Form1NPR::wagesWisconsin, Form1NPR::adjustedStateWages);
}

// Wisconsin never taxes interest from the United States government.
void splitRegularInterest(const MainFormContext& c) {
    const double interest = c.federal(PCTypes::TaxableInterest);
    c.form.assignIR(Form1NPR::interviewInterest, interest);
    c.form.assignIR(Form1NPR::federalReturnInterest, interest);
    c.form.assignIR(Form1NPR::interestFederal, interest);

    // The net amount over all copies of the interest summary can be below zero; it is then taken
    // as 0, so that it does not raise the regular interest.
    c.form.maxRR(Form1NPR::usInterestReported,
                 c.wisconsin.getAllCopies(kFormID_StateForm2, InterestSummary::netUSObligationsFederal), 0);
    // The adjustment may use up only what the reported amount leaves of the interest. With
    // interest of 500 and 300 reported, an adjustment of 400 becomes 200 and no regular interest
    // remains. An empty or negative adjustment becomes 0.
    if (c.form.gtZero(Form1NPR::usInterestAdjustment)) {
        c.form.minIR(Form1NPR::usInterestAdjustment, Form1NPR::usInterestAdjustment,
                     interest - c.form.getIR(Form1NPR::usInterestReported));
    } else {
        c.form.zero(Form1NPR::usInterestAdjustment);
    }
    const double usInterest = c.form.sumOf({Form1NPR::usInterestReported, Form1NPR::usInterestAdjustment});
    c.form.maxRR(Form1NPR::regularInterest, c.form.getIR(Form1NPR::federalReturnInterest) - usInterest, 0);
    // The Wisconsin amount is the filer's entry, lowered if it exceeds the interest left after the
    // United States part is taken out.
    c.form.minII(Form1NPR::regularInterestWisconsin, Form1NPR::regularInterestWisconsin,
                 Form1NPR::regularInterest);
}

// For nonresidents all of it is exempt.
void splitMunicipalInterest(const MainFormContext& c) {
    c.form.assignIR(Form1NPR::municipalInterestReceived, totalMunicipalInterest(c));
    // Nonresidents cannot edit the exempt amount, because the branch below fills it in for them;
    // others are asked for it.
    c.form.setProtected(Form1NPR::exemptMunicipalInterest, allNonresident(c));
    c.form.setXValue(Form1NPR::askExemptMunicipalInterest, !allNonresident(c));
    if (allNonresident(c)) {
        c.form.assignII(Form1NPR::exemptMunicipalInterest, Form1NPR::municipalInterestReceived);
    } else {
        c.form.minII(Form1NPR::exemptMunicipalInterest, Form1NPR::exemptMunicipalInterest,
                     Form1NPR::municipalInterestReceived);
    }
    c.form.minusII(Form1NPR::taxableMunicipalInterest, Form1NPR::municipalInterestReceived,
                   Form1NPR::exemptMunicipalInterest);
    // The Wisconsin entry is open only while something is taxable. With 800 received and 300
    // exempt, 500 is taxable, and an entry of 600 is cut to 500. For nonresidents nothing is
    // taxable, so the cap brings an earlier positive entry down to 0.
    c.form.setProtected(Form1NPR::municipalInterestWisconsin,
                        !c.form.gtZero(Form1NPR::taxableMunicipalInterest));
    c.form.minII(Form1NPR::municipalInterestWisconsin, Form1NPR::municipalInterestWisconsin,
                 Form1NPR::taxableMunicipalInterest);
    c.form.assignII(Form1NPR::municipalInterest, Form1NPR::municipalInterestWisconsin);
}

void splitInterest(const MainFormContext& c) {
    splitRegularInterest(c);
    splitMunicipalInterest(c);
    // Municipal interest joins the Wisconsin column only; the federal column was set from taxable
    // interest alone. Wisconsin interest can therefore be larger than federal interest on the same
    // line.
    c.form.plus2(Form1NPR::totalInterestWisconsin, Form1NPR::regularInterestWisconsin,
                 Form1NPR::municipalInterest);
    c.form.assignII(Form1NPR::interestWisconsin, Form1NPR::totalInterestWisconsin);
}

void splitDividends(const MainFormContext& c) {
    const double dividends = c.federal(PCTypes::OrdinaryDividends);
    c.form.assignIR(Form1NPR::federalReturnDividends, dividends);
    c.form.assignIR(Form1NPR::dividendsFederal, dividends);
    c.form.assignIR(Form1NPR::usDividends,
                    c.wisconsin.getAllCopies(kFormID_StateForm3, DividendSummary::usObligationsFederal));
    // Dividends from United States obligations are taken out before the Wisconsin entry is
    // limited, so they cannot be entered as Wisconsin income. With 1,000 of dividends, 200 of them
    // from such obligations, an entry of 900 is cut to 800.
    c.form.minusII(Form1NPR::regularDividends, Form1NPR::federalReturnDividends, Form1NPR::usDividends);
    c.form.minII(Form1NPR::regularDividendsWisconsin, Form1NPR::regularDividendsWisconsin,
                 Form1NPR::regularDividends);
    c.form.assignII(Form1NPR::dividendsWisconsin, Form1NPR::regularDividendsWisconsin);
}

// Refunds of state tax and social security benefits have no Wisconsin column.
void splitPlainLines(const MainFormContext& c) {
    c.form.assignIR(Form1NPR::stateRefundFederal, c.federal(PCTypes::TaxableStateRefund));
    c.form.assignIR(Form1NPR::socialSecurityFederal, c.federal(PCTypes::TaxableSocialSecurity));
    limitToResidents(c.form, Form1NPR::alimonyReceivedFederal, Form1NPR::alimonyReceivedWisconsin,
                     c.federal(PCTypes::AlimonyReceived), allNonresident(c));
    limitToResidents(c.form, Form1NPR::iraDistributionsFederal, Form1NPR::iraDistributionsWisconsin,
                     c.federal(PCTypes::TaxableIraDistributions), allNonresident(c));
    // These three lines pass kAnyAmount, where pensions pass kUpToFederalAmount, because a loss
    // elsewhere can make the federal figure smaller than Wisconsin's. A Wisconsin profit of 5,000
    // and a loss of 8,000 in another state make -3,000 in the federal column.
    limitFieldByAmount(c.form, Form1NPR::businessIncomeFederal, Form1NPR::businessIncomeWisconsin,
                       c.federal(PCTypes::BusinessIncome), kAnyAmount);
    limitFieldByAmount(c.form, Form1NPR::rentalIncomeFederal, Form1NPR::rentalIncomeWisconsin,
                       c.federal(PCTypes::RentsAndPartnerships), kAnyAmount);
    limitFieldByAmount(c.form, Form1NPR::farmIncomeFederal, Form1NPR::farmIncomeWisconsin,
                       c.federal(PCTypes::FarmIncome), kAnyAmount);
}

void splitGains(const MainFormContext& c) {
    const FormView scheduleI = c.view(kFormID_WIScheduleI);
    const bool revised = scheduleI.formYes(ScheduleI::inUse) && scheduleI.formYes(ScheduleI::reviseGainsYes);
    if (revised) {
        c.form.getII(Form1NPR::capitalGainFederal, scheduleI, ScheduleI::revisedCapitalGain);
    } else {
        c.form.assignIR(Form1NPR::capitalGainFederal, c.federal(PCTypes::CapitalGain));
    }

    const FormView scheduleWD = c.view(kFormID_WIScheduleWD);
    const bool carried = scheduleWD.formYes(ScheduleWD::carryToForm1NPRYes);
    // Not an entry: without a yes to carrying the Schedule WD result the column is set to 0,
    // whatever that schedule holds. With it, the column gets the sum of the gain and loss lines.
    c.form.assignIR(Form1NPR::capitalGainWisconsin,
                    carried ? scheduleWD.sumOf({ScheduleWD::taxableGain, ScheduleWD::deductibleLoss}) : 0);

    const double otherGains =
        revised ? scheduleI.getIR(ScheduleI::revisedSupplementalGain) : c.federal(PCTypes::OtherGains);
    limitFieldByAmount(c.form, Form1NPR::otherGainsFederal, Form1NPR::otherGainsWisconsin, otherGains,
                       kAnyAmount);
}

// Adds up one line over all copies of Form 39, since a return can have several distributions.
double lumpSumTotal(const MainFormContext& c, FieldID line) {
    return c.wisconsin.getAllCopies(kFormID_FedForm39, line);
}

void splitLumpSum(const MainFormContext& c) {
    // Sets the federal amount from Form 39 first, because that amount is the ceiling for the
    // Wisconsin entry on the same row.
    const auto split = [&c](FieldID line, FieldID federal, FieldID wisconsin) {
        c.form.assignIR(federal, lumpSumTotal(c, line));
        c.form.minII(wisconsin, wisconsin, federal);
    };
    c.form.unProtect(kLumpSumEntries);
    split(FedForm39::capitalGainPart, Form1NPR::lumpSumCapitalGainFederal,
          Form1NPR::lumpSumCapitalGainWisconsin);
    split(FedForm39::ordinaryIncomePart, Form1NPR::lumpSumTaxableFederal, Form1NPR::lumpSumTaxableWisconsin);
    split(FedForm39::federalEstateTax, Form1NPR::lumpSumEstateTaxFederal,
          Form1NPR::lumpSumEstateTaxWisconsin);
    // The estate tax reduces the distribution. Wisconsin parts of 2,000 capital gain and 8,000
    // ordinary income, less 500 of estate tax, give 9,500.
    c.form.assignIR(Form1NPR::lumpSumDistribution,
                    c.form.sumOf({Form1NPR::lumpSumCapitalGainWisconsin, Form1NPR::lumpSumTaxableWisconsin}) -
                        c.form.getIR(Form1NPR::lumpSumEstateTaxWisconsin));
}

// Besides locking the entries it clears the computed lumpSumDistribution, which
// fillPensionWorksheet adds in afterwards. An old amount left there would still count for a
// nonresident.
void closeLumpSum(TaxForm& form) {
    form.makeProtectedAndSetNull(kLumpSumEntries);
    form.setNull({Form1NPR::lumpSumCapitalGainFederal, Form1NPR::lumpSumTaxableFederal,
                  Form1NPR::lumpSumEstateTaxFederal, Form1NPR::lumpSumDistribution});
}

void fillPensionWorksheet(const MainFormContext& c, double pensions) {
    limitFieldByAmount(c.form, Form1NPR::pensionsFederal, Form1NPR::wisconsinPartOfPensions, pensions,
                       kUpToFederalAmount);
    // Nonresidents lose only the lump-sum part; their entry for the Wisconsin part of the pensions
    // stays in use.
    if (allNonresident(c)) {
        closeLumpSum(c.form);
    } else {
        splitLumpSum(c);
    }
    // Opens the entries again in case an earlier run went through closePensionWorksheet, which
    // protects them.
    c.form.unProtect(kPensionSubtractions);
    c.form.plus2(Form1NPR::pensionSubtractions, Form1NPR::pensionSubtraction1, Form1NPR::pensionSubtraction2);
    // Combines the pieces figured above, so it must come after the lump sum is settled. A
    // Wisconsin part of 20,000 plus a distribution of 9,500 less subtractions of 3,000 gives
    // 26,500.
    c.form.assignIR(Form1NPR::adjustedPensions,
                    c.form.sumOf({Form1NPR::wisconsinPartOfPensions, Form1NPR::lumpSumDistribution}) -
                        c.form.getIR(Form1NPR::pensionSubtractions));
    // The worksheet result reaches the Wisconsin column only if there are federal pensions. With a
    // lump sum alone the worksheet is filled in but the column stays empty.
    if (c.form.gtZero(Form1NPR::pensionsFederal)) {
        c.form.assignII(Form1NPR::pensionsWisconsin, Form1NPR::adjustedPensions);
    } else {
        c.form.setNull(Form1NPR::pensionsWisconsin);
    }
}

// Leaves pensionsFederal alone, because the federal column counts the pensions whether or not
// Wisconsin taxes them.
void closePensionWorksheet(TaxForm& form) {
    form.makeProtectedAndSetNull(Form1NPR::wisconsinPartOfPensions);
    closeLumpSum(form);
    form.makeProtectedAndSetNull(kPensionSubtractions);
    form.setNull({Form1NPR::adjustedPensions, Form1NPR::pensionsWisconsin});
}

void splitPensions(const MainFormContext& c) {
    const double lumpSum =
        lumpSumTotal(c, FedForm39::ordinaryIncomePart) + lumpSumTotal(c, FedForm39::capitalGainPart);
    const double pensions = c.federal(PCTypes::TaxablePensions);
    c.form.setXValue(Form1NPR::hasLumpSum, lumpSum > 0);
    c.form.assignIR(Form1NPR::pensionsFederal, pensions);

    // A lump sum alone is enough to ask whether the pensions are taxable, even when the federal
    // pension amount is 0.
    const bool received = pensions > 0 || c.form.xMarked(Form1NPR::hasLumpSum);
    enableFieldIf(c.form, received, {Form1NPR::pensionsTaxableYes, Form1NPR::pensionsTaxableNo});
    if (received) Utils::setDefaultX(c.form, Form1NPR::pensionsTaxableNo, Form1NPR::pensionsTaxableYes);
    // Whether anything was received is tested again here, so that a Yes box by itself cannot open
    // the worksheet.
    if (received && c.form.xMarked(Form1NPR::pensionsTaxableYes)) {
        fillPensionWorksheet(c, pensions);
    } else {
        closePensionWorksheet(c.form);
    }
}

// A separate filer has answered this on the federal return; a married head of household answers here.
void askWhetherLivedApart(const MainFormContext& c) {
    const bool separate = c.status == kMarriedSeparately;
    // The two boxes are offered only to a married head of household. For everyone else, separate
    // filers included, enableFieldIf is given false.
    const bool asked = !separate && c.info.formYes(Info::headOfHouseholdMarried);
    enableFieldIf(c.form, asked, {Form1NPR::livedWithSpouse, Form1NPR::livedApart});
    if (asked) Utils::setDefaultX(c.form, Form1NPR::livedWithSpouse, Form1NPR::livedApart);
    // Stands after enableFieldIf, which works on the same two boxes, so that the answer taken from
    // the federal information is the last one written.
    if (separate) {
        const bool apart = c.view(kFormID_FedInfo).formYes(FedInfo::livedApartAllYear);
        c.form.setX(apart ? Form1NPR::livedApart : Form1NPR::livedWithSpouse);
    }
}

// What a full-year resident would be taxed on.
double taxableUnemployment(const MainFormContext& c, double received) {
    const double income = c.view(kFormID_WIScheduleI).getIR(ScheduleI::revisedAGI) -
                          c.federal(PCTypes::TaxableSocialSecurity) - c.federal(PCTypes::TaxableStateRefund);
    // Reads the box that askWhetherLivedApart settles, so that step must come first. It holds only
    // for those treated as filing apart who did not live apart, and it affects the base amount.
    const bool sharedHome = c.answersAsFilingApart() && !c.form.xMarked(Form1NPR::livedApart);
    // Income at or below the base amount gives an excess of 0, so no benefits are taxed. Above it,
    // the taxed amount is a fixed share of the excess, but never more than the benefits received.
    const double excess = std::max(income - unemploymentBaseAmount(c.joint(), sharedHome), 0.0);
    return std::min(received, kTaxedShareOfExcessIncome * excess);
}

// Wisconsin's part of the taxable benefits is in proportion to those received while a resident.
void splitUnemployment(const MainFormContext& c) {
    const double benefits = c.federal(PCTypes::Unemployment);
    c.form.assignIR(Form1NPR::interviewUnemployment, benefits);
    c.form.assignIR(Form1NPR::unemploymentFederal, benefits);
    // The federal column has already been filled and keeps its benefits; for nonresidents only the
    // worksheet and the Wisconsin amount are cleared.
    if (allNonresident(c)) {
        c.form.makeProtectedAndSetNull(
            {Form1NPR::unemploymentWhileResident, Form1NPR::livedWithSpouse, Form1NPR::livedApart});
        c.form.setNull({Form1NPR::unemploymentReceived, Form1NPR::unemploymentWisconsin});
        return;
    }
    limitFieldByAmount(c.form, Form1NPR::unemploymentReceived, Form1NPR::unemploymentWhileResident, benefits,
                       kUpToFederalAmount);
    askWhetherLivedApart(c);

    const double received = c.form.getIR(Form1NPR::unemploymentReceived);
    const double whileResident = c.form.getIR(Form1NPR::unemploymentWhileResident);
    // The test for benefits received prevents a division by zero. With 6,000 received, 2,000 of it
    // while a resident, and 3,000 taxable, Wisconsin's part is 2,000 * 3,000 / 6,000 = 1,000.
    c.form.assignIR(Form1NPR::unemploymentWisconsin,
                    received > 0 ? whileResident * taxableUnemployment(c, received) / received : 0);
}

void splitOtherIncome(const MainFormContext& c) {
    limitFieldByAmount(c.form, Form1NPR::otherIncomeFederal, Form1NPR::wisconsinPartOfOtherIncome,
                       c.federal(PCTypes::OtherIncome), kAnyAmount);
    // The adjustment is added as entered, so a negative one lowers the Wisconsin amount.
    c.form.plus2(Form1NPR::adjustedOtherIncome, Form1NPR::wisconsinPartOfOtherIncome,
                 Form1NPR::otherIncomeAdjustment);
    c.form.assignII(Form1NPR::otherIncomeWisconsin, Form1NPR::adjustedOtherIncome);
    // An adjustment in either direction opens the description; without one there is nothing to
    // describe.
    enableFieldIf(c.form, c.form.getIR(Form1NPR::otherIncomeAdjustment) != 0,
                  Form1NPR::otherIncomeDescription);
}

// The lists differ by two lines: the state refund and social security stand only in the federal
// one. Any other income line must be in both, or the ratio on the tax page would compare unlike
// incomes.
void totalColumns(TaxForm& form) {
    using namespace Form1NPR;
    form.setValueToSumOf(totalIncomeFederal,
                         {wagesFederal, interestFederal, dividendsFederal, stateRefundFederal,
                          alimonyReceivedFederal, businessIncomeFederal, capitalGainFederal,
                          otherGainsFederal, iraDistributionsFederal, pensionsFederal, rentalIncomeFederal,
                          farmIncomeFederal, unemploymentFederal, socialSecurityFederal, otherIncomeFederal});
    form.setValueToSumOf(totalIncomeWisconsin,
                         {wagesWisconsin, interestWisconsin, dividendsWisconsin, alimonyReceivedWisconsin,
                          businessIncomeWisconsin, capitalGainWisconsin, otherGainsWisconsin,
                          iraDistributionsWisconsin, pensionsWisconsin, rentalIncomeWisconsin,
                          farmIncomeWisconsin, unemploymentWisconsin, otherIncomeWisconsin});
}

}  // namespace

// The filing status is marked before the context is built, because the steps read the status
// through the context as well as from the form. The totals come last, since they add up fields
// that the split steps write.
void WITaxReturnCalcEngine::computeForm1NPRIncome(TaxFormPtr form, CopyNumber, int) {
    markFilingStatus(*form, wiTaxReturn->view(kFormID_WIInfo), kFilerLines);
    const MainFormContext c(*this, *form, kFormID_WIForm1NPR);
    fillHeading(c);
    markResidency(c);
    splitWages(c);
    splitInterest(c);
    splitDividends(c);
    splitPlainLines(c);
    splitGains(c);
    splitPensions(c);
    splitUnemployment(c);
    splitOtherIncome(c);
    totalColumns(c.form);
    // The amounts are figured for every return, but the page is marked as calculated only for
    // part-year residents and nonresidents.
    if (c.info.formYes(Info::partYearOrNonresident)) c.markCalculated();
}

}  // namespace WICalculationMgmt
