/*
 * Audits one copy of the rent certificate. The address, the dates and the time rented are checked
 * when the return claims the homestead credit, and the rent itself is checked in either case. The
 * amounts and boxes of the certificate are read from the audited copy, so each certificate is
 * judged by itself.
 */
#include "catalogue/state/RentCertificate.h"

#include "audit/wisconsin/FormAudit.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"

namespace WIAuditMgmt {
namespace {

constexpr double kMonthsInYear = 12;
constexpr double kDaysInYear = 365;

// Residency decides which main form is searched for the credit, so an amount left on the form that
// does not match the residency is ignored. With neither box answered Yes the result is false.
bool claimsHomesteadCredit(const FormAudit& c) {
    return (c.info.formYes(Info::fullYearResident) &&
            c.view(kFormID_WIForm1Part2).hasSigValue(Form1Part2::homesteadCredit)) ||
           (c.info.formYes(Info::partYearOrNonresident) &&
            c.view(kFormID_WIForm1NPRPart3).hasSigValue(Form1NPRPart3::homesteadCredit));
}

// Without rent above 0 nothing is asked about the property. Each of the two messages covers a pair
// of entries and is raised once, whether one or both are blank.
void checkProperty(const FormAudit& c) {
    const bool paidRent = c.form.gtZero(RentCertificate::occupancyRent);
    c.missing(
        kAuditErrorCheck,
        paidRent &&
            (c.form.noSigValue(RentCertificate::street) || c.form.noSigValue(RentCertificate::cityStateZip)),
        RentCertificate::street, "Address of property for which this Rental Certificate is being filed");
    c.missing(kAuditErrorCheck,
              paidRent && (c.form.noSigValue(RentCertificate::rentedFrom) ||
                           c.form.noSigValue(RentCertificate::rentedTo)),
              RentCertificate::rentedFrom,
              "Date(s) you actually rented at the address listed in line 3" +
                  c.wisconsin.getLineID(kFormID_WIRentCertificate, RentCertificate::street));
}

// Compares the sum of four periods with a full year, in the unit that the filer marked. In months,
// 5 + 4 + 4 = 13 is an error, 5 + 4 = 9 asks for a statement and exactly 12 raises nothing. If no
// unit is marked, the total is not judged.
void checkTimeRented(const FormAudit& c) {
    const double total = c.form.sumOf({RentCertificate::periodLength1, RentCertificate::periodLength2,
                                       RentCertificate::periodLength3, RentCertificate::periodLength4});
    const bool inMonths = c.form.formYes(RentCertificate::countedInMonths);
    const bool inDays = c.form.formYes(RentCertificate::countedInDays);

    c.error(kAuditBothChecks, inMonths && total > kMonthsInYear, RentCertificate::periodLength1,
            "The total number of months you entered on line 11(b) exceeds 12 months, you should not enter "
            "more than 12 months for the year");
    c.attachOnPaper(inMonths && total < kMonthsInYear, RentCertificate::periodLength1,
                    "If you claim less than 12 months of rent and/or property taxes, attach a statement "
                    "explaining where you lived for the balance of the year");
    c.error(kAuditBothChecks, inDays && total > kDaysInYear, RentCertificate::periodLength1,
            "The total number of days you entered on line 11(b) exceeds 365 days, you should not enter more "
            "than 365 days for the year");
    c.attach(inDays && total < kDaysInYear, RentCertificate::periodLength1,
             "If you claim less than 365 days of rent and/or property taxes, attach a statement explaining "
             "where you lived for the balance of the year");
}

void checkRent(const FormAudit& c) {
    // The comparison is strict: services worth 600 against a share of 500 raise the note, and
    // equal amounts do not.
    c.note(
        kAuditErrorCheck,
        c.form.getIR(RentCertificate::foodAndServices) > c.form.getIR(RentCertificate::renterShare),
        RentCertificate::occupancyRent,
        "Your share of the rent paid for this property was less than the value of food and services provided "
        "by your landlord. You do not qualify for the renter's school property tax credit for this property");
    // Either answer about heat will do; the note appears when rent was paid and neither box is
    // Yes.
    c.note(kAuditErrorCheck,
           c.form.gtZero(RentCertificate::occupancyRent) &&
               !c.form.anyYes({RentCertificate::heatIncluded, RentCertificate::heatNotIncluded}),
           RentCertificate::heatIncluded,
           "Check box to identify whether heat was or was not included in your rent"
           "  NOTE: For Schedule H to calculate properly, this field must be filled in");
}

}  // namespace

void WITaxFormAuditor::auditRentCertificate(TaxFormPtr form, CopyNumber copy) {
    const FormAudit c{*this, *form, copy};
    if (claimsHomesteadCredit(c)) {
        checkProperty(c);
        checkTimeRented(c);
    }
    // Stays outside the condition because the renter's school property tax credit depends on the
    // rent too, even without a homestead claim.
    checkRent(c);
}

}  // namespace WIAuditMgmt
