#include "shell/MvcMessage.h"

// Every member is defined here, out of line, so that the library exports it.
namespace MvcMgmt {

MvcMessage::MvcMessage(unsigned short eventType) : eventType_(eventType) {}
MvcMessage::MvcMessage(const MvcMessage&) = default;
MvcMessage& MvcMessage::operator=(const MvcMessage&) = default;
MvcMessage::~MvcMessage() = default;

unsigned short MvcMessage::getEventType() const {
    return eventType_;
}

void MvcMessage::setEventType(unsigned short eventType) {
    eventType_ = eventType;
}

MvcObserver::MvcObserver() = default;
MvcObserver::MvcObserver(const MvcObserver&) = default;
MvcObserver& MvcObserver::operator=(const MvcObserver&) = default;
MvcObserver::~MvcObserver() = default;

}  // namespace MvcMgmt
