/*
 * Builds the part-year, nonresident and mixed-couple returns that main form tests start from, and
 * compares two returns field by field. Each builder takes the resident return and enters residence
 * facts on the state information form, without calling settle, so callers add their own entries
 * and settle before they read results.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "catalogue/federal/InterestAndDividends.h"
#include "catalogue/federal/MainForms.h"
#include "catalogue/federal/OtherForms.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/federal/Statements.h"
#include "catalogue/state/Credits.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPR.h"
#include "catalogue/state/Form1NPRPart2.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/Info.h"
#include "tests/support/ExpectLines.h"
#include "tests/support/TestReturn.h"

// What the tests of Form 1 and Form 1NPR share.
namespace Testing::MainForms {

using Entries = std::vector<FieldEntry>;

// The fields are walked on the fresh return and looked up by id on the recalculated one, comparing
// displayed text. The check is not fatal, so one run reports each field that differs.
inline void expectSameOn(const TestReturn& recalculated, const TestReturn& fresh, FormID form) {
    const DataMgmt::FormView view = recalculated.view(form);
    for (const DataMgmt::FormField& field : fresh.view(form).fields()) {
        EXPECT_EQ(view.valueString(field.desc().id), field.displayText())
            << view.desc().key() << ": " << field.desc().displayLabel();
    }
}

// The taxpayer gets a period from 07/15/2010 to 12/31/2010, but a joint spouse is marked part-year
// without dates; a test that needs the spouse's period has to enter it.
inline TestReturn partYearResident(DataMgmt::FilingStatus status, double wages) {
    TestReturn made = TestReturn::resident(status, wages);
    made.enter(kFormID_WIInfo, {{Info::taxpayerPartYearResident, true},
                                {Info::taxpayerResidentFrom, "07/15/2010"},
                                {Info::taxpayerResidentTo, "12/31/2010"}});
    if (status == kMarriedJointly) made.enter(kFormID_WIInfo, {{Info::spousePartYearResident, true}});
    return made;
}

inline TestReturn nonresident(DataMgmt::FilingStatus status, double wages) {
    TestReturn made = TestReturn::resident(status, wages);
    made.enter(kFormID_WIInfo, {{Info::taxpayerNonresident, true}, {Info::taxpayerResidenceState, "IA"}});
    // Married filing separately gets no spouse entries, since the spouse is marked for a joint
    // return alone.
    if (status == kMarriedJointly) {
        made.enter(kFormID_WIInfo, {{Info::spouseNonresident, true}, {Info::spouseResidenceState, "IA"}});
    }
    return made;
}

// She lived in Wisconsin all year and earned `wages` there; he lived in Illinois.
inline TestReturn mixedCouple(double wages) {
    TestReturn made = TestReturn::resident(kMarriedJointly, wages);
    made.enter(kFormID_WIInfo, {{Info::spouseNonresident, true}, {Info::spouseResidenceState, "IL"}});
    return made;
}

}  // namespace Testing::MainForms
