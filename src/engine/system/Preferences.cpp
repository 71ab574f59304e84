#include "engine/system/Preferences.h"

#include "engine/system/Application.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine::Preferences {
namespace {

using Table = nlohmann::ordered_json;

std::string Path() {
    return Application::PersistentDataPath() + "/preferences.json";
}

/// Nothing when there is a file that cannot be understood.
std::optional<Table> Load() {
    const Files::ReadResult file = Files::Read(Path());
    if (file.status == Files::ReadStatus::Missing)
        return Table::object();
    Table table = Table::parse(file.bytes, nullptr, false);
    return table.is_object() ? std::optional(std::move(table)) : std::nullopt;
}

std::optional<std::string> Find(const std::string& key) {
    const std::optional<Table> table = Load();
    if (!table || !table->contains(key) || !table->at(key).is_string())
        return std::nullopt;
    return table->at(key).get<std::string>();
}

bool Store(const Table& table) {
    return static_cast<bool>(Files::Write(Path(), table.dump(4, ' ', false, Table::error_handler_t::replace)));
}

} // namespace

bool Has(const std::string& key) {
    return Find(key).has_value();
}

std::string Get(const std::string& key, const std::string& fallback) {
    return Find(key).value_or(fallback);
}

bool Set(const std::string& key, const std::string& value) {
    std::optional<Table> stored = Load();
    if (!stored && !Files::SetAside(Path()))
        return false;
    Table table = stored.value_or(Table::object());
    table[key] = value;
    return Store(table);
}

bool Delete(const std::string& key) {
    std::optional<Table> table = Load();
    return !table || table->erase(key) == 0 || Store(*table);
}

} // namespace engine::Preferences
