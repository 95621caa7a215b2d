#pragma once

#include <cstdint>

#include "host/data/StateTaxReturn.h"

namespace WIDataMgmt {

// The summary lines of the main form. A line that the form doesn't have is 0.
enum LineCode : unsigned {
    kLineWisconsinIncome1NPR = 1,
    kLineFederalIncome1NPR = 2,
    kLineIncomeRatio1NPR = 3,
    kLineFederalIncomeForm1 = 4,
    kLineWisconsinIncomeForm1 = 5,
    kLineSurchargeAndMinimumTax = 6,
    kLineTaxWithheld = 7,
    kLineAppliedToNextYear = 8,
    kLineAdditions = 10,
    kLineOverpayment = 11,
    kLineSubtractions = 12,
    kLineTaxableIncome1NPR = 13,
    kLineTax = 14,
    kLinePayments = 15,
    kLineRefund = 16,
    kLineAmountOwed = 17,
    kLineAppliedToNextYear1NPR = 18,
    kLineIncomeTaxOverpaid = 19,  // the overpayment and the amount owed for the income tax alone: without
    kLineIncomeTaxOwed = 20,      // use tax, donations, advance credit and underpayment interest
    kLineCarriedForward = 21,     // the same amount as kLineAppliedToNextYear
};

struct WICountyEntry {
    std::int32_t code;
    const char* name;
};

struct WISchoolDistrictEntry {
    const char* name;
    std::int32_t number;
};

struct WISpecialConditionEntry {
    const char* text;
    std::int32_t code;
};

// The Wisconsin return. It has no state of its own: every answer comes from the forms as they stand.
class WITaxReturn final : public StateDataMgmt::StateTaxReturn {
public:
    WITaxReturn(DataMgmt::TaxReturnPtr federal, DataMgmt::TaxReturnDescPtr desc, Utils::StringPoolPtr pool);

    void MapFormField(const FormID& form, CopyNumber copy, FieldID field, CopyNumber& shownCopy,
                      FieldID& shownField) const override;
    DataMgmt::FilingStatus getFilingStatus() override;
    FormID getMainStateFormID() override;
    void getFieldDisplayValuePairs(DataMgmt::TaxFormPtr& form, DataMgmt::FormFieldPtr& field,
                                   Properties::DisplayValuePairs& choices) override;
    void setUpdateAnswers(bool answer) override;
    char* getStateAbbreviation(char* buffer) override;
    char* getStateName(char* buffer) override;
    int getStateCode() override;
    std::uint32_t getStateReturnTag() override;
    std::uint32_t getStateReturnTag2() override;
    FormID getInfoFormID() override;
    FieldID getTaxpayerFirstNameFieldID() override;
    FieldID getTaxpayerLastNameFieldID() override;
    FieldID getTaxpayerSuffixFieldID() override;
    FieldID getTaxpayerSSNFieldID() override;
    FieldID getSpouseFirstNameFieldID() override;
    FieldID getSpouseLastNameFieldID() override;
    FieldID getSpouseSuffixFieldID() override;
    FieldID getSpouseSSNFieldID() override;
    FieldID getFilingStatusFieldID() override;
    void mapFederalField(const FormID& federalForm, const FieldID& federalField, FormID& stateForm,
                         FieldID& stateField) override;
    void getReturnInfo(char* text, long* value, unsigned kind) override;
    void getMailingAddress(char* text, int kind) override;
    TopicMgmt::TopicStatus isIntSummaryNeeded() override;
    TopicMgmt::TopicStatus isDivSummaryNeeded() override;
    TopicMgmt::TopicStatus isNonresidentFormNeeded() override;

    // Form 1 for a full-year resident, else Form 1NPR.
    FormID mainStateFormID() const;
    FormID mainFederalFormID() const;
    // From the boxes of copy 1 of that main form; single when there is no such copy, which is not created.
    DataMgmt::FilingStatus filingStatusOf(const FormID& mainForm);
    // Always of copy 1.
    long getLineAmount(const FormID& mainForm, CopyNumber copy, unsigned lineCode) const;

    // Each table ends in a row with an empty text, which an index outside the table gives too.
    WICountyEntry getCountyRow(short index) const;
    WISchoolDistrictEntry getSchoolDistrictRow(short index) const;
    WISpecialConditionEntry getSpecialConditionRow(short index) const;
};

}  // namespace WIDataMgmt
