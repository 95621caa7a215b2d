#pragma once

#include "wicalc/MainFormContext.h"

// The head of Form 1 and of Form 1NPR, which repeats the information worksheet.
namespace WICalculationMgmt {

struct NameLines {
    FieldID lastName;
    FieldID firstName;
    FieldID middleInitial;
};

struct FilerLines {
    FieldID single;
    FieldID marriedJointly;
    FieldID marriedSeparately;
    FieldID headOfHousehold;
    FieldID headOfHouseholdMarried;
    NameLines taxpayer;
    NameLines spouse;
    NameLines separateSpouse;
    FieldID taxpayerSSN;
    FieldID spouseSSN;
    FieldID street;
    FieldID apartment;
    FieldID city;
    FieldID state;
    FieldID zip;
    FieldID campaignFundTaxpayer;
    FieldID campaignFundSpouse;
    FieldID livedInCity;
    FieldID livedInVillage;
    FieldID livedInTown;
    FieldID municipality;
    FieldID county;
    FieldID specialConditionCode;
    FieldID specialCondition;
};

// Comes before everything else on the form, since these boxes are the filing status.
void markFilingStatus(TaxForm& form, const FormView& info, const FilerLines& lines);

// Names, address, campaign fund, tax district and special condition.
void fillFilers(const MainFormContext& c, const FilerLines& lines);

}  // namespace WICalculationMgmt
