/*
 * Builds a table of enum names from a compiler's spelling of consecutive values and looks names up
 * in both directions. The entry at index i belongs to the value kLowest + i, and an empty entry
 * marks a value without a name.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <cctype>

namespace engine::detail {
namespace {

// A member is spelled "Scope::Kind::lemon", any other value "(Scope::Kind)12" or "12".
std::string_view MemberName(std::string_view spelling) {
    // Takes an unsigned char because isalnum is undefined for negative values.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // Searches backwards for the start of the last word: "Scope::Kind::lemon" gives "lemon", while
    // "(Scope::Kind)12" gives "12", refused below for its leading digit.
    const auto start = std::find_if_not(spelling.rbegin(), spelling.rend(), isWordCharacter).base();
    const std::string_view word(start, spelling.end());
    return word.empty() || std::isdigit(static_cast<unsigned char>(word.front())) ? std::string_view() : word;
}

} // namespace

EnumTable::EnumTable(std::string_view signature) {
    // The list is closed by "}]" or ">]", depending on the compiler.
    signature.remove_suffix(2);
    for (size_t start = 0; start < signature.size();) {
        const size_t end = std::min(signature.find(',', start), signature.size());
        names_.push_back(MemberName(signature.substr(start, end - start)));
        start = end + 1;
    }
    // Only trailing blanks may go. One between names must stay, or later names would shift to
    // wrong values.
    while (!names_.empty() && names_.back().empty())
        names_.pop_back();
}

std::string_view EnumTable::Name(int value) const {
    const bool listed = value >= kLowest && value < kLowest + std::ssize(names_);
    return listed ? names_[value - kLowest] : std::string_view();
}

std::string EnumTable::ToString(int value) const {
    const std::string_view name = Name(value);
    return name.empty() ? std::to_string(value) : std::string(name);
}

std::optional<int> EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    // Gaps are stored as empty names, so an empty search could match one and must be refused.
    if (name.empty() || found == names_.end())
        return std::nullopt;
    return static_cast<int>(found - names_.begin()) + kLowest;
}

} // namespace engine::detail
