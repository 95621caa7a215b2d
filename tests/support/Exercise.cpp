/*
 * Pushes one return file through settling, the runner's commands and the writing of both data
 * files, with all output thrown away. What counts is that nothing throws, that no unexpected fault
 * is recorded and that a few general rules hold. The faults are collected at the end, so that they
 * cover all the steps before.
 */
#include "tests/support/Exercise.h"

#include <algorithm>
#include <sstream>

#include "host/audit/AuditRun.h"
#include "host/data/Faults.h"
#include "host/tif/FederalDataFile.h"
#include "runner/Check.h"
#include "runner/Commands.h"
#include "shell/WITaxReturn.h"
#include "tests/support/RunnerProcess.h"
#include "tests/support/TestReturn.h"

namespace Testing {
namespace {

using AuditMgmt::AuditType;

// An override can put any amount on a line, whatever the other lines say.
bool hasOverride(const Runner::ReturnFile& file) {
    return std::any_of(file.copies.begin(), file.copies.end(), [](const Runner::CopyEntries& copy) {
        return std::any_of(copy.entries.begin(), copy.entries.end(), [](const Runner::Entry& entry) {
            return entry.mode == DataMgmt::EntryMode::Override;
        });
    });
}

bool refundsAndOwes(const Runner::Session& session) {
    const auto& wisconsin = SmartPointers::objectAs<WIDataMgmt::WITaxReturn>(session.stateHandle);
    const FormID mainForm = wisconsin.mainStateFormID();
    // Both tests are strict, so a balance of 0 on either line is no contradiction.
    return wisconsin.getLineAmount(mainForm, 1, WIDataMgmt::kLineRefund) > 0 &&
           wisconsin.getLineAmount(mainForm, 1, WIDataMgmt::kLineAmountOwed) > 0;
}

void runCommands(Runner::Session& session) {
    std::ostringstream ignored;
    Runner::Options options;
    const Runner::Invocation run{options, session, 1, ignored, ignored};
    for (Runner::Command* command : {Runner::runCalc, Runner::runPrint, Runner::runInterview}) command(run);
    for (const AuditType type :
         {AuditType::ErrorCheck, AuditType::EFileCheck, AuditType::AttachmentList, AuditType::PaymentList}) {
        options.auditType = type;
        Runner::runCheck(run);
        // The flip alternates the output format from one audit type to the next, so both formats
        // get used.
        options.json = !options.json;
    }
}

// Also for a return that the e-file check refuses: the writer must cope with whatever it is given.
bool writeDataFile(Runner::Session& session) {
    // One folder serves all calls in the process, so a later return is written over the files of
    // an earlier one.
    static const TemporaryFolder sFolder;
    session.configuration.dataFileFolder = sFolder.path();
    const auto writer = createWriter(session, createAuditor(session));
    // The state's file takes its federal section from the federal file, so that one must be
    // written first; if it fails, the state's writer isn't run.
    return TifWriteMgmt::writeFederalDataFile(session.federal(), session.configuration) &&
           writer->writeTifFile(1, session.state().getReturnType());
}

}  // namespace

std::string exercise(const Runner::ReturnFile& file) {
    Runner::Session session(linkedModule());
    session.settle(file);
    session.changedEntries(file);
    const bool contradicts = !hasOverride(file) && refundsAndOwes(session);
    runCommands(session);
    const bool written = writeDataFile(session);

    for (const DataMgmt::Fault& fault : DataMgmt::takeFaults()) {
        // Arbitrary input may well hold amounts that are too large, so this kind of fault is
        // tolerated. Any other outranks the two checks below.
        if (fault.kind != DataMgmt::FaultKind::AmountOutOfRange) return fault.message;
    }
    if (contradicts) return "the return has both a refund and an amount owed";
    return written ? "" : "the data file wasn't written";
}

}  // namespace Testing
