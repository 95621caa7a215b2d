/*
 * Sends user events and script queries to topics of a freshly built interview and checks three
 * results: the returned value, the requests left with TaxDataMgr, and the marks on the state form.
 * Topics don't carry out a request themselves; they leave it with the manager, where the tests
 * pick it up. The manager is shared by the whole process, while the returns and topics are new for
 * each interview.
 */
#include <optional>

#include <gtest/gtest.h>

#include "catalogue/state/InterviewControl.h"
#include "host/interview/TaxDataMgr.h"
#include "host/interview/UserEvents.h"
#include "tests/interview/Interview.h"

namespace Testing {
namespace {

using DataMgmt::TaxDataMgr;
using TopicMgmt::TopicPath;
using Requests = std::vector<TaxDataMgr::Request>;

constexpr TopicPath kAtGateway(TopicPath::End::Gateway);
constexpr TopicPath kOnPage(TopicPath::End::Page);
constexpr VXImmutableIdentifier kOtherEvent(99);

// Taking the requests must also empty the list, because the manager outlives an Interview;
// otherwise the update asked for in one row would turn up again in the next.
Requests takeRequests() {
    return TaxDataMgr::getInstance().takeRequests();
}

TEST(Navigation, GoingOnFromTheLastGatewayLeavesTheStateInterview) {
    const Interview interview;
    TopicDesc& last = interview.topic("Endgrp");
    // Each of these three calls misses one condition: the place is a page, the event is BACK, or
    // the topic isn't the last one. None may be handled or leave a request.
    EXPECT_FALSE(last.handleUserEvent(kUserEvent_NEXT, kOnPage));
    EXPECT_FALSE(last.handleUserEvent(kUserEvent_BACK, kAtGateway));
    EXPECT_FALSE(interview.topic("Credits").handleUserEvent(kUserEvent_NEXT, kAtGateway));
    EXPECT_EQ(takeRequests(), Requests());

    EXPECT_TRUE(last.handleUserEvent(kUserEvent_NEXT, kAtGateway));
    EXPECT_EQ(takeRequests(), Requests{{TaxDataMgr::Action::LeaveStateInterview}});
}

TEST(Navigation, TheUpdateTopicKeepsTheAnswerAndAsksForTheUpdate) {
    const struct {
        const char* name;
        VXImmutableIdentifier event;
        bool answeredYes, updates, yesAfter, noAfter;
    } cases[] = {
        {"next after yes", kUserEvent_NEXT, true, true, true, false},
        {"next after no", kUserEvent_NEXT, false, false, false, true},
        {"back", kUserEvent_BACK, false, false, true, false},
        {"update now after yes", kUserEvent_UPDATE_NOW, true, true, false, false},
        {"update now after no", kUserEvent_UPDATE_NOW, false, true, false, true},
        {"any other event", kOtherEvent, true, false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Yes and No start as opposites, so a row shows what the event changes: BACK turns No into
        // Yes, while UPDATE_NOW clears Yes but leaves No marked.
        const Interview interview({{kFormID_StateForm14, InterviewControl::updateNowYes, each.answeredYes},
                                   {kFormID_StateForm14, InterviewControl::updateNowNo, !each.answeredYes}});
        // Made anew in each pass, because the request holds the address of this interview's data
        // store.
        const TaxDataMgr::Request update{TaxDataMgr::Action::ApplyStateUpdate, &interview.dataStore,
                                         DataMgmt::TaxReturnType::Wisconsin};

        EXPECT_EQ(interview.topic("UpdateState").handleUserEvent(each.event, kOnPage), each.updates);
        EXPECT_EQ(takeRequests(), each.updates ? Requests{update} : Requests());
        const DataMgmt::FormView form = interview.state->view(kFormID_StateForm14);
        EXPECT_EQ(form.xMarked(InterviewControl::updateNowYes), each.yesAfter);
        EXPECT_EQ(form.xMarked(InterviewControl::updateNowNo), each.noAfter);
    }
}

TEST(ScriptQueries, EveryTopicAnswersFromTheFederalReturnsSession) {
    const struct {
        int query;
        const char* property;
        std::optional<std::int8_t> value;
        int answer;
    } cases[] = {
        {1, "ui_prop_lly_status", {}, 0},   {1, "ui_prop_lly_status", 0, 0},
        {1, "ui_prop_lly_status", -5, 1},   {2, "ui_prop_import_status", {}, 1},
        {2, "ui_prop_import_status", 0, 1}, {2, "ui_prop_import_status", 2, 0},
        {3, "ui_prop_lly_status", 1, 0},
    };
    for (const auto& [query, property, value, answer] : cases) {
        const Interview interview;
        interview.state->getSessionProperties()->setVXInt8Property(property, 1);  // must not be read
        // An unset property isn't the same as a stored 0, so both have rows. In the first row the
        // federal property is unset and the state's is 1: an answer of 1 would show that the wrong
        // session was read.
        if (value) interview.federal->getSessionProperties()->setVXInt8Property(property, *value);
        for (const TopicDesc* topic : interview.allTopics()) {
            EXPECT_EQ(topic->getScriptQueryHandler().handleScriptQuery(query, kNullFieldID, kOnPage), answer)
                << topic->values().topicName << ", query " << query;
        }
    }
}

}  // namespace
}  // namespace Testing
