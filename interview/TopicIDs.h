/*
 * Defines the identifiers of the interview's topics, each a number paired with a locality. A
 * number need not be unique by itself, as the same one can occur under both localities. The
 * constants are inline, so every source file sees one and the same object; the topic templates
 * depend on that, because they take an identifier by reference as a template argument. The order
 * of the lines here has no effect on the interview, whose order is set where the hierarchy is
 * built.
 */
#pragma once

#include "host/primitives/Identifiers.h"

// The topics that every state module carries.
inline constexpr TopicID kTopicID_UpdateState{23, VXTaxLocality::CrossState};
// The cross-state identifiers belong to topics whose fixed values are in XSTopics.cpp, not in the
// Wisconsin table.
inline constexpr TopicID kTopicID_StateIncomeFIYF{25, VXTaxLocality::CrossState};
inline constexpr TopicID kTopicID_Credits{18, VXTaxLocality::CrossState};
inline constexpr TopicID kTopicID_TaxPayPen{20, VXTaxLocality::CrossState};
inline constexpr TopicID kTopicID_Endgrp{5, VXTaxLocality::CrossState};

// The Wisconsin topics.
inline constexpr TopicID kTopicID_wigs{35236, VXTaxLocality::Wisconsin};
// Credits has the number 18 too, so the locality is what tells the two apart.
inline constexpr TopicID kTopicID_wiinfo{18, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiagiadj{57, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wipynrinc{58, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiadd{59, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wisub{60, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiincsum{61, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiidcr{63, VXTaxLocality::Wisconsin};
// The numbers don't run in step with the list: this one stands between 63 and 64.
inline constexpr TopicID kTopicID_wivetproptx{25593, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiproptx{64, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wimarriage{65, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wieic{66, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wihomecr{67, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiothst{68, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wibuscr{69, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wimisccr{70, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wicrsum{71, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiusetax{73, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiamt{74, VXTaxLocality::Wisconsin};
// Here 87 comes between 74 and 75, so don't take the next free number from the neighbouring line.
inline constexpr TopicID kTopicID_wirecycle{87, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiextpmt{75, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wirepen{76, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiupint{77, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiothpen{78, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_witppsum{79, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wimisc{80, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wirefund{82, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wicontri{83, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiextend{84, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiamend{85, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wiesttax{86, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_wilrq{81, VXTaxLocality::Wisconsin};
inline constexpr TopicID kTopicID_WISecondaryNavs{43855, VXTaxLocality::Wisconsin};
