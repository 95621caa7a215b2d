/*
 * Builds the scan line in three steps: the payers' numbers, then the head with its check digit,
 * then the amount. The parts are joined without separators, so a reader can tell them apart only
 * by their widths.
 */
#include "wicalc/ScanLine.h"

#include "host/utils/Text.h"

namespace WICalculationMgmt {
namespace {

constexpr std::string_view kPaymentScanLinePrefix = "2080164013";
// Nine digits, as many as a social security number, keep the later parts in place when there is no
// spouse.
constexpr std::string_view kNoSpouse = "999999999";
constexpr std::string_view kBeforeAmount = "141";

}  // namespace

ScanLinePayers scanLinePayers(const DataMgmt::FormView& firstCopy, const DataMgmt::FormView& inHand,
                              FieldID taxpayerSSN, FieldID spouseSSN) {
    const auto digits = [&](FieldID ssn) { return Utils::removeChars(firstCopy.text(ssn), '-'); };
    return {digits(taxpayerSSN), inHand.nonNull(spouseSSN) ? digits(spouseSSN) : std::string(kNoSpouse)};
}

std::string scanLineHead(const ScanLinePayers& payers, const ScanLinePurpose& purpose) {
    std::string account = payers.taxpayer + payers.spouse;
    account.append("0").append(purpose.year).append(purpose.period).append(1, purpose.kind);
    // The check digit covers a 3 and the account, but not the amount.
    const std::string checkDigit = std::to_string(scanLineCheckDigit('3' + account));
    return std::string(kPaymentScanLinePrefix).append(account).append(checkDigit).append(kBeforeAmount);
}

std::string scanLine(std::string_view head, long amountInCents) {
    // An amount of 12500 cents becomes 0000012500.
    return std::string(head).append(Utils::format("%010ld", amountInCents));
}

// Modulus 10, doubling every other digit from the first. A character that is no digit counts as 0.
int scanLineCheckDigit(std::string_view checked) {
    int sum = 0;
    for (std::size_t position = 0; position < checked.size(); ++position) {
        const int digit = Utils::isDigit(checked[position]) ? checked[position] - '0' : 0;
        const int weighted = position % 2 == 0 ? 2 * digit : digit;
        // A doubled digit above 9 adds its two digits: 7 gives 14 and adds 5.
        sum += weighted / 10 + weighted % 10;
    }
    // The digits 38 add up to 6 + 8 = 14 and give 6. The outer remainder turns a 10 into 0.
    return (10 - sum % 10) % 10;
}

}  // namespace WICalculationMgmt
