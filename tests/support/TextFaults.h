#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The `[TAGS]` and `<tags>` of a text, in order.
std::vector<std::string> TagsIn(std::string_view text);

/// What is wrong with a label's text as the player would see it: a missing translation, a tag that shows as letters,
/// a sprite that does not exist, a character that no font has.
std::vector<std::string> TextFaults(std::string_view markup);
