/*
 * Loads the built module and creates a state return, printer, calculation engine, auditor and
 * further helpers through its factory functions. Later factories are handed the handles made by
 * earlier ones, so creation follows dependency order. Reference counts taken before, during and
 * after show which handles an object keeps and that destroying it gives them back.
 */
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "host/audit/TaxFormAuditor.h"
#include "host/definitions/Returns.h"
#include "host/interview/MacroExpander.h"
#include "host/interview/TopicDesc.h"
#include "host/report/TaxSummaryReport.h"
#include "host/tif/TifFileWriter.h"
#include "runner/ModuleLoader.h"
#include "tests/support/TestReturn.h"

namespace {

using DataMgmt::TaxReturnPtr;

TEST(LoadedModule, CreatesEveryObjectAndGivesEveryHandleBack) {
    // Declared first so that it is destroyed last, after the objects whose code lives in the
    // module.
    const Runner::ModuleLoader loader(Testing::productPath(MODULE_FILE_NAME));
    const Runner::Module& module = loader.module();

    const Utils::StringPoolPtr pool(new Utils::StringPool);
    const DataMgmt::TaxReturnDescPtr& desc = Definitions::wisconsinReturn();
    const TaxReturnPtr federal(new DataMgmt::USTaxReturn(Definitions::federalReturn(), pool));
    const auto returnCounts = [&] {
        return std::array{federal.useCount(), desc.useCount(), pool.useCount()};
    };
    // Taken before the state return exists, as the baseline for the check after the inner scope
    // has closed.
    const auto before = returnCounts();
    {
        DataMgmt::TaxReturn* created = nullptr;
        EXPECT_EQ(module.createTaxReturnInstance(federal, desc, pool, &created), 0);
        const TaxReturnPtr state(created);
        ASSERT_TRUE(state);
        // The state return keeps one handle each to the federal return, the description and the
        // pool.
        EXPECT_EQ(returnCounts(), (std::array{before[0] + 1, before[1] + 1, before[2] + 1}));

        // Handed over as a raw pointer, so it is declared before the auditor and outlives it.
        DataMgmt::VarnexConfiguration configuration;
        const TaxFormPrintMgmt::TaxFormPrinterPtr printer(
            module.createTaxFormPrinterInstance(federal, state));
        const CalculationMgmt::TaxReturnCalcEnginePtr engine(
            module.createCalcEngineInstance(federal, state, printer));
        const AuditMgmt::TaxFormAuditorPtr auditor(
            module.createAuditorInstance(federal, state, &configuration, engine, printer));
        ASSERT_TRUE(printer && engine && auditor);

        // Besides this test, the state return holds the federal one, the engine the printer, and the auditor
        // the engine.
        using Counts = std::array<int, 5>;
        const auto counts = [&] {
            return Counts{federal.useCount(), state.useCount(), printer.useCount(), engine.useCount(),
                          auditor.useCount()};
        };
        const Counts open{2, 1, 2, 2, 1};
        EXPECT_EQ(counts(), open);
        {
            const std::unique_ptr<TifWriteMgmt::TifFileWriter> writer(
                module.createTifFileWriterInstance(federal, state, engine, printer, auditor, &configuration));
            EXPECT_EQ(writer->tifGetStateID(), "WI");
            EXPECT_EQ(counts(), (Counts{3, 2, 3, 3, 2}));
        }
        {
            const std::unique_ptr<MacroExpansionMgmt::MacroExpander> macros(
                module.createMacroExpanderInstance(federal, state));
            EXPECT_EQ(macros->expandMacro("StateReturnTitle"), "Wisconsin Return");
            EXPECT_EQ(counts(), (Counts{3, 2, 2, 2, 1}));
        }
        {
            // The report leaves the counts as they were, so it keeps no counted handle to the
            // state return.
            const std::unique_ptr<ReportMgmt::TaxSummaryReport> report(module.createTaxSummaryReport(state));
            EXPECT_EQ(report->lines().size(), 7U);
            EXPECT_EQ(counts(), open);
        }
        {
            DataMgmt::TaxDataStore dataStore{federal, state};
            // Measured after the data store is made, so that the comparison below shows only what
            // the hierarchy itself keeps: nothing.
            const Counts stored = counts();
            const auto roots = TopicMgmt::adoptHierarchy(module.createInterviewHierarchy(dataStore));
            EXPECT_EQ(roots.size(), 7U);
            EXPECT_EQ(counts(), stored);
        }
        EXPECT_EQ(counts(), open);
    }
    EXPECT_EQ(returnCounts(), before);
}

}  // namespace
