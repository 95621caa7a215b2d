/*
 * Takes a return file through reading, settling and one command. Host faults are collected twice,
 * after settling and after the command, and either time they end the run before any result reaches
 * the output.
 */
#include "runner/Commands.h"

#include <algorithm>
#include <sstream>

#include "host/data/Faults.h"
#include "runner/PathText.h"

namespace Runner {
namespace {

// An amount that grows out of range is the input's doing; any other fault is the program's.
ExitStatus reportFaults(const Options& options, std::ostream& err) {
    ExitStatus status = kExitDone;
    for (const DataMgmt::Fault& fault : DataMgmt::takeFaults()) {
        err << "wi2010: " << textOf(options.file) << ": " << fault.message << '\n';
        // The highest status wins, whatever the order of the faults: one kExitFault (3) outweighs
        // any number of kExitBadInput (2).
        status = std::max(status,
                          fault.kind == DataMgmt::FaultKind::AmountOutOfRange ? kExitBadInput : kExitFault);
    }
    return status;
}

}  // namespace

ExitStatus execute(Command& command, const Options& options, const Module& module, std::ostream& out,
                   std::ostream& err) {
    ReturnFile file = readReturnFile(options.file);
    file.efile = file.efile || options.efile;

    Session session(module);
    const int rounds = session.settle(file);
    if (const ExitStatus failure = reportFaults(options, err); failure != kExitDone) return failure;
    for (const std::string& change : session.changedEntries(file)) {
        err << "wi2010: " << textOf(options.file) << ": " << change << '\n';
    }

    // The command writes into this buffer, so a fault that it raises can still discard its whole
    // output. Text that it sends to err isn't held back.
    std::ostringstream result;
    const ExitStatus status = command({options, session, rounds, result, err});
    if (const ExitStatus failure = reportFaults(options, err); failure != kExitDone) return failure;
    if (!(out << result.view() << std::flush)) throw InputError("the result can't be written");
    return status;
}

}  // namespace Runner
