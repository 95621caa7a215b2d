#pragma once

#include <string>

#include "interview/StateTopicDesc.h"

// The cross-state topics, which every state module carries.
namespace XSTopicMgmt {

using DataMgmt::TaxDataStore;
using DataMgmt::TaxReturnType;
using TopicMgmt::TopicPath;
using TopicMgmt::TopicStatus;

class XSTopicDesc : public StateTopicMgmt::StateTopicDesc {
protected:
    using StateTopicDesc::StateTopicDesc;

    const std::string& stateName() const;
    // The income, credits and taxes groups drop out of the interview together.
    TopicStatus groupStatus() const;
};

// Asks whether to update the program now.
class UpdateStateTopicDesc final : public XSTopicDesc {
public:
    UpdateStateTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType);

    bool handleUserEvent(const VXImmutableIdentifier& event, const TopicPath& path) override;
};

class StateIncomeFIYFTopicDesc final : public XSTopicDesc {
public:
    StateIncomeFIYFTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType);

    TopicStatus getTopicStatus() override { return groupStatus(); }
    void initTopic() override;
};

class CreditsTopicDesc final : public XSTopicDesc {
public:
    CreditsTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType);

    TopicStatus getTopicStatus() override { return groupStatus(); }
    void initTopic() override;
};

class TaxPayPenTopicDesc final : public XSTopicDesc {
public:
    TaxPayPenTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType);

    TopicStatus getTopicStatus() override { return groupStatus(); }
    void initTopic() override;
};

// The last topic: going on from its gateway leaves the state interview.
class EndgrpTopicDesc final : public XSTopicDesc {
public:
    EndgrpTopicDesc(TaxDataStore& dataStore, TaxReturnType returnType);

    bool handleUserEvent(const VXImmutableIdentifier& event, const TopicPath& path) override;
    void initTopic() override;
};

}  // namespace XSTopicMgmt
