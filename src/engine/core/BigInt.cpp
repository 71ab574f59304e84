/*
 * Implements BigInt on a Boost cpp_int that lives in the object's raw storage. Constructors build
 * the number there, the destructor ends it, and everything between reaches it through Number::Of;
 * results computed as library values come back through Number::Wrap. LeadingDigits picks among
 * writing out, a logarithm and exact division by size and certainty.
 */
#include "engine/core/BigInt.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

using Value = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

struct BigInt::Number {
    // The storage size is fixed in the header, so a library number that outgrows it must stop the
    // build rather than overrun the object.
    static_assert(sizeof(Value) <= sizeof(BigInt) && alignof(Value) <= alignof(BigInt));

    // Valid only once a constructor has placed a Value in the storage. The launder is needed
    // because the bytes were declared as another type.
    static Value& Of(BigInt& n) { return *std::launder(reinterpret_cast<Value*>(n.storage_)); }
    static const Value& Of(const BigInt& n) { return *std::launder(reinterpret_cast<const Value*>(n.storage_)); }

    static BigInt Wrap(Value value) {
        BigInt result;
        Of(result) = std::move(value);
        return result;
    }
};

BigInt::BigInt() : BigInt(0) {}

// Each constructor must create a Value, directly or by delegating, since assignment and
// destruction count on finding one.
BigInt::BigInt(int64_t value) {
    new (storage_) Value(value);
}

BigInt::BigInt(const BigInt& other) {
    new (storage_) Value(Number::Of(other));
}

BigInt::BigInt(BigInt&& other) noexcept {
    // The source keeps a live Value after the move, so its own destructor still has something to
    // end.
    new (storage_) Value(std::move(Number::Of(other)));
}

BigInt& BigInt::operator=(const BigInt& other) {
    if (this != &other)
        Number::Of(*this) = Number::Of(other);
    return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
    Number::Of(*this) = std::move(Number::Of(other));
    return *this;
}

BigInt::~BigInt() {
    // The compiler sees only bytes here, so the number's own memory would leak without this call.
    Number::Of(*this).~Value();
}

BigInt BigInt::FromDouble(double value) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // NaN is sorted out first because clamp cannot bring it into range. Clamping then turns an
    // infinity into the largest finite double, which has an integer value.
    return std::isnan(value) ? BigInt() : Number::Wrap(Value(std::trunc(std::clamp(value, -kLargest, kLargest))));
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Only one sign has been taken off, so "+-5" fails here, as does a lone "-".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // The library would take a leading zero to mean octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const Value magnitude{std::string(text)};
    return Number::Wrap(negative ? -magnitude : magnitude);
}

// A negative n is stored as the complemented bytes of -n - 1.
BigInt BigInt::FromByteArray(std::span<const uint8_t> bytes) {
    if (bytes.empty())
        return {};
    // The last byte is the most significant, and its top bit carries the sign.
    const bool negative = bytes.back() >= 0x80;
    // Reversed because import_bits expects the most significant byte first.
    std::vector<uint8_t> plain(bytes.rbegin(), bytes.rend());
    if (negative)
        for (uint8_t& byte : plain)
            byte = ~byte;
    Value magnitude;
    import_bits(magnitude, plain.begin(), plain.end(), 8);
    // The single byte FE is complemented to 01, and -1 - 1 gives -2.
    return Number::Wrap(negative ? -magnitude - 1 : magnitude);
}

std::vector<uint8_t> BigInt::ToByteArray() const {
    const bool negative = Sign() < 0;
    std::vector<uint8_t> bytes;
    // For a negative n, -n - 1 is never negative, so its plain bits can be exported. Both 0 and -1
    // export a single zero byte, so there is always a last byte to look at.
    export_bits(negative ? -Number::Of(*this) - 1 : Number::Of(*this), std::back_inserter(bytes), 8);
    std::ranges::reverse(bytes);
    // A set top bit would read back as the opposite sign, so one more byte is added: 128 becomes
    // 80 00. It must come before the complement, which turns the same bytes into 7F FF for -129.
    if (bytes.back() >= 0x80)
        bytes.push_back(0);
    if (negative)
        for (uint8_t& byte : bytes)
            byte = ~byte;
    return bytes;
}

BigInt BigInt::Pow(const BigInt& base, int exponent) {
    return Number::Wrap(pow(Number::Of(base), static_cast<unsigned>(std::max(exponent, 0))));
}

std::string BigInt::ToString() const {
    return Number::Of(*this).str();
}

namespace {

// Up to this size writing out every digit costs no more than a few microseconds.
constexpr unsigned kBitsWrittenOut = 2048;
constexpr long double kLog10Of2 = 0.301029995663981195213738894724493026768189881462108541310L;

BigInt::Digits ByWritingOut(const Value& magnitude, int count) {
    const std::string digits = magnitude.str();
    // A number with fewer digits than asked for is returned whole. At most 18 digits are
    // requested, which fit in 64 bits.
    return {std::ssize(digits), std::stoll(digits.substr(0, static_cast<size_t>(count)))};
}

/// By division, given a count of digits that is right or one off.
BigInt::Digits ByDivision(const Value& magnitude, int64_t digits, int count) {
    // The right quotient has exactly count digits, so it lies from this power of ten up to ten
    // times it. For 99995 and a count of 2, a guess of 4 digits gives 999, cut to 99 with 5
    // digits.
    const Value least = pow(Value(10), static_cast<unsigned>(count - 1));
    Value leading = magnitude / pow(Value(10), static_cast<unsigned>(digits - count));
    if (leading >= least * 10) {
        leading /= 10;
        ++digits;
    } else if (leading < least) {
        --digits;
        // Divides again because the missing digit is not in the quotient: a guess of 6 digits for
        // 99995 gives 9, and only a new division yields 99.
        leading = magnitude / pow(Value(10), static_cast<unsigned>(digits - count));
    }
    return {digits, leading.convert_to<int64_t>()};
}

} // namespace

BigInt::Digits BigInt::LeadingDigits(int count) const {
    count = std::clamp(count, 1, 18);
    const Value magnitude = abs(Number::Of(*this));
    // Also keeps zero away from msb, which has no answer for it.
    if (magnitude < Value(10))
        return {1, magnitude.convert_to<int64_t>()};
    const auto bits = static_cast<unsigned>(msb(magnitude)) + 1;
    if (bits <= kBitsWrittenOut)
        return ByWritingOut(magnitude, count);

    // The logarithm from the top 64 bits. Its error is some units in its last place, so the digits it gives can be
    // wrong only where they are within a hair of a whole number, and there only division is sure.
    const unsigned shift = bits - 64;
    const auto top = static_cast<long double>((magnitude >> shift).convert_to<uint64_t>());
    // The magnitude is about top times 2 to the power of shift, so the logarithms add up.
    const long double logarithm = std::log10(top) + static_cast<long double>(shift) * kLog10Of2;
    const auto digits = static_cast<int64_t>(std::floor(logarithm)) + 1;
    // Moves the decimal point to just after the wanted digits: a logarithm of 700.5 means 701
    // digits, and for a count of 3 the power is 10 to the 2.5, about 316.
    const long double leading = std::pow(10.0L, logarithm - static_cast<long double>(digits - count));
    // An error in the logarithm becomes a relative error in the power, hence the factor leading.
    const long double margin = leading * 64 * (logarithm + 64) * std::numeric_limits<long double>::epsilon();
    // A doubtful digit count is caught too, as the value then lies next to a power of ten, itself
    // a whole number. Where the margin exceeds a half, the test cannot pass and division decides.
    if (std::abs(leading - std::round(leading)) > margin)
        return {digits, static_cast<int64_t>(leading)};

    // Such a value is rare, but it may be asked for on many frames.
    struct Answer {
        Value magnitude;
        int count = 0;
        Digits digits;
    };
    // One answer per thread, so no lock is needed.
    thread_local Answer last;
    // The initial count of 0 matches no clamped count, so the first call always computes.
    if (last.count != count || last.magnitude != magnitude)
        last = {magnitude, count, ByDivision(magnitude, digits, count)};
    return last.digits;
}

int64_t BigInt::ToInt64() const {
    using Limits = std::numeric_limits<int64_t>;
    // Both limits are checked before converting, so the conversion only sees values that fit.
    if (Number::Of(*this) >= Limits::max())
        return Limits::max();
    return Number::Of(*this) <= Limits::min() ? Limits::min() : Number::Of(*this).convert_to<int64_t>();
}

double BigInt::ToDouble() const {
    return Number::Of(*this).convert_to<double>();
}

int BigInt::Sign() const {
    return Number::Of(*this).sign();
}

BigInt BigInt::Abs() const {
    return Number::Wrap(abs(Number::Of(*this)));
}

BigInt BigInt::operator-() const {
    return Number::Wrap(-Number::Of(*this));
}

BigInt& BigInt::operator+=(const BigInt& other) {
    Number::Of(*this) += Number::Of(other);
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    Number::Of(*this) -= Number::Of(other);
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    Number::Of(*this) *= Number::Of(other);
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    // The library throws std::overflow_error for a divisor of zero, here and for the remainder.
    Number::Of(*this) /= Number::Of(other);
    return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
    // The remainder takes the sign of the dividend: -7 % 3 is -1.
    Number::Of(*this) %= Number::Of(other);
    return *this;
}

bool BigInt::operator==(const BigInt& other) const {
    return Number::Of(*this) == Number::Of(other);
}

std::strong_ordering BigInt::operator<=>(const BigInt& other) const {
    // The library's compare gives a negative, zero or positive int, which the comparison with 0
    // turns into an ordering.
    return Number::Of(*this).compare(Number::Of(other)) <=> 0;
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) {
    return stream << value.ToString();
}

} // namespace engine
