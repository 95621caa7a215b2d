/*
 * Turns tables of form lines into audits and compares the outcome with what each case expects. A
 * case gets a new return, filled with the common lines and then its own, and that return is
 * audited once per entry of the run list. The bit of the run decides the e-file state of the
 * return, the audit type and which expectations count. The common lines are audited alone
 * beforehand, and the list items they raise are dropped from the results, so a case states just
 * what it adds.
 */
#include "tests/audit/wisconsin/FormCases.h"

#include <algorithm>

#include "audit/wisconsin/WITaxFormAuditor.h"
#include "runner/Check.h"

namespace Testing {
namespace {

using testing::HasSubstr;

constexpr Runs kRuns[] = {kErrorCheck,       kEFileCheck,   kPaperAttachments,
                          kEFileAttachments, kPaperPayment, kEFilePayment};

// Runs the module's auditor over one copy instead of the whole return.
class OneCopyAuditor : public AuditMgmt::TaxFormAuditor {
public:
    OneCopyAuditor(Runner::Session& session, const DataMgmt::TaxFormPtr& copy)
        : TaxFormAuditor(&session.state(), &session.configuration, session.engine),
          module_(Runner::createAuditor(session)),
          copy_(copy) {}

    // The module's auditor gathers the report, so a new one must be started on it before the form
    // is audited and then fetched from the same object.
    AuditMgmt::AuditReportPtr runAudit(AuditType type) override {
        auto& auditor = SmartPointers::objectAs<WIAuditMgmt::WITaxFormAuditor>(module_);
        auditor.createNewReport(type);
        auditor.auditForm(AuditMgmt::kNoAuditHelpID, TopicID{}, false, copy_->getTypeID(), copy_,
                          copy_->getCopyNumber());
        return auditor.getAuditReport();
    }

private:
    AuditMgmt::TaxFormAuditorPtr module_;
    DataMgmt::TaxFormPtr copy_;
};

// Paper and e-file runs share a type for attachments and payments, because setInElf carries that
// difference. For kEFileAttachments, 0x08 & 0x0C is nonzero and gives AttachmentList; for
// kEFilePayment, 0x20 & 0x0C is 0 and gives PaymentList.
AuditType typeOf(Runs run) {
    if (run == kErrorCheck) return AuditType::ErrorCheck;
    if (run == kEFileCheck) return AuditType::EFileCheck;
    return (run & kAllAttachments) != 0 ? AuditType::AttachmentList : AuditType::PaymentList;
}

// Lines are entered in order, so a case can replace a common answer by setting the same field
// again.
void setLines(const TestReturn& taxReturn, FormID audited, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        taxReturn.state().enter(line.form.isNull() ? audited : line.form, line.copy, line.field, line.value);
    }
}

AuditResult auditCopy(const TestReturn& taxReturn, FormID form, CopyNumber copy, Runs run) {
    StateDataMgmt::StateTaxReturn& state = taxReturn.state();
    // Set to true or false on each call, since one return goes through paper and e-file runs in
    // turn.
    state.setInElf((run & (kEFileCheck | kEFileAttachments | kEFilePayment)) != 0);
    OneCopyAuditor auditor(taxReturn.session(), state.getFormOrCreate(form, copy));
    return AuditMgmt::performAudit(auditor, state, typeOf(run));
}

void expectResult(const AuditResult& result, FormID audited, const std::vector<Expected>& expected) {
    const std::vector<std::string> texts = textsOf(result);
    // A count mismatch ends the comparison here, which keeps the indexes below inside `expected`.
    // Matching goes by position, so the entries of one run must stand in the order of the audit's
    // output.
    ASSERT_EQ(texts.size(), expected.size()) << testing::PrintToString(texts);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_THAT(texts[i], HasSubstr(expected[i].textPart));

    for (std::size_t i = 0; i < result.findings.size(); ++i) {
        const AuditMgmt::Finding& finding = result.findings[i];
        // An absent form stands for the audited one, while an explicit kNullFormID demands a
        // finding on no form.
        EXPECT_TRUE(finding.type == expected[i].type && finding.form == expected[i].form.value_or(audited) &&
                    finding.field == expected[i].field)
            << testing::PrintToString(finding);
    }

    // Just the first entry that stores a reason is compared, so the order of two refusals in a
    // case matters.
    const auto reason = std::ranges::find_if(expected, &Expected::storesReason);
    if (reason == expected.end()) {
        EXPECT_EQ(result.refusalReason, std::nullopt);
    } else {
        EXPECT_THAT(result.refusalReason.value_or(""), HasSubstr(reason->textPart));
    }
}

}  // namespace

Expected Expected::on(FormID other) const {
    Expected moved = *this;
    moved.form = other;
    return moved;
}

Expected note(Runs runs, FieldID field, const char* textPart) {
    return {runs, textPart, kAuditMsgNote, field};
}

Expected missing(Runs runs, FieldID field, const char* textPart) {
    return {runs, textPart, kAuditMsgMissing, field};
}

Expected invalid(Runs runs, FieldID field, const char* textPart) {
    return {runs, textPart, kAuditMsgInvalid, field};
}

Expected error(Runs runs, FieldID field, const char* textPart) {
    return {runs, textPart, kAuditMsgError, field};
}

Expected refusal(FieldID field, const char* textPart, AuditMgmt::MessageType type) {
    return {kEFileCheck, textPart, type, field, kNullFormID, true};
}

Expected listItem(const char* textPart, Runs runs) {
    return {runs, textPart};
}

void expectFormCases(FormID form, const std::vector<Line>& commonLines, const std::vector<FormCase>& cases) {
    const TestReturn common;
    setLines(common, form, commonLines);
    std::vector<std::string> commonItems;
    for (const Runs run : kRuns) {
        const AuditResult result = auditCopy(common, form, 1, run);
        EXPECT_THAT(result.findings, testing::IsEmpty());
        commonItems.insert(commonItems.end(), result.lines.begin(), result.lines.end());
    }

    for (const FormCase& each : cases) {
        const TestReturn taxReturn;
        setLines(taxReturn, form, commonLines);
        setLines(taxReturn, form, each.lines);
        for (const Runs run : kRuns) {
            SCOPED_TRACE(each.name + ", run " + std::to_string(run));
            AuditResult result = auditCopy(taxReturn, form, 1, run);
            // Removes equal texts whichever run first raised them, so a case cannot expect an item
            // that the common lines already produce.
            for (const std::string& item : commonItems) std::erase(result.lines, item);
            std::vector<Expected> expected = each.expected;
            // A kBothChecks entry (0x03) survives run 0x02 and is dropped for run 0x04. If nothing
            // survives, the run must stay silent.
            std::erase_if(expected, [&](const Expected& one) { return (one.runs & run) == 0; });
            expectResult(result, form, expected);
        }
    }
}

AuditResult auditLines(FormID form, const std::vector<Line>& lines, Runs run, CopyNumber copy) {
    const TestReturn taxReturn;
    setLines(taxReturn, form, lines);
    return auditCopy(taxReturn, form, copy, run);
}

}  // namespace Testing
