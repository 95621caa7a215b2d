#pragma once

namespace TopicMgmt {

// Where the filer stands in a topic: at the gateway that introduces it, or on one of its pages.
class TopicPath {
public:
    enum class End { Gateway, Page };

    constexpr explicit TopicPath(End end) : end_(end) {}

    constexpr bool isGateway() const { return end_ == End::Gateway; }

private:
    End end_;
};

}  // namespace TopicMgmt
