#pragma once

namespace TopicMgmt {

// Whether the filer has to visit an interview topic or a form.
enum class TopicStatus { Needed = 0, Optional = 1, NotNeeded = 2 };

}  // namespace TopicMgmt
