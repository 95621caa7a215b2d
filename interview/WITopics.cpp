/*
 * Holds the fixed values of the Wisconsin topics in one table: identifier, name, title, traits,
 * and the form and field that keep the topic's status. A topic class passes its identifier to the
 * WITopicDesc constructor, which finds the row and hands it to the host's base class. Most status
 * fields are on the info form, but additions and subtractions keep theirs on Form 1, and the
 * welcome, homestead and legal residence topics have theirs on other forms. A new topic needs an
 * identifier, a row here, an alias in WITopics.h and a place in the hierarchy.
 */
#include "interview/WITopics.h"

#include "catalogue/state/Form1.h"
#include "catalogue/state/FormIDs.h"
#include "catalogue/state/Info.h"
#include "catalogue/state/InterviewControl.h"
#include "catalogue/state/LegalResidence.h"
#include "catalogue/state/ScheduleH.h"
#include "host/primitives/VarnexException.h"

namespace WITopicMgmt {
namespace {

using TopicMgmt::TopicStatus;
using TopicMgmt::TopicTraits;
using TopicMgmt::TopicValues;

// For the parents of the two groups that are Wisconsin's own, wigs and wimisc. The parents shared
// with other states have their traits in XSTopics.cpp. Members that are not named keep the
// defaults of TopicTraits, and those that are named must follow the order in which that type
// declares them.
constexpr TopicTraits kGroup{.isRoot = true};
// Nothing is set, so a summary topic has the defaults throughout and is not marked as data entry.
constexpr TopicTraits kSummary{};
// Used by the personal information topic alone. Unlike the other entry traits it doesn't set an
// optional default status.
constexpr TopicTraits kRequiredEntry{.isDataEntryTopic = true, .gatewayStrategy = 1};
// The usual case for a topic in which the filer enters something. A topic with a rule of its own
// overrides getTopicStatus, so this default is not what that override returns.
constexpr TopicTraits kEntry{.isDataEntryTopic = true, .defaultStatus = TopicStatus::Optional};
// The same as kEntry but for the special mark, which five rows carry: wiagiadj, wipynrinc,
// wihomecr, wiesttax and wilrq.
constexpr TopicTraits kSpecialEntry{
    .isDataEntryTopic = true, .isSpecialTopic = true, .defaultStatus = TopicStatus::Optional};
// For the one row that has neither a status form nor a status field, hence the null identifiers
// there.
constexpr TopicTraits kNavigationTables{.gatewayStrategy = 2, .isSecondaryNavTable = true};

// clang-format off
constexpr TopicValues kTopics[] = {
    // identifier               name                      title
    // traits                   status form               status field
    {kTopicID_wigs,             "wigs",                   "Welcome to Your Wisconsin Interview",
     kGroup,                    kFormID_StateForm14,      InterviewControl::wigsStatus},
    {kTopicID_wiinfo,           "wiinfo",                 "Personal Information",
     kRequiredEntry,            kFormID_WIInfo,           Info::wiinfoStatus},

    {kTopicID_wiagiadj,         "wiagiadj",               "Adjustments to Federal AGI",
     kSpecialEntry,             kFormID_WIInfo,           Info::wiagiadjStatus},
    {kTopicID_wipynrinc,        "wipynrinc",              "Income (Part-Year/Nonresidents)",
     kSpecialEntry,             kFormID_WIInfo,           Info::wipynrincStatus},
    {kTopicID_wiadd,            "wiadd",                  "Additions",
     kEntry,                    kFormID_WIForm1,          Form1::wiaddStatus},
    {kTopicID_wisub,            "wisub",                  "Subtractions",
     kEntry,                    kFormID_WIForm1,          Form1::wisubStatus},
    {kTopicID_wiincsum,         "wiincsum",               "Income Summary",
     kSummary,                  kFormID_WIInfo,           Info::wiincsumStatus},

    {kTopicID_wiidcr,           "wiidcr",                 "Itemized Deduction Credit",
     kEntry,                    kFormID_WIInfo,           Info::wiidcrStatus},
    {kTopicID_wivetproptx,      "wivetproptx",            "Veterans and Surviving Spouse Property Tax Credit",
     kEntry,                    kFormID_WIInfo,           Info::wivetproptxStatus},
    {kTopicID_wiproptx,         "wiproptx",               "School Property Tax Credit",
     kEntry,                    kFormID_WIInfo,           Info::wiproptxStatus},
    {kTopicID_wimarriage,       "wimarriage",             "Married Couple Credit",
     kEntry,                    kFormID_WIInfo,           Info::wimarriageStatus},
    {kTopicID_wieic,            "wieic",                  "Earned Income Credit",
     kEntry,                    kFormID_WIInfo,           Info::wieicStatus},
    {kTopicID_wihomecr,         "wihomecr",               "Homestead Credit",
     kSpecialEntry,             kFormID_WIScheduleH,      ScheduleH::wihomecrStatus},
    {kTopicID_wiothst,          "wiothst",                "Other State Tax Credit",
     kEntry,                    kFormID_WIInfo,           Info::wiothstStatus},
    {kTopicID_wibuscr,          "wibuscr",                "Business Credits",
     kEntry,                    kFormID_WIInfo,           Info::wibuscrStatus},
    {kTopicID_wimisccr,         "wimisccr",               "Miscellaneous Credits",
     kEntry,                    kFormID_WIInfo,           Info::wimisccrStatus},
    {kTopicID_wicrsum,          "wicrsum",                "Credits Summary",
     kSummary,                  kFormID_WIInfo,           Info::wicrsumStatus},

    {kTopicID_wiusetax,         "wiusetax",               "Use Tax",
     kEntry,                    kFormID_WIInfo,           Info::wiusetaxStatus},
    {kTopicID_wiamt,            "wiamt",                  "Alternative Minimum Tax",
     kEntry,                    kFormID_WIInfo,           Info::wiamtStatus},
    {kTopicID_wirecycle,        "wirecycle",              "Recycling Surcharge",
     kEntry,                    kFormID_WIInfo,           Info::wirecycleStatus},
    {kTopicID_wiextpmt,         "wiextpmt",               "Amount Paid with Extension to File",
     kEntry,                    kFormID_WIInfo,           Info::wiextpmtStatus},
    {kTopicID_wirepen,          "wirepen",                "Retirement Plan Penalties",
     kEntry,                    kFormID_WIInfo,           Info::wirepenStatus},
    {kTopicID_wiupint,          "wiupint",                "Underpayment Penalty",
     kEntry,                    kFormID_WIInfo,           Info::wiupintStatus},
    {kTopicID_wiothpen,         "wiothpen",               "Other Payments, Penalties, and Recapture of Credits",
     kEntry,                    kFormID_WIInfo,           Info::wiothpenStatus},
    {kTopicID_witppsum,         "witppsum",               "Taxes, Payments, and Penalties Summary",
     kSummary,                  kFormID_WIInfo,           Info::witppsumStatus},

    {kTopicID_wimisc,           "wimisc",                 "Wisconsin Miscellaneous",
     kGroup,                    kFormID_WIInfo,           Info::wimiscStatus},
    {kTopicID_wirefund,         "wirefund",               "Apply Your Refund",
     kEntry,                    kFormID_WIInfo,           Info::wirefundStatus},
    {kTopicID_wicontri,         "wicontri",               "Contributions",
     kEntry,                    kFormID_WIInfo,           Info::wicontriStatus},
    {kTopicID_wiextend,         "wiextend",               "Extension of Time to File",
     kEntry,                    kFormID_WIInfo,           Info::wiextendStatus},
    {kTopicID_wiamend,          "wiamend",                "Amended Return",
     kEntry,                    kFormID_WIInfo,           Info::wiamendStatus},
    {kTopicID_wiesttax,         "wiesttax",               "Estimated Taxes",
     kSpecialEntry,             kFormID_WIInfo,           Info::wiesttaxStatus},
    {kTopicID_wilrq,            "wilrq",                  "Legal Residence Questionnaire",
     kSpecialEntry,             kFormID_WILegalResidence, LegalResidence::wilrqStatus},

    {kTopicID_WISecondaryNavs,  "WISecondaryNavs",        "WI Secondary Navigation Tables",
     kNavigationTables,         kNullFormID,              kNullFieldID},
};
// clang-format on

const TopicValues& valuesOf(TopicID topic) {
    // A plain search from the top is enough, since it runs once for each topic built and the table
    // is short. The reference returned points into a constant with static storage, so it stays
    // valid after the call.
    for (const TopicValues& values : kTopics) {
        // The first match wins. If an identifier were entered twice, the later row would never be
        // used.
        if (values.topicId == topic) return values;
    }
    // Reached when a topic class exists but its identifier has no row. The mistake shows as soon
    // as the hierarchy is built, not when the filer opens the topic.
    throw Exceptions::VarnexException("Not a Wisconsin topic", "WITopicDesc", "WITopicDesc");
}

}  // namespace

// The row is looked up while the base class's arguments are evaluated, so an unknown identifier
// throws before any part of the topic exists.
WITopicDesc::WITopicDesc(TopicID topic, DataMgmt::TaxDataStore& dataStore)
    : StateTopicDesc(valuesOf(topic), dataStore, DataMgmt::TaxReturnType::Wisconsin) {}

}  // namespace WITopicMgmt
