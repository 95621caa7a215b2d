#pragma once

#include "host/interview/TopicDesc.h"

namespace StateTopicMgmt {

// A topic of any state's interview.
class StateTopicDesc : public TopicMgmt::TopicDesc {
public:
    // Replaces the topic's script-query handler by a new StateScriptQueryHandler.
    void initTopic() override;

protected:
    using TopicDesc::TopicDesc;
};

}  // namespace StateTopicMgmt
