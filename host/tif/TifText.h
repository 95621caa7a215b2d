#pragma once

// The clean-up of values for the data file. Each routine rewrites a buffer of Utils::kFieldTextSize bytes.
//
// A cleaned text is in ASCII capitals, with single blanks between its words: a Latin-1 letter loses its
// accent, and a character that the routine doesn't keep is dropped.
namespace TifWriteMgmt {

// Keeps every printable character.
void tifStringClean(char* value);
// Keeps letters, digits, "-" and "/".
void tifCleanAddressString(char* value);
// Keeps letters.
void tifCleanAllAlphaSpaceString(char* value);

// YYYY-MM-DD. A text that isn't a date is only cleaned.
void tifReformatDate(char* value);
// Only the digits.
void tifReformatPhone(char* value);
// A percentage as a fraction, with the decimals that fill `width` but no fewer than `leastDecimals`: "14" in
// a width of 4 is "0.14". The empty text stays empty.
void tifConvertPercentToDecimal(char* value, int width, int leastDecimals);

}  // namespace TifWriteMgmt

namespace Utils {

// Keeps letters and "-".
void tifCleanNameString(char* value);

}  // namespace Utils
