/*
 * Checks shared ownership through objects that count their own deletion. Each test lends a counter
 * to the objects it makes, then copies, reassigns, releases or casts handles and compares the
 * counter or the use count.
 */
#include <gtest/gtest.h>

#include "host/primitives/CountedPtr.h"

namespace {

// Holds the counter by reference, so the counter must outlive the object. The virtual destructor
// lets a derived object be deleted through a Tracked pointer.
struct Tracked {
    explicit Tracked(int& counter) : deletions(counter) {}
    virtual ~Tracked() { ++deletions; }
    int& deletions;
};
struct DerivedTracked : Tracked {
    using Tracked::Tracked;
};

using Handle = SmartPointers::NamedHandle<Tracked>;
static_assert(sizeof(Handle) == 3 * sizeof(void*), "table, object and count pointers");

struct ReleasableHandle : Handle {
    using Handle::Handle;
    using Handle::release;
};

TEST(CountedPtr, TheLastHandleDeletesTheObject) {
    int deletions = 0;
    {
        const SmartPointers::CountedPtr<Tracked> first(new DerivedTracked(deletions));
        {
            const Handle second = first;
            EXPECT_EQ(first.useCount(), 2);
            EXPECT_EQ(second.get(), first.get());
        }
        EXPECT_EQ(first.useCount(), 1);
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(CountedPtr, AssignmentReleasesTheOldObjectOnly) {
    int deletions = 0;
    Handle target(new Tracked(deletions));
    const Handle& itself = target;
    // Assigning a handle to itself must neither delete the object nor raise the count.
    target = itself;
    EXPECT_EQ(target.useCount(), 1);

    Handle sharer = target;
    sharer = target;
    EXPECT_EQ(target.useCount(), 2);

    const Handle empty;
    sharer = empty;
    EXPECT_EQ(deletions, 0);
    target = empty;
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(target);
    // Empty handles made by assignment share a count too: empty, sharer and target make three. A
    // handle cleared by release() reports 0 instead.
    EXPECT_EQ(empty.useCount(), 3);
}

TEST(CountedPtr, TheLastReleaseClearsTheHandleAndAFurtherOneDoesNothing) {
    int deletions = 0;
    ReleasableHandle handle(new Tracked(deletions));
    handle.release();
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(handle.useCount(), 0);
    handle.release();
    EXPECT_EQ(deletions, 1);
}

TEST(CountedPtr, AnEmptyHandleOrAnotherClassIsABadCast) {
    int deletions = 0;
    EXPECT_THROW(SmartPointers::objectAs<DerivedTracked>(Handle()), std::bad_cast);
    EXPECT_THROW(SmartPointers::objectAs<DerivedTracked>(Handle(new Tracked(deletions))), std::bad_cast);
    EXPECT_NO_THROW(SmartPointers::objectAs<DerivedTracked>(Handle(new DerivedTracked(deletions))));
}

}  // namespace
