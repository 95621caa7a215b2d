#pragma once

#include <utility>
#include <vector>

#include "host/interview/TaxDataStore.h"

namespace DataMgmt {

// A return as the user interface reaches it: what is set through it counts as the user's entry.
class TaxReturnHandle {
public:
    explicit TaxReturnHandle(const TaxReturnPtr& taxReturn) : taxReturn_(taxReturn) {}

    TaxReturnType getReturnType() const { return taxReturn_->getReturnType(); }
    void setFieldValueBool(FormID form, CopyNumber copy, FieldID box, bool marked) const {
        taxReturn_->enter(form, copy, box, marked);
    }

private:
    TaxReturnPtr taxReturn_;
};

class TaxDataStoreHandle {
public:
    explicit TaxDataStoreHandle(TaxDataStore& dataStore) : dataStore_(&dataStore) {}

    const TaxDataStore& dataStore() const { return *dataStore_; }
    TaxReturnHandle getTaxReturn(TaxReturnType type) const {
        return TaxReturnHandle(dataStore_->getTaxReturn(type));
    }

private:
    TaxDataStore* dataStore_;
};

// Takes what the interview's topics ask of the application, and keeps it for the user interface to act on.
class TaxDataMgr {
public:
    enum class Action { LeaveStateInterview, ApplyStateUpdate };

    struct Request {
        Action action;
        const TaxDataStore* dataStore = nullptr;  // these two are set for an update
        TaxReturnType returnType = TaxReturnType::None;

        bool operator==(const Request&) const = default;
    };

    static TaxDataMgr& getInstance();

    TaxDataStoreHandle getDataStoreHandle(TaxDataStore& dataStore) const {
        return TaxDataStoreHandle(dataStore);
    }
    // This host reads neither argument.
    void leaveStateInterview(int, int) { requests_.push_back({Action::LeaveStateInterview}); }
    void applyStateUpdate(const TaxDataStoreHandle& store, const TaxReturnHandle& stateReturn) {
        requests_.push_back({Action::ApplyStateUpdate, &store.dataStore(), stateReturn.getReturnType()});
    }

    // The requests since the last call, oldest first.
    std::vector<Request> takeRequests() { return std::exchange(requests_, {}); }

private:
    TaxDataMgr() = default;

    std::vector<Request> requests_;
};

}  // namespace DataMgmt
