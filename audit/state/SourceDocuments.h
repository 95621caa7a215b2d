/*
 * Constant tables that tell a check which fields of a federal statement hold its state data, so
 * that one loop can serve several kinds of statement. A statement has an array of StateLine, and
 * kSourceDocuments joins the arrays to their form and wording through spans. The 1099-MISC array
 * stays outside that list, so a loop over the list does not reach it.
 */
#pragma once

#include <span>

#include "catalogue/federal/FormIDs.h"
#include "catalogue/federal/Statements.h"

// Where the federal statements of income keep their state data.
namespace StateAuditMgmt {

// One state line of a statement. Its amounts are in cents, and a field that it lacks is null.
struct StateLine {
    const char* ordinal;
    FieldID state;
    FieldID amount;
    FieldID stateTax;
    FieldID locality;
    FieldID localTax;
    FieldID employerID;
};

// The span does not own its lines, so it has to view an array with static storage, as the tables
// below are.
struct SourceDocument {
    FormID form;
    const char* name;
    const char* amountName;
    std::span<const StateLine> lines;
};

// Values are matched by position and six members share the type FieldID, so two swapped fields
// would still compile.
inline constexpr StateLine kW2Lines[] = {
    {"first", FedW2::state1Code, FedW2::state1Wages, FedW2::state1TaxWithheld, FedW2::state1Locality,
     FedW2::state1LocalTax, FedW2::state1EmployerID},
    {"second", FedW2::state2Code, FedW2::state2Wages, FedW2::state2TaxWithheld, FedW2::state2Locality,
     FedW2::state2LocalTax, FedW2::state2EmployerID},
    {"third", FedW2::state3Code, FedW2::state3Wages, FedW2::state3TaxWithheld, FedW2::state3Locality,
     FedW2::state3LocalTax, FedW2::state3EmployerID},
    {"fourth", FedW2::state4Code, FedW2::state4Wages, FedW2::state4TaxWithheld, FedW2::state4Locality,
     FedW2::state4LocalTax, FedW2::state4EmployerID},
};

// Members left off the end are value-initialized, which makes locality, localTax and employerID
// null here.
inline constexpr StateLine kW2GLines[] = {
    {"first", FedW2G::stateCode, FedW2G::winnings, FedW2G::stateTaxWithheld},
};

inline constexpr StateLine k1099GLines[] = {
    {"first", Fed1099G::stateCode, Fed1099G::unemployment, Fed1099G::stateTaxWithheld},
};

inline constexpr StateLine k1099RLines[] = {
    {"first", Fed1099R::state1Code, Fed1099R::state1Distribution, Fed1099R::state1TaxWithheld,
     Fed1099R::state1Locality, Fed1099R::state1LocalTax},
    {"second", Fed1099R::state2Code, Fed1099R::state2Distribution, Fed1099R::state2TaxWithheld,
     Fed1099R::state2Locality, Fed1099R::state2LocalTax},
};

// Designated initializers skip amount; by position, the withheld tax would land in it.
inline constexpr StateLine k1099MiscLines[] = {
    {.ordinal = "1st", .state = Fed1099Misc::state1Code, .stateTax = Fed1099Misc::state1TaxWithheld},
    {.ordinal = "2nd", .state = Fed1099Misc::state2Code, .stateTax = Fed1099Misc::state2TaxWithheld},
};

// The statements whose lines are checked against each other, in the order of checking.
inline constexpr SourceDocument kSourceDocuments[] = {
    {kFormID_FedW2, "W-2", "state wage", kW2Lines},
    {kFormID_FedW2G, "W-2G", "winnings", kW2GLines},
    {kFormID_Fed1099G, "1099-G", "unemployment", k1099GLines},
    {kFormID_Fed1099R, "1099-R", "gross distribution", k1099RLines},
};

}  // namespace StateAuditMgmt
