/*
 * Checks which form fields the Wisconsin return reads for each line code and which amounts the
 * summary report shows. Amount fields are filled with their own field numbers, so an expected
 * value names the field it came from and a sum names its parts. Without a residency box the report
 * takes the Form 1NPR lines; with the full-year resident box, those of Form 1.
 */
#include <memory>

#include <gmock/gmock.h>

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "host/report/TaxSummaryReport.h"
#include "tests/support/BareReturns.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Every amount field of the main forms holds its own number, so a result shows which fields were read.
void fillWithFieldNumbers(const BareReturns& returns) {
    for (const FormID form :
         {kFormID_WIForm1, kFormID_WIForm1Part2, kFormID_WIForm1NPRPart2, kFormID_WIForm1NPRPart3}) {
        for (const DataMgmt::FormFieldDesc& field : returns.state->getTaxFormDescriptor(form)->fields()) {
            if (field.isAmount()) returns.enter({{form, field.id, field.id.number()}});
        }
    }
}

TEST(LineAmounts, EachCodeReadsItsLinesOfTheMainForm) {
    // Zero means that the code reads nothing for that form. Codes 19 and 20 share four fields with
    // opposite signs: for Form 1, code 19 gives 31 + 55506 + 33942 + 163 + 27 = 89669, and code 20
    // gives 30 - 89642 = -89612.
    const struct {
        unsigned code;
        long form1, form1NPR;
    } cases[] = {
        {0, 0, 0},
        {1, 0, 24825},
        {2, 0, 24830},
        {3, 0, 24831},
        {4, 42, 0},
        {5, 116, 0},
        {6, 156 + 149, 24750 + 24738},
        {7, 8, 24771},
        {8, 29, 9},
        {9, 0, 0},
        {10, 63 + 44 + 43, 0},
        {11, 27, 7},
        {12, 115, 0},
        {13, 0, 28},
        {14, 178, 24770},
        {15, 26, 24791},
        {16, 28, 8},
        {17, 30, 10},
        {18, 0, 9},
        {19, 31 + 55506 + 33942 + 163 + 27, 56043 + 34775 + 24751 + 11 + 7},
        {20, 30 - 31 - 163 - 33942 - 55506, 10 - 11 - 24751 - 34775 - 56043},
        {21, 29, 9},
        {22, 0, 0},
    };
    const BareReturns returns;
    fillWithFieldNumbers(returns);
    for (const auto& [code, form1, form1NPR] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(returns.wisconsin().getLineAmount(kFormID_WIForm1, 1, code), form1);
        // Only the two part forms of Form 1NPR were filled, so asking for the main form must lead
        // to them, here even as copy 2.
        EXPECT_EQ(returns.wisconsin().getLineAmount(kFormID_WIForm1NPR, 2, code), form1NPR);
        // A part form has no lines of its own, though its fields are filled.
        EXPECT_EQ(returns.wisconsin().getLineAmount(kFormID_WIForm1Part2, 1, code), 0);
    }
}

TEST(LineAmounts, ASumBeyond32BitsStopsAtTheLimit) {
    // Each amount fits in 32 bits, but their sum of 4000000000 does not. It stops at 2147483647,
    // and the negative result at -2147483647, one above the smallest 32-bit value.
    const BareReturns returns({{kFormID_WIForm1, Form1::useTax, 2'000'000'000},
                               {kFormID_WIForm1Part2, Form1Part2::underpaymentInterest, 2'000'000'000}});
    const WIDataMgmt::WITaxReturn& ret = returns.wisconsin();
    EXPECT_EQ(ret.getLineAmount(kFormID_WIForm1, 1, WIDataMgmt::kLineIncomeTaxOverpaid), 2'147'483'647);
    EXPECT_EQ(ret.getLineAmount(kFormID_WIForm1, 1, WIDataMgmt::kLineIncomeTaxOwed), -2'147'483'647);
}

TEST(SummaryReport, ShowsTheLinesOfTheMainForm) {
    const BareReturns returns;
    fillWithFieldNumbers(returns);
    const std::unique_ptr<ReportMgmt::TaxSummaryReport> nonresident(createTaxSummaryReport(returns.state));
    // Labels are compared exactly, including the space that ends the first one here but not in the
    // resident report.
    EXPECT_THAT(nonresident->lines(),
                ElementsAre(FieldsAre("Federal AGI ", 24830), FieldsAre("Wisconsin AGI", 24825),
                            FieldsAre("Wisconsin Taxable Income", 28), FieldsAre("Wisconsin Tax", 24770),
                            FieldsAre("Wisconsin Tax Payments", 24791), FieldsAre("Wisconsin Refund", 8),
                            FieldsAre("Amount You Owe", 10)));

    // The refund is now 0, and its line must still appear. The additions are 63 + 44 + 43 = 150.
    returns.enter({{kFormID_WIInfo, Info::fullYearResident}, {kFormID_WIForm1Part2, Form1Part2::refund, 0}});
    const std::unique_ptr<ReportMgmt::TaxSummaryReport> resident(createTaxSummaryReport(returns.state));
    EXPECT_THAT(resident->lines(),
                ElementsAre(FieldsAre("Federal AGI", 42), FieldsAre("Wisconsin Additions", 150),
                            FieldsAre("Wisconsin Subtractions", 115), FieldsAre("Wisconsin AGI", 116),
                            FieldsAre("Wisconsin Tax", 178), FieldsAre("Wisconsin Tax Payments", 26),
                            FieldsAre("Wisconsin Refund", 0), FieldsAre("Amount You Owe", 30)));
}

}  // namespace
}  // namespace Testing
