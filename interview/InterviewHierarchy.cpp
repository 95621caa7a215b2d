/*
 * Builds the tree of topics that makes up the Wisconsin interview. Five groups, each a parent
 * topic with its children, come first, followed by two topics without children. The order of the
 * template arguments and of the push_back calls is the order of the topics in the tree, so moving
 * a name here moves the topic. Until the last step unique_ptrs hold the topics, so an exception
 * halfway frees what was already built.
 */
#include "interview/InterviewHierarchy.h"

#include <concepts>
#include <memory>

#include "interview/WITopics.h"
#include "interview/XSTopics.h"

using namespace WITopicMgmt;
using namespace XSTopicMgmt;
using TopicMgmt::TopicDesc;

namespace {

template <class Topic>
std::unique_ptr<TopicDesc> makeTopic(TaxDataStore& dataStore) {
    // Topics derived from XSTopicDesc serve several states and must be told which return they
    // belong to. The others have Wisconsin fixed in their own constructor and take just the store.
    if constexpr (std::derived_from<Topic, XSTopicDesc>) {
        return std::make_unique<Topic>(dataStore, TaxReturnType::Wisconsin);
    } else {
        return std::make_unique<Topic>(dataStore);
    }
}

template <class Parent, class... Children>
std::unique_ptr<TopicDesc> makeGroup(TaxDataStore& dataStore) {
    // A fold over the comma operator runs left to right, so the children are added in the order in
    // which they are listed.
    std::unique_ptr<TopicDesc> parent = makeTopic<Parent>(dataStore);
    (parent->addChild(makeTopic<Children>(dataStore)), ...);
    return parent;
}

}  // namespace

std::vector<TopicDesc*>* buildInterviewHierarchy(TaxDataStore& dataStore) {
    TopicDesc::List groups;
    groups.push_back(makeGroup<wigsTopicDesc, UpdateStateTopicDesc, wiinfoTopicDesc>(dataStore));
    groups.push_back(makeGroup<StateIncomeFIYFTopicDesc, wiagiadjTopicDesc, wipynrincTopicDesc,
                               wiaddTopicDesc, wisubTopicDesc, wiincsumTopicDesc>(dataStore));
    groups.push_back(makeGroup<CreditsTopicDesc, wiidcrTopicDesc, wivetproptxTopicDesc, wiproptxTopicDesc,
                               wimarriageTopicDesc, wieicTopicDesc, wihomecrTopicDesc, wiothstTopicDesc,
                               wibuscrTopicDesc, wimisccrTopicDesc, wicrsumTopicDesc>(dataStore));
    groups.push_back(makeGroup<TaxPayPenTopicDesc, wiusetaxTopicDesc, wiamtTopicDesc, wirecycleTopicDesc,
                               wiextpmtTopicDesc, wirepenTopicDesc, wiupintTopicDesc, wiothpenTopicDesc,
                               witppsumTopicDesc>(dataStore));
    groups.push_back(makeGroup<wimiscTopicDesc, wirefundTopicDesc, wicontriTopicDesc, wiextendTopicDesc,
                               wiamendTopicDesc, wiesttaxTopicDesc, wilrqTopicDesc>(dataStore));
    // This topic and the next have no children, but they still stand at the top level.
    groups.push_back(makeTopic<EndgrpTopicDesc>(dataStore));
    groups.push_back(makeTopic<WISecondaryNavsTopicDesc>(dataStore));

    // The topics are let go only when nothing more can fail.
    auto* roots = new std::vector<TopicDesc*>(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) (*roots)[i] = groups[i].release();
    return roots;
}
