#include "engine/core/BigInt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

BigInt::BigInt() = default;

BigInt::BigInt(int64_t value) : value_(value) {}

BigInt BigInt::Wrap(Value value) {
    BigInt result;
    result.value_ = std::move(value);
    return result;
}

BigInt BigInt::FromDouble(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    return std::isnan(value) ? BigInt() : Wrap(Value(std::trunc(std::clamp(value, -kLargest, kLargest))));
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // The library would take a leading zero to mean octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const Value magnitude{std::string(text)};
    return Wrap(negative ? -magnitude : magnitude);
}

// A negative n is stored as the complemented bytes of -n - 1.
BigInt BigInt::FromByteArray(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return {};
    const bool negative = bytes.back() >= 0x80;
    std::vector<uint8_t> plain(bytes.rbegin(), bytes.rend());
    if (negative)
        for (uint8_t& byte : plain)
            byte = ~byte;
    Value magnitude;
    import_bits(magnitude, plain.begin(), plain.end(), 8);
    return Wrap(negative ? -magnitude - 1 : magnitude);
}

std::vector<uint8_t> BigInt::ToByteArray() const {
    const bool negative = Sign() < 0;
    std::vector<uint8_t> bytes;
    export_bits(negative ? -value_ - 1 : value_, std::back_inserter(bytes), 8);
    std::ranges::reverse(bytes);
    if (bytes.back() >= 0x80)
        bytes.push_back(0);
    if (negative)
        for (uint8_t& byte : bytes)
            byte = ~byte;
    return bytes;
}

BigInt BigInt::Pow(const BigInt& base, int exponent) {
    return Wrap(pow(base.value_, static_cast<unsigned>(std::max(exponent, 0))));
}

std::string BigInt::ToString() const {
    return value_.str();
}

int64_t BigInt::ToInt64() const {
    using Limits = std::numeric_limits<int64_t>;
    if (value_ >= Limits::max())
        return Limits::max();
    return value_ <= Limits::min() ? Limits::min() : value_.convert_to<int64_t>();
}

double BigInt::ToDouble() const {
    return value_.convert_to<double>();
}

int BigInt::Sign() const {
    return value_.sign();
}

BigInt BigInt::Abs() const {
    return Wrap(abs(value_));
}

BigInt BigInt::operator-() const {
    return Wrap(-value_);
}

BigInt& BigInt::operator+=(const BigInt& other) {
    value_ += other.value_;
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    value_ -= other.value_;
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    value_ *= other.value_;
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    value_ /= other.value_;
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    value_ %= other.value_;
    return *this;
}

bool BigInt::operator==(const BigInt& other) const {
    return value_ == other.value_;
}

std::strong_ordering BigInt::operator<=>(const BigInt& other) const {
    return value_.compare(other.value_) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) {
    return stream << value.ToString();
}

} // namespace engine
