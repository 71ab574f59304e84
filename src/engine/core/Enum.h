#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Any `enum class` over int whose members lie between -1 and 254 knows its member names, with nothing to declare.
template <class E>
concept NamedEnum = std::is_enum_v<E> && std::is_same_v < std::underlying_type_t<E>,
int > &&!std::is_convertible_v<E, int>;

namespace detail {

class EnumTable {
public:
    static constexpr int kLowest = -1;
    static constexpr int kSize = 256;

    /// Reads the names from the compiler's spelling of Signature<each possible value>.
    explicit EnumTable(std::string_view signature);

    std::string_view Name(int value) const;
    std::string ToString(int value) const;
    std::optional<int> Find(std::string_view name) const;

private:
    std::vector<std::string_view> names_;
};

template <auto... Values>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Indices>
const char* SignatureOf(std::integer_sequence<int, Indices...>) {
    return Signature<static_cast<E>(Indices + EnumTable::kLowest)...>();
}

template <class E>
const EnumTable& TableOf() {
    static const EnumTable table(SignatureOf<E>(std::make_integer_sequence<int, EnumTable::kSize>()));
    return table;
}

} // namespace detail

template <NamedEnum E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// The member's name as declared, or empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return detail::TableOf<E>().Name(ToInt(value));
}

/// The member's name, or the digits of a value that is no member. `fmt::format("{}", value)` gives the same.
template <NamedEnum E>
std::string EnumToString(E value) {
    return detail::TableOf<E>().ToString(ToInt(value));
}

template <NamedEnum E>
bool IsMember(E value) {
    return !EnumName(value).empty();
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = detail::TableOf<E>().Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The values from 0 up to a count member, for a loop: `for (Kind kind : EnumRange(Kind::count))`.
template <NamedEnum E>
struct EnumRange {
    struct Iterator {
        int value;

        E operator*() const { return static_cast<E>(value); }
        void operator++() { ++value; }
        bool operator==(const Iterator&) const = default;
    };

    explicit constexpr EnumRange(E end) : count(ToInt(end)) {}
    Iterator begin() const { return {0}; }
    Iterator end() const { return {count}; }

    int count;
};

} // namespace engine

template <engine::NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", engine::EnumToString(value));
    }
};
