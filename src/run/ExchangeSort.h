#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// Sorts by comparing each entry with every later one, and leaves the entries' keys in `keys`. It is not stable, and
/// the order it gives to equals decides what a seed draws, so no other sort can stand in for it.
template <class Kind, class Key, class KeyOf, class GoesBefore>
void ExchangeSort(std::vector<Kind>& kinds, std::vector<Key>& keys, KeyOf keyOf, GoesBefore goesBefore) {
    keys.clear();
    for (Kind kind : kinds)
        keys.push_back(keyOf(kind));

    for (size_t i = 0; i < kinds.size(); ++i) {
        for (size_t j = i + 1; j < kinds.size(); ++j) {
            if (goesBefore(keys[j], keys[i])) {
                std::swap(kinds[i], kinds[j]);
                std::swap(keys[i], keys[j]);
            }
        }
    }
}
