#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/data/TopicStatus.h"
#include "host/interview/ScriptQueryHandler.h"

namespace TopicMgmt {

// Codes for the pages of the user interface. This host has no pages and only keeps them.
using TopicGatewayStrategy = int;
using EnabledPlatformType = int;

// How the interview presents a topic. Many topics share one set.
struct TopicTraits {
    bool isDataEntryTopic = false;
    TopicGatewayStrategy gatewayStrategy = 0;
    bool isSpecialTopic = false;
    TopicStatus defaultStatus = TopicStatus::Needed;
    short topicMask = 5;
    bool isRoot = false;
    bool isSecondaryNavTable = false;

    EnabledPlatformType enabledPlatform = 2;
    FormID secondFormId{};
    FieldID secondFieldId{};
    FieldID auxFieldIdA{};
    FieldID auxFieldIdB{};
    long auxLong = 0;
    bool auxFlagA = false;
    bool auxFlagB = false;
};

// The fixed description of one topic.
struct TopicValues {
    TopicID topicId;
    const char* topicName;
    const char* topicTitle;
    TopicTraits traits;
    FormID statusFormId;
    FieldID statusFieldId;
};

// One topic of the interview. It owns its children and its script-query handler.
class TopicDesc {
public:
    using List = std::vector<std::unique_ptr<TopicDesc>>;

    TopicDesc(const TopicDesc&) = delete;
    TopicDesc& operator=(const TopicDesc&) = delete;
    virtual ~TopicDesc();

    // The status that the topic's status field holds, or else its default status.
    virtual TopicStatus getTopicStatus();
    // True when the topic has dealt with the event, so that the host's own navigation doesn't apply.
    virtual bool handleUserEvent(const VXImmutableIdentifier& event, const TopicPath& path);
    // Sets the title and installs the script-query handler. Each topic's constructor ends with it.
    virtual void initTopic() = 0;

    const TopicValues& values() const { return values_; }
    const std::string& getTitle() const { return title_; }
    DataMgmt::TaxReturnType getReturnType() const { return returnType_; }
    const ScriptQueryHandler& getScriptQueryHandler() const { return *queryHandler_; }

    const List& children() const { return children_; }
    void addChild(std::unique_ptr<TopicDesc> child) { children_.push_back(std::move(child)); }

protected:
    TopicDesc(const TopicValues& values, DataMgmt::TaxDataStore& dataStore,
              DataMgmt::TaxReturnType returnType);

    DataMgmt::TaxDataStore& getDataStore() const { return *dataStore_; }
    const DataMgmt::TaxReturnPtr& getTaxReturn() const { return dataStore_->getTaxReturn(returnType_); }
    void setTitle(std::string title) { title_ = std::move(title); }
    void setScriptQueryHandler(std::unique_ptr<ScriptQueryHandler> handler) {
        queryHandler_ = std::move(handler);
    }

private:
    TopicValues values_;
    DataMgmt::TaxDataStore* dataStore_;
    DataMgmt::TaxReturnType returnType_;
    std::string title_;
    std::unique_ptr<ScriptQueryHandler> queryHandler_;
    List children_;
};

// Takes over what createInterviewHierarchy returned: the list, which is deleted, and its topics.
TopicDesc::List adoptHierarchy(std::vector<TopicDesc*>* roots);

}  // namespace TopicMgmt
