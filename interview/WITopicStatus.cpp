/*
 * Works out the status of Wisconsin topics from the answers and figures on the return. The small
 * helpers at the top read a yes/no answer, a residency or a form line, and the rules below combine
 * them and turn the result into a status. The rules keep no state and take the return as const, so
 * they can be called at any time and in any order. They are bound to their topics as template
 * arguments in WITopics.h.
 */
#include "interview/WITopicStatus.h"

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "shell/Residency.h"

namespace WITopicMgmt::Status {
namespace {

using DataMgmt::TaxReturn;
using TopicMgmt::neededIf;
using TopicMgmt::optionalIf;
using TopicMgmt::TopicStatus;

// Reads copy 1 of the Wisconsin info form, where the residency answers and the filer's picks are
// kept.
bool answeredYes(const TaxReturn& ret, FieldID question) {
    return ret.formYes(kFormID_WIInfo, 1, question);
}

// Which form is filed is not stored as such here. It follows from the residency question.
bool filesForm1(const TaxReturn& ret) {
    return answeredYes(ret, Info::fullYearResident);
}

bool filesForm1NPR(const TaxReturn& ret) {
    return answeredYes(ret, Info::partYearOrNonresident);
}

bool anyFullYearResident(const TaxReturn& ret) {
    return WIDataMgmt::anyFullYearResident(ret.view(kFormID_WIInfo));
}

bool anyEverResident(const TaxReturn& ret) {
    return WIDataMgmt::anyEverResident(ret.view(kFormID_WIInfo));
}

// The amount has to be above zero, so a line of exactly 0 doesn't count as showing.
bool form1Shows(const TaxReturn& ret, FieldID part2Line) {
    return ret.view(kFormID_WIForm1Part2).gtZero(part2Line);
}

bool form1NPRShows(const TaxReturn& ret, FieldID part3Line) {
    return ret.view(kFormID_WIForm1NPRPart3).gtZero(part3Line);
}

}  // namespace

// Takes the optional status where the next rule takes the needed one: additions and subtractions
// may be passed over, part-year income may not.
TopicStatus ifForm1(const TaxReturn& ret) {
    return optionalIf(filesForm1(ret));
}

TopicStatus ifForm1NPR(const TaxReturn& ret) {
    return neededIf(filesForm1NPR(ret));
}

TopicStatus ifEverResident(const TaxReturn& ret) {
    return optionalIf(anyEverResident(ret));
}

// The topic stays open to a filer without federal itemized deductions.
TopicStatus itemizedDeductionCredit(const TaxReturn& ret) {
    // A form's figure counts only if the residency answer says that this form is filed.
    const bool itemizes = (filesForm1(ret) && form1Shows(ret, Form1Part2::itemizedDeductions)) ||
                          (filesForm1NPR(ret) && form1NPRShows(ret, Form1NPRPart3::itemizedDeductions));
    return itemizes ? TopicStatus::Needed : TopicStatus::Optional;
}

// A Form 1 filer qualifies by residency alone. On Form 1NPR someone must also have been a resident
// at some time, so a filer who never lived in the state is left out.
TopicStatus veteransCredit(const TaxReturn& ret) {
    return optionalIf(filesForm1(ret) || (filesForm1NPR(ret) && anyEverResident(ret)));
}

// The veterans' property tax credit rules out both this credit and the homestead credit.
TopicStatus schoolPropertyTaxCredit(const TaxReturn& ret) {
    const bool claimsVeteransCredit =
        (filesForm1NPR(ret) && form1NPRShows(ret, Form1NPRPart3::veteransCredit)) ||
        form1Shows(ret, Form1Part2::veteransCredit);
    return optionalIf(!claimsVeteransCredit);
}

// Nobody resident all year settles it at once. Otherwise the school credit's rule decides, so a
// change to that rule changes this credit as well.
TopicStatus homesteadCredit(const TaxReturn& ret) {
    return anyFullYearResident(ret) ? schoolPropertyTaxCredit(ret) : TopicStatus::NotNeeded;
}

// The joint filing box is a field of its own on each form, so the form filed decides which one is
// read.
TopicStatus marriedCoupleCredit(const TaxReturn& ret) {
    return optionalIf((filesForm1(ret) && ret.formYes(kFormID_WIForm1, 1, Form1::marriedJointly)) ||
                      (filesForm1NPR(ret) && ret.formYes(kFormID_WIForm1NPR, 1, Form1NPR::marriedJointly)));
}

// On Form 1NPR the credit needs a filer who was a resident all year.
TopicStatus earnedIncomeCredit(const TaxReturn& ret) {
    return neededIf((filesForm1(ret) && form1Shows(ret, Form1Part2::federalEarnedIncomeCredit)) ||
                    (filesForm1NPR(ret) && anyFullYearResident(ret) &&
                     form1NPRShows(ret, Form1NPRPart3::federalEarnedIncomeCredit)));
}

// An amount owed on either form is enough, and the residency answers are not looked at.
TopicStatus underpaymentInterest(const TaxReturn& ret) {
    return optionalIf(form1Shows(ret, Form1Part2::amountOwed) ||
                      form1NPRShows(ret, Form1NPRPart3::amountOwed));
}

// This rule and those after it depend on a single answer of the filer's.
TopicStatus applyRefund(const TaxReturn& ret) {
    return neededIf(answeredYes(ret, Info::wantsToApplyRefund));
}

TopicStatus contributions(const TaxReturn& ret) {
    return neededIf(answeredYes(ret, Info::wantsToContribute));
}

TopicStatus extension(const TaxReturn& ret) {
    return neededIf(answeredYes(ret, Info::wantsExtension));
}

TopicStatus amendedReturn(const TaxReturn& ret) {
    return neededIf(answeredYes(ret, Info::amendedReturn));
}

TopicStatus estimatedTax(const TaxReturn& ret) {
    return neededIf(answeredYes(ret, Info::wantsEstimatedTax));
}

}  // namespace WITopicMgmt::Status
