#include "host/interview/TopicDesc.h"

namespace TopicMgmt {

TopicDesc::TopicDesc(const TopicValues& values, DataMgmt::TaxDataStore& dataStore,
                     DataMgmt::TaxReturnType returnType)
    : values_(values), dataStore_(&dataStore), returnType_(returnType), title_(values.topicTitle) {}

TopicDesc::~TopicDesc() = default;

TopicStatus TopicDesc::getTopicStatus() {
    if (values_.statusFormId.isNull()) return values_.traits.defaultStatus;
    const DataMgmt::FormView form = getTaxReturn()->view(values_.statusFormId);
    const long stored = form.getIN(values_.statusFieldId);
    const bool isStatus = stored >= 0 && stored <= static_cast<long>(TopicStatus::NotNeeded);
    return form.nonNull(values_.statusFieldId) && isStatus ? static_cast<TopicStatus>(stored)
                                                           : values_.traits.defaultStatus;
}

bool TopicDesc::handleUserEvent(const VXImmutableIdentifier& /*event*/, const TopicPath& /*path*/) {
    return false;
}

TopicDesc::List adoptHierarchy(std::vector<TopicDesc*>* roots) {
    const std::unique_ptr<std::vector<TopicDesc*>> list(roots);
    return {list->begin(), list->end()};
}

}  // namespace TopicMgmt
