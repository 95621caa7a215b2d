#pragma once

#include <vector>

#include "host/interview/TopicDesc.h"

// The top-level topics of the Wisconsin interview, in order. The caller owns the list and its topics.
std::vector<TopicMgmt::TopicDesc*>* buildInterviewHierarchy(DataMgmt::TaxDataStore& dataStore);
