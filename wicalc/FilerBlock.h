#pragma once

#include <string_view>

#include "wicalc/FormContext.h"

namespace WICalculationMgmt {

// The filers' names, numbers and address, as the vouchers and the name and address form show them.
struct FilerBlock {
    FieldID taxpayerLastName;
    FieldID taxpayerFirstName;
    FieldID taxpayerSSN;
    FieldID spouseLastName;
    FieldID spouseFirstName;
    FieldID spouseSSN;
    FieldID street;
    FieldID phone;
    FieldID city;
    FieldID state;
    FieldID zip;
};

// Only a joint return names the spouse.
void fillNames(const FormContext& c, const FilerBlock& block, bool joint);
void fillSSNs(const FormContext& c, const FilerBlock& block, std::string_view spouseSSN);
// Both of the above, by the information worksheet's filing status.
void fillNamesAndSSNs(const FormContext& c, const FilerBlock& block);

void fillStreet(const FormContext& c, const FilerBlock& block);
// City, state, ZIP code and phone.
void fillPlaceAndPhone(const FormContext& c, const FilerBlock& block);

}  // namespace WICalculationMgmt
