// Everything that the game can ask for by name is there. Assembling the scenes asks for most of it, and any error
// that logs fails a test; what is asked for later is found in the sources and the catalogues.

#include "charms/PowerupScript.h"
#include "content/SourceLiterals.h"
#include "engine/core/StringUtil.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "framework/AssetMaster.h"
#include "framework/IntroScript.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "input/PromptsMaster.h"
#include "persistence/GameData.h"
#include "phone/AbilityScript.h"
#include "slot/SymbolScript.h"
#include "support/GameTest.h"
#include "support/TextFaults.h"
#include "ui/InspectorScript.h"
#include "ui/Strings.h"

#include <array>
#include <map>
#include <regex>
#include <set>

using testing::IsEmpty;

namespace {

using Names = std::set<std::string>;

/// A pattern that no text matches.
constexpr const char* kNothing = "(?!)";

class ContentTest : public GameTest {
protected:
    // The tests walk over charms and look up nodes of the scenes, so the room has to be there
    // before any of them starts.
    void SetUp() override { game.LaunchIntoRoom(); }
};

/// The literals that match the first pattern, or are passed to a function that matches the second.
Names Literals(const char* textPattern, const char* calleePattern = kNothing) {
    const std::regex text(textPattern), callee(calleePattern);
    Names found;
    // A pattern has to match the whole literal, so one that merely mentions a sound in a sentence
    // is not taken. A caller that has use for only one of the two patterns leaves the other at
    // kNothing, which turns that half off.
    for (const SourceLiteral& literal : SourceLiterals())
        if (std::regex_match(literal.text, text) || std::regex_match(literal.callee, callee))
            found.insert(literal.text);
    // With nothing found, a caller's check would pass without having looked at anything. This
    // catches a pattern that no longer fits the sources.
    EXPECT_THAT(found, testing::Not(IsEmpty()))
        << "the sources have nothing like " << textPattern << " or " << calleePattern;
    return found;
}

// Works on its own copy and returns what is left, so a failed check lists all the missing names at
// once and not just the first.
Names Missing(Names names, const std::function<bool(std::string_view)>& exists) {
    std::erase_if(names, exists);
    return names;
}

// A key whose text is empty counts as missing too.
bool IsKey(std::string_view key) {
    return !Localization::Find(key).empty();
}

void ExpectFaultless(const std::string& what, const std::string& markup) {
    EXPECT_THAT(TextFaults(markup), IsEmpty()) << what << ": " << markup;
}

TEST_F(ContentTest, EverySoundExists) {
    EXPECT_THAT(Missing(Literals(R"(Sound\w+)"), AssetMaster::HasSound), IsEmpty());
    for (const PowerupScript* charm : PowerupScript::all)
        EXPECT_TRUE(charm->triggerSpecificSound) << EnumName(charm->identifier);
}

TEST_F(ContentTest, EverySpriteExists) {
    // Names come from three places: literals in the sources, the catalogue of abilities, and the
    // prompt functions, which are asked for every key, mouse element and joystick element on each
    // of the four platforms.
    Names sprites = Literals("Advert(Buy|Wishlist)", ".*::(GetSprite|GetTexture2D)|(Sprite|Texture)::Find");
    for (const AbilityScript::Definition& ability : AbilityScript::Catalogue())
        sprites.insert(ability.spriteName);
    for (const Key key : EnumRange(Key::Count))
        sprites.insert(PromptsMaster::GetSpriteName_Keyboard(key));
    for (const MouseElement element : EnumRange(MouseElement::Count))
        sprites.insert(PromptsMaster::GetSpriteName_Mouse(element));
    for (const PlatformKind platform :
         {PlatformKind::PC, PlatformKind::PS4, PlatformKind::PS5, PlatformKind::NintendoSwitch})
        for (const JoystickElement element : EnumRange(JoystickElement::Count))
            sprites.insert(PromptsMaster::GetSpriteName_Joystick(element, platform));
    // An empty name asks for no sprite, so it is not looked up.
    sprites.erase("");
    EXPECT_THAT(Missing(sprites, Sprite::Exists), IsEmpty());

    // Tags with braces in the name are left out, because they are format strings whose name is
    // filled in only when the game runs.
    for (const std::string& tag : Literals(R"(<sprite name="[^{}"]+">)"))
        ExpectFaultless("inline sprite", tag);
}

TEST_F(ContentTest, EveryTemplateMaterialAndNodeExists) {
    Names templates = Literals(R"(Effect [\w ]+)", ".*::(GetPrefab|FromPool)");
    for (const SymbolKind kind : EnumRange(SymbolKind::count))
        templates.insert(SymbolScript::GetPrefabName(kind));
    // Each template is instantiated and not just looked up, so that whatever it asks for while
    // being built is asked for here too.
    for (const std::string& name : templates)
        if (const Template* prefab = AssetMaster::GetPrefab(name))
            prefab->Instantiate();

    // Nothing is compared in this loop. It is there for the errors that putting on a modifier may
    // log.
    for (const PowerupModifier modifier : EnumRange(PowerupModifier::count))
        GameplayData::Powerup_Modifier_Set(PowerupIdentifier::ToyTrain, modifier, true);
    EXPECT_THAT(Missing(Literals(kNothing, "World::Find"), World::Find), IsEmpty());
}

TEST_F(ContentTest, EveryKeyInTheSourcesHasAnEnglishText) {
    // Tables hold only the ends of their keys. The catalogues' own are tried one by one below.
    const auto endsAKey = [](std::string_view end) {
        return std::ranges::any_of(std::array{"POWERUP_NAME_", "ABILITY_NAME_", "JOYSTICK_ELEMENT_NAME_"},
                                   [end](const char* stem) { return IsKey(fmt::format("{}{}", stem, end)); });
    };
    // Two sieves in a row: the first drops literals that are keys as they stand, the second those
    // that become a key behind one of the three stems. Whatever remains has no text either way.
    EXPECT_THAT(Missing(Missing(Literals("[A-Z][A-Z0-9]+(_+[A-Z0-9 ]+)+"), IsKey), endsAKey), IsEmpty());

    std::map<std::string, int> alternatives;
    // These calls pass only the stem of a key. The number that follows it in the call is the count
    // of alternatives, and 3 holds when there is none.
    for (const SourceLiteral& literal : SourceLiterals())
        if (literal.callee == "SayOneOf" || literal.callee == "SayAfterAPause")
            alternatives[literal.text] = literal.nextNumber > 0 ? literal.nextNumber : 3;
    // These stems are put together from two parts, so they are entered by hand with their counts.
    for (const std::string caller : {"NORMAL_", "EVIL_", "HOLY_"})
        alternatives.insert({{"PHONE_QUESTION_" + caller, 5}, {"PHONE_PICKING_BACK_UP_" + caller, 3}});
    // A stem that ends in an underscore is no key itself. Without a known count its alternatives
    // would go untested, so a new one has to be entered above.
    for (const std::string& stem : Literals("DIALOGUE_[A-Z0-9_]+_"))
        EXPECT_TRUE(alternatives.contains(stem)) << "how many alternatives has " << stem << "?";
    // Alternatives are numbered from 0: a count of 3 asks for the stem with 0, 1 and 2 behind it.
    for (const auto& [stem, count] : alternatives)
        for (int number = 0; number < count; ++number)
            EXPECT_PRED1(IsKey, stem + std::to_string(number));
}

/// The kind of tags that are expanded where the text of a key is shown. The first row that the key starts with counts,
/// and a key without a row is shown as it stands.
using Kind = Strings::SantizationKind;
// No row here is the beginning of another, so their order makes no difference yet. A row for a
// narrower group of keys would have to stand before the wider one.
constexpr std::pair<std::string_view, Kind> kExpansions[] = {
    {"ATM_ROUND", Kind::ui},
    {"DIALOGUE_", Kind::ui},
    {"MEMO_TEXT_", Kind::ui},
    {"MENU_OPTION_RESTART", Kind::ui},
    {"MENU_OPTION_SETTINGS_REGION_LANGUAGE", Kind::ui},
    {"MENU_OPTION_START_PROMPT", Kind::ui},
    {"PHONE_REROLL_PROMPT", Kind::menus},
    {"POWERUP_CHARM_MODIFIER_", Kind::ui},
    {"SCREEN_MENU_OPTION_BET_", Kind::menus},
    {"SCREEN_MENU_OPTION_POWERUP_CANCEL_SKELETON", Kind::ui},
    {"TERMINAL_NOTIFICATION_", Kind::ui},
};

/// The catalogues expand these, each entry in its own way.
bool IsCatalogueText(std::string_view key) {
    // The sweep over all keys skips these. They are read through the charms and abilities instead,
    // where their tags are filled in.
    return key.starts_with("POWERUP_DESCR_") || key.starts_with("POWERUP_UNLOCK_MISSION_") ||
           key.starts_with("ABILITY_DESCR_");
}

std::string AsShown(std::string_view key) {
    // This text is built around the details of a failed save, so it is given an example of one to
    // show.
    if (key.starts_with("INTRO_POPUP_SAVES_OFF_") && key.ends_with("_DESCR"))
        return IntroScript::SavesOffText(std::array{Data::SavesOff{std::string(key), "Input/output error"}});
    const auto* row =
        std::ranges::find_if(kExpansions, [key](const auto& entry) { return key.starts_with(entry.first); });
    return row == std::end(kExpansions) ? Translation::Get(key) : Strings::Sanitize(row->second, Translation::Get(key));
}

/// Each key's tags, with the characters that turn into icons, in whatever order.
std::map<std::string, std::multiset<std::string>> TagsByKey() {
    std::map<std::string, std::multiset<std::string>> tagsByKey;
    for (const std::string& key : Localization::Terms()) {
        const std::string& text = Localization::Find(key);
        // The entry is made even for a text without tags, so that each key takes part in the
        // comparison. A multiset keeps count, so a translation that has a tag once where English
        // has it twice is noticed.
        std::multiset<std::string>& tags = tagsByKey[key];
        for (const std::string& tag : TagsIn(text))
            tags.insert(tag);
        // Decoded first, because the euro sign takes three bytes in UTF-8 and could not be found
        // by looking at single ones.
        for (const char32_t character : Utf8::Decode(text))
            if (std::u32string_view(U"$€@#").find(character) != std::u32string_view::npos)
                tags.insert(Utf8::Encode({&character, 1}));
    }
    return tagsByKey;
}

void ExpectEveryTextToShowWell() {
    // A terminal notification can name a charm, so one is set before the texts are expanded.
    GameData::_terminalNotificationStringPowerup = PowerupIdentifier::ToyTrain;
    for (const std::string& key : Localization::Terms())
        if (!IsCatalogueText(key))
            ExpectFaultless(key, AsShown(key));

    for (PowerupScript* charm : PowerupScript::all) {
        // Some tags speak of the charm that is being read.
        InspectorScript::Open_AsPowerup(charm);
        for (const std::string& text :
             {charm->NameGet(true), charm->DescriptionGet(true, true, true, 5), charm->UnlockMissionGet()})
            ExpectFaultless(charm->nameKey, text);
        InspectorScript::Close();
    }
    for (const AbilityScript::Definition& row : AbilityScript::Catalogue()) {
        const AbilityScript ability(row);
        for (const std::string& text :
             {ability.NameGetTranslated(), ability.DescriptionGetTranslated(), ability.ReplyGetRandom()})
            ExpectFaultless(row.keyStem, text);
    }
    for (const Key key : EnumRange(Key::Count))
        ExpectFaultless("key name", Controls::KeyboardElementName(key));
    for (const JoystickElement element : EnumRange(JoystickElement::Count))
        ExpectFaultless("button name", Controls::JoystickElementName(element));
}

TEST_F(ContentTest, EveryLanguageMatchesTheEnglishAndShowsWell) {
    // Has to be read before the loop pins a language, because from then on the same calls answer
    // for that language.
    const auto english = TagsByKey();
    for (const Translation::Language language : Translation::LanguagesInOrder()) {
        SCOPED_TRACE(EnumName(language));
        if (!Localization::Pin(EnumName(language))) {
            ADD_FAILURE() << "It has no table.";
            continue;
        }
        auto translated = TagsByKey();
        // The lookup makes an empty entry for a key that the translation lacks. If the English
        // text has no tags either, the first check passes, and only IsKey reports the gap. Erasing
        // each key leaves just those that English does not have.
        for (const auto& [key, tags] : english) {
            EXPECT_EQ(translated[key], tags) << key;
            EXPECT_PRED1(IsKey, key);
            translated.erase(key);
        }
        EXPECT_THAT(translated, IsEmpty()) << "English has no such keys";
        // Runs while the language is still pinned, since the texts are fetched anew from it.
        ExpectEveryTextToShowWell();
    }
}

} // namespace
