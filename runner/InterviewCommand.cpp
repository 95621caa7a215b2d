/*
 * Lists the interview's topics under a heading, each with its status. The heading's year, title
 * and name come from the state module's macros, and the topics from the hierarchy that the module
 * creates.
 */
#include <memory>

#include "host/interview/MacroExpander.h"
#include "host/interview/TopicDesc.h"
#include "host/utils/Text.h"
#include "runner/Commands.h"

namespace Runner {
namespace {

using TopicMgmt::TopicDesc;
using TopicMgmt::TopicStatus;

constexpr std::size_t kTitleWidth = 58;

const char* inWords(TopicStatus status) {
    if (status == TopicStatus::Needed) return "needed";
    return status == TopicStatus::Optional ? "optional" : "not needed";
}

// Prints each topic before its children and indents every level by two more spaces. The indent is
// part of the padded text, so the statuses line up in one column at all depths.
void showTopics(const TopicDesc::List& topics, const std::string& indent, std::ostream& out) {
    for (const auto& topic : topics) {
        out << Utils::padStr(indent + topic->getTitle(), kTitleWidth) << inWords(topic->getTopicStatus())
            << '\n';
        showTopics(topic->children(), indent + "  ", out);
    }
}

}  // namespace

ExitStatus runInterview(const Invocation& run) {
    const Session& session = run.session;
    const std::unique_ptr<MacroExpansionMgmt::MacroExpander> macros(
        session.module.createMacroExpanderInstance(session.federalHandle, session.stateHandle));
    run.out << macros->expandMacro("TaxYear") << ' ' << macros->expandMacro("StateReturnTitle")
            << ": the interview for " << macros->expandMacro("TPNameYouLC") << "\n\n";

    // The topics are built on a reference to this store, so it has to outlive the list, which
    // exists until showTopics returns.
    DataMgmt::TaxDataStore dataStore{session.federalHandle, session.stateHandle};
    showTopics(TopicMgmt::adoptHierarchy(session.module.createInterviewHierarchy(dataStore)), "", run.out);
    return kExitDone;
}

}  // namespace Runner
