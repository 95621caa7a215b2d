/*
 * Checks which status a topic gets from the entries in the returns. A table row pairs a set of
 * entries with the status that all the named topics must then have, and expectStatuses runs the
 * rows. Many rules combine three things: which main form is chosen, where the filers lived, and
 * whether a line on that form has an amount. Rows that put an amount on the other form show which
 * form a rule reads.
 */
#include <gtest/gtest.h>

#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/InterviewControl.h"
#include "tests/interview/Interview.h"

namespace Testing {
namespace {

using TopicMgmt::TopicStatus;
using enum TopicStatus;
using Entry = BareReturns::Entry;

// The first two entries choose the main form and the other four say where a filer lived. They are
// independent of each other, so a row can combine them or leave out either kind.
const Entry kForm1{kFormID_WIInfo, Info::fullYearResident};
const Entry kForm1NPR{kFormID_WIInfo, Info::partYearOrNonresident};
const Entry kResident{kFormID_WIInfo, Info::taxpayerFullYearResident};
const Entry kResidentSpouse{kFormID_WIInfo, Info::spouseFullYearResident};
const Entry kPartYear{kFormID_WIInfo, Info::taxpayerPartYearResident};
const Entry kPartYearSpouse{kFormID_WIInfo, Info::spousePartYearResident};

// The default of 1 stands for any amount above zero; rows in which zero or the sign matters pass
// their own.
Entry onForm1(FieldID line, int amount = 1) {
    return {kFormID_WIForm1Part2, line, amount};
}

Entry onForm1NPR(FieldID line, int amount = 1) {
    return {kFormID_WIForm1NPRPart3, line, amount};
}

struct Case {
    Entries entries;
    TopicStatus status;
};

// The entries are made after the tree is built: a status follows the return as it changes.
void expectStatuses(std::initializer_list<const char*> topics, std::initializer_list<Case> cases) {
    // Counted from 1, so that a failure names the row by its place in the table.
    int row = 0;
    for (const auto& [entries, status] : cases) {
        // New returns for each row keep the entries of one from affecting the next.
        const Interview interview;
        interview.enter(entries);
        ++row;
        for (const char* name : topics) {
            EXPECT_EQ(interview.topic(name).getTopicStatus(), status) << name << ", case " << row;
        }
    }
}

// The groups are needed by default, and a single box removes all three.
TEST(TopicStatus, TheThreeGroupsDropOutTogether) {
    expectStatuses(
        {"StateIncomeFIYF", "Credits", "TaxPayPen"},
        {{{}, Needed}, {{{kFormID_StateForm14, InterviewControl::groupTopicsNotNeeded}}, NotNeeded}});
}

// The two pairs are opposites once a main form is chosen, but neither is wanted while none is: an
// empty return gives NotNeeded for both.
TEST(TopicStatus, IncomeTopicsGoWithTheirMainForm) {
    expectStatuses({"wiadd", "wisub"}, {{{kForm1}, Optional}, {{kForm1NPR}, NotNeeded}, {{}, NotNeeded}});
    expectStatuses({"wipynrinc", "wilrq"}, {{{kForm1NPR}, Needed}, {{kForm1}, NotNeeded}, {{}, NotNeeded}});
}

// With Form 1NPR alone the topics drop out; any one of the four residence boxes, for either
// spouse, brings them back.
TEST(TopicStatus, SomeTopicsNeedAFilerWhoLivedInWisconsin) {
    expectStatuses({"wiothst", "wiusetax", "wivetproptx"}, {{{kForm1NPR}, NotNeeded},
                                                            {{kForm1NPR, kResident}, Optional},
                                                            {{kForm1NPR, kResidentSpouse}, Optional},
                                                            {{kForm1NPR, kPartYear}, Optional},
                                                            {{kForm1NPR, kPartYearSpouse}, Optional}});
    // For these two the residence box decides: it is enough without a main form, and Form 1 isn't
    // enough without it.
    expectStatuses({"wiothst", "wiusetax"}, {{{kForm1}, NotNeeded}, {{kResident}, Optional}});
    // Here it is the other way round: Form 1 is enough by itself, and a residence box without a
    // main form isn't.
    expectStatuses({"wivetproptx"}, {{{kForm1}, Optional}, {{kResident}, NotNeeded}});
}

// An amount of 0 rules nothing out, while 1 does. The line on Form 1 counts even when Form 1NPR is
// the main form, as the fifth row shows, but the line on Form 1NPR is ignored when Form 1 is, as
// in the last row.
TEST(TopicStatus, TheVeteransCreditRulesOutTheOtherPropertyTaxCredits) {
    expectStatuses({"wiproptx", "wihomecr"},
                   {{{kResident, onForm1(Form1Part2::veteransCredit, 0)}, Optional},
                    {{kResident, onForm1(Form1Part2::veteransCredit)}, NotNeeded},
                    {{kResidentSpouse, kForm1NPR}, Optional},
                    {{kResidentSpouse, kForm1NPR, onForm1NPR(Form1NPRPart3::veteransCredit)}, NotNeeded},
                    {{kResidentSpouse, kForm1NPR, onForm1(Form1Part2::veteransCredit)}, NotNeeded},
                    {{kResident, kForm1, onForm1NPR(Form1NPRPart3::veteransCredit)}, Optional}});
    // A part-year resident tells the two topics apart: the first stays open to such a filer, the
    // second doesn't.
    expectStatuses({"wiproptx"}, {{{kForm1NPR, kPartYear}, Optional}});
    expectStatuses({"wihomecr"}, {{{kForm1NPR, kPartYear}, NotNeeded}});
}

// The federal credit must stand on the main form in use; the same amount on the other form doesn't
// count. Form 1 needs no residence box, but Form 1NPR needs one that says full year, for either
// spouse.
TEST(TopicStatus, TheEarnedIncomeCreditNeedsTheFederalOneAndAFullYearResident) {
    const Entry form1Credit = onForm1(Form1Part2::federalEarnedIncomeCredit);
    const Entry form1NPRCredit = onForm1NPR(Form1NPRPart3::federalEarnedIncomeCredit);
    expectStatuses({"wieic"}, {{{kForm1, form1Credit}, Needed},
                               {{kForm1, kResident, form1NPRCredit}, NotNeeded},
                               {{kForm1NPR, kResident, form1NPRCredit}, Needed},
                               {{kForm1NPR, kResidentSpouse, form1NPRCredit}, Needed},
                               {{kForm1NPR, kPartYear, form1NPRCredit}, NotNeeded},
                               {{kForm1NPR, kResident, form1Credit}, NotNeeded}});
}

// An amount on the form in use raises the status to Needed. An amount on the other form is
// ignored, which leaves Optional rather than NotNeeded.
TEST(TopicStatus, TheItemizedDeductionCreditIsAtLeastOptional) {
    expectStatuses({"wiidcr"}, {{{kForm1, onForm1(Form1Part2::itemizedDeductions)}, Needed},
                                {{kForm1NPR, onForm1NPR(Form1NPRPart3::itemizedDeductions)}, Needed},
                                {{kForm1, onForm1NPR(Form1NPRPart3::itemizedDeductions)}, Optional},
                                {{kForm1NPR, onForm1(Form1Part2::itemizedDeductions)}, Optional}});
}

// The joint box is read on the main form in use, so a mark left on the other form has no effect.
TEST(TopicStatus, TheMarriedCoupleCreditNeedsAJointMainForm) {
    const Entry jointForm1{kFormID_WIForm1, Form1::marriedJointly};
    const Entry jointForm1NPR{kFormID_WIForm1NPR, Form1NPR::marriedJointly};
    expectStatuses({"wimarriage"}, {{{kForm1, jointForm1}, Optional},
                                    {{kForm1NPR, jointForm1NPR}, Optional},
                                    {{kForm1, jointForm1NPR}, NotNeeded},
                                    {{kForm1NPR, jointForm1}, NotNeeded}});
}

// No main form is chosen in these rows, so an amount on either form is enough. It must be above
// zero: -1 doesn't count.
TEST(TopicStatus, UnderpaymentInterestNeedsAnAmountOwed) {
    expectStatuses({"wiupint"}, {{{onForm1(Form1Part2::amountOwed)}, Optional},
                                 {{onForm1NPR(Form1NPRPart3::amountOwed)}, Optional},
                                 {{onForm1(Form1Part2::amountOwed, -1)}, NotNeeded}});
}

TEST(TopicStatus, EachMiscellaneousTopicHasABoxOfItsOwn) {
    const std::pair<const char*, int> boxes[] = {{"wirefund", 42819},
                                                 {"wicontri", 42820},
                                                 {"wiextend", 42821},
                                                 {"wiamend", 42822},
                                                 {"wiesttax", 42823}};
    for (const auto& chosen : boxes) {
        // Marks one box and then looks at all five topics, so a topic that followed another's box
        // would fail as well as one that ignored its own.
        const Interview interview({{kFormID_WIInfo, FieldID(chosen.second)}});
        for (const auto& [name, box] : boxes) {
            EXPECT_EQ(interview.topic(name).getTopicStatus(), box == chosen.second ? Needed : NotNeeded)
                << name;
        }
    }
}

TEST(TopicStatus, TheOtherTopicsHaveTheirStoredOrDefaultStatus) {
    expectStatuses({"wigs", "UpdateState", "wiinfo", "wiincsum", "wicrsum", "witppsum", "wimisc", "Endgrp",
                    "WISecondaryNavs"},
                   {{{}, Needed}});
    expectStatuses(
        {"wiagiadj", "wibuscr", "wimisccr", "wiamt", "wirecycle", "wiextpmt", "wirepen", "wiothpen"},
        {{{}, Optional}});
    // A stored 0 means Needed, whereas an empty field gives this topic's default, Optional. The
    // two must therefore be told apart and an empty field not read as zero.
    expectStatuses({"wiamt"}, {{{{kFormID_WIInfo, Info::wiamtStatus, 0}}, Needed},
                               {{{kFormID_WIInfo, Info::wiamtStatus, 2}}, NotNeeded},
                               {{{kFormID_WIInfo, Info::wiamtStatus, 3}}, Optional}});
}

}  // namespace
}  // namespace Testing
