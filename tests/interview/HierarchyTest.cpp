/*
 * Turns the topic tree into lines of text and compares them with a full listing, so that a moved,
 * missing or changed topic shows up as a readable difference. Values that the listing leaves out,
 * such as return type, platform and group titles, are checked apart from it. The last two tests
 * build topics under unusual conditions: another return type, and a data store without the state's
 * return.
 */
#include <gmock/gmock.h>

#include "host/primitives/VarnexException.h"
#include "host/utils/Text.h"
#include "interview/XSTopics.h"
#include "tests/interview/Interview.h"

namespace Testing {
namespace {

using DataMgmt::TaxReturnType;

// Gives one line of the listing. The lines are compared as whole strings, so the widths here must
// agree with the expected rows to the character. The pairs are joined first and then padded as one
// column: number 18 and locality 50 become "18/50", right-aligned in eight places. The title is
// bound but not shown.
std::string describe(const TopicDesc& topic, const std::string& indent) {
    const auto& [id, name, title, traits, form, field] = topic.values();
    return Utils::format("%-17s %8s  %d %d %d  %9s  %d %2d %d %d", (indent + name).c_str(),
                         Utils::format("%d/%d", id.number(), static_cast<int>(id.locality())).c_str(),
                         traits.isDataEntryTopic, traits.gatewayStrategy, traits.isSpecialTopic,
                         Utils::format("%d/%d", form.number(), field.number()).c_str(),
                         static_cast<int>(traits.defaultStatus), traits.topicMask, traits.isRoot,
                         traits.isSecondaryNavTable);
}

// A top-level topic starts at the margin and its children follow with two spaces of indent. The
// order of the rows counts, so a new topic needs its row at the place where the host is to show
// it.
TEST(Hierarchy, HandsTheHostEveryTopicInOrderWithItsValues) {
    // Name; number/locality; data entry, gateway strategy, special; status form/field; default status, mask,
    // root, navigation table.
    const std::vector<std::string> expected = {
        "wigs              35236/50  0 0 0      14/18  0  5 1 0",
        "  UpdateState         23/2  0 0 0    14/9012  0 33 0 0",
        "  wiinfo             18/50  1 1 0      254/7  0  5 0 0",
        "StateIncomeFIYF       25/2  0 0 0    14/9014  0  5 1 0",
        "  wiagiadj           57/50  1 0 1    254/125  1  5 0 0",
        "  wipynrinc          58/50  1 0 1    254/126  1  5 0 0",
        "  wiadd              59/50  1 0 0    255/212  1  5 0 0",
        "  wisub              60/50  1 0 0    255/213  1  5 0 0",
        "  wiincsum           61/50  0 0 0    254/129  0  5 0 0",
        "Credits               18/2  0 1 0      14/39  0  5 1 0",
        "  wiidcr             63/50  1 0 0    254/131  1  5 0 0",
        "  wivetproptx     25593/50  1 0 0  254/25575  1  5 0 0",
        "  wiproptx           64/50  1 0 0    254/132  1  5 0 0",
        "  wimarriage         65/50  1 0 0    254/133  1  5 0 0",
        "  wieic              66/50  1 0 0    254/134  1  5 0 0",
        "  wihomecr           67/50  1 0 1    262/206  1  5 0 0",
        "  wiothst            68/50  1 0 0    254/136  1  5 0 0",
        "  wibuscr            69/50  1 0 0    254/137  1  5 0 0",
        "  wimisccr           70/50  1 0 0    254/138  1  5 0 0",
        "  wicrsum            71/50  0 0 0    254/139  0  5 0 0",
        "TaxPayPen             20/2  0 1 0      14/40  0  5 1 0",
        "  wiusetax           73/50  1 0 0    254/142  1  5 0 0",
        "  wiamt              74/50  1 0 0    254/141  1  5 0 0",
        "  wirecycle          87/50  1 0 0    254/211  1  5 0 0",
        "  wiextpmt           75/50  1 0 0    254/143  1  5 0 0",
        "  wirepen            76/50  1 0 0    254/144  1  5 0 0",
        "  wiupint            77/50  1 0 0    254/145  1  5 0 0",
        "  wiothpen           78/50  1 0 0    254/146  1  5 0 0",
        "  witppsum           79/50  0 0 0    254/147  0  5 0 0",
        "wimisc               80/50  0 0 0    254/148  0  5 1 0",
        "  wirefund           82/50  1 0 0    254/151  1  5 0 0",
        "  wicontri           83/50  1 0 0    254/150  1  5 0 0",
        "  wiextend           84/50  1 0 0    254/152  1  5 0 0",
        "  wiamend            85/50  1 0 0    254/153  1  5 0 0",
        "  wiesttax           86/50  1 0 1    254/154  1  5 0 0",
        "  wilrq              81/50  1 0 1      260/1  1  5 0 0",
        "Endgrp                 5/2  0 1 0      14/19  0  5 1 0",
        "WISecondaryNavs   43855/50  0 2 0        0/0  0  5 0 1",
    };
    const Interview interview;
    std::vector<std::string> tree;
    // Goes through the roots itself instead of calling allTopics(), which returns a flat list and
    // so loses the level that sets the indent.
    for (const auto& root : interview.roots) {
        tree.push_back(describe(*root, ""));
        for (const auto& child : root->children()) {
            tree.push_back(describe(*child, "  "));
            // The walk goes down two levels, so a topic below a child would be missing from the
            // listing without notice; this check rules that out.
            EXPECT_TRUE(child->children().empty());
        }
    }
    EXPECT_THAT(tree, testing::ElementsAreArray(expected));
    // These two values are the same for all topics and therefore have no column in the listing.
    for (const TopicDesc* topic : interview.allTopics()) {
        EXPECT_EQ(topic->getReturnType(), TaxReturnType::Wisconsin);
        EXPECT_EQ(topic->values().traits.enabledPlatform, 2);
    }
}

// Also fixes the order of the seven groups. The last title has the short form "WI" where the
// others spell out the state's name.
TEST(Hierarchy, TheGroupsAreTitledWithTheStatesName) {
    std::vector<std::string> titles;
    const Interview interview;
    for (const auto& root : interview.roots) titles.push_back(root->getTitle());
    EXPECT_THAT(titles, testing::ElementsAre("Welcome to Your Wisconsin Interview", "Wisconsin Income",
                                             "Wisconsin Credits", "Wisconsin Taxes, Payments and Penalties",
                                             "Wisconsin Miscellaneous", "Finished Wisconsin Interview",
                                             "WI Secondary Navigation Tables"));
}

TEST(Hierarchy, TheIncomeGroupOfAnUnlistedReturnTypeHasAGeneralTitle) {
    Interview interview;
    // The topic is built directly, because those in the tree all have the Wisconsin type. Given
    // another type, it must fall back to a title that names no state.
    EXPECT_EQ(XSTopicMgmt::StateIncomeFIYFTopicDesc(interview.dataStore, TaxReturnType::Federal).getTitle(),
              "Your State Return");
}

// The first group has been built by then; the sanitizer sees to it that it doesn't leak.
TEST(Hierarchy, FailsOnADataStoreWithoutAWisconsinReturn) {
    const BareReturns returns;
    // The store gets the federal return alone, where Interview passes it both returns.
    DataMgmt::TaxDataStore dataStore{returns.federal};
    EXPECT_THROW(createInterviewHierarchy(dataStore), Exceptions::VarnexException);
}

}  // namespace
}  // namespace Testing
