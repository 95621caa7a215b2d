/*
 * Builds a small federal and state return pair, fills the state return and audits it with a form
 * auditor that can run a caller's own checks. The constructor prepares both returns and the
 * printer, enter() adds a case's entries, and run() audits whatever the return holds by then. The
 * free functions compare the texts of the findings with tables of expected parts.
 */
#include "tests/audit/SharedAudit.h"

#include <gmock/gmock.h>

#include "host/definitions/Returns.h"

namespace Testing {
namespace {

using DataMgmt::TaxReturnPtr;

class Auditor final : public StateTaxFormAuditor {
public:
    Auditor(const SharedAudit& audit, const TaxFormPrintMgmt::TaxFormPrinterPtr& printer,
            const SharedAudit::Checks& checks)
        : StateTaxFormAuditor(&audit.state().getFederalReturn(), &audit.state(), nullptr, {}, printer),
          checks_(checks),
          copyLimit_(audit.copyLimit) {}

    void auditForm(AuditMgmt::HelpID help, TopicID topic, bool flag, const FormID& form,
                   DataMgmt::TaxFormPtr handle, CopyNumber copy) override {
        auditFormCommon(help, topic, flag, form, handle, copy);
        // An empty std::function tests as false, so a run without checks ends here instead of
        // throwing std::bad_function_call.
        if (form == kFormID_WIInfo && checks_) checks_(*this);
    }
    short maxEFileCopies(const FormID& form) override {
        return form == kFormID_WIInfo ? short{1} : copyLimit_;
    }

private:
    // Refers to the caller's function without copying it, so an Auditor must not outlive the run()
    // call that made it.
    const SharedAudit::Checks& checks_;
    short copyLimit_;
};

Utils::StringPoolPtr newPool() {
    return Utils::StringPoolPtr(new Utils::StringPool);
}

TaxReturnPtr newStateReturn(const TaxReturnPtr& federal, const std::string& abbreviation, int returnType) {
    const DataMgmt::TaxReturnDescPtr desc(new DataMgmt::TaxReturnDesc(*Definitions::wisconsinReturn()));
    desc->abbreviation = abbreviation;
    desc->returnType = DataMgmt::TaxReturnType{returnType};
    DataMgmt::TaxReturn* created = nullptr;
    linkedModule().createTaxReturnInstance(federal, desc, newPool(), &created);
    return TaxReturnPtr(created);
}

}  // namespace

// Members are initialised in declaration order, and the state return needs federal_ while the
// printer needs both, so the header must keep that order.
SharedAudit::SharedAudit(const std::string& abbreviation, int returnType)
    : federal_(new DataMgmt::USTaxReturn(Definitions::federalReturn(), newPool())),
      state_(newStateReturn(federal_, abbreviation, returnType)),
      printer_(linkedModule().createTaxFormPrinterInstance(federal_, state_)) {
    state().getFederalReturn().chooseMainForm(kFormID_FedForm1);
    state().getFormOrCreate(kFormID_WIInfo, 1);
    state().setDataEntered(kFormID_WIInfo, 1, true, true);
}

SharedAudit& SharedAudit::enter(const std::vector<FormEntries>& forms) {
    TestReturn source;
    for (const auto& [form, copy, entries] : enterAll(source, forms).file().copies) {
        state().getFormOrCreate(form->getTypeID(), copy);
        for (const Runner::Entry& entry : entries) {
            state().enter(form->getTypeID(), copy, entry.field->id, entry.value, entry.mode);
        }
    }
    return *this;
}

StateDataMgmt::StateTaxReturn& SharedAudit::state() const {
    return SmartPointers::objectAs<StateDataMgmt::StateTaxReturn>(state_);
}

AuditResult SharedAudit::run(AuditType type, const Checks& checks) const {
    if (type == AuditType::EFileCheck) state().setInElf(true);
    Auditor auditor(*this, printer_, checks);
    return AuditMgmt::performAudit(auditor, state(), type);
}

// Count and order must match too: an empty `parts` demands a result without texts, and one extra
// finding fails.
void expectTexts(const AuditResult& result, const std::vector<std::string>& parts) {
    std::vector<testing::Matcher<std::string>> expected;
    expected.reserve(parts.size());
    for (const std::string& part : parts) expected.emplace_back(testing::HasSubstr(part));
    EXPECT_THAT(textsOf(result), testing::ElementsAreArray(expected));
}

void expectSharedCases(AuditType type, const SharedAudit::Checks& checks,
                       const std::vector<SharedCase>& cases) {
    for (const SharedCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh return for each row keeps entries from leaking into the next case.
        expectTexts(SharedAudit(each.state).enter(each.entries).run(type, checks), each.texts);
    }
}

}  // namespace Testing
