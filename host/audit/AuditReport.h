#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/primitives/CountedPtr.h"
#include "host/primitives/Identifiers.h"

namespace AuditMgmt {

enum class AuditType : std::uint8_t { ErrorCheck, EFileCheck, AttachmentList, PaymentList };

// The checks and lists in which a finding is shown; several may be set.
using KindMask = std::uint16_t;
inline constexpr KindMask kAuditErrorCheck = 0x01;
inline constexpr KindMask kAuditEFileCheck = 0x02;
inline constexpr KindMask kAuditAttachmentList = 0x08;
inline constexpr KindMask kAuditPaymentList = 0x10;
// The finding's text is also a candidate for the stored reason why e-filing is refused.
inline constexpr KindMask kAuditEFileReason = 0x20;

enum MessageType : char {
    kAuditMsgOverride = 1,
    kAuditMsgTentative = 2,
    kAuditMsgInvalid = 3,
    kAuditMsgMissing = 4,
    kAuditMsgError = 6,
    kAuditMsgNote = 7,
    kAuditMsgType9 = 9,
    kAuditMsgType10 = 10,
    kAuditMsgTooManyCopies = 11,
    kAuditMsgNotEFileable = 12,
};

// Whether a finding of this type bars electronic filing.
constexpr bool isRefusingType(MessageType type) {
    switch (type) {
        case kAuditMsgOverride:
        case kAuditMsgInvalid:
        case kAuditMsgMissing:
        case kAuditMsgError:
        case kAuditMsgType9:
        case kAuditMsgType10:
        case kAuditMsgTooManyCopies:
        case kAuditMsgNotEFileable: return true;
        default: return false;
    }
}

// The help page that goes with a finding.
using HelpID = std::string_view;
inline constexpr HelpID kNoAuditHelpID;
inline constexpr HelpID kStateAudit_HowToGoBackToFedInterview = "StateAudit_HowToGoBackToFedInterview";

struct Finding {
    MessageType type;
    FormID form;  // empty when the finding concerns the return as a whole
    CopyNumber copy;
    FieldID field;  // null when it concerns the form as a whole
    std::string text;
    std::string helpID;
    TopicID topic;
};

// What one check or list has found, in the order in which it was reported.
struct AuditReport {
    AuditType type = AuditType::ErrorCheck;
    std::vector<Finding> findings;
    // The items of a list, and the lines of a trace.
    std::vector<std::string> lines;
    // The stored reason why e-filing is refused, at its full length: its field holds only the beginning.
    std::optional<std::string> refusalReason;
};

using AuditReportPtr = SmartPointers::NamedHandle<AuditReport>;

}  // namespace AuditMgmt
