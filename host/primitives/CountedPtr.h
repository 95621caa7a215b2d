#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace SmartPointers {

// A reference-counted handle. Handles cross the module's boundary by value, so the layout is fixed:
// virtual-table pointer, object pointer, count pointer. An empty handle has a count too.
template <class T>
class CountedPtr {
public:
    CountedPtr() : count_(new std::int32_t(1)) {}

    // Takes the object over, and deletes it if the count can't be allocated.
    explicit CountedPtr(T* object) {
        std::unique_ptr<T> owner(object);
        count_ = new std::int32_t(1);
        object_ = owner.release();
    }

    CountedPtr(const CountedPtr& other) noexcept : object_(other.object_), count_(other.count_) { ++*count_; }

    CountedPtr& operator=(const CountedPtr& other) noexcept {  // NOLINT(bugprone-unhandled-self-assignment)
        if (this != &other) {
            release();
            object_ = other.object_;
            count_ = other.count_;
            ++*count_;
        }
        return *this;
    }

    virtual ~CountedPtr() { release(); }

    T* get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    std::int32_t useCount() const { return count_ != nullptr ? *count_ : 0; }

protected:
    // Drops this handle's reference. Unless it was the last one the handle keeps both pointers, so the
    // caller must go on to overwrite or destroy it.
    void release() noexcept {
        if (count_ != nullptr && --*count_ <= 0) destroy();
    }

private:
    [[gnu::noinline]] void destroy() noexcept {
        delete count_;
        count_ = nullptr;
        delete object_;
        object_ = nullptr;
    }

    T* object_ = nullptr;
    std::int32_t* count_ = nullptr;
};

// The class behind each handle that the host's signatures name (TaxFormPtr, TaxReturnPtr, ...).
template <class T>
class NamedHandle : public CountedPtr<T> {
public:
    using CountedPtr<T>::CountedPtr;
    NamedHandle() = default;
    NamedHandle(const CountedPtr<T>& other) noexcept : CountedPtr<T>(other) {}
};

// The handle's object as a derived class. Throws std::bad_cast when it holds none, or one of another class.
template <class Derived, class T>
Derived& objectAs(const CountedPtr<T>& handle) {
    auto* object = dynamic_cast<Derived*>(handle.get());
    if (object == nullptr) throw std::bad_cast();
    return *object;
}

}  // namespace SmartPointers
