/*
 * Answers script queries from flags kept in the federal return's session properties. The
 * constructor registers one handler under each query number, and both handlers read their flag
 * through isFederalPropertySet.
 */
#include "interview/StateScriptQueryHandler.h"

#include <functional>

namespace StateTopicMgmt {
namespace {

constexpr int kLlyStatusQuery = 1;
constexpr int kImportStatusQuery = 2;

constexpr const char* kLlyStatusProperty = "ui_prop_lly_status";
constexpr const char* kImportStatusProperty = "ui_prop_import_status";

}  // namespace

StateScriptQueryHandler::StateScriptQueryHandler(DataMgmt::TaxDataStore& dataStore,
                                                 DataMgmt::TaxReturnType returnType)
    : ScriptQueryHandler(dataStore, returnType) {
    // Virtual calls in a constructor don't reach a derived class, and the qualified name makes
    // that plain.
    StateScriptQueryHandler::registerQueryHandlers();
}

void StateScriptQueryHandler::registerQueryHandlers() {
    // The bound handlers keep a bare `this`, so they must not outlive the object.
    insertHandler(kImportStatusQuery, std::bind_front(&StateScriptQueryHandler::isImportStatusClear, this));
    insertHandler(kLlyStatusQuery, std::bind_front(&StateScriptQueryHandler::isLlyStatusSet, this));
}

int StateScriptQueryHandler::isLlyStatusSet(const VXImmutableIdentifier& /*subject*/,
                                            const TopicPath& /*path*/) {
    return isFederalPropertySet(kLlyStatusProperty) ? 1 : 0;
}

int StateScriptQueryHandler::isImportStatusClear(const VXImmutableIdentifier& /*subject*/,
                                                 const TopicPath& /*path*/) {
    // The answer is inverted: a missing or zero property gives 1.
    return isFederalPropertySet(kImportStatusProperty) ? 0 : 1;
}

bool StateScriptQueryHandler::isFederalPropertySet(const std::string& key) const {
    // The federal return is asked whatever return type this handler was built for.
    const DataMgmt::SessionPropertiesPtr properties =
        getDataStore().getTaxReturn(DataMgmt::TaxReturnType::Federal)->getSessionProperties();
    return properties->propertyExists(key) && properties->getVXInt8Property(key) != 0;
}

}  // namespace StateTopicMgmt
