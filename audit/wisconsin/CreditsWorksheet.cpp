/*
 * Turns the amounts on the Wisconsin credits worksheet into instructions for a paper return and
 * refusals of electronic filing. The entry point at the end builds one FormAudit for the form and
 * copy it is given, then hands it by const reference to five checks. Those checks return nothing
 * and share no other state, so a refusal in one does not stop the rest. Individual credits come
 * first and the subtotals last, because several schedules are listed without a refusal and depend
 * on the subtotal test.
 */
#include "audit/wisconsin/FormAudit.h"
#include "catalogue/state/Credits.h"

namespace WIAuditMgmt {
namespace {

void checkInvestmentCredits(const FormAudit& c) {
    c.refuseFor(Credits::manufacturersSalesTax,
                "This program does not support electronic filing for taxpayers who claim the Wisconsin "
                "Manufacturer's Sales Tax Credit. ");
    c.attachFor(Credits::manufacturersSalesTax, "Attach Schedule MS to your Wisconsin income tax return");

    c.refuseFor(Credits::dairyAndLivestock,
                "This program does not support electronic filing for taxpayers who claim the Wisconsin Dairy "
                "and Livestock Farm Investment Credit. ");
    c.attachFor(Credits::dairyAndLivestock, "Attach Schedule DI to your Wisconsin income tax return");

    // One flag serves both credits because they share Schedule VC. With an angel investment of 0
    // and an early stage seed credit of 500 it is true, and the refusal is still filed on the
    // angelInvestment field, so that field marks the pair and not necessarily the credit that was
    // claimed.
    const bool ventureCredit = c.first.anyGtZero({Credits::angelInvestment, Credits::earlyStageSeed});
    c.attachOnPaper(ventureCredit, "Attach Schedule VC to your Wisconsin income tax return");
    c.refuse(ventureCredit, Credits::angelInvestment,
             "This program does not support electronically filed tax returns for taxpayers who report a "
             "Wisconsin venture credit (Angel Investment Credit and/or Early Stage Seed Investment Credit)");

    c.attachFor(
        Credits::internetEquipment,
        "Attach Schedule IE to your Wisconsin income tax return along with a copy of the certification for "
        "tax benefits and verification of expenses from the Department of Commerce");
    c.refuseFor(Credits::internetEquipment,
                "This program does not support electronically filed tax returns for taxpayers who report a "
                "Schedule IE credit");
}

void checkZoneCredits(const FormAudit& c) {
    // The refusals here give two different grounds: for development and technology zones the
    // department does not accept the return, while for enterprise zone jobs the program does not
    // support it. Keep that difference when editing the texts.
    c.refuseFor(Credits::developmentZones,
                "The Wisconsin Department of Revenue does not accept electronically filed tax returns from "
                "taxpayers who claim Development Zone Credits. ");
    c.attachFor(Credits::developmentZones, "Attach Schedule DC to your Wisconsin Form 1");

    c.refuseFor(Credits::technologyZone,
                "The Wisconsin Department of Revenue does not accept electronically filed tax returns from "
                "taxpayers who claim Technology Zone Credits. ");

    c.attachFor(Credits::enterpriseZoneJobs,
                "Attach Schedule EC to your Wisconsin Form 1 along with a copy of the certification for tax "
                "benefits and verification of expenses from the Department of Commerce");
    c.refuseFor(Credits::enterpriseZoneJobs,
                "This program does not support electronic filing of Wisconsin returns reporting an "
                "Enterprise Zone Jobs Credit");
}

void checkDairyManufacturingCredit(const FormAudit& c) {
    c.attachFor(Credits::dairyManufacturing,
                "Attach Schedule DM to your Wisconsin Form 1 along with a copy of the certification for tax "
                "benefits and verification of expenses from the Department of Commerce");
    c.refuseFor(Credits::dairyManufacturing,
                "This program does not support electronic filing of Wisconsin returns reporting a Dairy "
                "Manufacturing Facility Investment Credit");
}

// These have no refusal of their own: the subtotals cover them.
void listOtherSchedules(const FormAudit& c) {
    // The first five schedules go behind Schedule CR and the other five behind the income tax
    // return itself, so a new entry needs the right destination in its text.
    c.attachFor(Credits::fuelPump, "Attach Schedule EB to your Wisconsin Schedule CR");
    c.attachFor(Credits::manufacturingInvestment, "Attach Schedule MI to your Wisconsin Schedule CR");
    c.attachFor(Credits::economicDevelopment, "Attach Schedule ED to your Wisconsin Schedule CR");
    c.attachFor(Credits::meatProcessing, "Attach Schedule MP to your Wisconsin Schedule CR");
    c.attachFor(Credits::dairyCooperatives, "Attach Schedule DM to your Wisconsin Schedule CR");
    c.attachFor(Credits::postsecondaryEducation, "Attach Schedule PE to your Wisconsin income tax return");
    c.attachFor(Credits::waterConsumption, "Attach Schedule WC to your Wisconsin income tax return");
    c.attachFor(Credits::jobsTax, "Attach Schedule JT to your Wisconsin income tax return");
    c.attachFor(Credits::woodyBiomass, "Attach Schedule WB to your Wisconsin income tax return");
    c.attachFor(Credits::foodProcessing, "Attach Schedule FW to your Wisconsin income tax return");
}

void refuseSubtotals(const FormAudit& c) {
    // One positive subtotal is enough: refundable credits of 200 with the other two at 0 refuse
    // the return. The three are tested together so that a filer gets one refusal here, filed on
    // otherNonrefundable1, which is not itself among the tested fields.
    c.refuse(c.first.anyGtZero(
                 {Credits::certainNonrefundableCredits, Credits::otherCredits, Credits::refundableCredits}),
             Credits::otherNonrefundable1,
             "This program does not support electronic filing of Wisconsin returns reporting credits on "
             "Schedule CR, Other Credits ");
}

}  // namespace

void WITaxFormAuditor::auditCreditsWorksheet(TaxFormPtr form, CopyNumber copy) {
    // The form pointer is dereferenced without a test, so the caller must pass an existing form.
    const FormAudit c{*this, *form, copy};
    checkInvestmentCredits(c);
    checkZoneCredits(c);
    checkDairyManufacturingCredit(c);
    listOtherSchedules(c);
    refuseSubtotals(c);
}

}  // namespace WIAuditMgmt
