/*
 * Checks the exported factory functions, the message class and the year texts. The factories are
 * given empty handles and returns of the wrong kind and must throw std::bad_cast; handle counts
 * taken before and after show that a refused call keeps nothing. The other tests cover copying a
 * message's event type and the exact form of year strings, also under a locale that groups digits.
 */
#include <locale>
#include <typeinfo>

#include <gtest/gtest.h>

#include "host/audit/TaxFormAuditor.h"
#include "shell/MvcMessage.h"
#include "shell/TaxYear.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

using DataMgmt::TaxReturnPtr;

TEST(Factories, RefuseAHandleWithoutTheObjectTheyNeed) {
    const BareReturns returns;
    const TaxFormPrintMgmt::TaxFormPrinterPtr printer(
        createTaxFormPrinterInstance(returns.federal, returns.state));
    const CalculationMgmt::TaxReturnCalcEnginePtr engine(
        createCalcEngineInstance(returns.federal, returns.state, printer));
    const AuditMgmt::TaxFormAuditorPtr auditor(
        createAuditorInstance(returns.federal, returns.state, nullptr, engine, printer));
    const auto counts = [&] {
        return std::tuple(returns.federal.useCount(), returns.state.useCount(), returns.pool.useCount(),
                          printer.useCount(), engine.useCount(), auditor.useCount());
    };
    const auto before = counts();

    // The federal return is a real object of the wrong type, so a test for null alone would not
    // refuse it.
    for (const TaxReturnPtr& notWisconsin : {TaxReturnPtr(), returns.federal}) {
        EXPECT_THROW(createTaxFormPrinterInstance(returns.federal, notWisconsin), std::bad_cast);
        EXPECT_THROW(createCalcEngineInstance(returns.federal, notWisconsin, printer), std::bad_cast);
        EXPECT_THROW(createAuditorInstance(returns.federal, notWisconsin, nullptr, engine, printer),
                     std::bad_cast);
        EXPECT_THROW(
            createTifFileWriterInstance(returns.federal, notWisconsin, engine, printer, auditor, nullptr),
            std::bad_cast);
        EXPECT_THROW(createTaxSummaryReport(notWisconsin), std::bad_cast);
        EXPECT_THROW(createMacroExpanderInstance(returns.federal, notWisconsin), std::bad_cast);
    }
    DataMgmt::TaxReturn* created = nullptr;
    EXPECT_THROW(createTaxReturnInstance(returns.federal, {}, returns.pool, &created), std::bad_cast);
    EXPECT_THROW(createTaxReturnInstance(returns.federal, Definitions::wisconsinReturn(), {}, &created),
                 std::bad_cast);
    for (const TaxReturnPtr& notFederal : {TaxReturnPtr(), returns.state}) {
        EXPECT_THROW(
            createTaxReturnInstance(notFederal, Definitions::wisconsinReturn(), returns.pool, &created),
            std::bad_cast);
        EXPECT_THROW(createCalcEngineInstance(notFederal, returns.state, printer), std::bad_cast);
        EXPECT_THROW(createAuditorInstance(notFederal, returns.state, nullptr, engine, printer),
                     std::bad_cast);
        EXPECT_THROW(
            createTifFileWriterInstance(notFederal, returns.state, engine, printer, auditor, nullptr),
            std::bad_cast);
    }
    EXPECT_THROW(createAuditorInstance(returns.federal, returns.state, nullptr, engine, {}), std::bad_cast);
    EXPECT_THROW(createMacroExpanderInstance(TaxReturnPtr(), returns.state), std::bad_cast);
    // A handle copied before a throw must be released again, or its count would stay raised.
    EXPECT_EQ(counts(), before);
}

TEST(MvcMessage, ACopyCarriesTheEventType) {
    MvcMgmt::MvcMessage message;
    // 65535 is the largest unsigned 16-bit value; a signed 16-bit field would give back -1.
    message.setEventType(65535);
    const MvcMgmt::MvcMessage copy(message);
    // Changed after the copy, to show that the two don't share the value.
    message.setEventType(7);
    EXPECT_EQ(copy.getEventType(), 65535);
    EXPECT_EQ((message = copy).getEventType(), 65535);
}

TEST(TaxYear, TextsKeepTheirLeadingZero) {
    EXPECT_STREQ(kYearText2010, "2010");
    EXPECT_STREQ(kShortYearText2010, "10");
    // Formatting 8 as a plain number would lose the zero.
    EXPECT_STREQ(kShortYearText2008, "08");
    // Compares addresses, not characters: the text must point into the string object itself.
    EXPECT_EQ(kYearText2010, kYearString2010.c_str());
}

TEST(TaxYear, HasNoThousandsSeparatorInAnyLocale) {
    // Groups digits by three, so a stream using it would write 2010 as 2,010.
    struct Grouping : std::numpunct<char> {
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the new facet. The previous global locale is kept and put back below, as the
    // change affects the whole process.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    EXPECT_EQ(LongYearString(2010), "2010");
    std::locale::global(before);
}

}  // namespace
}  // namespace Testing
