/*
 * Turns Wisconsin's identifiers and status rules into topic classes. WITopic binds an identifier,
 * WITopicWithRule adds a rule from WITopicStatus.h, and the aliases at the end give each topic the
 * name under which the hierarchy builds it. Whether a topic has a rule is therefore decided in its
 * alias, and moving from one template to the other changes nothing else. Since the identifier is a
 * template argument, each alias is a type of its own.
 */
#pragma once

#include "interview/StateTopicDesc.h"
#include "interview/TopicIDs.h"
#include "interview/WITopicStatus.h"

namespace WITopicMgmt {

// A topic of the Wisconsin return. Its fixed values are its row of the table in WITopics.cpp.
class WITopicDesc : public StateTopicMgmt::StateTopicDesc {
protected:
    // Protected, so that topics are made through the templates below and not from a bare
    // identifier.
    WITopicDesc(TopicID topic, DataMgmt::TaxDataStore& dataStore);
};

// A topic that leaves its status to the host.
template <const TopicID& kTopic>
class WITopic : public WITopicDesc {
public:
    // Takes the store alone, which is the form of constructor that the hierarchy calls for
    // Wisconsin topics. WITopicWithRule inherits it.
    explicit WITopic(DataMgmt::TaxDataStore& dataStore) : WITopicDesc(kTopic, dataStore) {
        // Runs after the base classes are complete, as it reads the store and the return type from
        // them to make the query handler.
        StateTopicDesc::initTopic();
    }
};

// A topic whose status follows from the return.
template <const TopicID& kTopic, Status::Rule& rule>
class WITopicWithRule final : public WITopic<kTopic> {
public:
    using WITopic<kTopic>::WITopic;

    // The rule is applied afresh at every call and nothing is kept, so a changed answer shows in
    // the next status. `this->` is needed because the base class depends on a template parameter.
    TopicMgmt::TopicStatus getTopicStatus() override { return rule(*this->getTaxReturn()); }
};

using wigsTopicDesc = WITopic<kTopicID_wigs>;
using wiinfoTopicDesc = WITopic<kTopicID_wiinfo>;

using wiagiadjTopicDesc = WITopic<kTopicID_wiagiadj>;
using wipynrincTopicDesc = WITopicWithRule<kTopicID_wipynrinc, Status::ifForm1NPR>;
using wiaddTopicDesc = WITopicWithRule<kTopicID_wiadd, Status::ifForm1>;
using wisubTopicDesc = WITopicWithRule<kTopicID_wisub, Status::ifForm1>;
using wiincsumTopicDesc = WITopic<kTopicID_wiincsum>;

using wiidcrTopicDesc = WITopicWithRule<kTopicID_wiidcr, Status::itemizedDeductionCredit>;
using wivetproptxTopicDesc = WITopicWithRule<kTopicID_wivetproptx, Status::veteransCredit>;
using wiproptxTopicDesc = WITopicWithRule<kTopicID_wiproptx, Status::schoolPropertyTaxCredit>;
using wimarriageTopicDesc = WITopicWithRule<kTopicID_wimarriage, Status::marriedCoupleCredit>;
using wieicTopicDesc = WITopicWithRule<kTopicID_wieic, Status::earnedIncomeCredit>;
using wihomecrTopicDesc = WITopicWithRule<kTopicID_wihomecr, Status::homesteadCredit>;
using wiothstTopicDesc = WITopicWithRule<kTopicID_wiothst, Status::ifEverResident>;
using wibuscrTopicDesc = WITopic<kTopicID_wibuscr>;
using wimisccrTopicDesc = WITopic<kTopicID_wimisccr>;
using wicrsumTopicDesc = WITopic<kTopicID_wicrsum>;

using wiusetaxTopicDesc = WITopicWithRule<kTopicID_wiusetax, Status::ifEverResident>;
using wiamtTopicDesc = WITopic<kTopicID_wiamt>;
using wirecycleTopicDesc = WITopic<kTopicID_wirecycle>;
using wiextpmtTopicDesc = WITopic<kTopicID_wiextpmt>;
using wirepenTopicDesc = WITopic<kTopicID_wirepen>;
using wiupintTopicDesc = WITopicWithRule<kTopicID_wiupint, Status::underpaymentInterest>;
using wiothpenTopicDesc = WITopic<kTopicID_wiothpen>;
using witppsumTopicDesc = WITopic<kTopicID_witppsum>;

using wimiscTopicDesc = WITopic<kTopicID_wimisc>;
using wirefundTopicDesc = WITopicWithRule<kTopicID_wirefund, Status::applyRefund>;
using wicontriTopicDesc = WITopicWithRule<kTopicID_wicontri, Status::contributions>;
using wiextendTopicDesc = WITopicWithRule<kTopicID_wiextend, Status::extension>;
using wiamendTopicDesc = WITopicWithRule<kTopicID_wiamend, Status::amendedReturn>;
using wiesttaxTopicDesc = WITopicWithRule<kTopicID_wiesttax, Status::estimatedTax>;
using wilrqTopicDesc = WITopicWithRule<kTopicID_wilrq, Status::ifForm1NPR>;

using WISecondaryNavsTopicDesc = WITopic<kTopicID_WISecondaryNavs>;

}  // namespace WITopicMgmt
