/*
 * Feeds bent input to the loading of a saved game, the loading of settings and the layout of
 * marked-up text. Each target pairs a function that gives a sample with one that takes any bytes;
 * Mutated bends a sample by its values where it is a JSON object, and by its bytes otherwise. Bad
 * input may be read in whatever way the loader likes, but what comes of it must meet the
 * conditions given to Require, which throws if one does not hold.
 */
#include "support/FuzzTargets.h"

#include "engine/text/TextLayout.h"
#include "input/Controls.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "persistence/PlatformDataMaster.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using Json = nlohmann::ordered_json;

void Require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::logic_error(otherwise);
}

void Store(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // A file left beside this one by an earlier input goes, so that each input starts without it.
    std::filesystem::remove(path.string() + ".damaged");
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string GameText() {
    Data::game()->Saving_Prepare(true);
    return PlatformDataMaster::ToJson(*Data::game());
}

void LoadGameFile(std::string_view input) {
    Store(PlatformDataMaster::PathGet_GameDataFile(0), input);
    // No step of the game follows, so the check sees the state that StartTask leaves on its
    // return.
    StartTask(Data::LoadGame(0, true));
    Require(Json::accept(GameText()), "The loaded game is saved as something other than JSON");
}

std::string SettingsText() {
    Data::settings()._PrepareForSaving();
    return PlatformDataMaster::ToJson(Data::settings());
}

void LoadSettingsFile(std::string_view input) {
    // Controls changed by an earlier input are put back first, so that they do not carry over into
    // this one.
    Controls::MapsRestoreDefault_AllPlayers(true, true, true);
    Store(PlatformDataMaster::PathGet_SettingsFile(), input);
    StartTask(Data::LoadSettingsAndApply());
    Require(Json::accept(SettingsText()), "The loaded settings are saved as something other than JSON");
}

// The second size tag is still open when the s tag closes, so even the sample has tags that do not
// nest.
std::string Markup() {
    return "<color=red>Pay <size=80%>债务<sprite name=\"X\"></size></color>\n"
           "<wave a=4><i>now</i></wave> <color=#80ff40c0><s>or <size=14>else</s>";
}

void LayOutMarkup(std::string_view input) {
    const TextLayout layout(input, *Font::Sans(), 20);
    Require(layout.Shapes().size() <= input.size(), "There are more letters than bytes");
    const TextLayout::Block block = layout.Fit({200, 60}, true);
    // One infinite or NaN term makes the sum so too, which lets a single check cover all three.
    Require(std::isfinite(block.size.x + block.size.y + block.scale), "The text has no finite size");
    for (const TextLayout::Line& line : block.lines)
        Require(line.first <= line.end && line.end <= layout.Shapes().size(), "A line lies outside the text");
}

// The list must not be empty. The upper bound of Range is exclusive, so the index stays inside.
// The answer is the element itself, which lets a caller change it in place.
template <class List>
auto& AnyOf(List& list, RandomStream& random) {
    return *std::next(std::begin(list), random.Range(0, static_cast<int>(std::size(list))));
}

Json OddValue(const Json& old, RandomStream& random) {
    static const Json kNumbers = Json::parse(
        "[0, 1, -1, 2, 3, 7, 16, 100, 127, 128, 255, 2147483647, -2147483648, 9223372036854775807, 0.5, 1e38, -1e38]");
    static const Json kOthers = Json::parse(R"([null, true, false, 0, "", ",", "undefined", "count", "99", "-7", "Ankh",
        "Skeleton_Head", "six", "Ankh,,count,4000", [], [0], [255], [255, 255, 255, 255, 255, 255, 255, 255, 127], {}])");
    if (old.is_boolean())
        return !old.get<bool>();
    // A number stays a number about nine times in ten. Strings, nulls and containers take
    // something from the other list, often of another type.
    return AnyOf(old.is_number() && random.Value() < 0.9f ? kNumbers : kOthers, random);
}

// Walks down to one value and bends it there. A node with members is passed through with a chance
// of 85% and otherwise altered as a whole. A root with members is always passed through, so it
// stays the object that Mutated needs.
void MutateValue(Json& node, RandomStream& random, bool isRoot = false) {
    const bool hasMembers = node.is_structured() && !node.empty();
    if (hasMembers && (isRoot || random.Value() < 0.85f)) {
        // The large members, such as the run, get a share to match.
        Json* member = &AnyOf(node, random);
        if (isRoot && random.Value() < 0.5f)
            member = &*std::max_element(node.begin(), node.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
        MutateValue(*member, random);
    } else if (hasMembers && node.is_array() && random.Value() < 0.7f) {
        // An array loses its last element or gains a copy of one of its own, with even chances.
        random.Value() < 0.5f ? node.erase(node.size() - 1) : node.push_back(Json(AnyOf(node, random)));
    } else if (node.is_string() && node.get_ref<std::string&>().starts_with("{")) {
        // A string may hold JSON text of its own. Bending its values keeps it readable, so the
        // change reaches the code behind the parser.
        node = Mutated(node.get_ref<std::string&>(), random);
    } else {
        node = OddValue(node, random);
    }
}

void Splice(std::string& text, RandomStream& random) {
    static constexpr std::string_view kBits[] = {"<",
                                                 ">",
                                                 "</",
                                                 "=",
                                                 "\"",
                                                 "%",
                                                 "\n",
                                                 " ",
                                                 "#",
                                                 "\xF0\x9F",
                                                 "\xFF",
                                                 "。",
                                                 "-1",
                                                 "1e38",
                                                 "<size=0>",
                                                 "nan",
                                                 "</i>",
                                                 "<wave>",
                                                 "<size=10000%>",
                                                 "<size=",
                                                 "<color=",
                                                 "<sprite name="};
    // The place may be the very end, which appends. From none to three bytes make way, fewer if
    // the text ends sooner, and a cut may fall inside a character.
    const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(text.size()) + 1));
    const size_t length = static_cast<size_t>(random.Range(0, 4));
    text.replace(at, length, AnyOf(kBits, random));
}

} // namespace

std::span<const FuzzTarget> FuzzTarget::All() {
    static constexpr FuzzTarget kTargets[] = {
        {"GameFile", GameText, LoadGameFile},
        {"SettingsFile", SettingsText, LoadSettingsFile},
        {"RichText", Markup, LayOutMarkup},
    };
    return kTargets;
}

std::string Mutated(std::string_view input, RandomStream& random) {
    // With exceptions off, text that is not JSON comes back as a discarded value. That is no
    // object, so the text is spliced instead.
    Json json = Json::parse(input, nullptr, false);
    std::string text(input);
    for (int changes = random.Range(1, 9); changes > 0; --changes)
        json.is_object() ? MutateValue(json, random, true) : Splice(text, random);
    // The replace handler is needed because dump would otherwise throw on a string with broken
    // UTF-8.
    return json.is_object() ? json.dump(-1, ' ', false, Json::error_handler_t::replace) : text;
}
