#include "host/interview/ScriptQueryHandler.h"

#include <utility>

namespace TopicMgmt {

ScriptQueryHandler::~ScriptQueryHandler() = default;

int ScriptQueryHandler::handleScriptQuery(int query, const VXImmutableIdentifier& subject,
                                          const TopicPath& path) const {
    const auto found = handlers_.find(query);
    return found != handlers_.end() ? found->second(subject, path) : 0;
}

void ScriptQueryHandler::insertHandler(int query, Handler handler) {
    handlers_[query] = std::move(handler);
}

}  // namespace TopicMgmt
