#pragma once

#include <compare>

// One field of a form, or a user event. The same number names a different field on each form.
class VXImmutableIdentifier {
public:
    constexpr VXImmutableIdentifier() = default;
    constexpr explicit VXImmutableIdentifier(int number) : number_(number) {}

    constexpr int number() const { return number_; }
    constexpr bool isNull() const { return number_ == 0; }
    constexpr auto operator<=>(const VXImmutableIdentifier&) const = default;

private:
    int number_ = 0;
};

// One form of the state return or of the federal return; the two are numbered independently.
class VXImmutableFormIdentifier {
public:
    constexpr VXImmutableFormIdentifier() = default;
    constexpr explicit VXImmutableFormIdentifier(int number, bool stateForm = false)
        : number_(number), stateForm_(stateForm) {}

    constexpr int number() const { return number_; }
    constexpr bool isStateForm() const { return stateForm_; }
    constexpr bool isNull() const { return number_ == 0; }
    constexpr bool operator==(const VXImmutableFormIdentifier&) const = default;

private:
    int number_ = 0;
    bool stateForm_ = false;
};

// Whose interview a topic belongs to.
enum class VXTaxLocality { None = 0, CrossState = 2, Wisconsin = 50 };

// One topic of the interview.
class VXImmutableTopicIdentifier {
public:
    constexpr VXImmutableTopicIdentifier() = default;
    constexpr explicit VXImmutableTopicIdentifier(int number, VXTaxLocality locality = VXTaxLocality::None)
        : number_(number), locality_(locality) {}

    constexpr int number() const { return number_; }
    constexpr VXTaxLocality locality() const { return locality_; }
    constexpr bool operator==(const VXImmutableTopicIdentifier&) const = default;

private:
    int number_ = 0;
    VXTaxLocality locality_ = VXTaxLocality::None;
};

using FieldID = VXImmutableIdentifier;
using FormID = VXImmutableFormIdentifier;
using TopicID = VXImmutableTopicIdentifier;

// Copies of a form are numbered from 1.
using CopyNumber = unsigned short;

namespace Primitives {
inline constexpr FieldID kNullFieldID{};
inline constexpr FormID kNullFormID{};
}  // namespace Primitives

using Primitives::kNullFieldID;  // NOLINT(misc-unused-using-decls)
using Primitives::kNullFormID;   // NOLINT(misc-unused-using-decls)
