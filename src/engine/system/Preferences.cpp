#include "engine/system/Preferences.h"

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine::Preferences {
namespace {

using Table = nlohmann::ordered_json;

/// Far more than the texts kept here take, which may be whole saves; a larger file is none of ours, and is not read.
constexpr std::size_t kMostBytes = 256 * 1024 * 1024;

std::string Path() {
    return Application::PersistentDataPath() + "/preferences.json";
}

struct Loaded {
    std::optional<Table> table; ///< Nothing when there is a file that cannot be read or understood.
    Files::ReadResult file;
};

Loaded Load() {
    Loaded loaded{.file = Files::Read(Path(), kMostBytes)};
    if (loaded.file.status == Files::ReadStatus::Missing) {
        loaded.table = Table::object();
    } else if (loaded.file) {
        Table table = Table::parse(loaded.file.bytes, nullptr, false);
        if (table.is_object())
            loaded.table = std::move(table);
    }
    return loaded;
}

std::optional<std::string> Find(const std::string& key) {
    const std::optional<Table> table = Load().table;
    if (!table || !table->contains(key) || !table->at(key).is_string())
        return std::nullopt;
    return table->at(key).get<std::string>();
}

/// Sets aside a file that could not be read or understood, so that a change does not cost what it held; false where
/// that cannot be done, or where the file may be whole and could be read at another try.
bool SetAside(const Files::ReadResult& file) {
    const std::string why = file ? "it is damaged" : file.reason;
    if (file.passing) {
        Log::Warning("The preferences in {} could not be read ({}), and no change is stored over them.", Path(), why);
        return false;
    }
    const Files::SetAsideResult kept = Files::SetAside(Path());
    if (kept)
        Log::Warning("The preferences in {} could not be read ({}), and were kept as {}.", Path(), why, kept.aside);
    else
        Log::Warning("The preferences in {} could not be read ({}) nor renamed ({}).", Path(), why, kept.reason);
    return static_cast<bool>(kept);
}

bool Store(const Table& table) {
    const Files::WriteResult written = Files::Write(Path(), table.dump(4, ' ', false, Table::error_handler_t::replace));
    if (!written.setAside.empty())
        Log::Warning("The preferences file {} is a link that is not followed, as {}. The link was kept as {}, and the "
                     "preferences were written in its place.",
                     Path(), written.unfollowedLink, written.setAside);
    return static_cast<bool>(written);
}

} // namespace

bool Has(const std::string& key) {
    return Find(key).has_value();
}

std::string Get(const std::string& key, const std::string& fallback) {
    return Find(key).value_or(fallback);
}

bool Set(const std::string& key, const std::string& value) {
    Loaded stored = Load();
    if (!stored.table && !SetAside(stored.file))
        return false;
    Table table = stored.table.value_or(Table::object());
    table[key] = value;
    return Store(table);
}

bool Delete(const std::string& key) {
    std::optional<Table> table = Load().table;
    return !table || table->erase(key) == 0 || Store(*table);
}

} // namespace engine::Preferences
