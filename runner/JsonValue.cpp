/*
 * Parses JSON into a JsonValue tree without losing repeated keys or the written form of decimal
 * numbers. The parser reports each token to TreeBuilder, which keeps the containers that are still
 * open on a stack and moves each one into its parent when it closes. A syntax error becomes an
 * InputError with its position.
 */
#include "runner/JsonValue.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/utils/Text.h"
#include "runner/ReturnFile.h"

namespace Runner {
namespace {

using Type = JsonValue::Type;

// Well beyond any return file; it keeps the tree's recursion shallow.
constexpr std::size_t kMaxDepth = 32;

// The bottom entry of open_ is a placeholder rather than part of the document. The root value ends
// up as its only child, so add and close always have a parent to append to.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(std::string_view json) : json_(json) {}

    // Call this once, and only after a successful parse: before that the placeholder may have no
    // child, and the root is moved out.
    JsonValue takeRoot() { return std::move(open_.front().children.front()); }

    bool null() override { return add(Type::Null, {}); }
    bool boolean(bool value) override { return add(Type::Boolean, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return add(Type::Number, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        return add(Type::Number, std::to_string(value));
    }
    // The text is kept instead of the converted number, so 0.10 stays "0.10".
    bool number_float(number_float_t, const string_t& written) override { return add(Type::Number, written); }
    bool string(string_t& value) override { return add(Type::Text, value); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& value) override {
        key_ = value;
        return true;
    }
    bool start_object(std::size_t) override { return open(Type::Object); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Type::List); }
    bool end_array() override { return close(); }

    // The parser's own message isn't used: it quotes the input, which may be an identifying number.
    bool parse_error(std::size_t charactersRead, const std::string&,
                     const nlohmann::json::exception&) override {
        const std::string_view before = json_.substr(0, charactersRead > 0 ? charactersRead - 1 : 0);
        const std::size_t line = 1 + std::count(before.begin(), before.end(), '\n');
        const std::size_t lineStart = line == 1 ? 0 : before.rfind('\n') + 1;
        throw InputError(
            Utils::format("line %zu, column %zu: not valid JSON", line, before.size() - lineStart + 1));
    }

private:
    bool add(Type type, std::string text) {
        // Taking the key also clears it, so the elements of a list don't inherit the key of the
        // list itself.
        open_.back().children.push_back({type, std::exchange(key_, {}), std::move(text), {}});
        return true;
    }
    bool open(Type type) {
        // The placeholder counts in the size, so 32 nested containers are accepted and the 33rd
        // throws.
        if (open_.size() > kMaxDepth) throw InputError("the JSON is nested too deeply");
        open_.push_back({type, std::exchange(key_, {}), {}, {}});
        return true;
    }
    bool close() {
        // The value is moved out before the pop destroys its entry; after the pop, the back of the
        // stack is its parent.
        JsonValue finished = std::move(open_.back());
        open_.pop_back();
        open_.back().children.push_back(std::move(finished));
        return true;
    }

    std::string_view json_;
    std::vector<JsonValue> open_ = std::vector<JsonValue>(1);
    std::string key_;
};

}  // namespace

JsonValue parseJson(std::string_view json) {
    TreeBuilder builder(json);
    // The parser would take a NUL for the end of the input.
    if (json.find('\0') != std::string_view::npos || !nlohmann::json::sax_parse(json, &builder)) {
        throw InputError("not valid JSON");
    }
    return builder.takeRoot();
}

// Bytes that aren't valid UTF-8 are replaced, where the default handler would throw.
std::string inQuotes(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Runner
