#pragma once

#include "host/definitions/FormDefinition.h"

// The families of forms; each is defined in a file of state/ or federal/.
namespace Definitions {

Forms stateInformationWorksheet();
Forms stateForm1();
Forms stateForm1NPR();
Forms stateHomestead();
Forms stateSchedules();
Forms stateVouchers();
Forms stateSummaries();
Forms stateSaleWorksheets();
Forms stateControlForms();

Forms federalMainForms();
Forms federalPersonalInformation();
Forms federalStatements();
Forms federalInterestAndDividends();
Forms federalCapitalGains();
Forms federalFiling();
Forms federalOtherForms();

}  // namespace Definitions
