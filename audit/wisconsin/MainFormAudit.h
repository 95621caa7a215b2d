#pragma once

#include <cstddef>
#include <string>

#include "audit/wisconsin/FormAudit.h"

namespace WIAuditMgmt {

struct PaymentLines {
    FieldID taxWithheld;
    FieldID earnedIncomeCredit;
    FieldID farmlandCreditFC;
    FieldID farmlandCreditFCA;
};

inline constexpr std::size_t kPINLength = 5;

struct DesigneeFields {
    FieldID named;
    FieldID name;
    FieldID phone;
    FieldID pin;
};

// What Form 1 and Form 1NPR check alike. Every field is one of the audited page.
class MainFormAudit : public FormAudit {
public:
    // `formName` is what the texts call the main form.
    MainFormAudit(WITaxFormAuditor& owner, const FormView& page, CopyNumber auditedCopy, const char* formName)
        : FormAudit(owner, page, auditedCopy), formName_(formName) {}

    // Lists "Attach <enclosure> to your Wisconsin <form>" for a paper return.
    void enclose(bool present, const char* enclosure) const {
        attachOnPaper(present, enclosureText(enclosure));
    }
    void encloseFor(FieldID line, const char* enclosure) const { enclose(first.gtZero(line), enclosure); }

    void listFederalReturn() const;
    void listNoStaples() const;
    void listOtherStateReturn(FieldID credit) const;
    void listPenaltyForms(FieldID retirementPenalty) const;
    void listFilmCreditSchedule() const;
    void listPaymentPapers(const PaymentLines& lines) const;
    void listRepaymentStatement(FieldID credit) const;
    void listVeteransCreditPapers(FieldID credit) const;
    void listForms1099() const;

    void confirmOtherState(FieldID stateOrCode) const;
    void requireDesignee(KindMask kind, const DesigneeFields& designee) const;

    // Whether the federal return takes in a child's income, which Wisconsin taxes to the child.
    bool includesChildIncome() const;

private:
    std::string enclosureText(const char* enclosure) const;

    const char* formName_;
};

}  // namespace WIAuditMgmt
