#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

/// A sum that stops at the limits of its type. Counters come back from a file, so they may start anywhere.
template <class T>
T SaturatingAdd(const T& a, const std::type_identity_t<T>& b) {
    if constexpr (std::integral<T>) {
        T sum;
        if (!__builtin_add_overflow(a, b, &sum))
            return sum;
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    } else {
        return a + b;
    }
}
