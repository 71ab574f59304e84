#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A signed integer of any size. Small values do not allocate. Division truncates toward zero.
class BigInt {
public:
    BigInt();
    BigInt(int64_t value);
    /// A fraction is never dropped in silence: use FromDouble.
    template <std::floating_point Fraction>
    BigInt(Fraction) = delete;
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt();

    /// Drops the fraction. Not a number gives 0, an infinity the largest double.
    static BigInt FromDouble(double value);
    /// Decimal digits with an optional sign.
    static std::optional<BigInt> Parse(std::string_view text);
    /// Two's complement, least significant byte first. No bytes give 0.
    static BigInt FromByteArray(std::span<const uint8_t> bytes);
    /// A negative exponent counts as 0.
    static BigInt Pow(const BigInt& base, int exponent);

    /// The shortest form that FromByteArray reads back.
    std::vector<uint8_t> ToByteArray() const;
    /// Plain decimal digits. `fmt::format("{}", value)` gives the same. Slow for a number of a million digits.
    std::string ToString() const;
    struct Digits {
        int64_t count = 1;   ///< How many decimal digits the magnitude has; 0 has one.
        int64_t leading = 0; ///< The first of them, as many as asked for, as a number.
    };
    /// The start of the magnitude's digits, up to 18 of them, and how many there are: quick for a number of any size.
    Digits LeadingDigits(int count) const;
    /// Saturates.
    int64_t ToInt64() const;
    double ToDouble() const;

    /// -1, 0 or 1.
    int Sign() const;
    BigInt Abs() const;

    BigInt operator-() const;
    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);

    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }

    bool operator==(const BigInt& other) const;
    std::strong_ordering operator<=>(const BigInt& other) const;

    friend std::ostream& operator<<(std::ostream& stream, const BigInt& value);

private:
    // The library's number lives in here, out of sight: its header would double every file's compile time.
    struct Number;
    alignas(16) std::byte storage_[32];
};

} // namespace engine

template <>
struct fmt::formatter<engine::BigInt> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const engine::BigInt& value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", value.ToString());
    }
};
