/*
 * Declares the engine that calculates a Wisconsin return form by form. The overrides are the entry
 * points of the shared state engine: calcStateReturn runs the whole return, and calcStateForm
 * passes a single copy to one of the calc methods. Those in turn call the private compute methods,
 * which do the work on the form they are handed. Results are kept in the Wisconsin return, the
 * engine's one data member, so the order of calls decides which figures a form finds there.
 */
#pragma once

#include "shell/WITaxReturn.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace WICalculationMgmt {

using DataMgmt::FilingStatus;
using DataMgmt::FormView;
using DataMgmt::TaxForm;
using DataMgmt::TaxFormPtr;
using StateCalculationMgmt::ResidencyCode;

// The Wisconsin engine: the order of calculation, and a computation for each form, in the file of its name.
class WITaxReturnCalcEngine final : public StateCalculationMgmt::StateTaxReturnCalcEngine {
public:
    // The federal return and the printer go to the base class. The Wisconsin return is also kept
    // here as a plain pointer, so it must outlive the engine.
    WITaxReturnCalcEngine(DataMgmt::TaxReturn* federal, WIDataMgmt::WITaxReturn* wisconsin,
                          TaxFormPrintMgmt::TaxFormPrinterPtr printer);

    // Creates the needed forms and calculates them in order. It does not itself call
    // beforeReturnCalc or afterReturnCalc.
    void calcStateReturn() override;
    // The handle is the copy to fill, and `reserved` is ignored. An ID without a computation is no
    // error: nothing is computed, but the form is still marked if `markEntered` is set.
    void calcStateForm(const FormID& form, CopyNumber copy, bool markEntered, int passOn, int reserved,
                       TaxFormPtr handle) override;
    FormID getMainStateFormID() override;
    FormID getMainFederalFormID() override;
    FilingStatus getFilingStatus() override;
    // Handles the interest, dividend and income summaries, and needs a handle that is not null.
    void calcCommonStateForm(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcScheduleI(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcRecyclingSurcharge(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcPaymentVoucher(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcCreditsWorksheet(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcUnusedForm18(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcUnusedForm19(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcEstimatedTax(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcForm1NPRFront(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcScheduleWD(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    // Worksheet copies are numbered from 1 without gaps, so `copy` need not equal the number of
    // the federal page.
    void calcShortTermSaleOfAssets(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                   int passOn) override;
    void calcLongTermSaleOfAssets(const FormID& form, TaxFormPtr handle, CopyNumber copy,
                                  int passOn) override;
    void calcForm1(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void calcForm1NPRBack(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn) override;
    void beforeReturnCalc() override;
    // Reads the balance from the main form, so it is meaningful only once that form is calculated.
    void afterReturnCalc() override;

    // A const engine still gives a return that can be changed, since only the pointer is const.
    WIDataMgmt::WITaxReturn& wisconsinReturn() const { return *wiTaxReturn; }
    // For the interest, dividend and income summaries. Schedule WD and its worksheets derive their own.
    ResidencyCode getResidencyCode() const;

    // A filer's last name with suffix, or first name with initial, cut to the field's width.
    void assignTaxpayerLastName(TaxForm& target, FieldID field);
    void assignTaxpayerFirstName(TaxForm& target, FieldID field);
    void assignSpouseLastName(TaxForm& target, FieldID field);
    void assignSpouseFirstName(TaxForm& target, FieldID field);
    // Into a buffer of Utils::kFieldTextSize bytes; empty unless the return is joint.
    char* getJointSpouseSSN(char* buffer);
    // Static, as the answer depends on the given form and field alone.
    static bool isYesText(const FormView& form, FieldID field);

private:
    // Not an override: calcStateForm is the way in for Schedule H and the rent certificate.
    void calcHomestead(const FormID& form, TaxFormPtr handle, CopyNumber copy, int passOn);

    void computeInfoWorksheet(TaxFormPtr form, CopyNumber copy, int passOn);
    // Also writes the residency code to the information worksheet, so it changes a second form
    // besides its own.
    void computeIncomeSummary(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1Income(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1Credits(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1Continuation(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1NPRIncome(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1NPRTax(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1NPRCredits(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeForm1NPRResidenceQuestions(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeCreditsWorksheet(TaxFormPtr form, CopyNumber copy, int passOn);
    // Comes up twice in calcOrder, before and after the middle pass over the main forms.
    void computeScheduleI(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeScheduleH(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeRentCertificate(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeScheduleWD(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeRecyclingSurcharge(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeEstimatedTaxWorksheet(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeEstimatedTaxVouchers(TaxFormPtr form, CopyNumber copy, int passOn);
    void computeEstimatedTaxForm268(TaxFormPtr form, CopyNumber copy, int passOn);
    // Fills the form with the ID kFormID_WINameAddress.
    void computeFilingSummaryForm(TaxFormPtr form, CopyNumber copy, int passOn);
    void computePaymentVoucher(TaxFormPtr form, CopyNumber copy, int passOn);

    // Not deleted by this class and not checked for null before use.
    WIDataMgmt::WITaxReturn* wiTaxReturn;
};

}  // namespace WICalculationMgmt
