#pragma once

#include "shell/ModuleExport.h"

namespace MvcMgmt {

// A notice to observers that something of a given kind has happened.
class MODULE_EXPORT MvcMessage {
public:
    explicit MvcMessage(unsigned short eventType = 0);
    MvcMessage(const MvcMessage& other);
    MvcMessage& operator=(const MvcMessage& other);
    virtual ~MvcMessage();

    virtual unsigned short getEventType() const;
    virtual void setEventType(unsigned short eventType);

private:
    unsigned short eventType_;
};

class MODULE_EXPORT MvcObserver {
public:
    MvcObserver();
    MvcObserver(const MvcObserver& other);
    MvcObserver& operator=(const MvcObserver& other);
    virtual ~MvcObserver();

    virtual void update(const MvcMessage& message) = 0;
};

}  // namespace MvcMgmt
