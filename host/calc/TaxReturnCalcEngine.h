#pragma once

#include "host/print/TaxFormPrinter.h"

namespace CalculationMgmt {

// The ways in which the host asks for a return to be calculated.
class TaxReturnCalcEngine {
public:
    TaxReturnCalcEngine(const TaxReturnCalcEngine&) = delete;
    TaxReturnCalcEngine& operator=(const TaxReturnCalcEngine&) = delete;
    virtual ~TaxReturnCalcEngine();

    // One pass over the whole return, in a fixed order.
    virtual void calculateAll(int unused) = 0;
    virtual void calculateFormCopy(const FormID& form, CopyNumber copy, bool markEntered, int passOn,
                                   int reserved, DataMgmt::TaxFormPtr handle) = 0;
    virtual void calculateAllCopies(const FormID& form) = 0;
    virtual void calculateIfSaveNeeded(int unused) = 0;
    // The amount owed; negative for a refund.
    virtual long getBalanceDue() = 0;

protected:
    explicit TaxReturnCalcEngine(const TaxFormPrintMgmt::TaxFormPrinterPtr& printer) : printer_(printer) {}

private:
    TaxFormPrintMgmt::TaxFormPrinterPtr printer_;
};

using TaxReturnCalcEnginePtr = SmartPointers::NamedHandle<TaxReturnCalcEngine>;

}  // namespace CalculationMgmt
