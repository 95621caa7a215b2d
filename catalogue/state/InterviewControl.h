/*
 * Names the fields of the shared form that controls the interview: topic statuses, the two answers
 * to one question, and a few settings. The references in InterviewControl lead to one constant
 * struct, which supplies the numbers. They are separate from the topic statuses in Info, which
 * belong to another form.
 */
#pragma once

#include "catalogue/state/FormIDs.h"

// Interview control form (kFormID_StateForm14). The statuses of the shared interview topics and the answer to
// the program-update question.
struct StateForm14FieldIDs {
    VXImmutableIdentifier wigsStatus{18};
    VXImmutableIdentifier endgrpStatus{19};
    VXImmutableIdentifier updateStateStatus{9012};
    VXImmutableIdentifier stateIncomeFIYFStatus{9014};
    VXImmutableIdentifier id23{23};
    VXImmutableIdentifier id9015{9015};
    VXImmutableIdentifier id9016{9016};
    // Has no alias in the namespace, so it is named as kStateForm14FieldIDs.id14454.
    VXImmutableIdentifier id14454{14454};
    VXImmutableIdentifier creditsStatus{39};
    VXImmutableIdentifier taxPayPenStatus{40};
    VXImmutableIdentifier id32585{32585};
};
inline constexpr StateForm14FieldIDs kStateForm14FieldIDs;

namespace InterviewControl {
inline constexpr const auto& wigsStatus = kStateForm14FieldIDs.wigsStatus;
inline constexpr const auto& endgrpStatus = kStateForm14FieldIDs.endgrpStatus;
inline constexpr const auto& updateStateStatus = kStateForm14FieldIDs.updateStateStatus;
inline constexpr const auto& stateIncomeFIYFStatus = kStateForm14FieldIDs.stateIncomeFIYFStatus;
inline constexpr const auto& enabledType = kStateForm14FieldIDs.id23;
inline constexpr const auto& updateNowYes = kStateForm14FieldIDs.id9015;
// Yes and No are two fields, 9015 and 9016, so clearing one does not set the other.
inline constexpr const auto& updateNowNo = kStateForm14FieldIDs.id9016;
inline constexpr const auto& creditsStatus = kStateForm14FieldIDs.creditsStatus;
inline constexpr const auto& taxPayPenStatus = kStateForm14FieldIDs.taxPayPenStatus;
inline constexpr const auto& groupTopicsNotNeeded = kStateForm14FieldIDs.id32585;
}  // namespace InterviewControl
