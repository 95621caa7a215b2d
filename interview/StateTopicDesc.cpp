/*
 * Gives a state topic a query handler built for its own store and return type.
 */
#include "interview/StateTopicDesc.h"

#include "interview/StateScriptQueryHandler.h"

namespace StateTopicMgmt {

void StateTopicDesc::initTopic() {
    setScriptQueryHandler(std::make_unique<StateScriptQueryHandler>(getDataStore(), getReturnType()));
}

}  // namespace StateTopicMgmt
