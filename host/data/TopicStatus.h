#pragma once

namespace TopicMgmt {

// Whether the filer has to visit an interview topic or a form.
enum class TopicStatus { Needed = 0, Optional = 1, NotNeeded = 2 };

constexpr TopicStatus neededIf(bool applies) {
    return applies ? TopicStatus::Needed : TopicStatus::NotNeeded;
}

constexpr TopicStatus optionalIf(bool applies) {
    return applies ? TopicStatus::Optional : TopicStatus::NotNeeded;
}

}  // namespace TopicMgmt
