#pragma once

#include <cstdint>
#include <string_view>

#include "host/audit/AuditReport.h"
#include "host/calc/TaxReturnCalcEngine.h"
#include "host/data/StateTaxReturn.h"
#include "host/data/VarnexConfiguration.h"

namespace AuditMgmt {

// Checks a state return, and collects what it finds in a report. The operations take the arguments of the
// host's interface; those without a name here mean nothing to this host.
class TaxFormAuditor {
public:
    TaxFormAuditor(const TaxFormAuditor&) = delete;
    TaxFormAuditor& operator=(const TaxFormAuditor&) = delete;
    virtual ~TaxFormAuditor();

    // The host calls this through performAudit, which prepares the returns for it.
    virtual AuditReportPtr runAudit(AuditType type) = 0;

    // Starts an empty report, and sets eFileMode, listMask and listCount for it.
    void createNewReport(AuditType type);
    AuditReportPtr getAuditReport() const { return report_; }

    // Adds a finding, if `condition` holds. A list takes no findings.
    void showAuditMsg(HelpID help, TopicID topic, bool, bool condition, MessageType type, char,
                      const FormID& form, CopyNumber copy, FieldID field, std::string_view text);
    // The same for a finding that, in the e-file check, marks the return as not e-fileable.
    void epFailMsg(HelpID help, TopicID topic, bool, bool condition, MessageType type, char,
                   const FormID& form, CopyNumber copy, FieldID field, std::string_view text);
    // Adds the two texts as one line, which has no location.
    void addMessageToReport(HelpID, TopicID, bool, char, const FormID&, CopyNumber, FieldID,
                            std::string_view firstText, std::string_view secondText, bool);
    // An overridden entry bars electronic filing: reports each one of the copy through epFailMsg.
    void overrideCheckOneForm(HelpID help, TopicID topic, bool, DataMgmt::TaxFormPtr handle,
                              const FormID& form, CopyNumber copy, const FormID&);
    // Keeps the whole text of the refusal reason that has just been stored in the federal return.
    void keepRefusalReason(std::string_view reason);

    // The run in progress.
    AuditType auditType = AuditType::ErrorCheck;
    // True in the e-file check, and in a list for a return that is filed electronically.
    bool eFileMode = false;
    // The kind of the list being built; 0 in the two checks.
    KindMask listMask = 0;
    // The number of items that the list has been given.
    std::uint16_t listCount = 0;

protected:
    TaxFormAuditor(StateDataMgmt::StateTaxReturn* auditedReturn, DataMgmt::VarnexConfiguration*,
                   const CalculationMgmt::TaxReturnCalcEnginePtr& engine);

private:
    StateDataMgmt::StateTaxReturn* auditedReturn_;
    CalculationMgmt::TaxReturnCalcEnginePtr engine_;
    AuditReportPtr report_;
};

using TaxFormAuditorPtr = SmartPointers::NamedHandle<TaxFormAuditor>;

}  // namespace AuditMgmt
