#pragma once

#include <functional>
#include <map>

#include "host/interview/TaxDataStore.h"
#include "host/interview/TopicPath.h"

namespace TopicMgmt {

// Answers the numbered questions that an interview script asks of its topic.
class ScriptQueryHandler {
public:
    ScriptQueryHandler(const ScriptQueryHandler&) = delete;
    ScriptQueryHandler& operator=(const ScriptQueryHandler&) = delete;
    virtual ~ScriptQueryHandler();

    // 0 for a query that has no handler.
    int handleScriptQuery(int query, const VXImmutableIdentifier& subject, const TopicPath& path) const;

    virtual void registerQueryHandlers() = 0;
    // Two questions that have no number; every handler answers them.
    virtual int auxQueryA(const VXImmutableIdentifier& subject, const TopicPath& path) = 0;
    virtual int auxQueryB(const VXImmutableIdentifier& subject, const TopicPath& path) = 0;

    DataMgmt::TaxReturnType getReturnType() const { return returnType_; }

protected:
    using Handler = std::function<int(const VXImmutableIdentifier&, const TopicPath&)>;

    ScriptQueryHandler(DataMgmt::TaxDataStore& dataStore, DataMgmt::TaxReturnType returnType)
        : dataStore_(&dataStore), returnType_(returnType) {}

    DataMgmt::TaxDataStore& getDataStore() const { return *dataStore_; }
    void insertHandler(int query, Handler handler);

private:
    DataMgmt::TaxDataStore* dataStore_;
    DataMgmt::TaxReturnType returnType_;
    std::map<int, Handler> handlers_;
};

}  // namespace TopicMgmt
