/*
 * Implements the topics that are shared between states: program updates, the income, credits and
 * tax groups, and the end of the interview. Their fixed values are constants here, but four of
 * them replace the title at initialization with one that suits the state. They get the state's
 * name from the return, so the same class works for any return type passed to it. Two topics also
 * handle user events, and their result tells the caller whether the event was dealt with here.
 */
#include "interview/XSTopics.h"

#include <algorithm>

#include "catalogue/state/FormIDs.h"
#include "catalogue/state/InterviewControl.h"
#include "host/interview/TaxDataMgr.h"
#include "host/interview/UserEvents.h"
#include "interview/TopicIDs.h"

namespace XSTopicMgmt {
namespace {

using DataMgmt::TaxDataMgr;
using TopicMgmt::TopicTraits;
using TopicMgmt::TopicValues;

constexpr TopicTraits kUpdateQuestion{.topicMask = 33};
constexpr TopicTraits kIncomeGroup{.isRoot = true};
constexpr TopicTraits kGroup{.gatewayStrategy = 1, .isRoot = true};

// clang-format off
//  identifier                 name                  title
//  traits                     status form           status field
constexpr TopicValues kUpdateState{
    kTopicID_UpdateState,      "UpdateState",        "Program Updates",
    kUpdateQuestion,           kFormID_StateForm14,  InterviewControl::updateStateStatus};
constexpr TopicValues kIncome{
    kTopicID_StateIncomeFIYF,  "StateIncomeFIYF",    "Income",
    kIncomeGroup,              kFormID_StateForm14,  InterviewControl::stateIncomeFIYFStatus};
constexpr TopicValues kCredits{
    kTopicID_Credits,          "Credits",            "Credits",
    kGroup,                    kFormID_StateForm14,  InterviewControl::creditsStatus};
constexpr TopicValues kTaxPayPen{
    kTopicID_TaxPayPen,        "TaxPayPen",          "Taxes, Payments and Penalties",
    kGroup,                    kFormID_StateForm14,  InterviewControl::taxPayPenStatus};
constexpr TopicValues kEndgrp{
    kTopicID_Endgrp,           "Endgrp",             "Finished State Interview",
    kGroup,                    kFormID_StateForm14,  InterviewControl::endgrpStatus};
// clang-format on

// The return types whose income group is titled with the state's name.
constexpr int kTypesWithIncomeTitle[] = {3,  5,  6,  7,  8,  9,  12, 16, 14, 15, 17, 18, 19, 21, 22, 23, 27,
                                         24, 25, 26, 29, 31, 30, 33, 36, 37, 39, 40, 42, 44, 46, 47, 49, 50};

}  // namespace

// Returns a reference into the return's descriptor and makes no copy, so it is good only as long
// as that descriptor.
const std::string& XSTopicDesc::stateName() const {
    return getTaxReturn()->getTaxReturnDescriptor()->name;
}

// The flag on the form is negative: a yes there means that the group topics are not needed, so it
// is inverted before it becomes a status.
TopicStatus XSTopicDesc::groupStatus() const {
    const bool dropped =
        getTaxReturn()->formYes(kFormID_StateForm14, 1, InterviewControl::groupTopicsNotNeeded);
    return TopicMgmt::neededIf(!dropped);
}

// This class keeps its fixed title, so the inherited initialization is enough.
UpdateStateTopicDesc::UpdateStateTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType)
    : XSTopicDesc(kUpdateState, dataStore, returnType) {
    StateTopicDesc::initTopic();
}

// Applies the program update or records the choice about it. True means that the update was
// started from here, and every other path ends in false.
bool UpdateStateTopicDesc::handleUserEvent(const VXImmutableIdentifier& event, const TopicPath& /*path*/) {
    TaxDataMgr& manager = TaxDataMgr::getInstance();
    const DataMgmt::TaxDataStoreHandle store = manager.getDataStoreHandle(getDataStore());
    // Fields are written through this handle, while the answer below is read from the topic's own
    // return.
    const DataMgmt::TaxReturnHandle stateReturn = store.getTaxReturn(getReturnType());

    // Next starts the update only if the filer chose to update now. With any other answer it drops
    // through to the final false.
    if (event == kUserEvent_NEXT &&
        getTaxReturn()->formYes(kFormID_StateForm14, 1, InterviewControl::updateNowYes)) {
        manager.applyStateUpdate(store, stateReturn);
        return true;
    }
    // Going back resets the pair of answers to yes. Both fields are written so that they can't
    // both be set.
    if (event == kUserEvent_BACK) {
        stateReturn.setFieldValueBool(kFormID_StateForm14, 1, InterviewControl::updateNowYes, true);
        stateReturn.setFieldValueBool(kFormID_StateForm14, 1, InterviewControl::updateNowNo, false);
        return false;
    }
    if (event == kUserEvent_UPDATE_NOW) {
        // The answer is cleared before the update is applied, so a later Next doesn't find a yes
        // left over from this one.
        stateReturn.setFieldValueBool(kFormID_StateForm14, 1, InterviewControl::updateNowYes, false);
        manager.applyStateUpdate(store, stateReturn);
        return true;
    }
    return false;
}

StateIncomeFIYFTopicDesc::StateIncomeFIYFTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType)
    : XSTopicDesc(kIncome, dataStore, returnType) {
    // The constructor names its own class's version, which sets the title before it installs the
    // query handler. The state return must already be reachable at this point.
    StateIncomeFIYFTopicDesc::initTopic();
}

void StateIncomeFIYFTopicDesc::initTopic() {
    // Type 3 is in the list and gets the state's name followed by " Income". Type 4 is not and
    // gets "Your State Return".
    const bool named = std::ranges::count(kTypesWithIncomeTitle, static_cast<int>(getReturnType())) != 0;
    setTitle(named ? stateName() + " Income" : "Your State Return");
    StateTopicDesc::initTopic();
}

CreditsTopicDesc::CreditsTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType)
    : XSTopicDesc(kCredits, dataStore, returnType) {
    CreditsTopicDesc::initTopic();
}

void CreditsTopicDesc::initTopic() {
    // The title is put together once per initialization, so it doesn't follow a later change of
    // the name by itself.
    setTitle(stateName() + " Credits");
    StateTopicDesc::initTopic();
}

TaxPayPenTopicDesc::TaxPayPenTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType)
    : XSTopicDesc(kTaxPayPen, dataStore, returnType) {
    TaxPayPenTopicDesc::initTopic();
}

void TaxPayPenTopicDesc::initTopic() {
    setTitle(stateName() + " Taxes, Payments and Penalties");
    StateTopicDesc::initTopic();
}

EndgrpTopicDesc::EndgrpTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType)
    : XSTopicDesc(kEndgrp, dataStore, returnType) {
    EndgrpTopicDesc::initTopic();
}

void EndgrpTopicDesc::initTopic() {
    // Uses the return's display name, not the descriptor's name that the group titles are built
    // from.
    setTitle("Finished " + getTaxReturn()->getDisplayName() + " Interview");
    StateTopicDesc::initTopic();
}

bool EndgrpTopicDesc::handleUserEvent(const VXImmutableIdentifier& event, const TopicPath& path) {
    // Leaving the interview takes Next on the gateway itself. On any other path, or for another
    // event, nothing is done.
    if (!path.isGateway() || event != kUserEvent_NEXT) return false;
    TaxDataMgr::getInstance().leaveStateInterview(0, 0);
    return true;
}

}  // namespace XSTopicMgmt
