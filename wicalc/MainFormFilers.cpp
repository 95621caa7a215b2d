/*
 * Fills in the filers' part of a main form from the information worksheet, with FilerLines telling
 * which field of the form takes each item. markFilingStatus sets the status boxes and the separate
 * spouse's name and number. fillFilers then copies the rest, and its spouse step reads boxes that
 * markFilingStatus has set, so the status has to be marked first.
 */
#include "wicalc/MainFormFilers.h"

#include "wicalc/SpecialConditions.h"

namespace WICalculationMgmt {
namespace {

void clearName(TaxForm& form, const NameLines& name) {
    form.setNull({name.lastName, name.firstName, name.middleInitial});
}

void nameSeparateSpouse(TaxForm& form, const FormView& info, const FilerLines& lines) {
    form.getII(lines.separateSpouse.lastName, info, Info::separateSpouseLastName);
    form.getII(lines.separateSpouse.firstName, info, Info::separateSpouseFirstName);
    form.getII(lines.separateSpouse.middleInitial, info, Info::separateSpouseMiddleInitial);
    form.getII(lines.spouseSSN, info, Info::separateSpouseSSN);
}

void fillTaxpayer(const MainFormContext& c, const FilerLines& lines) {
    c.engine.assignTaxpayerLastName(c.form, lines.taxpayer.lastName);
    c.form.getII(lines.taxpayer.firstName, c.info, Info::taxpayerFirstName);
    c.form.getII(lines.taxpayer.middleInitial, c.info, Info::taxpayerMiddleInitial);
    c.form.getII(lines.taxpayerSSN, c.info, Info::taxpayerSSN);
}

void fillSpouse(const MainFormContext& c, const FilerLines& lines) {
    if (c.joint() || c.status == kMarriedSeparately) {
        c.engine.assignSpouseLastName(c.form, lines.spouse.lastName);
        c.form.getII(lines.spouse.firstName, c.info, Info::spouseFirstName);
        c.form.getII(lines.spouse.middleInitial, c.info, Info::spouseMiddleInitial);
        c.form.getII(lines.spouseSSN, c.info, Info::spouseSSN);
        return;
    }
    // For the other statuses the name is emptied, but the number is handled apart. For a married
    // head of household it stays as nameSeparateSpouse wrote it, and for single filers and
    // unmarried heads it is emptied.
    clearName(c.form, lines.spouse);
    // A married head of household still gives the spouse's number.
    const bool unmarriedHead = c.status == kHeadOfHousehold && !c.form.xMarked(lines.headOfHouseholdMarried);
    if (c.form.xMarked(lines.single) || unmarriedHead) c.form.setNull(lines.spouseSSN);
}

void fillAddress(const MainFormContext& c, const FilerLines& lines) {
    c.form.getII(lines.street, c.info, Info::street);
    c.form.getII(lines.apartment, c.info, Info::apartment);
    c.form.getII(lines.city, c.info, Info::city);
    c.form.getII(lines.state, c.info, Info::state);
    c.form.getII(lines.zip, c.info, Info::zip);
}

void markCampaignFund(const MainFormContext& c, const FilerLines& lines) {
    c.form.setXValue(lines.campaignFundTaxpayer, c.info.formYes(Info::taxpayerCampaignFundYes));
    // The spouse's choice counts only on a joint return. With any other status the box is set to
    // unmarked, even if the worksheet says yes.
    c.form.setXValue(lines.campaignFundSpouse, c.joint() && c.info.formYes(Info::spouseCampaignFundYes));
}

void fillTaxDistrict(const MainFormContext& c, const FilerLines& lines) {
    c.form.getII(lines.livedInCity, c.info, Info::livedInCity);
    c.form.getII(lines.livedInVillage, c.info, Info::livedInVillage);
    c.form.getII(lines.livedInTown, c.info, Info::livedInTown);
    // Tests the boxes just copied to the form, so the copying has to come first. If more than one
    // is marked, city goes before village and village before town. With none marked the name is
    // emptied, so that an earlier municipality doesn't remain.
    if (c.form.xMarked(lines.livedInCity)) {
        c.form.getII(lines.municipality, c.info, Info::cityName);
    } else if (c.form.xMarked(lines.livedInVillage)) {
        c.form.getII(lines.municipality, c.info, Info::villageName);
    } else if (c.form.xMarked(lines.livedInTown)) {
        c.form.getII(lines.municipality, c.info, Info::townName);
    } else {
        c.form.setNull(lines.municipality);
    }
    c.form.getII(lines.county, c.info, Info::county);
}

void fillSpecialCondition(const MainFormContext& c, const FilerLines& lines) {
    c.form.getII(lines.specialConditionCode, c.info, Info::specialConditionCode);
    // specialConditionText picks which worksheet field holds the text, looking at the worksheet
    // copy that belongs to c.copy. The text itself is then read from c.info.
    c.form.getII(lines.specialCondition, c.info, specialConditionText(c.view(kFormID_WIInfo, c.copy)));
}

}  // namespace

void markFilingStatus(TaxForm& form, const FormView& info, const FilerLines& lines) {
    // Unmarks all four boxes so that the branches below leave just one marked, whatever the status
    // was before.
    form.setXNo({lines.single, lines.marriedJointly, lines.marriedSeparately, lines.headOfHousehold});
    // A spouse's name from an earlier status would otherwise remain, as only two of the branches
    // write it again. The spouse's number isn't touched here.
    clearName(form, lines.separateSpouse);
    // Has to be set before the head of household branch, which reads this box from the form.
    form.setXValue(lines.headOfHouseholdMarried, info.formYes(Info::headOfHouseholdMarried));

    // The order decides if the worksheet has several statuses marked: joint and separate filing
    // both go before head of household. With none marked, the filer is single.
    if (info.formYes(Info::marriedJointly)) {
        form.setX(lines.marriedJointly);
    } else if (info.formYes(Info::marriedSeparately)) {
        form.setX(lines.marriedSeparately);
        nameSeparateSpouse(form, info, lines);
    } else if (info.formYes(Info::headOfHousehold)) {
        form.setX(lines.headOfHousehold);
        if (form.xMarked(lines.headOfHouseholdMarried)) nameSeparateSpouse(form, info, lines);
    } else {
        form.setX(lines.single);
    }
}

void fillFilers(const MainFormContext& c, const FilerLines& lines) {
    fillTaxpayer(c, lines);
    fillSpouse(c, lines);
    fillAddress(c, lines);
    markCampaignFund(c, lines);
    fillTaxDistrict(c, lines);
    fillSpecialCondition(c, lines);
}

}  // namespace WICalculationMgmt
