/*
 * Declares the query handler that a state topic installs when it is initialized. The two status
 * queries are virtual and are registered through member pointers, so an override in a derived
 * class is the one that gets called.
 */
#pragma once

#include <string>

#include "host/interview/ScriptQueryHandler.h"

namespace StateTopicMgmt {

using TopicMgmt::TopicPath;

// Answers a state script's two questions about the session of the federal return, with 1 or 0.
class StateScriptQueryHandler : public TopicMgmt::ScriptQueryHandler {
public:
    StateScriptQueryHandler(DataMgmt::TaxDataStore& dataStore, DataMgmt::TaxReturnType returnType);

    void registerQueryHandlers() override;
    // Both auxiliary queries answer 0 whatever the subject or path.
    int auxQueryA(const VXImmutableIdentifier& subject, const TopicPath& path) override {
        return answerZero(subject, path);
    }
    int auxQueryB(const VXImmutableIdentifier& subject, const TopicPath& path) override {
        return answerZero(subject, path);
    }

    virtual int isLlyStatusSet(const VXImmutableIdentifier& subject, const TopicPath& path);
    virtual int isImportStatusClear(const VXImmutableIdentifier& subject, const TopicPath& path);

private:
    // Static because the answer depends on no state of the handler.
    static int answerZero(const VXImmutableIdentifier& /*subject*/, const TopicPath& /*path*/) { return 0; }
    bool isFederalPropertySet(const std::string& key) const;
};

}  // namespace StateTopicMgmt
