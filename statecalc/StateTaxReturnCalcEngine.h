#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/calc/TaxReturnCalcEngine.h"
#include "host/data/StateTaxReturn.h"
#include "statecalc/InterestAndDividends.h"
#include "statecalc/PaymentFields.h"
#include "statecalc/PersonFields.h"

namespace StateCalculationMgmt {

using DataMgmt::FormView;
using DataMgmt::TaxForm;
using DataMgmt::TaxFormPtr;
using DataMgmt::VXFieldIDIter;

// Which of the two state columns of a shared summary or worksheet take entries.
enum ResidencyCode : int { kFullYearResident = 1, kPartYearResident = 2, kNonresident = 3, kBothColumns = 4 };

// Whether the shared summaries count the spouse's amounts. States number a joint return in several ways.
constexpr bool isJointSummary(short filingStatus) {
    return filingStatus == 0 || filingStatus == DataMgmt::kMarriedJointly || filingStatus == 8;
}

// The calculation base that every state shares: the walk over forms and copies, and the routines that fill
// the shared forms. It holds no rule of any one state.
class StateTaxReturnCalcEngine : public CalculationMgmt::TaxReturnCalcEngine {
public:
    void calculateAll(int unused) override;
    void calculateFormCopy(const FormID& form, CopyNumber copy, bool markEntered, int passOn, int reserved,
                           TaxFormPtr handle) override;
    void calculateAllCopies(const FormID& form) override;
    void calculateIfSaveNeeded(int unused) override;
    long getBalanceDue() override;

    // The state's hooks
    virtual void calcStateReturn() = 0;
    virtual void calcStateForm(const FormID& form, CopyNumber copy, bool markEntered, int passOn,
                               int reserved, TaxFormPtr handle) = 0;
    virtual FormID getMainStateFormID() = 0;
    virtual FormID getMainFederalFormID() = 0;
    virtual DataMgmt::FilingStatus getFilingStatus() = 0;
    virtual void calcCommonStateForm(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcScheduleI(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcRecyclingSurcharge(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                        int passOn) = 0;
    virtual void calcPaymentVoucher(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcCreditsWorksheet(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcUnusedForm18(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcUnusedForm19(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcEstimatedTax(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcForm1NPRFront(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcScheduleWD(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcShortTermSaleOfAssets(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                           int passOn) = 0;
    virtual void calcLongTermSaleOfAssets(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                          int passOn) = 0;
    virtual void calcForm1(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void calcForm1NPRBack(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) = 0;
    virtual void beforeReturnCalc() = 0;
    virtual void afterReturnCalc() = 0;

    // Marks a copy as holding data and as belonging to the return, so that it prints.
    void markCalculated(TaxForm& form);

    // Single fields and spans (FieldRoutines.cpp). None of them creates a copy.
    // Stores amount x 10^decimals, and leaves in `amount` what the field then stands for.
    void assignWithDecimals(const FormID& form, CopyNumber copy, FieldID field, double& amount, int decimals);
    void setDefaultOrClamp(const FormID& form, CopyNumber copy, FieldID field, double byDefault,
                           double lowest, double highest);
    // Empties the fields from `first` through `last`; a null field stands for that end of the form.
    void clearFieldRange(const FormID& form, CopyNumber copy, FieldID first, FieldID last);

    // The income summary
    void calcIncomeSummary(TaxForm& summary, FormID infoForm, short filingStatus, int residency,
                           int nameStyle);
    void sumIncomeSummary(TaxForm& summary);

    // Interest and dividends
    // One federal statement. A reader gives zeros for a form that isn't its own.
    SourceAmounts readInterestSource(FormID source, CopyNumber copy) const;
    SourceAmounts readOtherInterestSource(FormID source, CopyNumber copy) const;
    SourceAmounts readDividendSource(FormID source, CopyNumber copy) const;
    SourceAmounts readOtherDividendSource(FormID source, CopyNumber copy) const;
    // Into a buffer of Utils::kFieldTextSize bytes.
    char* getBankName(char* buffer, FormID source, CopyNumber copy) const;
    // Calculates the information worksheet, gives every payer its lines, and calculates the income summary.
    void buildIntDivSchedules(bool recalcFinishedCopies, FormID infoForm, FormID incomeSummary,
                              FormID interestSummary, FieldID firstInterestKey, FormID dividendSummary,
                              FieldID firstDividendKey);
    // The key's name lasts as long as the return.
    static LineKey getIntDivInfo(const FormView& summary, FieldID keyField);
    // A part of `key` that is empty or 0 keeps the stored one.
    static void setIntDivInfo(TaxForm& summary, FieldID keyField, const LineKey& key);
    // Fills the line that `line` stands on, adds its amount to summaryTotals, and moves on to the next line.
    void fillDisplayLine(TaxForm& summary, VXFieldIDIter& line, const DisplayLine& content, int residency,
                         short filingStatus);
    void calcInterestSummary(TaxForm& summary, FormID infoForm, short filingStatus, int nameStyle,
                             int residency);
    void calcDividendSummary(TaxForm& summary, FormID infoForm, short filingStatus, int nameStyle,
                             int residency);
    // Opens and limits the two residency columns of each total line, given by its federal amount.
    static void intDivSummaryAllocation1(TaxForm& summary, int residency,
                                         std::span<const FieldID> totalLines);
    void carryIntDivTotals(TaxForm& incomeSummary, int residency) const;
    static void allocateByOwner(int owner, double& taxpayerTotal, double& spouseTotal, double amount,
                                short filingStatus);

    // Names, addresses and residency. Text buffers hold kPersonTextSize bytes.
    FormID getFederalReturnFormID() const;
    // Also tells the routines below where the worksheet keeps each item; until then they read as empty.
    void copyFederalTaxpayerInfo(TaxForm& info, FormID nameForm, const PersonFields& fields, FieldID careOf,
                                 const FederalFormBoxes& boxes);
    char* buildPersonName(char* result, FormID form, const std::array<FieldID, 4>& parts,
                          int nameStyle) const;
    char* buildPersonNameByCode(char* result, FormID form, const NameCodes& parts, int nameStyle) const;
    // The buffer of a kNoPart is left as it is.
    void getPersonTexts(FormID form, const std::array<PersonCode, 5>& items,
                        const std::array<char*, 5>& texts, bool upper = false) const;
    static char* getPersonText(char* result, const FormView& form, PersonCode item, std::size_t width);
    // `person` is a StateDataMgmt::FilerSelector or a filing status.
    char* buildFilerNames(char* result, FormID form, short person, int nameStyle);
    char* buildFilerNamesUpper(char* result, FormID form, short person);
    void fillNameFields(TaxForm& target, FormID infoForm, short filingStatus, const NameFields& taxpayer,
                        const NameFields& spouse, FieldID extra = kNullFieldID, bool upper = false);
    char* formatAptStreet(char* result, FormID form, bool upper = false);
    // Shortens the street, so that the apartment fits into the field.
    void assignAptStreet(TaxForm& target, FieldID field, bool upper = false);
    ResidencyCode getResidencyStatus(bool spouse);
    void fillFormHeader(TaxForm& target, FormID infoForm, short filingStatus, int nameStyle,
                        const HeaderFields& fields, bool upper = false);

    // Federal texts, payments and dates
    void pullCommonText(FormID mainFederalForm, const FormID& form, CopyNumber copy, const FieldID& field,
                        Utils::PCTypes type);
    void reformatDateField(FormID federalForm, CopyNumber copy, FieldID source, TaxForm& target,
                           FieldID field);
    // Lists the estimated payments that the federal return records for this state.
    void copyFederalStateRow(TaxForm& target, const StatePaymentFields& fields);
    void copyFederalBankInfo(TaxForm& target, const DepositFields& fields);
    // Whether federal forms 31 and 126 add up to more than 25,000 in any one year from 2003 to 2009.
    bool yearlyTotalExceedsLimit() const;
    // With nothing to split, the table is all 0 and `count` is left as it is.
    void splitEstimatedPayments(const InstallmentBoxes& boxes, short& count, double yearlyAmount,
                                double credit, double threshold, InstallmentTable& table,
                                const InstallmentOverride& byFiler) const;

    // The sale-of-assets worksheets. Copy n lists the sales of the n-th federal continuation sheet, and copy
    // 1 also those of Schedule D and its summary lines.
    enum Form4797Source : int { kFromMainForm = 0, kFromScheduleD = 1, kFromBothForms = 2 };
    void calcShortTermSaleWorksheet(TaxForm& worksheet, const FormID& infoForm, short filingStatus,
                                    int nameStyle, int residencyCode);
    void calcLongTermSaleWorksheet(TaxForm& worksheet, const FormID& infoForm, short filingStatus,
                                   int nameStyle, int residencyCode, Form4797Source form4797Source);
    // Takes the totals of either worksheet again, for a state that has changed its columns.
    static void totalSaleWorksheet(TaxForm& worksheet);

protected:
    StateTaxReturnCalcEngine(DataMgmt::TaxReturn* federal, DataMgmt::TaxReturn* state,
                             TaxFormPrintMgmt::TaxFormPrinterPtr printer);

    DataMgmt::TaxReturn* federalReturn;
    StateDataMgmt::StateTaxReturn* stateReturn;
    // Of the interest or dividend summary that is being calculated.
    DisplayColumns displayColumns;
    SummaryTotals summaryTotals;

private:
    void clearCalculatedFlags();
    static void fillPersonFieldIDTable();

    void layOutPayers(IncomeKind kind, FormID summaryForm, FieldID firstKey, bool recalc);
    void clearFieldsOfCopy(KeyCursor& cursor, int linesNeeded, bool recalc);
    void clearFieldsOfCopiesFrom(const KeyCursor& cursor, bool recalc);
    SourceAmounts readSource(IncomeKind kind, FormID source, CopyNumber copy) const;
    void fillDisplayLines(IncomeKind kind, TaxForm& summary, short filingStatus, int residency);
    void protectDisplayLineColumns(TaxForm& summary, VXFieldIDIter line, bool nullCaption,
                                   bool protectAmounts) const;

    const FormID interestSummaryFormID;
    const FormID dividendSummaryFormID;
    const FormID incomeSummaryFormID;

    // The federal return's direct-deposit choice is proposed only once.
    bool depositDefaultOffered = false;
};

}  // namespace StateCalculationMgmt
