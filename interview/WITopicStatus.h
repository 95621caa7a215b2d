#pragma once

#include "host/data/TaxReturn.h"
#include "host/data/TopicStatus.h"

// Whether a Wisconsin topic is needed, is optional or doesn't apply, as the return now stands.
namespace WITopicMgmt::Status {

using Rule = TopicMgmt::TopicStatus(const DataMgmt::TaxReturn& ret);

// By residency
Rule ifForm1;
Rule ifForm1NPR;
Rule ifEverResident;

// The credits
Rule itemizedDeductionCredit;
Rule veteransCredit;
Rule schoolPropertyTaxCredit;
Rule marriedCoupleCredit;
Rule earnedIncomeCredit;
Rule homesteadCredit;

Rule underpaymentInterest;

// The miscellaneous topics, which the filer picks from a list
Rule applyRefund;
Rule contributions;
Rule extension;
Rule amendedReturn;
Rule estimatedTax;

}  // namespace WITopicMgmt::Status
