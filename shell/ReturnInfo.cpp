// What the Wisconsin return tells the host about its balance, its signing, and how and where it is filed.

#include <string>

#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/PersonalInformation.h"
#include "catalogue/state/Form1.h"
#include "catalogue/state/Form1NPRPart3.h"
#include "catalogue/state/Form1Part2.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "host/utils/Text.h"
#include "shell/WITaxReturn.h"

namespace WIDataMgmt {
namespace {

using namespace StateDataMgmt;

// Both the answer to kInfoAgencyName and the first line of each mailing address.
constexpr const char* kAgencyName = "Wisconsin Department of Revenue";

// Left at its defaults, this is the answer to an unknown question: 0 and an empty text.
struct Answer {
    long value = 0;
    std::string text;
};

// The main form depends on the filers' residence, so the same line code may be read from Form 1 or
// from Form 1NPR.
long mainFormLine(const WITaxReturn& ret, LineCode line) {
    return ret.getLineAmount(ret.mainStateFormID(), 1, line);
}

// Form 1's total tax field lends its format to each amount here, even when the main form is Form
// 1NPR. The result is a string of its own and outlives the local buffer.
std::string dollarText(const WITaxReturn& ret, long amount) {
    char buffer[Utils::kFieldTextSize];
    return ret.formatFieldString(buffer, amount, kFormID_WIForm1, 1, Form1::totalTax);
}

// A refund is a negative balance, but its text has no sign.
Answer balanceDue(const WITaxReturn& ret) {
    // The amount owed takes precedence, and the refund is read only when nothing is owed. A refund
    // of 250 gives the value -250 and the text for 250; with neither, the value is 0.
    const long owed = mainFormLine(ret, kLineAmountOwed);
    if (owed != 0) return {owed, dollarText(ret, owed)};
    const long refund = mainFormLine(ret, kLineRefund);
    return {-refund, dollarText(ret, refund)};
}

Answer totalTax(const WITaxReturn& ret) {
    const long tax = mainFormLine(ret, kLineTax);
    return {tax, dollarText(ret, tax)};
}

// Signing for a deceased filer

constexpr char kOnlyFilerDied[] =
    "Because %s died during the year, the return should be signed by the personal representative if there is "
    "an estate to probate or by either a personal representative or a surviving heir if there is no estate "
    "to probate. ";
// Takes the taxpayer's name, then the spouse's.
constexpr char kBothFilersDied[] =
    "Because both %s and %s died during the year, the return should be signed by the personal representative "
    "if there is an estate to probate or by either a personal representative or a surviving heir if there is "
    "no estate to probate. ";
// Both places take the spouse's name, since here the spouse is the one who died.
constexpr char kTaxpayerSurvives[] =
    "Because %s died during the year, you should write \"Filing as Surviving Spouse\" in the space for %s's "
    "signature. If someone else is the personal representative, he or she must also sign in their official "
    "capacity (for example, 'personal representative'). ";
// Takes the names of the taxpayer, the spouse and the taxpayer again.
constexpr char kSpouseSurvives[] =
    "Because %s died during the year, %s should sign the return and write \"Filing as Surviving Spouse\" in "
    "the space for %s's signature. If someone else is the personal representative, he or she must also sign "
    "in their official capacity (for example, 'personal representative'). ";
// Added only when no surviving spouse is there to sign.
constexpr char kStateRelationship[] =
    "The person filing the return should sign it and indicate his or her relationship to the deceased (for "
    "example, 'surviving heir' or 'personal representative'). ";
// Ends the instructions in every case where a filer died.
constexpr char kWriteDeceased[] =
    "The person filing the return should write 'deceased,' the deceased taxpayer's name(s), and the date(s) "
    "of death across the top of the return. ";

// Picks one of four texts by who died and whether the return is joint. The tests run from the
// narrowest case on, and each relies on the earlier ones having returned.
std::string deceasedFilerInstructions(WITaxReturn& ret) {
    const bool joint = ret.getFilingStatus() == DataMgmt::kMarriedJointly;
    const DataMgmt::FormView info = ret.view(kFormID_WIInfo);
    const char* taxpayer = info.text(Info::taxpayerFirstName).c_str();
    const char* spouse = info.text(Info::spouseFirstName).c_str();
    const bool taxpayerDied = info.hasSigValue(Info::taxpayerDateOfDeath);
    // A spouse's date of death counts on a joint return only; under any other filing status it is
    // ignored.
    const bool spouseDied = joint && info.hasSigValue(Info::spouseDateOfDeath);

    if (taxpayerDied && spouseDied) {
        return Utils::format(kBothFilersDied, taxpayer, spouse) + kStateRelationship + kWriteDeceased;
    }
    // The taxpayer is alive here, because the case of two deaths has already returned.
    if (spouseDied) return Utils::format(kTaxpayerSurvives, spouse, spouse) + kWriteDeceased;
    if (!taxpayerDied) return {};
    // From here on the taxpayer has died. On a joint return the spouse survives and signs.
    if (joint) return Utils::format(kSpouseSurvives, taxpayer, spouse, taxpayer) + kWriteDeceased;
    return Utils::format(kOnlyFilerDied, taxpayer) + kStateRelationship + kWriteDeceased;
}

// Gives 1 without a text when e-filing is possible, else 0 with the reason. The first obstacle
// found is the one reported, so a death noted on the federal worksheet hides any question of
// residence.
Answer mayFileElectronically(WITaxReturn& ret) {
    const DataMgmt::FormView federalInfo = ret.getFederalReturn().view(kFormID_FedInfo);
    const DataMgmt::FormView info = ret.view(kFormID_WIInfo);
    if (federalInfo.anyYes({FedInfo::taxpayerDeceased, FedInfo::spouseDeceased})) {
        char state[kStateNameSize];
        return {0, Utils::format("%s does not support e-filing on behalf of a deceased taxpayer",
                                 ret.getStateName(state))};
    }
    if (info.formYes(Info::taxpayerPartYearResident)) {
        return {0, "This program does not support efiling for part- year residents"};
    }
    if (info.anyYes({Info::taxpayerNonresident, Info::taxpayerNonresidentAlien})) {
        return {0, "This program does not support efiling for nonresidents"};
    }
    return {1};
}

Answer answerTo(WITaxReturn& ret, unsigned kind) {
    switch (kind) {
        case kInfoBalanceDue: return balanceDue(ret);
        case kInfoTax: return totalTax(ret);
        case kInfoAgencyName: return {0, kAgencyName};
        case kInfoFiledElectronically: return {ret.InElf() ? 1 : 0};
        case kInfoDeceasedFilerInstructions: return {0, deceasedFilerInstructions(ret)};
        case kInfoKind6: return {4};
        case kInfoMayFileElectronically: return mayFileElectronically(ret);
        // An unknown kind isn't an error; the caller gets 0 and an empty text.
        default: return {};
    }
}

// Mailing addresses

std::string agencyAt(const char* box, const char* city) {
    // There is no line break between the box and the city, so `box` has to bring its own at its
    // end.
    return std::string(kAgencyName) + "\n" + box + city;
}

bool owesTax(const WITaxReturn& ret) {
    return mainFormLine(ret, kLineAmountOwed) > 0;
}

// Homestead claims have a box of their own, whether or not tax is owed.
std::string returnAddress(const WITaxReturn& ret) {
    // Either form's homestead credit is enough, without asking which of them is the main form.
    // This test must come before the one for tax owed, or a claimant who owes tax would get the
    // other box.
    if (ret.view(kFormID_WIForm1Part2).gtZero(Form1Part2::homesteadCredit) ||
        ret.view(kFormID_WIForm1NPRPart3).gtZero(Form1NPRPart3::homesteadCredit)) {
        return agencyAt("P.O. Box 34\n", "Madison, WI 53786-0001");
    }
    if (owesTax(ret)) return agencyAt("P.O. Box 268\n", "Madison, WI 53790-0001");
    return agencyAt("P.O. Box 59\n", "Madison, WI 53785-0001");
}

std::string mailingAddress(const WITaxReturn& ret, int kind) {
    if (kind == kReturnAddress) return returnAddress(ret);
    // A payment address exists only while tax is owed. Otherwise this kind, like any unknown one,
    // gives an empty text.
    if (kind == kPaymentAddress && owesTax(ret)) {
        return agencyAt("P.O. Box 930208\n", "Milwaukee, WI 53293-0208\n\n");
    }
    return {};
}

}  // namespace

// Both outputs are written for every kind, so neither pointer may be null, even if the caller
// wants just the text or just the value.
void WITaxReturn::getReturnInfo(char* text, long* value, unsigned kind) {
    const Answer answer = answerTo(*this, kind);
    // The caller's buffer must match the kind: the instructions for a deceased filer need
    // kDeceasedFilerInstructionsSize bytes, all other answers kReturnInfoSize.
    const std::size_t size =
        kind == kInfoDeceasedFilerInstructions ? kDeceasedFilerInstructionsSize : kReturnInfoSize;
    Utils::copyText(text, size, answer.text);
    *value = answer.value;
}

void WITaxReturn::getMailingAddress(char* text, int kind) {
    // The buffer must hold kMailingAddressSize bytes, whichever address is asked for.
    Utils::copyText(text, kMailingAddressSize, mailingAddress(*this, kind));
}

}  // namespace WIDataMgmt
