/*
 * Figures credits that reduce the tax and the further taxes added to it, on lines chosen by the
 * calling form. The credit functions apply their limits as they fill the lines, and later steps
 * read those limited values back. Use tax depends on the county in the filer's information, and
 * the retirement penalty is built up from federal amounts before Wisconsin's share is taken. Where
 * a rule doesn't apply, the penalty and the other state's code are cleared and closed, so old
 * entries don't carry over.
 */
#include "wicalc/MainFormTax.h"

#include <string_view>

#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "wicalc/TaxFormulas.h"

namespace WICalculationMgmt {
namespace {

constexpr double kArmedForcesCreditCap = 300;

constexpr double kSchoolPropertyTaxCreditCap = 300;
constexpr int kHeatIncluded = 0;
constexpr int kHeatNotIncluded = 1;

constexpr double kWorkingFamiliesIncome = 9000;
constexpr double kWorkingFamiliesIncomeJoint = 18000;
constexpr double kWorkingFamiliesPhaseOut = 1000;

// Wisconsin's share of the federal penalty taxes on retirement plans.
constexpr double kRetirementPenaltyRate = 0.33;

constexpr double kStateUseTaxRate = 0.05;
constexpr double kUsualUseTaxRate = 0.055;
// Purchases are split between the state rate and the usual rate.
constexpr std::string_view kSplitRateCounty = "FOND DU LAC";

struct CountyRate {
    std::string_view county;
    double rate;
};

// Names are matched in full apart from case, so an entry must be spelled as the county appears in
// the filer's information.
constexpr CountyRate countyUseTaxRates[] = {
    {"CALUMET", kStateUseTaxRate},
    {"KEWAUNEE", kStateUseTaxRate},
    {"MANITOWOC", kStateUseTaxRate},
    {"MENOMINEE", kStateUseTaxRate},
    {"OUTAGAMIE", kStateUseTaxRate},
    {"SHEBOYGAN", kStateUseTaxRate},
    {"WINNEBAGO", kStateUseTaxRate},
    {"MILWAUKEE", 0.056},
    {"OZAUKEE", 0.056},
    {"WASHINGTON", 0.056},
    {"RACINE", 0.051},
    {"WAUKESHA", 0.051},
    {"", 0},
};

double useTaxRateOf(std::string_view county) {
    for (const CountyRate& row : countyUseTaxRates) {
        if (Utils::equalsIgnoringCase(county, row.county)) return row.rate;
    }
    // A county without a row gets the usual rate, so removing a row changes the tax silently
    // instead of causing an error.
    return kUsualUseTaxRate;
}

// The filer types the other state's abbreviation, unless a condition code stands in its place.
void fillOtherStateCode(const MainFormContext& c, const OtherStateLines& lines, const FormView& answers) {
    if (answers.formYes(lines.namedByAbbreviation)) {
        // A condition code left from an earlier answer is cleared once the filer chooses an
        // abbreviation. Other text is the filer's own and stays.
        if (Utils::isOneOfIgnoringCase(c.firstCopy.text(lines.code), {"99", "88", "77"})) {
            c.form.setNull(lines.code);
        }
        c.form.unProtect(lines.code);
        return;
    }
    c.form.makeProtected(lines.code);
    // If several boxes are marked, 99 wins over 88, and 88 over 77.
    if (answers.formYes(lines.code99)) {
        c.form.assignText(lines.code, "99");
    } else if (answers.formYes(lines.code88)) {
        c.form.assignText(lines.code, "88");
    } else if (answers.formYes(lines.code77)) {
        c.form.assignText(lines.code, "77");
    }
}

void totalFederalPenalties(const MainFormContext& c, const RetirementPenaltyLines& lines) {
    // The excluded taxes are summed over all copies of the form and taken out of the federal
    // amount before anything is added to it.
    const double leftOut = c.wisconsin.getAllCopies(kFormID_FedForm40, FedForm40::excludedTax1) +
                           c.wisconsin.getAllCopies(kFormID_FedForm40, FedForm40::excludedTax2);
    c.form.assignIR(lines.federalPenalty,
                    c.view(kFormID_FedForm1).getIR(Fed1040::retirementPlanTax) - leftOut);
    c.form.unProtect({lines.other1, lines.other2, lines.other4, lines.exempt});
    c.form.getII(lines.other3, c.view(kFormID_FedForm57), FedForm57::otherRetirementTax2);
    c.form.setValueToSumOf(lines.total, {lines.federalPenalty, lines.other1, lines.other2, lines.other3,
                                         lines.other4, lines.other5});
    c.form.assignIR(lines.net,
                    c.form.sumOf({lines.total, lines.added1, lines.added2}) - c.form.getIR(lines.exempt));
    // The penalty is figured from this line and not from the net line, so the copy must come last.
    c.form.assignII(lines.base, lines.net);
}

}  // namespace

void limitArmedForcesCredit(TaxForm& form, bool mayClaim, FieldID credit) {
    enableFieldIf(form, mayClaim, credit);
    form.minIR(credit, credit, kArmedForcesCreditCap);
}

// The credit for rent comes first, and the one for property taxes gets what is left of the limit.
void figureSchoolPropertyTaxCredit(const MainFormContext& c, const SchoolPropertyTaxLines& lines,
                                   bool filesApart) {
    // Rent and property taxes share one limit, 300 or 150 for a spouse filing apart. With the full
    // limit, 200 for rent leaves at most 100 for property taxes, even if that credit would be 150.
    const double cap = filesApart ? kSchoolPropertyTaxCreditCap / 2 : kSchoolPropertyTaxCreditCap;
    const double forRent =
        schoolPropertyTaxCreditForRent(c.stored(lines.rentHeatIncluded), kHeatIncluded) +
        schoolPropertyTaxCreditForRent(c.stored(lines.rentHeatNotIncluded), kHeatNotIncluded);
    c.form.minRR(lines.rentersCredit, forRent, cap);

    const double forTaxes = schoolPropertyTaxCreditForPropertyTax(c.stored(lines.propertyTaxesPaid));
    // What remains is measured from the renter's line as already limited, so that line has to be
    // filled first.
    c.form.minRR(lines.homeownersCredit, forTaxes, cap - c.stored(lines.rentersCredit));
    c.form.ge0(lines.homeownersCredit);
    c.form.plus2(lines.total, lines.rentersCredit, lines.homeownersCredit);
}

double workingFamiliesCreditFor(bool joint, double income, double tax, double earlierCredits) {
    const double lowIncome = joint ? kWorkingFamiliesIncomeJoint : kWorkingFamiliesIncome;
    if (income <= lowIncome) return tax;
    // A single filer with income of 9,400 is 600 below the cutoff of 10,000. With tax of 200 and
    // earlier credits of 50, the credit is 150 * 600 / 1,000 = 90. From 10,000 up it is 0, since
    // the distance can't go negative.
    const double belowCutoff = std::max(lowIncome + kWorkingFamiliesPhaseOut - income, 0.0);
    return std::max(tax - earlierCredits, 0.0) * belowCutoff / kWorkingFamiliesPhaseOut;
}

void takeOtherStateCredit(const MainFormContext& c, const OtherStateLines& lines, const FormView& answers) {
    // The code is needed only when tax was paid to another state; otherwise it is cleared and
    // closed.
    if (c.stored(lines.taxPaid) > 0) {
        fillOtherStateCode(c, lines, answers);
    } else {
        c.form.makeProtectedAndSetNull(lines.code);
    }
    c.form.getII(lines.credit, c.firstCopy, lines.taxPaid);
}

void figureUseTax(const MainFormContext& c, const UseTaxLines& lines) {
    // Surrounding blanks are removed because the comparisons below ignore case but would otherwise
    // be thrown off by spaces.
    const std::string_view county = Utils::strip(c.view(kFormID_WIInfo, c.copy).text(Info::county));
    if (Utils::equalsIgnoringCase(county, kSplitRateCounty)) {
        c.form.unProtect({lines.purchasesAtLowerRate, lines.purchasesAtHigherRate});
        // Purchases of 1,000 at the lower rate and 200 at the higher rate give 50 + 11 = 61.
        c.form.assignIR(lines.useTax, kStateUseTaxRate * c.stored(lines.purchasesAtLowerRate) +
                                          kUsualUseTaxRate * c.stored(lines.purchasesAtHigherRate));
    } else {
        c.form.unProtect(lines.purchases);
        c.form.assignIR(lines.useTax, useTaxRateOf(county) * c.stored(lines.purchases));
    }
}

void figureRetirementPenalty(const MainFormContext& c, const RetirementPenaltyLines& lines, bool applies) {
    if (applies) {
        totalFederalPenalties(c, lines);
    } else {
        c.form.makeProtectedAndSetNull({lines.federalPenalty, lines.other1, lines.other2, lines.other3,
                                        lines.other4, lines.other5, lines.total, lines.exempt, lines.added1,
                                        lines.added2, lines.net});
        // The base is cleared along with the rest so that the multiplication below, which runs in
        // both cases, doesn't use an old amount. When the penalty applies, a base of 300 gives 99.
        c.form.setNull(lines.base);
    }
    c.form.timesIR(lines.penalty, lines.base, kRetirementPenaltyRate);
}

}  // namespace WICalculationMgmt
