#pragma once

#include <cstddef>
#include <cstdint>

#include "host/data/TopicStatus.h"
#include "host/data/USTaxReturn.h"
#include "host/utils/Dates.h"

namespace StateDataMgmt {

// The questions of getReturnInfo. Any other kind is answered with 0 and the empty text.
enum ReturnInfoKind : unsigned {
    kInfoBalanceDue = 0,  // negative for a refund
    kInfoTax = 1,
    kInfoAgencyName = 2,
    kInfoFiledElectronically = 3,
    kInfoDeceasedFilerInstructions = 4,
    kInfoKind6 = 6,
    kInfoKind9 = 9,
    kInfoMayFileElectronically = 10,
};

enum MailingAddressKind : int { kReturnAddress = 0, kPaymentAddress = 2 };

// The sizes, terminator included, of the buffers that callers supply.
inline constexpr std::size_t kStateAbbreviationSize = 3;
inline constexpr std::size_t kStateNameSize = 32;
inline constexpr std::size_t kReturnInfoSize = 80;  // every kind but the next
inline constexpr std::size_t kDeceasedFilerInstructionsSize = 1024;
inline constexpr std::size_t kMailingAddressSize = 256;

// Whose wages or withholding. A filing status serves too: joint selects both filers, any other the taxpayer.
enum FilerSelector : int { kBothFilers = 0, kTaxpayerOnly = 1, kSpouseOnly = 10 };

enum typeDebugStateField { kUnmappedFederalField = 1 };

// The base of every state's return. It keeps its federal return alive.
class StateTaxReturn : public DataMgmt::TaxReturn {
public:
    // Throws std::bad_cast unless `federal` holds a USTaxReturn.
    StateTaxReturn(const DataMgmt::TaxReturnPtr& federal, DataMgmt::TaxReturnDescPtr desc,
                   Utils::StringPoolPtr pool);
    ~StateTaxReturn() override;

    // The amount owed; negative for a refund.
    virtual long taxBalance();
    // "R" for a refund, "B" for a balance due, "Z" for neither, into a buffer of Utils::kFieldTextSize bytes.
    virtual void getRefundCode(char* text);
    virtual FormID getMainStateFormID() = 0;
    // Records the answer to the interview's program-update question.
    virtual void setUpdateAnswers(bool answer) = 0;
    virtual char* getStateAbbreviation(char* buffer) = 0;
    virtual char* getStateName(char* buffer) = 0;
    virtual int getStateCode() = 0;
    virtual std::uint32_t getStateReturnTag() = 0;
    virtual std::uint32_t getStateReturnTag2() = 0;
    // The form that holds the filers' personal data, and their fields on it.
    virtual FormID getInfoFormID() = 0;
    virtual FieldID getTaxpayerFirstNameFieldID() = 0;
    virtual FieldID getTaxpayerLastNameFieldID() = 0;
    virtual FieldID getTaxpayerSuffixFieldID() = 0;
    virtual FieldID getTaxpayerSSNFieldID() = 0;
    virtual FieldID getSpouseFirstNameFieldID() = 0;
    virtual FieldID getSpouseLastNameFieldID() = 0;
    virtual FieldID getSpouseSuffixFieldID() = 0;
    virtual FieldID getSpouseSSNFieldID() = 0;
    virtual FieldID getFilingStatusFieldID() = 0;
    // The state form that mirrors a federal form (asked with the null field), or else the state field that
    // mirrors a federal field.
    virtual void mapFederalField(const FormID& federalForm, const FieldID& federalField, FormID& stateForm,
                                 FieldID& stateField) = 0;
    virtual void getReturnInfo(char* text, long* value, unsigned kind) = 0;
    virtual void getMailingAddress(char* text, int kind) = 0;
    virtual TopicMgmt::TopicStatus isIntSummaryNeeded() = 0;
    virtual TopicMgmt::TopicStatus isDivSummaryNeeded() = 0;
    virtual TopicMgmt::TopicStatus isNonresidentFormNeeded() = 0;

    DataMgmt::USTaxReturn& getFederalReturn() const { return federal_; }

    // Whether the return is being filed electronically.
    bool InElf() const { return inElf_; }
    void setInElf(bool inElf) { inElf_ = inElf; }

    double pullCommon(FormID mainFederalForm, CopyNumber copy, Utils::PCTypes code) const {
        return federal_.commonAmount(mainFederalForm, copy, code);
    }

    // Totals of the federal statements, summed in cents and given in whole dollars.
    double getStateWages(int filerSelector) const;
    double getAllStateWages(int filerSelector) const;
    double getStateTaxWithheldNoLocal(int filerSelector) const;
    void getFromW2(FormID form, FieldID field, double& taxpayerTotal, double& spouseTotal) const;

    // One part of a date field; 0 when it holds no date.
    static int dateParse(const DataMgmt::FormView& form, FieldID field, Utils::DATEPARSE_TYPE part);
    // Writes `value` as that field shows amounts, into a buffer of Utils::kFieldTextSize bytes.
    char* formatFieldString(char* buffer, long value, FormID form, CopyNumber copy, FieldID field) const;

    // The host's diagnostic for a question that the state can't answer. It keeps the latest.
    struct DebugReport {
        FormID form;
        FieldID field;
        typeDebugStateField kind;
        unsigned long location;
    };
    void debugStateField(FormID form, FieldID field, typeDebugStateField kind, unsigned long location) {
        lastDebugReport_ = {form, field, kind, location};
    }
    const DebugReport& lastDebugReport() const { return lastDebugReport_; }

    // Set to 1 by a finding that bars electronic filing; cleared by the host before it checks.
    int notEFileable = 0;

private:
    DataMgmt::TaxReturnPtr federalHandle_;
    DataMgmt::USTaxReturn& federal_;
    DebugReport lastDebugReport_{};
    bool inElf_ = false;
};

}  // namespace StateDataMgmt
