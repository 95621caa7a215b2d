/*
 * Measures recalculation, error checking and data file writing with Google Benchmark. main
 * registers one benchmark for each pairing of a task and a return, then lets the library run them.
 * Each measuring function loads the return into a session of its own and settles it before the
 * timed loop, so only the repeated work is counted.
 */
#include <benchmark/benchmark.h>

#include "bench/Workloads.h"
#include "host/audit/AuditRun.h"
#include "host/tif/FederalDataFile.h"
#include "runner/Check.h"

namespace {

void calculateAll(benchmark::State& state, const Runner::ReturnFile& file) {
    Runner::Session session(Bench::builtModule());
    session.settle(file);
    // Recalculates a return that is already settled, so the first full calculation is not part of
    // the result.
    for ([[maybe_unused]] auto pass : state) session.engine->calculateAll(0);
}

void errorCheck(benchmark::State& state, const Runner::ReturnFile& file) {
    Runner::Session session(Bench::builtModule());
    session.settle(file);
    const AuditMgmt::TaxFormAuditorPtr auditor = createAuditor(session);
    for ([[maybe_unused]] auto pass : state) {
        // DoNotOptimize keeps the compiler from dropping an audit whose result is otherwise
        // unused.
        benchmark::DoNotOptimize(performAudit(*auditor, session.state(), AuditMgmt::AuditType::ErrorCheck));
    }
}

void dataFile(benchmark::State& state, const Runner::ReturnFile& file) {
    Runner::Session session(Bench::builtModule());
    session.settle(file);
    // Has to be set before the federal file is written and the writer is created, as both are
    // given this session.
    session.configuration.dataFileFolder = SCRATCH_FOLDER;
    if (!TifWriteMgmt::writeFederalDataFile(session.federal(), session.configuration)) {
        state.SkipWithError("the federal data file can't be written");
        return;
    }
    const auto writer = createWriter(session, createAuditor(session));
    for ([[maybe_unused]] auto pass : state) {
        if (!writer->writeTifFile(1, session.state().getReturnType())) {
            state.SkipWithError("the data file can't be written");
            // SkipWithError marks the run as failed but does not leave the loop, hence the break.
            break;
        }
    }
}

void add(const std::string& name, void (*measure)(benchmark::State&, const Runner::ReturnFile&),
         const Runner::ReturnFile& file) {
    // The library keeps its own copy of the return, which matters because the caller's object is
    // gone before the benchmarks run.
    benchmark::RegisterBenchmark(name.c_str(), measure, file)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string name :
         {"resident", "renter", "investor", "part-year", "nonresident", "findings", "efile"}) {
        // Read once and shared by the three registrations. This happens at registration, even for
        // examples that a command-line filter later leaves out.
        const Runner::ReturnFile file = Bench::example(name);
        add("calculateAll/" + name, calculateAll, file);
        add("errorCheck/" + name, errorCheck, file);
        add("dataFile/" + name, dataFile, file);
    }
    // The rising counts show how the time grows with the number of copies. The names carry the
    // count, such as calculateAll/payers:10.
    for (const int count : {1, 10, 100, 250}) {
        add("calculateAll/payers:" + std::to_string(count), calculateAll, Bench::withPayers(count));
    }
    for (const int count : {1, 10, 100, 250}) {
        add("calculateAll/saleWorksheets:" + std::to_string(count), calculateAll,
            Bench::withSaleWorksheets(count));
    }
    // Initialize must come before the run, since it takes the benchmark options from the command
    // line.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
