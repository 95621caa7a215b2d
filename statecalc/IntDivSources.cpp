// Reads the federal interest and dividend statements.

#include <algorithm>

#include "catalogue/federal/InterestAndDividends.h"
#include "host/primitives/VarnexException.h"
#include "host/utils/Rounding.h"
#include "statecalc/StateTaxReturnCalcEngine.h"

namespace StateCalculationMgmt {
namespace {

// The interest and the dividend statement are worked in cents, so that sums and comparisons are exact.
constexpr double kHundredPercent = 10'000;  // a percentage has two decimals

// The result is still in cents: 12,345 becomes 12,300.
double roundToDollar(double cents) {
    return Utils::roundReal(cents / Utils::kCentsPerDollar) * Utils::kCentsPerDollar;
}

// The last step of the two readers that work in cents. An amount added to SourceAmounts has to be
// listed here too, or it would leave those readers a hundred times too large.
SourceAmounts inDollars(SourceAmounts amounts) {
    for (double* amount : {&amounts.total, &amounts.regular, &amounts.usObligations, &amounts.taxExempt,
                           &amounts.inState, &amounts.outOfState}) {
        *amount /= Utils::kCentsPerDollar;
    }
    return amounts;
}

void raiseToZero(std::initializer_list<double*> amounts) {
    for (double* amount : amounts) *amount = std::max(*amount, 0.0);
}

// The spouse's box wins if both are ticked, and with neither the income is the taxpayer's.
Owner ownerOf(const FormView& statement, FieldID spouseBox, FieldID jointBox) {
    if (statement.formYes(spouseBox)) return kOwnedBySpouse;
    return statement.formYes(jointBox) ? kOwnedJointly : kOwnedByTaxpayer;
}

// The first part bears its share in whole dollars, and the second the rest. Their sum is above 0.
void reduceInProportion(double& first, double& second, double reduction) {
    // Taking the second share as the remainder keeps the sum exact. For parts of 30,000 and 10,000
    // cents and a reduction of 5,050, the first share is 3,787.5, rounded to 3,800, and the second
    // bears 1,250. That leaves 26,200 and 8,750, which is 34,950, or 40,000 less 5,050.
    const double firstShare = roundToDollar(reduction * first / (first + second));
    first -= firstShare;
    second -= reduction - firstShare;
}

// A part that stands alone bears the whole reduction, and two parts share it. If neither is above
// 0, nothing changes, as with restricted stock, whose parts are never filled in.
void reduceTaxable(SourceAmounts& cents, double reduction) {
    if (cents.usObligations == 0 && cents.regular > 0) {
        cents.regular -= reduction;
    } else if (cents.usObligations > 0 && cents.regular == 0) {
        cents.usObligations -= reduction;
    } else if (cents.usObligations > 0 && cents.regular > 0) {
        reduceInProportion(cents.regular, cents.usObligations, reduction);
    }
}

void adjustInterest(SourceAmounts& cents, const FormView& statement, double adjustment) {
    // With this box ticked the adjustment belongs to the U.S. interest alone, and the regular and
    // exempt parts keep their amounts.
    if (statement.formYes(FedInterest::adjustsUSInterest)) {
        cents.usObligations -= adjustment;
        return;
    }
    if (cents.taxExempt > 0) reduceInProportion(cents.inState, cents.outOfState, adjustment);
    reduceTaxable(cents, adjustment);
}

void splitDividends(SourceAmounts& cents, const FormView& statement) {
    const double ordinary = statement.getIR(FedDividends::ordinaryDividends);
    // The U.S. part is rounded and the regular part takes the rest, so the two add up to the
    // ordinary dividends. Of 33,350 cents at 25.00%, stored as 2,500, the U.S. part is 8,337.5,
    // rounded to 8,300, and 25,050 are regular.
    cents.usObligations =
        roundToDollar(statement.getIR(FedDividends::usPercent) * ordinary / kHundredPercent);
    cents.regular = ordinary - cents.usObligations;
    cents.taxExempt = roundToDollar(statement.getIR(FedDividends::exemptDividends));
    cents.inState = roundToDollar(statement.getIR(FedDividends::inStateExempt));
    // This falls below 0 when the in-state amount exceeds the exempt total. It is left so here,
    // which keeps the sum of both parts equal to the exempt amount for reduceInProportion;
    // readDividendSource raises it to 0 at the end.
    cents.outOfState = cents.taxExempt - cents.inState;
    raiseToZero({&cents.regular, &cents.taxExempt});
}

// Distributed gains bear their share of the adjustment, and aren't listed on the summary.
void adjustDividends(SourceAmounts& cents, const FormView& statement, double adjustment) {
    // The total set here stands only if there are neither ordinary dividends nor gains, because
    // the branches below set it again.
    if (cents.taxExempt > 0) {
        reduceInProportion(cents.inState, cents.outOfState, adjustment);
        cents.total = statement.getIR(FedDividends::exemptDividends) - adjustment;
    }
    const double ordinary = statement.getIR(FedDividends::ordinaryDividends);
    const double gains =
        cents.restrictedStock ? 0 : statement.sumOf({FedDividends::gains1, FedDividends::gains2});
    // The gains bear the whole adjustment here, and as they aren't listed, the total is 0.
    if (ordinary == 0 && gains > 0) {
        cents.total = 0;
    } else if (ordinary > 0) {
        // An adjustment of 10,000 cents on 30,000 of ordinary dividends and 10,000 of gains puts
        // 7,500 on the dividends. The total becomes 22,500, and the other 2,500 fall on the gains
        // and are dropped.
        const double share =
            gains > 0 ? roundToDollar(adjustment * ordinary / (ordinary + gains)) : adjustment;
        cents.total = ordinary - share;
        reduceTaxable(cents, share);
    }
}

// Two statements carry both interest and dividends, in whole dollars.
struct CombinedStatement {
    FormID form;
    FieldID payerName;
    FieldID spouse;
    FieldID interest;
    // Part of the interest above, not an addition to it, as readOtherInterestSource subtracts it
    // to get the regular amount. The in-state and U.S. dividend fields below are likewise parts of
    // the field before them.
    FieldID usInterest;
    FieldID taxExemptInterest;
    FieldID inStateTaxExempt;
    FieldID ordinaryDividends;
    FieldID usDividends;
};

// The rows are filled by position and most members share one type, so the compiler wouldn't notice
// two swapped fields. Being listed here is what makes readSource and getBankName treat a form as a
// combined statement.
constexpr CombinedStatement kCombinedStatements[] = {
    {kFormID_FedForm51, FedForm51::payerName, FedForm51::spouse, FedForm51::interest, FedForm51::usInterest,
     FedForm51::taxExemptInterest, FedForm51::inStateTaxExempt, FedForm51::ordinaryDividends,
     FedForm51::usDividends},
    {kFormID_FedForm89, FedForm89::payerName, FedForm89::spouse, FedForm89::interest, FedForm89::usInterest,
     FedForm89::taxExemptInterest, FedForm89::inStateTaxExempt, FedForm89::ordinaryDividends,
     FedForm89::usDividends},
};

const CombinedStatement* combinedStatement(FormID form) {
    for (const CombinedStatement& layout : kCombinedStatements) {
        if (layout.form == form) return &layout;
    }
    return nullptr;
}

}  // namespace

// Gathers the parts in cents, applies the adjustment and converts to dollars last. U.S. interest
// comes from its own fields and from a part of the taxable interest, which is moved over: 100,000
// taxable with a U.S. part of 20,000, plus 5,000 of separate U.S. interest, gives 80,000 regular
// and 25,000 U.S.
SourceAmounts StateTaxReturnCalcEngine::readInterestSource(FormID source, CopyNumber copy) const {
    if (source != kFormID_FedForm166) return {};
    const FormView statement = federalReturn->view(source, copy);
    const double taxable = statement.sumOf({FedInterest::interest, FedInterest::otherInterest1,
                                            FedInterest::otherInterest2, FedInterest::otherInterest3});
    const double usPartOfTaxable = statement.getIR(FedInterest::usPartOfInterest);
    const double usInterest = statement.sumOf({FedInterest::usInterest, FedInterest::otherUSInterest});
    const double exempt = statement.getIR(FedInterest::taxExemptInterest);
    const double adjustment = statement.getIR(FedInterest::adjustment);
    const double received = taxable + usInterest + exempt;

    SourceAmounts cents{.total = received - adjustment,
                        .regular = taxable - usPartOfTaxable,
                        .usObligations = usInterest + usPartOfTaxable,
                        .taxExempt = roundToDollar(exempt),
                        .inState = roundToDollar(statement.getIR(FedInterest::inStateTaxExempt)),
                        .owner = ownerOf(statement, FedInterest::spouse, FedInterest::joint),
                        .hasAmounts = received > 0};
    cents.outOfState = cents.taxExempt - cents.inState;
    // Done before the adjustment, because reduceInProportion would figure wrong shares from a
    // negative exempt part.
    raiseToZero({&cents.total, &cents.regular, &cents.taxExempt, &cents.inState, &cents.outOfState});
    if (adjustment != 0) adjustInterest(cents, statement, adjustment);
    return inDollars(cents);
}

SourceAmounts StateTaxReturnCalcEngine::readDividendSource(FormID source, CopyNumber copy) const {
    if (source != kFormID_FedForm164) return {};
    const FormView statement = federalReturn->view(source, copy);
    // The box decides which of the two amounts counts as received, and hasAmounts rests on that
    // one alone.
    const double received = statement.getIR(statement.formYes(FedDividends::paysExemptDividends)
                                                ? FedDividends::exemptDividends
                                                : FedDividends::ordinaryDividends);
    const double adjustment = statement.getIR(FedDividends::adjustment);

    SourceAmounts cents{.total = received - adjustment,
                        .owner = ownerOf(statement, FedDividends::spouse, FedDividends::joint),
                        .hasAmounts = received > 0,
                        .restrictedStock = statement.formYes(FedDividends::restrictedStock)};
    // Restricted stock keeps just a total, in line with the single line that PayerLines gives it
    // below the payer's.
    if (!cents.restrictedStock) splitDividends(cents, statement);
    if (adjustment != 0) adjustDividends(cents, statement, adjustment);
    raiseToZero({&cents.total, &cents.outOfState});
    return inDollars(cents);
}

// These amounts are in whole dollars already, so they must not go through inDollars. The layout
// has no box for joint ownership, so the owner is the spouse or the taxpayer.
SourceAmounts StateTaxReturnCalcEngine::readOtherInterestSource(FormID source, CopyNumber copy) const {
    const CombinedStatement* line = combinedStatement(source);
    if (line == nullptr) return {};
    const FormView statement = federalReturn->view(source, copy);
    const double taxable = statement.getIR(line->interest);
    const double usInterest = statement.getIR(line->usInterest);
    const double exempt = statement.getIR(line->taxExemptInterest);
    const double inState = statement.getIR(line->inStateTaxExempt);
    return {.total = taxable + exempt,
            .regular = taxable - usInterest,
            .usObligations = usInterest,
            .taxExempt = exempt,
            .inState = inState,
            .outOfState = std::max(exempt - inState, 0.0),
            .owner = statement.formYes(line->spouse) ? kOwnedBySpouse : kOwnedByTaxpayer,
            .hasAmounts = taxable + exempt > 0};
}

SourceAmounts StateTaxReturnCalcEngine::readOtherDividendSource(FormID source, CopyNumber copy) const {
    const CombinedStatement* line = combinedStatement(source);
    if (line == nullptr) return {};
    const FormView statement = federalReturn->view(source, copy);
    const double ordinary = statement.getIR(line->ordinaryDividends);
    const double usDividends = statement.getIR(line->usDividends);
    // The exempt parts aren't set, as these statements give no exempt dividends to this reader.
    return {.total = ordinary,
            .regular = ordinary - usDividends,
            .usObligations = usDividends,
            .owner = statement.formYes(line->spouse) ? kOwnedBySpouse : kOwnedByTaxpayer,
            .hasAmounts = ordinary > 0};
}

// A combined statement can feed both summaries, so the kind picks which half of it is read. For a
// form that the chosen reader doesn't know, the result is an empty SourceAmounts, whereas
// getBankName throws.
SourceAmounts StateTaxReturnCalcEngine::readSource(IncomeKind kind, FormID source, CopyNumber copy) const {
    const bool combined = combinedStatement(source) != nullptr;
    if (kind == IncomeKind::Interest) {
        return combined ? readOtherInterestSource(source, copy) : readInterestSource(source, copy);
    }
    return combined ? readOtherDividendSource(source, copy) : readDividendSource(source, copy);
}

char* StateTaxReturnCalcEngine::getBankName(char* buffer, FormID source, CopyNumber copy) const {
    // The buffer belongs to the caller and holds an empty string from here on, even if the form is
    // refused below.
    buffer[0] = '\0';
    FieldID name;
    if (source == kFormID_FedForm166) {
        const bool useOther = federalReturn->formYes(source, copy, FedInterest::useOtherPayerName);
        name = useOther ? FedInterest::otherPayerName : FedInterest::payerName;
    } else if (source == kFormID_FedForm164) {
        name = FedDividends::payerName;
    } else if (const CombinedStatement* layout = combinedStatement(source)) {
        name = layout->payerName;
    } else {
        throw Exceptions::VarnexException("Invalid FedFormID", "StateTaxReturnCalcEngine", "getBankName");
    }
    return federalReturn->formString(buffer, source, copy, name);
}

}  // namespace StateCalculationMgmt
