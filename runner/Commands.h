#pragma once

#include <ostream>

#include "host/audit/AuditReport.h"
#include "runner/Session.h"

namespace Runner {

enum ExitStatus : int { kExitDone = 0, kExitRefused = 1, kExitBadInput = 2, kExitFault = 3 };

// The command line. Each command reads the options that it has.
struct Options {
    std::filesystem::path file;
    bool json = false;
    // The return counts as filed electronically, whatever its file says.
    bool efile = false;
    AuditMgmt::AuditType auditType = AuditMgmt::AuditType::ErrorCheck;
    // Where the data files go, and the state's position among the states that are filed together.
    std::filesystem::path outputFolder;
    int sequence = 1;
};

// A command runs on a settled return. It throws InputError for a failed read or write.
struct Invocation {
    const Options& options;
    Session& session;
    int rounds;
    std::ostream& out;
    std::ostream& err;
};

using Command = ExitStatus(const Invocation&);

ExitStatus runCalc(const Invocation& run);
ExitStatus runCheck(const Invocation& run);
ExitStatus runInterview(const Invocation& run);
ExitStatus runPrint(const Invocation& run);
ExitStatus runEFile(const Invocation& run);

// Reads and settles the return file, then runs the command. After a host fault no result is shown.
ExitStatus execute(Command& command, const Options& options, const Module& module, std::ostream& out,
                   std::ostream& err);

}  // namespace Runner
