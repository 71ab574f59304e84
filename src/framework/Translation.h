#pragma once

#include "framework/Prelude.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Brivo {

/// Turns keys into texts. The current language is the one in the settings record.
class Translation {
public:
    enum class Language {
        Undefined = -1,
        English,
        Italian,
        French,
        German,
        Spanish,
        SpanishAmerica,
        Portuguese,
        PortugueseBrazil,
        ChineseSimplified,
        Japanese,
        Ukraine,
        Russian,
        Korean
    };

    /// The text of a key, or of its variant for this platform. Never empty: a missing text says that it is missing.
    static std::string Get(std::string_view key);

    /// Stores the language in the settings, without saving them.
    static void LanguageSet(Language language);
    static void LanguageSetNext();
    static void LanguageSetPrevious();
    /// The languages offered, in the order of the menu.
    static const std::vector<Language>& LanguagesInOrder();

    static std::string_view PlatformKeySuffixGet();

    /// What the engine calls each language, by its value.
    static constexpr std::array<std::string_view, 13> languagesPackageNames = {
        "English",    "Italian",          "French",
        "German",     "Spanish",          "SpanishAmerica",
        "Portuguese", "PortugueseBrazil", "Chinese (Simplified)",
        "Japanese",   "Ukraine",          "Russian",
        "Korean"};
    /// What each language calls itself, by its value.
    static constexpr std::array<std::string_view, 13> languageNamesTranslated = {
        "English",   "Italiano",           "Français", "Deutsch", "Español",    "Español (America)",
        "Português", "Português (Brazil)", "简体中文", "日本語",  "Українська", "Русский",
        "한국인"};

    static inline Event<> OnLanguageChanged;
};

} // namespace Brivo
