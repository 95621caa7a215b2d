/*
 * Runs the e-file check and, unless it refuses, writes a federal and a state data file. Both are
 * first written into a draft folder and reach the output folder only through the publish step at
 * the end. One auditor serves the check and the writer. A refusal is shown on err and gives
 * kExitRefused, while a failed step throws InputError with the path that it concerns.
 */
#include <memory>
#include <system_error>

#include "host/io/DraftFolder.h"
#include "host/tif/FederalDataFile.h"
#include "host/tif/TifFileWriter.h"
#include "runner/Check.h"
#include "runner/Commands.h"
#include "runner/PathText.h"

namespace Runner {

std::unique_ptr<TifWriteMgmt::TifFileWriter> createWriter(Session& session,
                                                          const AuditMgmt::TaxFormAuditorPtr& auditor) {
    return std::unique_ptr<TifWriteMgmt::TifFileWriter>(
        session.module.createTifFileWriterInstance(session.federalHandle, session.stateHandle, session.engine,
                                                   session.printer, auditor, &session.configuration));
}

ExitStatus runEFile(const Invocation& run) {
    Session& session = run.session;
    const AuditMgmt::TaxFormAuditorPtr auditor = createAuditor(session);
    const AuditMgmt::AuditResult check =
        performAudit(*auditor, session.state(), AuditMgmt::AuditType::EFileCheck);
    if (check.refused) {
        showAuditResult(check, session, run.err);
        return kExitRefused;
    }

    const std::filesystem::path& folder = run.options.outputFolder;
    std::error_code error;
    // A folder that already exists isn't an error here, so repeated runs can use the same one.
    std::filesystem::create_directories(folder, error);
    if (error) throw InputError(textOf(folder) + ": the folder can't be created: " + error.message());
    // The two files belong together: neither is replaced unless both are written.
    IOMgmt::DraftFolder drafts(folder);
    if (!drafts.open()) throw InputError(textOf(folder) + ": the folder can't be written");
    // The writer and writeFederalDataFile find their folder through this configuration, so it has
    // to name the drafts before either is used.
    session.configuration.dataFileFolder = drafts.path();

    const auto writer = createWriter(session, auditor);
    const DataMgmt::TaxReturnType stateType = session.state().getReturnType();
    // Only the file name is taken from the writer's path, since its folder is now the draft
    // folder. The messages join that name to the output folder, which is the one the user knows.
    const std::filesystem::path stateName = writer->getTifFileSpec(stateType)->path().filename();
    const std::string federalFile =
        textOf(folder / writer->getTifFileSpec(DataMgmt::TaxReturnType::Federal)->path().filename());
    const std::string stateFile = textOf(folder / stateName);

    if (!TifWriteMgmt::writeFederalDataFile(session.federal(), session.configuration)) {
        throw InputError(federalFile + ": the file can't be written");
    }
    // A later state joins the file of the earlier ones.
    if (run.options.sequence > 1 && !drafts.copyIn(stateName.string())) {
        throw InputError(stateFile + ": the file can't be read");
    }
    // With sequence 1 the writer starts without an earlier state file. From 2 on it works on the
    // copy made above, so the existing file stays as it was until publish.
    if (!writer->writeTifFile(static_cast<std::uint8_t>(run.options.sequence), stateType)) {
        throw InputError(stateFile + (run.options.sequence > 1
                                          ? ": the file can't be written, or isn't a data file to merge into"
                                          : ": the file can't be written"));
    }
    std::filesystem::path failed;
    if (!drafts.publish(failed)) {
        throw InputError(
            textOf(failed) + ": the file can't be replaced" +
            (drafts.keepsOldFiles() ? "; the old files are kept in " + textOf(drafts.path()) : ""));
    }
    run.out << "Wrote " << federalFile << "\nWrote " << stateFile << '\n';
    return kExitDone;
}

}  // namespace Runner
