/*
 * Looks up texts by term in JSON tables, each read on first use and kept under its cleaned name.
 * Every lookup asks CurrentTable which name applies, so a change of language takes effect at the
 * next call.
 */
#include "engine/text/Localization.h"

#include "engine/core/Content.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <map>

namespace engine::Localization {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

std::string chosenName = "English";
std::string pinnedName;

// Drops separators and dots as well, so "pt-BR" becomes ptBR. The unsigned parameter matters:
// isalnum is undefined for negative values.
std::string TableName(std::string_view language) {
    std::string name(language);
    std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
    return name;
}

std::filesystem::path PathOf(const std::string& name) {
    return ContentPath("text/" + name + ".json");
}

Table Load(const std::filesystem::path& path) {
    // A language can be chosen that has no table: then every term is missing, as one that a table lacks.
    if (!std::filesystem::exists(path))
        return {};
    // A nested value or a number in place of a text fails in get, which this also catches.
    try {
        return nlohmann::json::parse(ReadContent(path)).get<Table>();
    } catch (const nlohmann::json::exception& error) {
        throw ContentError("The texts in " + path.string() + " are damaged: " + error.what());
    }
}

const Table& Current() {
    static std::map<std::string, Table> loaded;
    const std::string& name = CurrentTable();
    const auto known = loaded.find(name);
    // Load runs before the entry is made, so a damaged file throws again at each lookup, while an
    // absent one is remembered as an empty table.
    return known != loaded.end() ? known->second : loaded[name] = Load(PathOf(name));
}

} // namespace

void SetLanguage(std::string_view language) {
    chosenName = TableName(language);
}

bool Pin(std::string_view language) {
    const std::string name = TableName(language);
    if (!std::filesystem::exists(PathOf(name)))
        return false;
    // The table is not read here; damage shows at the first lookup.
    pinnedName = name;
    return true;
}

const std::string& CurrentTable() {
    return pinnedName.empty() ? chosenName : pinnedName;
}

const std::string& Find(std::string_view term) {
    // Static, because callers get a reference to it.
    static const std::string missing;
    const Table& table = Current();
    const auto entry = table.find(term);
    return entry != table.end() ? entry->second : missing;
}

std::vector<std::string> Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, text] : Current())
        terms.push_back(term);
    return terms;
}

} // namespace engine::Localization
