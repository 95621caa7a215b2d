/*
 * Settles where the taxpayer and, on a joint return, the spouse lived, and marks the worksheet box
 * that decides between the two main forms. Both filers go through the same code, each with a table
 * of their own fields. fillInfoResidency fills the two filers first and chooses the form last,
 * because the choice reads the boxes just settled. The filing status must already be on the
 * worksheet, since marriedJointly decides whether the spouse counts.
 */
#include "wicalc/InfoResidency.h"

#include <array>

namespace WICalculationMgmt {
namespace {

struct Residency {
    bool isSpouse;
    FieldID fullYear;
    FieldID nonresident;
    FieldID nonresidentAlien;
    FieldID partYear;
    FieldID state;
    FieldID country;
    FieldID from;
    FieldID to;

    constexpr std::array<FieldID, 4> boxes() const {
        return {fullYear, nonresident, nonresidentAlien, partYear};
    }
    constexpr std::array<FieldID, 4> details() const { return {state, country, from, to}; }
};

constexpr Residency kTaxpayerResidency{
    .isSpouse = false,
    .fullYear = Info::taxpayerFullYearResident,
    .nonresident = Info::taxpayerNonresident,
    .nonresidentAlien = Info::taxpayerNonresidentAlien,
    .partYear = Info::taxpayerPartYearResident,
    .state = Info::taxpayerResidenceState,
    .country = Info::taxpayerCountry,
    .from = Info::taxpayerResidentFrom,
    .to = Info::taxpayerResidentTo,
};

constexpr Residency kSpouseResidency{
    .isSpouse = true,
    .fullYear = Info::spouseFullYearResident,
    .nonresident = Info::spouseNonresident,
    .nonresidentAlien = Info::spouseNonresidentAlien,
    .partYear = Info::spousePartYearResident,
    .state = Info::spouseResidenceState,
    .country = Info::spouseCountry,
    .from = Info::spouseResidentFrom,
    .to = Info::spouseResidentTo,
};

void proposeResidency(const FormContext& c, const Residency& filer) {
    switch (c.engine.getResidencyStatus(filer.isSpouse)) {
        case StateCalculationMgmt::kPartYearResident: c.form.setX(filer.partYear); break;
        case StateCalculationMgmt::kNonresident:
            c.form.setX(filer.nonresident);
            c.form.unProtect(filer.nonresidentAlien);
            break;
        default: c.form.setX(filer.fullYear);
    }
}

void fillFilerResidency(const FormContext& c, const Residency& filer) {
    c.form.oneX9(filer.boxes());
    // The engine's residency status is only a proposal for a filer with no box marked. A box that
    // is already marked stands.
    if (!c.form.anyYes(filer.boxes())) proposeResidency(c, filer);

    // Closes every detail first, so that each branch below has to open only the ones that go with
    // its box and empty the rest.
    c.form.makeProtected(filer.details());
    if (c.form.xMarked(filer.fullYear)) {
        c.form.setNull(filer.details());
    } else if (c.form.xMarked(filer.nonresident)) {
        c.form.setNull({filer.country, filer.from, filer.to});
        c.form.unProtect(filer.state);
        Utils::setDefaultX(c.form, filer.nonresident, filer.nonresidentAlien);
        // An empty state starts as the one in the filer's address; a state already entered is
        // kept.
        if (c.form.isNull(filer.state)) c.form.assignII(filer.state, Info::state);
    } else if (c.form.xMarked(filer.partYear)) {
        c.form.setNull({filer.state, filer.country});
        c.form.unProtect({filer.from, filer.to});
    } else {
        // What is left here is the nonresident alien, who gives a country instead of a state or
        // dates.
        c.form.setNull({filer.state, filer.from, filer.to});
        c.form.unProtect(filer.country);
    }
}

void fillSpouseResidency(const FormContext& c) {
    const bool joint = c.form.xMarked(Info::marriedJointly);
    // The boxes must be open before fillFilerResidency marks one. On any other return they are
    // emptied, so no old spouse residency lingers.
    enableFieldIf(c.form, joint, kSpouseResidency.boxes());
    if (joint) {
        fillFilerResidency(c, kSpouseResidency);
    } else {
        c.form.makeProtectedAndSetNull(kSpouseResidency.details());
    }
}

// Form 1 is only for a return on which every filer was a resident all year.
void chooseMainForm(TaxForm& form) {
    const bool joint = form.xMarked(Info::marriedJointly);
    const bool taxpayerFullYear = form.xMarked(Info::taxpayerFullYearResident);
    const bool spouseFullYear = form.xMarked(Info::spouseFullYearResident);
    const bool taxpayerPartYear = form.xMarked(Info::taxpayerPartYearResident);
    const bool spousePartYear = form.xMarked(Info::spousePartYearResident);

    enableFieldIf(form, taxpayerPartYear || (joint && spousePartYear), Info::bothSaleColumnsYes);
    // Marked when the spouses' kinds of residency differ, such as a full-year resident married to
    // a part-year one. Two part-year residents or two nonresidents don't mark it, whatever their
    // dates or states.
    form.setXValue(Info::separateDomiciles,
                   joint && (taxpayerFullYear != spouseFullYear || taxpayerPartYear != spousePartYear));

    // The spouse is ignored unless the return is joint. The two boxes are set from opposite
    // values, so one of them is marked and the other is not.
    const bool resident = taxpayerFullYear && (!joint || spouseFullYear);
    form.setXValue(Info::fullYearResident, resident);
    form.setXValue(Info::partYearOrNonresident, !resident);
}

}  // namespace

void fillInfoResidency(const FormContext& c) {
    fillFilerResidency(c, kTaxpayerResidency);
    fillSpouseResidency(c);
    chooseMainForm(c.form);
}

}  // namespace WICalculationMgmt
