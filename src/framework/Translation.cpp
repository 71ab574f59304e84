/*
 * Finds the text for a key and changes the language the texts are in. The next and previous
 * methods pick a neighbour from the offered list through LanguageStep, and both end in
 * LanguageSet. That method writes the settings, switches Localization and raises the event, in
 * this order, so that listeners already find the new language.
 */
#include "framework/Translation.h"

#include "engine/text/Localization.h"
#include "framework/Master.h"
#include "persistence/Data.h"

namespace Brivo {
namespace {

/// Moves through the offered languages. From one that is not offered it goes to the first, or backward to the last.
void LanguageStep(int step, std::string_view complaint) {
    const auto& languages = Translation::LanguagesInOrder();
    const Translation::Language current = Data::settings().language;
    const auto found = std::ranges::find(languages, current);
    if (found == languages.end()) {
        Log::Error("{}{}", complaint, current);
        Translation::LanguageSet(step > 0 ? languages.front() : languages.back());
        return;
    }
    const auto count = std::ssize(languages);
    // Adding count keeps the left side of % from going below zero, as C++ keeps its sign: with ten
    // languages, index 0 and step -1 give 9, the last one.
    Translation::LanguageSet(languages[(found - languages.begin() + step + count) % count]);
}

std::string_view KeySuffixOf(PlatformKind platform) {
    switch (platform) {
    case PlatformKind::PS4:
    case PlatformKind::PS5: return "_PS";
    case PlatformKind::XboxOne:
    case PlatformKind::XboxSeries: return "_XBOX";
    case PlatformKind::NintendoSwitch: return "_NINTENDO";
    default: return "";
    }
}

} // namespace

// An empty result counts as not found, so a key without a platform variant falls back to its plain
// text: with the suffix _PS, "start_PS" is tried before "start".
std::string Translation::Get(std::string_view key) {
    if (const std::string_view suffix = PlatformKeySuffixGet(); !suffix.empty())
        if (const std::string& variant = Localization::Find(fmt::format("{}{}", key, suffix)); !variant.empty())
            return variant;
    if (const std::string& text = Localization::Find(key); !text.empty())
        return text;
    return fmt::format("No string found for key: {} in language: {}!", key, Data::settings().language);
}

void Translation::LanguageSet(Language language) {
    // Checked before the name table is indexed, since Undefined is -1. The fallback is stored and
    // announced like a normal choice.
    if (language == Language::Undefined || !IsMember(language)) {
        Log::Error("Language is undefined! User will need to select one in the intro of the game or the main menu!");
        language = Language::English;
    }
    Data::settings().language = language;
    Localization::SetLanguage(languagesPackageNames[ToInt(language)]);
    OnLanguageChanged.Raise();
}

void Translation::LanguageSetNext() {
    LanguageStep(1, "Translation.LanguageSetNext(): cannot change language. Current language: ");
}

void Translation::LanguageSetPrevious() {
    LanguageStep(-1, "Translation.LanguageSetPrevious(): cannot change language. Current language: ");
}

// Decided on the first call and kept, so Master::instance must exist by then for
// ENGLISH_ONLY_BUILD to count.
const std::vector<Translation::Language>& Translation::LanguagesInOrder() {
    using enum Language;
    static const std::vector<Language> _languagesInOrder =
        Master::instance && Master::instance->ENGLISH_ONLY_BUILD
            ? std::vector{English}
            : std::vector{English, ChineseSimplified, PortugueseBrazil, Japanese, Spanish, Korean, French,
                          German,  Russian,           Italian};
    return _languagesInOrder;
}

std::string_view Translation::PlatformKeySuffixGet() {
    static const std::string_view currentPlatformKeySuffix = KeySuffixOf(Master::PLATFORM_KIND);
    return currentPlatformKeySuffix;
}

} // namespace Brivo
