#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts by term, from one flat table per language: `text/<Language>.json` among the content. Blanks and brackets in
/// a language's name are ignored, so "Chinese (Simplified)" reads ChineseSimplified.json.
namespace engine::Localization {

/// Chooses the table that Find reads, unless one is pinned. It starts as English, and is loaded on first use.
void SetLanguage(std::string_view language);
/// Makes Find read this table whatever language is chosen. False, and no change, when there is no such table.
bool Pin(std::string_view language);
/// The name of the table that Find reads.
const std::string& CurrentTable();

/// The text of a term; empty when the table lacks it or there is no table. Throws ContentError for a damaged one.
const std::string& Find(std::string_view term);
/// Every term of the current table, sorted.
std::vector<std::string> Terms();

} // namespace engine::Localization
