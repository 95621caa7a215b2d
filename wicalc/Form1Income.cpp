#include <cmath>

#include "catalogue/federal/OtherForms.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/DividendSummary.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/InterestSummary.h"
#include "catalogue/state/ScheduleI.h"
#include "catalogue/state/ScheduleWD.h"
#include "wicalc/Form1CodedLines.h"
#include "wicalc/Form1Tax.h"
#include "wicalc/MainFormFilers.h"
#include "wicalc/MainFormIncome.h"

namespace WICalculationMgmt {
namespace {

constexpr double kRetirementExclusionPerFiler = 5000;

// Farm losses are allowed in full up to this non-farm income.
constexpr double kIncomeWithoutFarmLossLimit = 55000;

struct FarmLossStep {
    double incomeUpTo;
    double limit;
};

constexpr FarmLossStep kFarmLossSteps[] = {
    {75000, 20000},  {100000, 17500}, {150000, 15000}, {200000, 12500},
    {250000, 10000}, {300000, 7500},  {600000, 5000},
};

struct AddedCredit {
    FieldID credit;
    FieldID addition;
};

// The refundable business credits count as income.
constexpr AddedCredit kAddedCredits[] = {
    {Credits::enterpriseZoneJobs, Form1::enterpriseZoneJobsAddition},
    {Credits::dairyCooperatives, Form1::dairyCooperativesAddition},
    {Credits::dairyManufacturing, Form1::dairyManufacturingAddition},
    {Credits::refundableFilmServices, Form1::refundableFilmServicesAddition},
    {Credits::refundableFilmCompany, Form1::refundableFilmCompanyAddition},
    {Credits::meatProcessing, Form1::meatProcessingAddition},
    {Credits::woodyBiomass, Form1::woodyBiomassAddition},
    {Credits::foodProcessing, Form1::foodProcessingAddition},
};

constexpr FilerLines kFilerLines{
    .single = Form1::single,
    .marriedJointly = Form1::marriedJointly,
    .marriedSeparately = Form1::marriedSeparately,
    .headOfHousehold = Form1::headOfHousehold,
    .headOfHouseholdMarried = Form1::headOfHouseholdMarried,
    .taxpayer = {Form1::taxpayerLastName, Form1::taxpayerFirstName, Form1::taxpayerMiddleInitial},
    .spouse = {Form1::spouseLastName, Form1::spouseFirstName, Form1::spouseMiddleInitial},
    .separateSpouse = {Form1::separateSpouseLastName, Form1::separateSpouseFirstName,
                       Form1::separateSpouseMiddleInitial},
    .taxpayerSSN = Form1::taxpayerSSN,
    .spouseSSN = Form1::spouseSSN,
    .street = Form1::street,
    .apartment = Form1::apartment,
    .city = Form1::city,
    .state = Form1::state,
    .zip = Form1::zip,
    .campaignFundTaxpayer = Form1::campaignFundTaxpayer,
    .campaignFundSpouse = Form1::campaignFundSpouse,
    .livedInCity = Form1::livedInCity,
    .livedInVillage = Form1::livedInVillage,
    .livedInTown = Form1::livedInTown,
    .municipality = Form1::municipality,
    .county = Form1::county,
    .specialConditionCode = Form1::specialConditionCode,
    .specialCondition = Form1::specialCondition,
};

void fillHeading(const MainFormContext& c) {
    fillFilers(c, kFilerLines);
    c.form.getII(Form1::schoolDistrictNumber, c.info, Info::schoolDistrictNumber);
    c.fillPageHeader(
        {Form1::page2TaxpayerName, Form1::page2TaxpayerSSN, Form1::page2SpouseName, Form1::page2SpouseSSN});
    enableFieldIf(c.form, c.view(kFormID_FedForm57).gtZero(kFedForm57FieldIDs.id267), kWIForm1FieldIDs.id217);
}

void takeFederalIncome(const MainFormContext& c) {
    const FormView scheduleI = c.view(kFormID_WIScheduleI);
    c.form.assignIR(Form1::federalAGI, scheduleI.formYes(ScheduleI::inUse)
                                           ? scheduleI.getIR(ScheduleI::revisedAGI)
                                           : c.federal(PCTypes::AdjustedGrossIncome));
    c.form.assignIR(Form1::stateWages, c.wisconsin.getAllStateWages(c.filingStatus()));
}

void addMunicipalInterest(const MainFormContext& c) {
    c.form.assignIR(Form1::municipalInterestReceived, totalMunicipalInterest(c));
    c.form.minII(Form1::exemptMunicipalInterest, Form1::exemptMunicipalInterest,
                 Form1::municipalInterestReceived);
    c.form.minusII(Form1::taxableMunicipalInterest, Form1::municipalInterestReceived,
                   Form1::exemptMunicipalInterest);
    c.form.assignII(Form1::municipalInterest, Form1::taxableMunicipalInterest);
}

// What Schedule WD's loss and gain differ by from the federal ones, in one direction.
double capitalGainAdjustment(const MainFormContext& c, FieldID forLoss, FieldID forGain) {
    const FormView scheduleWD = c.view(kFormID_WIScheduleWD);
    return std::fabs(scheduleWD.getIR(forLoss)) + scheduleWD.getIR(forGain);
}

// The farm losses allowed at a non-farm income. Spouses who file apart have half of each figure.
double steppedIncomeCap(bool filesApart, double income, double losses) {
    const double share = filesApart ? 0.5 : 1;
    if (income <= kIncomeWithoutFarmLossLimit * share) return losses;
    for (const FarmLossStep& step : kFarmLossSteps) {
        if (income <= step.incomeUpTo * share) return step.limit * share;
    }
    return 0;
}

void addExcessFarmLoss(const MainFormContext& c) {
    const double losses = c.form.sumOf({Form1::farmLoss, Form1::otherFarmLoss});
    c.form.assignIR(Form1::farmLossLimit, steppedIncomeCap(c.filesApart(c.filingStatus()),
                                                           c.form.getIR(Form1::nonfarmIncome), losses));
    c.form.maxRR(Form1::excessFarmLoss, losses - c.form.getIR(Form1::farmLossLimit), 0);
    c.form.assignII(Form1::farmLossAddition, Form1::excessFarmLoss);
}

void addFederalNetOperatingLoss(const MainFormContext& c) {
    const FormView details = c.view(kFormID_FedForm57);
    c.form.assignIR(Form1::federalNOL1, std::fabs(details.getIR(FedForm57::netOperatingLoss1)));
    c.form.assignIR(Form1::federalNOL2, std::fabs(details.getIR(FedForm57::netOperatingLoss2)));
    c.form.plus2(Form1::federalNOLAddition, Form1::federalNOL1, Form1::federalNOL2);
}

// A lump sum taxed on federal Form 4972 is not in federal income. Each spouse has a form of their own.
void addLumpSumDistribution(const MainFormContext& c) {
    const auto reported = [&c](FieldID line) {
        return c.joint() ? c.wisconsin.getAllCopies(kFormID_FedForm39, line)
                         : c.view(kFormID_FedForm39).getIR(line);
    };
    c.form.assignIR(Form1::lumpSumAddition, reported(FedForm39::capitalGainPart) +
                                                reported(FedForm39::ordinaryIncomePart) -
                                                reported(FedForm39::federalEstateTax));
}

void addOtherAdditions(const MainFormContext& c) {
    c.form.unProtect({Form1::developmentZonesAddition, Form1::dairyAndLivestockAddition});
    addExcessFarmLoss(c);
    addFederalNetOperatingLoss(c);
    addLumpSumDistribution(c);
    const FormView credits = c.view(kFormID_WICreditsWorksheet);
    for (const AddedCredit& added : kAddedCredits) c.form.getII(added.addition, credits, added.credit);

    listOtherAdditions(c.form);
    c.form.assignII(Form1::otherAdditions, Form1::totalOtherAdditions);
}

void addAdditions(const MainFormContext& c) {
    addMunicipalInterest(c);
    c.form.assignIR(Form1::capitalGainAddition,
                    capitalGainAdjustment(c, ScheduleWD::lossAddition, ScheduleWD::gainAddition));
    addOtherAdditions(c);

    const double additions =
        c.form.sumOf({Form1::municipalInterest, Form1::capitalGainAddition, Form1::otherAdditions});
    c.form.assignIR(Form1::incomeWithAdditions, c.form.getIR(Form1::federalAGI) + additions);
    c.form.assignIR(Form1::totalAdditions, additions);
}

// An adjustment that would take the amount below 0 gives all the federal interest and dividends instead.
void subtractUSInterest(const MainFormContext& c) {
    const double reported =
        c.wisconsin.getAllCopies(kFormID_StateForm3, DividendSummary::usObligationsFederal) +
        c.wisconsin.getAllCopies(kFormID_StateForm2, InterestSummary::netUSObligationsFederal);
    c.form.maxRR(Form1::usInterestReported, reported, 0);
    const double adjusted = c.form.sumOf({Form1::usInterestAdjustment, Form1::usInterestReported});
    c.form.assignIR(Form1::usInterestTotal, adjusted >= 0 ? adjusted
                                                          : c.federal(PCTypes::OrdinaryDividends) +
                                                                c.federal(PCTypes::TaxableInterest));
    c.form.assignII(Form1::usInterest, Form1::usInterestTotal);
}

// Only half of the income above the base is exposed to tax, up to the benefits received.
void fillUnemploymentWorksheet(const MainFormContext& c, double received) {
    const bool sharedHome = c.filesApart() && !c.form.xMarked(Form1::livedApart);
    c.form.assignIR(Form1::unemploymentReceived, received);
    c.form.assignII(Form1::unemploymentIncome, Form1::federalAGI);
    c.form.assignIR(Form1::unemploymentBase, unemploymentBaseAmount(c.joint(), sharedHome));
    c.form.assignIR(Form1::unemploymentSocialSecurity, c.federal(PCTypes::TaxableSocialSecurity));
    c.form.assignIR(Form1::unemploymentStateRefund, c.federal(PCTypes::TaxableStateRefund));
    c.form.plus3(Form1::unemploymentOffsets, Form1::unemploymentBase, Form1::unemploymentSocialSecurity,
                 Form1::unemploymentStateRefund);
    c.form.minusIIge0(Form1::excessIncome, Form1::unemploymentIncome, Form1::unemploymentOffsets);
    c.form.timesIR(Form1::halfOfExcess, Form1::excessIncome, kTaxedShareOfExcessIncome);
    c.form.minII(Form1::taxableUnemployment, Form1::unemploymentReceived, Form1::halfOfExcess);
    c.form.minusII(Form1::exemptUnemployment, Form1::unemploymentReceived, Form1::taxableUnemployment);
}

void subtractUnemployment(const MainFormContext& c) {
    c.form.assignIR(Form1::federalUnemployment, c.federal(PCTypes::Unemployment));
    enableFieldIf(c.form, c.filesApart(), {Form1::livedWithSpouse, Form1::livedApart});
    if (c.filesApart()) Utils::setDefaultX(c.form, Form1::livedWithSpouse, Form1::livedApart);

    const double received = c.federal(PCTypes::UnemploymentTaxpayer) + c.federal(PCTypes::UnemploymentSpouse);
    if (received > 0) {
        fillUnemploymentWorksheet(c, received);
    } else {
        c.form.setNull({Form1::unemploymentReceived, Form1::unemploymentIncome, Form1::unemploymentBase,
                        Form1::unemploymentSocialSecurity, Form1::unemploymentStateRefund,
                        Form1::unemploymentOffsets, Form1::excessIncome, Form1::halfOfExcess,
                        Form1::taxableUnemployment, Form1::exemptUnemployment});
    }
    c.form.assignII(Form1::unemploymentSubtraction, Form1::exemptUnemployment);
}

void subtractSocialSecurity(const MainFormContext& c) {
    const double taxable = c.federal(PCTypes::TaxableSocialSecurity);
    c.form.assignIR(Form1::federalSocialSecurity, taxable + c.federal(PCTypes::GrossSocialSecurity));
    c.form.assignIR(Form1::socialSecuritySubtraction, taxable);
}

void takeOtherSubtractions(const MainFormContext& c) {
    c.form.plus2(Form1::militaryRetirementTotal, Form1::militaryRetirement1, Form1::militaryRetirement2);
    c.form.assignII(Form1::militaryRetirementSubtraction, Form1::militaryRetirementTotal);
    c.form.minIR(Form1::disabilitySubtraction, Form1::disabilitySubtraction,
                 disabilityExclusionLimit(c.form.xMarked(Form1::marriedJointly)));

    listOtherSubtractions(c.form);
    c.form.assignII(Form1::otherSubtractions, Form1::totalOtherSubtractions);

    // These limits reach the total on the form's next run, of which a full calculation has several.
    enableFieldIf(c.form, c.form.gtZero(Form1::relatedEntityExpensesAddition),
                  {Form1::relatedEntityExpensesSubtraction, Form1::relatedEntityIncomeSubtraction});
    c.form.minIR(Form1::retirementIncomeSubtraction, Form1::retirementIncomeSubtraction,
                 kRetirementExclusionPerFiler * (c.joint() ? 2 : 1));
}

void takeSubtractions(const MainFormContext& c) {
    c.form.assignIR(Form1::stateTaxRefund, c.federal(PCTypes::TaxableStateRefund));
    subtractUSInterest(c);
    subtractUnemployment(c);
    subtractSocialSecurity(c);
    c.form.assignIR(Form1::capitalGainSubtraction,
                    capitalGainAdjustment(c, ScheduleWD::lossSubtraction, ScheduleWD::gainSubtraction));
    takeOtherSubtractions(c);

    c.form.setValueToSumOf(
        Form1::totalSubtractions,
        {Form1::stateTaxRefund, Form1::usInterest, Form1::unemploymentSubtraction,
         Form1::socialSecuritySubtraction, Form1::capitalGainSubtraction, Form1::otherSubtractions});
    c.form.minusII(Form1::wisconsinIncome, Form1::incomeWithAdditions, Form1::totalSubtractions);
}

}  // namespace

void WITaxReturnCalcEngine::computeForm1Income(TaxFormPtr form, CopyNumber, int) {
    markFilingStatus(*form, wiTaxReturn->view(kFormID_WIInfo), kFilerLines);
    const MainFormContext c(*this, *form, kFormID_WIForm1);
    fillHeading(c);
    takeFederalIncome(c);
    addAdditions(c);
    takeSubtractions(c);
    figureForm1Tax(c);
    applyForm1Credits(c);
    addForm1OtherTaxes(c);
    if (c.info.formYes(Info::fullYearResident)) c.markCalculated();
}

}  // namespace WICalculationMgmt
