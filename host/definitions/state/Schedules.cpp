#include "host/definitions/Families.h"

namespace Definitions {
namespace {

// Adjusts federal income and itemized deductions for federal law that Wisconsin does not follow.
FormDefinition scheduleI() {
    FormDefinition form = stateForm(264, "WIScheduleI", "Schedule I");
    form.add({
        {2, kBox, "inUse", "Schedule I is in use"},
        {87, kDollars, "federalOtherGains", "Other gains or losses on the federal return"},
        {88, kBox},
        {89, kBox},
        {91, kDollars, "federalCapitalGain", "Capital gain or loss on the federal return"},
        {92, kBox, "reviseGainsNo", "Gains and losses are revised for Wisconsin: no"},
        {3, text(40), "taxpayerName", "Your name"},
        {4, text(11), "taxpayerSSN", "Your social security number"},
        {5, text(40), "spouseName", "Spouse's name"},
        {6, text(11), "spouseSSN", "Spouse's social security number"},
        // Federal adjusted gross income, with gains and losses revised
        {7, kDollars, "federalAGI", "Federal adjusted gross income"},
        {8, kBox, "reviseGainsYes", "Gains and losses are revised for Wisconsin: yes"},
        {9, kDollars, "capitalLoss", "Federal capital loss"},
        {10, kDollars, "capitalGain", "Federal capital gain"},
        {93, kBox, "enterRevisedCapitalGain", "Enter the revised capital gain or loss yourself"},
        {11, kDollars, "revisedCapitalGain", "Revised capital gain or loss"},
        {12, kDollars, "capitalGainAdjustment", "Adjustment to the capital gain or loss"},
        {13, kDollars, "supplementalLoss", "Federal supplemental loss"},
        {14, kDollars, "supplementalGain", "Federal supplemental gain"},
        {90, kBox, "enterRevisedSupplementalGain", "Enter the revised supplemental gain or loss yourself"},
        {15, kDollars, "revisedSupplementalGain", "Revised supplemental gain or loss"},
        {16, kDollars, "supplementalGainAdjustment", "Adjustment to the supplemental gain or loss"},
        {17, kDollars, "incomeAfterGains", "Income before the other adjustments"},
    });
    // Two tables share these five columns, so the length of each run must be a multiple of five.
    // Runs include both ends: 15179 to 15193 is 15 numbers, or three rows, and 18 to 57 is 40
    // numbers, or eight rows. Numbers are given out row by row, so row 1 of the second table is 18
    // to 22 and a changed column order would change what each number means. The IsDeduction box
    // matters for the direction: an income item that falls from 500 to 300 lowers income by 200,
    // but a deduction that does so raises it by 200.
    const Columns adjustment = {
        {kBox, "IsDeduction", "the amounts are deductions"},
        {text(30), "Description", "description"},
        {kDollars, "Federal", "federal amount"},
        {kDollars, "Wisconsin", "Wisconsin amount"},
        {kDollars, "Difference", "difference"},
    };
    // Three other adjustments that the filer enters
    form.addRowRuns("entry", "Entered adjustment", adjustment, {{15179, 15193}});
    // Eight other adjustments: those from the federal return, then the filer's own
    form.addRowRuns("adjustment", "Adjustment", adjustment, {{18, 57}});
    // The captions set out the arithmetic of the two worksheets. With revised income of 40,000 the
    // medical threshold is 3,000, so 3,500 of federal expenses and 500 of further ones make 4,000
    // and leave 1,000 above it. Interest is a plain subtraction: 6,000 deducted, less 400 and 100
    // that Wisconsin does not allow, leaves 5,500. The header is repeated for page 2 under keys
    // with the prefix page2, which keeps them distinct from the keys of fields 3 to 6.
    form.add({
        {58, kDollars, "otherAdjustments", "Total other adjustments"},
        {59, kDollars, "revisedAGI", "Federal adjusted gross income as computed for Wisconsin"},
        // Page 2
        {60, text(40), "page2TaxpayerName", "Your name"},
        {61, text(11), "page2TaxpayerSSN", "Your social security number"},
        {62, text(40), "page2SpouseName", "Spouse's name"},
        {63, text(11), "page2SpouseSSN", "Spouse's social security number"},
        // Medical expense worksheet
        {75968, kDollars, "medicalExpenses", "Medical expenses on the federal return"},
        {75969, kDollars, "extraMedicalExpenses", "Further medical expenses for Wisconsin"},
        {75970, kDollars, "totalMedicalExpenses", "Total medical expenses"},
        {75971, kDollars, "medicalAGI", "Revised federal adjusted gross income"},
        {75972, kDollars, "medicalThreshold", "7.5% of the revised income"},
        {75973, kDollars, "allowedMedical", "Medical expenses above the threshold"},
        // Interest worksheet
        {75974, kDollars, "interestPaid", "Interest deducted on the federal return"},
        {75975, kDollars, "disallowedInterest", "Federal interest item that Wisconsin does not allow"},
        {75976, kDollars, "otherDisallowedInterest", "Other interest that Wisconsin does not allow"},
        {75977, kDollars, "allowedInterest", "Interest allowed for Wisconsin"},
        // Itemized deductions
        {64, kDollars, "medicalFederal", "Medical expenses, federal"},
        {65, kDollars, "medicalWisconsin", "Medical expenses, Wisconsin"},
        {66, kDollars, "contributionsFederal", "Line 7b: Gifts to charity, federal"},
        {67, kDollars, "contributionsWisconsin", "Line 7b: Gifts to charity, Wisconsin"},
        {69, kDollars, "interestFederal", "Line 7c: Interest paid, federal"},
        {70, kDollars, "interestWisconsin", "Line 7c: Interest paid, Wisconsin"},
        {68, text(30)},
    });
    // Row numbers are matched to the columns by position. The columns name the two amounts first,
    // while the description has the lowest number of each group, so {72, 73, 71} means federal
    // amount 72, Wisconsin amount 73 and description 71. The rows are written out for this reason:
    // a plain run from 71 would give the first number to the federal amount and put the
    // description's field in a dollar column.
    form.addRows("deduction", "Other deduction",
                 {
                     {kDollars, "Federal", "federal amount"},
                     {kDollars, "Wisconsin", "Wisconsin amount"},
                     {text(30), "Description", "description"},
                 },
                 {
                     {72, 73, 71},
                     {75, 76, 74},
                     {78, 79, 77},
                     {81, 82, 80},
                 });
    // The fifth deduction has two amounts and no description, so it does not fit the three columns
    // of the table above. Its keys are spelled out by hand with the table's prefix, the next row
    // number and the same column endings.
    form.add({
        {84, kDollars, "deduction5Federal", "Other deduction 5: federal amount"},
        {85, kDollars, "deduction5Wisconsin", "Other deduction 5: Wisconsin amount"},
    });
    return form;
}

// Wisconsin capital gains and losses: the long-term exclusion, the loss limit and the carryovers.
FormDefinition scheduleWD() {
    // The amounts run from top to bottom. The short-term and long-term parts end in the net
    // amounts 106 and 208, field 213 takes the net of both, and the exclusion or the deductible
    // loss follows from it. The last two groups work out what remains for next year, so a change
    // to an early line can reach the carryovers.
    FormDefinition form = stateForm(265, "WIScheduleWD", "Schedule WD");
    form.add({
        {236, kBox, "inUse", "Schedule WD is in use"},
        {237, kBox, "carryToForm1NPRYes", "Carry the gain or loss to Form 1NPR: yes"},
        {238, kBox, "carryToForm1NPRNo", "Carry the gain or loss to Form 1NPR: no"},
        {2, text(40), "taxpayerName", "Your name"},
        {3, text(11), "taxpayerSSN", "Your social security number"},
        {4, text(40), "spouseName", "Spouse's name"},
        {5, text(11), "spouseSSN", "Spouse's social security number"},
    });
    // Seven columns turn each run of 91 numbers into 13 rows. In the short-term table row 1 is 6
    // to 12, with the loss in 11 and the gain in 12, and row 13 is 90 to 96. Loss stands before
    // Gain here and in the paired lines below the tables, so swapping the two would exchange their
    // numbers. Both are kCents while the totals are kDollars, and the dates are kDate where the
    // sale worksheets use text, so values moved between these fields change type.
    const Columns sale = {
        {text(30), "Description", "description"},
        {kDate, "Acquired", "date acquired"},
        {kDate, "Sold", "date sold"},
        {kDollars, "Price", "sales price"},
        {kDollars, "Cost", "cost or other basis"},
        {kCents, "Loss", "loss"},
        {kCents, "Gain", "gain"},
    };
    // 13 short-term sales: the first row holds the worksheets' totals and the others stay empty
    form.addRowRuns("shortSale", "Short-term sale", sale, {{6, 96}});
    // These ten lines fill the numbers between the two sale tables exactly, from 97 to 106. The
    // carryover has no gain partner because only a loss is carried forward. By the captions,
    // losses of 900 and a carryover of 600 make 1,500; against gains of 1,000 the net is a loss of
    // 500, and field 106 holds either outcome.
    form.add({
        {97, kDollars, "shortOtherFormsLoss", "Short-term loss from other forms"},
        {98, kDollars, "shortOtherFormsGain", "Short-term gain from other forms"},
        {99, kDollars, "shortPassThroughLoss", "Short-term loss from partnerships and fiduciaries"},
        {100, kDollars, "shortPassThroughGain", "Short-term gain from partnerships and fiduciaries"},
        {101, kDollars, "shortScheduleTLoss", "Short-term adjustment from Schedule T, loss"},
        {102, kDollars, "shortScheduleTGain", "Short-term adjustment from Schedule T, gain"},
        {103, kDollars, "shortPriorCarryover", "Short-term loss carryover from last year"},
        {104, kDollars, "shortTotalLoss", "Total short-term losses"},
        {105, kDollars, "shortTotalGain", "Total short-term gains"},
        {106, kDollars, "netShortTerm", "Net short-term gain or loss"},
    });
    // 13 long-term sales: the first row holds the worksheets' totals and the others stay empty
    form.addRowRuns("longSale", "Long-term sale", sale, {{107, 197}});
    // An eligible gain of 10,000 gives a basic exclusion of 3,000. If 2,000 of 8,000 in long-term
    // gains comes from farm assets, the share is 0.25, the farm part 2,500 and its exclusion 750,
    // which comes on top of the basic one for 3,750 in total. In the adjustment, gains and losses
    // work in opposite directions: a federal gain of 8,000 against 5,000 for Wisconsin is a
    // subtraction of 3,000, but a federal loss of 3,000 against 500 is an addition of 2,500.
    form.add({
        {198, kDollars, "longOtherFormsLoss", "Long-term loss from Form 4797 and other forms"},
        {199, kDollars, "longOtherFormsGain", "Long-term gain from Form 4797 and other forms"},
        {200, kDollars, "longPassThroughLoss", "Long-term loss from partnerships and fiduciaries"},
        {201, kDollars, "longPassThroughGain", "Long-term gain from partnerships and fiduciaries"},
        {202, kDollars, "gainDistributions", "Capital gain distributions"},
        {203, kDollars, "longScheduleTLoss", "Long-term adjustment from Schedule T, loss"},
        {204, kDollars, "longScheduleTGain", "Long-term adjustment from Schedule T, gain"},
        {205, kDollars, "longPriorCarryover", "Long-term loss carryover from last year"},
        {206, kDollars, "longTotalLoss", "Total long-term losses"},
        {207, kDollars, "longTotalGain", "Total long-term gains"},
        {208, kDollars, "netLongTerm", "Net long-term gain or loss"},
        // Page 2
        {209, text(40), "page2TaxpayerName", "Your name"},
        {210, text(11), "page2TaxpayerSSN", "Your social security number"},
        {211, text(40), "page2SpouseName", "Spouse's name"},
        {212, text(11), "page2SpouseSSN", "Spouse's social security number"},
        // Exclusion and loss limit
        {213, kDollars, "netGainOrLoss", "Net capital gain or loss"},
        {214, kDollars, "eligibleGain", "Gain eligible for the exclusion"},
        {215, kDollars, "basicExclusion", "30% of the eligible gain"},
        {54972, kDollars, "farmGain", "Long-term gain from the sale of farm assets"},
        {54973, kDollars, "allLongTermGains", "Long-term gains from all assets"},
        {54974, decimal(4), "farmShare", "Farm share of the long-term gains"},
        {54975, kDollars, "eligibleFarmGain", "Farm part of the eligible gain"},
        {54976, kDollars, "farmExclusion", "30% of the farm part"},
        {54977, kDollars, "totalExclusion", "Total capital gain exclusion"},
        {216, kDollars, "taxableGain", "Net gain after the exclusion"},
        {217, kDollars, "deductibleLoss", "Deductible capital loss"},
        // Adjustment to federal income on Form 1
        {218, kDollars, "gainFederal", "Capital gain on the federal return"},
        {219, kDollars, "gainWisconsin", "Capital gain for Wisconsin"},
        {220, kDollars, "gainAddition", "Addition: Wisconsin gain above the federal gain"},
        {221, kDollars, "gainSubtraction", "Subtraction: federal gain above the Wisconsin gain"},
        {222, kDollars, "lossFederal", "Capital loss on the federal return"},
        {223, kDollars, "lossWisconsin", "Capital loss for Wisconsin"},
        {224, kDollars, "lossSubtraction", "Subtraction: Wisconsin loss above the federal loss"},
        {225, kDollars, "lossAddition", "Addition: federal loss above the Wisconsin loss"},
        // Short-term loss carryover
        {226, kDollars, "shortLoss", "Net short-term loss"},
        {227, kDollars, "shortLossOffset", "Long-term gain set against the short-term loss"},
        {228, kDollars, "shortLossLeft", "Short-term loss after the long-term gain"},
        {229, kDollars, "shortLossDeducted", "Short-term loss deducted this year"},
        {230, kDollars, "shortCarryover", "Short-term loss carryover to next year"},
        // Long-term loss carryover
        {231, kDollars, "longLoss", "Net long-term loss"},
        {232, kDollars, "longLossOffset", "Short-term gain set against the long-term loss"},
        {233, kDollars, "longLossLeft", "Long-term loss after the short-term gain"},
        {234, kDollars, "longLossDeducted", "Long-term loss deducted this year"},
        {235, kDollars, "longCarryover", "Long-term loss carryover to next year"},
    });
    // The two carryover groups mirror each other, each offsetting its loss with the gain of the
    // other holding period. A short-term loss of 5,000 with 2,000 of long-term gain set against it
    // leaves 3,000; if 500 of that is deducted this year, 2,500 goes to next year. Next year's
    // form takes such amounts in fields 103 and 205.
    return form;
}

// The recycling surcharge on business and farm income; copy 1 is the taxpayer's, copy 2 the spouse's.
FormDefinition recycling() {
    FormDefinition form = stateForm(261, "WIRecyclingSurcharge", "Schedule RS");
    // Farm and nonfarm receipts are kept in separate groups because each kind has a surcharge line
    // of its own, 24 and 23. Net business income follows from its group: income of 50,000 and
    // 5,000 makes 55,000, and deductions of 4,000 and 1,000 bring it to 50,000. The exemption
    // answer is split over boxes 7 and 26, whose numbers are far apart although they belong to one
    // question.
    form.add({
        {2, kBox, "marriedJointly", "Married filing jointly"},
        {4, text(40)},
        {5, text(40), "filerName", "Name"},
        {6, text(11), "filerSSN", "Social security number"},
        {7, kBox, "exemptYes", "Not subject to the surcharge: yes"},
        {26, kBox, "exemptNo", "Not subject to the surcharge: no"},
        // Nonfarm gross receipts
        {8, kDollars, "businessReceipts", "Gross receipts from federal business schedules"},
        {9, kDollars, "otherReceipts", "Other nonfarm gross receipts"},
        {10, kDollars, "grossReceipts", "Total nonfarm gross receipts"},
        // Net business income
        {11, kDollars, "businessIncome", "Business income or loss"},
        {12, kDollars, "otherIncome1", "Other business income (1)"},
        {13, kDollars, "otherIncome2", "Other business income (2)"},
        {14, kDollars, "totalIncome", "Total business income"},
        {15, kDollars, "deduction1", "Deduction from business income (1)"},
        {16, kDollars, "deduction2", "Deduction from business income (2)"},
        {17, kDollars, "totalDeductions", "Total deductions from business income"},
        {18, kDollars, "netBusinessIncome", "Net business income"},
        // Farm gross receipts
        {19, kDollars, "farmReceipts", "Gross receipts from federal farm schedules"},
        {20, kDollars, "otherFarmReceipts", "Other farm gross receipts"},
        {21, kDollars, "grossFarmReceipts", "Total farm gross receipts"},
        // Surcharge
        {22, kDollars, "surchargeBase", "Net business income subject to the surcharge"},
        {23, kDollars, "businessSurcharge", "Surcharge on nonfarm business income"},
        {24, kDollars, "farmSurcharge", "Surcharge on farming"},
        {25, kDollars, "surcharge", "Recycling surcharge"},
    });
    return form;
}

// Collects the business and other credits in the three subtotals that Form 1 and Form 1NPR take over.
FormDefinition credits() {
    FormDefinition form = stateForm(50674, "WICreditsWorksheet", "Schedule CR");
    // The three subtotals are 56819 for the four credits before it, 51281 for the next twelve and
    // 51283 for the eight refundable ones. The first two stay apart because the alternative
    // minimum tax comes between them. Field 75658 covers both: 300 and 700 make 1,000, so adding
    // it to the subtotals would count those credits twice. Film production services appears in the
    // nonrefundable and the refundable group, and only the key and number tell the two apart.
    form.add({
        {75658, kDollars, "totalNonrefundableCredits", "Total nonrefundable credits"},
        // Header
        {51277, text(40), "taxpayerName", "Your name"},
        {50675, text(11), "taxpayerSSN", "Your social security number"},
        // Nonrefundable credits taken before the alternative minimum tax
        {73747, kDollars, "postsecondaryEducation", "Postsecondary education credit (Schedule PE)"},
        {73748, kDollars, "waterConsumption", "Water consumption credit (Schedule WC)"},
        {56817, kDollars, "otherNonrefundable1", "Other nonrefundable credit 1"},
        {56818, kDollars, "otherNonrefundable2", "Other nonrefundable credit 2"},
        {56819, kDollars, "certainNonrefundableCredits", "Total of certain nonrefundable credits"},
        // Nonrefundable credits taken after the alternative minimum tax
        {51278, kDollars, "filmServices", "Film production services credit, nonrefundable (Schedule FP)"},
        {50695, kDollars, "manufacturersSalesTax", "Manufacturer's sales tax credit (Schedule MS)"},
        {51279, kDollars, "manufacturingInvestment", "Manufacturing investment credit (Schedule MI)"},
        {50697, kDollars, "dairyAndLivestock", "Dairy and livestock farm investment credit (Schedule DI)"},
        {51280, kDollars, "fuelPump", "Ethanol and biodiesel fuel pump credit (Schedule EB)"},
        {50699, kDollars, "developmentZones", "Development zones credit (Schedule DC)"},
        {50701, kDollars, "technologyZone", "Technology zone credit (Schedule TC)"},
        {56820, kDollars, "economicDevelopment", "Economic development tax credit (Schedule ED)"},
        {50698, kDollars, "earlyStageSeed", "Early stage seed investment credit (Schedule VC)"},
        {50696, kDollars, "angelInvestment", "Angel investment credit (Schedule VC)"},
        {50700, kDollars, "internetEquipment", "Internet equipment credit (Schedule IE)"},
        {73750, kDollars, "jobsTax", "Jobs tax credit (Schedule JT)"},
        {51281, kDollars, "otherCredits", "Total of other nonrefundable credits"},
        // Refundable credits
        {50705, kDollars, "enterpriseZoneJobs", "Enterprise zone jobs credit (Schedule EC)"},
        {50706, kDollars, "dairyManufacturing",
         "Dairy manufacturing facility investment credit (Schedule DM)"},
        {56821, kDollars, "dairyCooperatives", "Dairy cooperatives credit (Schedule DM)"},
        {56822, kDollars, "meatProcessing", "Meat processing facility investment credit (Schedule MP)"},
        {51282, kDollars, "refundableFilmServices",
         "Film production services credit, refundable (Schedule FP)"},
        {56823, kDollars, "refundableFilmCompany", "Film production company investment credit, refundable"},
        {73751, kDollars, "woodyBiomass", "Woody biomass harvesting and processing credit (Schedule WB)"},
        {73752, kDollars, "foodProcessing", "Food processing plant and warehouse credit (Schedule FW)"},
        {51283, kDollars, "refundableCredits", "Total refundable credits"},
        // Page 2 header
        {51294, text(40), "page2TaxpayerName", "Page 2: your name"},
        {51295, text(11), "page2TaxpayerSSN", "Page 2: your social security number"},
    });
    return form;
}

}  // namespace

Forms stateSchedules() {
    // The builders run from left to right, which also fixes the order of the forms in the result.
    // A new schedule has to be named here, since its builder cannot be called from another file.
    return {scheduleI(), scheduleWD(), recycling(), credits()};
}

}  // namespace Definitions
