#pragma once

#include <string>

/// Texts kept by key between runs, in one file in the data folder. Every change is written at once.
namespace engine::Preferences {

bool Has(const std::string& key);
std::string Get(const std::string& key, const std::string& fallback = {});
/// False when the change could not be stored.
bool Set(const std::string& key, const std::string& value);
/// False when the change could not be stored.
bool Delete(const std::string& key);

} // namespace engine::Preferences
