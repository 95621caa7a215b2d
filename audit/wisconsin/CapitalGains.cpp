/*
 * Checks Wisconsin's Schedule WD and its long-term and short-term sales worksheets. Each entry
 * point wraps the auditor, the form and the copy number in a FormAudit and reports its findings
 * through that. The two worksheets share checkSales, which takes its wording and fields from a
 * SalesWorksheet record, and then add their own reminder about amounts tied to the federal return.
 * The entry points share no changing state, so none depends on another having run.
 */
#include "audit/wisconsin/FormAudit.h"
#include "catalogue/state/LongTermSales.h"
#include "catalogue/state/ScheduleWD.h"
#include "catalogue/state/ShortTermSales.h"

namespace WIAuditMgmt {
namespace {

// Serves two checks in auditScheduleWD, so a line added here is both refused and counted for the
// attachment.
constexpr FieldID kScheduleTLines[] = {ScheduleWD::shortScheduleTLoss, ScheduleWD::shortScheduleTGain,
                                       ScheduleWD::longScheduleTLoss, ScheduleWD::longScheduleTGain};

// The term goes into running text and the title into the worksheet's name, hence the two
// spellings. The first sale's description is just the place the review note points to.
struct SalesWorksheet {
    const char* term;
    const char* title;
    FieldID sale1Description;
    FieldID sale14Description;
    FieldID sale14GainFederal;
};

constexpr SalesWorksheet kLongTerm{"long-term", "Long Term", LongTermSales::sale1Description,
                                   LongTermSales::sale14Description, LongTermSales::sale14GainFederal};
constexpr SalesWorksheet kShortTerm{"short-term", "Short Term", ShortTermSales::sale1Description,
                                    ShortTermSales::sale14Description, ShortTermSales::sale14GainFederal};

// A description or a gain alone is enough to count as a 14th sale. For kShortTerm the text reads
// "More than 13 short-term capital gain/loss transactions".
void checkSales(const FormAudit& c, const SalesWorksheet& sheet) {
    // The data file carries 13 rows of each copy, so a 14th on any copy would be lost.
    c.refuseOnForm(c.form.anySigValue({sheet.sale14Description, sheet.sale14GainFederal}),
                   sheet.sale14Description,
                   Utils::format("More than 13 %s capital gain/loss transactions", sheet.term));
    // Depends on the residency answer alone, not on any sale being entered, and belongs to the
    // error check, unlike the callers' notes, which are for both checks.
    c.note(
        kAuditErrorCheck, c.info.formYes(Info::partYearOrNonresident), sheet.sale1Description,
        Utils::format(
            "If you updated your federal Schedule D or related forms after you created your Wisconsin "
            "return, your Wisconsin Sale of Assets Worksheets have changed and you should review columns g & "
            "h of your %s Sale of Assets Worksheets to confirm your entries on these worksheets are correct",
            sheet.title));
}

}  // namespace

// The handle is dereferenced at once, so it must not be null; runAudit passes copies taken from
// the return.
void WITaxFormAuditor::auditScheduleWD(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    c.attachOnPaper(true, ScheduleWD::taxpayerName,
                    "If you are required to file a Schedule WD, attach a copy of your long term and short "
                    "term capital gain/(loss) worksheets");
    // Every filled line gets its own refusal, pointing at that line. A short-term loss with a
    // long-term gain gives two refusals, but one request below to attach Schedule T.
    for (const FieldID line : kScheduleTLines) {
        c.refuse(c.first.hasSigValue(line), line, "Schedule T is not allowed");
    }
    c.attachOnPaper(c.first.anySigValue(kScheduleTLines),
                    "If you are required to file a Schedule WD, attach a copy of your Schedule T");
}

void WITaxFormAuditor::auditLongTermSaleOfAssets(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    checkSales(c, kLongTerm);
    // Any one of the three amounts brings up the note, which points at the Form 4797 field even
    // when another is the one filled.
    c.note(kAuditBothChecks,
           c.form.anySigValue({LongTermSales::form4797Federal, LongTermSales::otherFormsFederal,
                               LongTermSales::partnershipsFederal}),
           LongTermSales::form4797Federal,
           "If you make any changes to your federal return for long-term gains/losses, you should review the "
           "amounts of 'Gain from Form 4797', 'Long-term gains/loss from other forms', and 'Net long-term "
           "gain/loss from partnerships, S-Corporations, and fiduciaries' included on your Long-Term Sale of "
           "Assets Worksheets");
}

void WITaxFormAuditor::auditShortTermSaleOfAssets(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    checkSales(c, kShortTerm);
    // Tests two amounts, as the short-term note has no Form 4797 amount to name.
    c.note(kAuditBothChecks,
           c.form.anySigValue({ShortTermSales::otherFormsFederal, ShortTermSales::partnershipsFederal}),
           ShortTermSales::otherFormsFederal,
           "If you make any changes to your federal return for short-term gains/losses, you should review "
           "the amounts of 'Short-term gains/loss from other forms' and  'Net short-term gain/loss from "
           "partnerships, S-Corporations, and fiduciaries' included on your Short-Term Sale of Assets "
           "Worksheets");
}

}  // namespace WIAuditMgmt
