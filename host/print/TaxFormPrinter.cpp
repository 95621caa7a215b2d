/*
 * Defines the virtual destructor through which a TaxFormPrinterPtr deletes its printer.
 */
#include "host/print/TaxFormPrinter.h"

namespace TaxFormPrintMgmt {

TaxFormPrinter::~TaxFormPrinter() = default;

}  // namespace TaxFormPrintMgmt
