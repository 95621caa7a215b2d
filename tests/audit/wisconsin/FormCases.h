#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "catalogue/state/Info.h"
#include "tests/support/Audit.h"

// The checks of one form as a table. The lines are set as they stand, with no calculation, so that a case
// raises one check at a time.
namespace Testing {

// The runs in which a finding or list item appears.
enum Runs : unsigned {
    kErrorCheck = 0x01,
    kEFileCheck = 0x02,
    kBothChecks = kErrorCheck | kEFileCheck,
    kPaperAttachments = 0x04,
    kEFileAttachments = 0x08,
    kAllAttachments = kPaperAttachments | kEFileAttachments,
    kPaperPayment = 0x10,
    kEFilePayment = 0x20,
};

// Amounts are in the field's own unit. Without a form, the line is on the audited one.
struct Line {
    FieldID field;
    DataMgmt::FieldValue value;
    FormID form = kNullFormID;
    CopyNumber copy = 1;
};

struct Expected {
    Runs runs;
    std::string textPart;
    AuditMgmt::MessageType type = kAuditMsgNote;
    FieldID field;
    std::optional<FormID> form;  // the audited form unless given
    bool storesReason = false;

    Expected on(FormID other) const;
};

Expected note(Runs runs, FieldID field, const char* textPart);
Expected missing(Runs runs, FieldID field, const char* textPart);
Expected invalid(Runs runs, FieldID field, const char* textPart);
Expected error(Runs runs, FieldID field, const char* textPart);
// A finding of the e-file check that is stored as the reason. It is placed on no form.
Expected refusal(FieldID field, const char* textPart, AuditMgmt::MessageType type = kAuditMsgError);
Expected listItem(const char* textPart, Runs runs = kPaperAttachments);

// With these lines, the six runs show what is expected, in that order, and nothing else.
struct FormCase {
    std::string name;
    std::vector<Line> lines;
    std::vector<Expected> expected;
};

// Every case starts from `commonLines`, which by themselves raise no finding; the list items that they raise
// are left out of the comparison.
void expectFormCases(FormID form, const std::vector<Line>& commonLines, const std::vector<FormCase>& cases);

// One run over one copy.
AuditResult auditLines(FormID form, const std::vector<Line>& lines, Runs run, CopyNumber copy = 1);

}  // namespace Testing
