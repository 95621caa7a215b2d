/*
 * Builds the topic tree over a pair of test returns and finds topics in it by name. The topics
 * belong to the tree, so the pointers and references handed out are good for as long as the
 * Interview exists.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/interview/TopicDesc.h"
#include "tests/support/BareReturns.h"

namespace Testing {

using TopicMgmt::TopicDesc;

// The topic tree that the module builds on two returns.
struct Interview : BareReturns {
    using BareReturns::BareReturns;

    // Each top-level topic, followed by its children.
    std::vector<TopicDesc*> allTopics() const {
        std::vector<TopicDesc*> topics;
        for (const auto& root : roots) {
            topics.push_back(root.get());
            for (const auto& child : root->children()) topics.push_back(child.get());
        }
        return topics;
    }

    TopicDesc& topic(const std::string& name) const {
        for (TopicDesc* each : allTopics()) {
            if (each->values().topicName == name) return *each;
        }
        // A misspelt name ends the test with a message instead of giving it a null topic.
        throw std::invalid_argument("no topic is named " + name);
    }

    DataMgmt::TaxDataStore dataStore{federal, state};
    // Needs the data store, which needs the returns of the base class, so the two members must
    // stay in this order.
    TopicDesc::List roots = TopicMgmt::adoptHierarchy(createInterviewHierarchy(dataStore));
};

}  // namespace Testing
