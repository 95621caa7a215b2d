#include <memory>
#include <system_error>

#include "host/tif/FederalDataFile.h"
#include "host/tif/TifFileWriter.h"
#include "runner/Check.h"
#include "runner/Commands.h"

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
    std::filesystem::create_directories(folder, error);
    if (error) throw InputError(folder.string() + ": the folder can't be created: " + error.message());
    session.configuration.dataFileFolder = folder;

    const auto writer = createWriter(session, auditor);
    const DataMgmt::TaxReturnType stateType = session.state().getReturnType();
    const std::string federalFile = writer->getTifFileSpec(DataMgmt::TaxReturnType::Federal)->path().string();
    const std::string stateFile = writer->getTifFileSpec(stateType)->path().string();

    if (!TifWriteMgmt::writeFederalDataFile(session.federal(), session.configuration)) {
        throw InputError(federalFile + ": the file can't be written");
    }
    if (!writer->writeTifFile(static_cast<std::uint8_t>(run.options.sequence), stateType)) {
        throw InputError(stateFile + (run.options.sequence > 1
                                          ? ": the file can't be written, or isn't a data file to merge into"
                                          : ": the file can't be written"));
    }
    run.out << "Wrote " << federalFile << "\nWrote " << stateFile << '\n';
    return kExitDone;
}

}  // namespace Runner
