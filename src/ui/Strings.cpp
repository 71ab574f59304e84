/*
 * Turns tagged texts into rich text: tags and one-character shorthands give way to sprites,
 * coloured words and the present numbers of the run. Sanitize copies its input, runs the tag
 * groups that its kind covers and ends with replacements that do not depend on the kind. The
 * groups are mostly tables worked through in order, so a later entry can expand what an earlier
 * one put in. Numbers are read at the moment of the call, so a text must be sanitized again to
 * follow a change.
 */
#include "ui/Strings.h"

#include "charms/PowerupScript.h"
#include "framework/ClassExtensions.h"
#include "framework/PlatformMaster.h"
#include "framework/Translation.h"
#include "input/Controls.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayData.h"
#include "ui/TagText.h"

namespace Strings {
namespace {

using ClassExtensions::ToStringSmart;

// Asks for two glyphs, left and up, if a joystick was used last, and for four with other input.
// They are joined without a gap.
std::string MovementGlyphs() {
    using enum InputAction;
    const bool onGamepad = Controls::GetPlayerByIndex(0)->lastInputKindUsed == InputKind::Joystick;
    std::string glyphs;
    for (InputAction action :
         onGamepad ? std::vector{moveLeft, moveUp} : std::vector{moveUp, moveLeft, moveDown, moveRight})
        glyphs += Controls::MapGetLastPrompt_TextSprite_FavorKeyboardOverMouse(0, action, 0);
    return glyphs;
}

std::string StartGlyph() {
    return Controls::MapGetLastPrompt_TextSprite_FavorMouseOverKeyboard(0, InputAction::menuSelect, 0);
}

// The tag stays in the text when no charm is found for the stored identifier.
void ExpandUnlockedCharm(std::string& text) {
    constexpr std::string_view tag = "[NOTIF_POWERUP_UNLOCKED]";
    if (!Contains(text, tag))
        return;
    if (PowerupScript* charm = PowerupScript::GetPowerup_Quick(Data::GameData::_terminalNotificationStringPowerup))
        ReplaceAll(text, tag, Colored("yellow", charm->NameGet(false)));
}

std::string RewardDebt() {
    return ToStringSmart(GameplayData::GetRewardDeadlineDebt()) + TEXT_SPRITE_COIN_SYMBOL_ORANGE_64;
}

constexpr Tag kRunTags[] = {
    {"[ROUNDS_LEFT_N]", [] { return ToStringSmart(BigInt(GameplayData::RoundsLeftToDeadline())); }},
    {"$", Fixed<TEXT_SPRITE_COIN_SYMBOL_WHITE_64>},
    {"€", Fixed<TEXT_SPRITE_COIN_SYMBOL_ORANGE_64>},
    {"@", Fixed<TEXT_SPRITE_SPIN_SYMBOL_32>},
    {"#", Fixed<TEXT_SPRITE_DICE>},
    {"[C_TICKET]", Fixed<TEXT_SPRITE_DURIZO_TICKET>},
    {"[C_TICKETS_X_ROUND]", TicketsPerRound},
    {"[SKULL]", Fixed<TEXT_SPRITE_SKULL_ORANGE_64>},
    {"[BIG_EYE]", Fixed<TEXT_SPRITE_BIG_EYE>},
    {"[DEBT]", [] { return ToStringSmart(GameplayData::DebtGet()) + " " + TEXT_SPRITE_COIN_SYMBOL_ORANGE_32; }},
};

void ExpandInterface(std::string& text) {
    Expand(text, {{"[LANGUAGE]", [] { return Translation::Get("YOUR_LANGUAGE_TRANSLATED"); }},
                  {"[START_PROMPT]", StartGlyph},
                  {"[INPUTS_MOVE]", MovementGlyphs}});
    ExpandUnlockedCharm(text);
    Expand(text, kRunTags);
    ExpandMultipliers(text);
    // Comes after kRunTags, so RewardDebt has to return the sprite itself: a € put in here would
    // no longer be replaced. Until the platform is initialized the tag stays.
    if (PlatformMaster::initialized)
        Expand(text, {{"[REWARD_DEBT_AMMOUNT]", RewardDebt}});
}

// Exactly enough tickets leave the price plain: a cost of 3 is red with 2 tickets and uncoloured
// with 3.
std::string RerollCost() {
    const auto cost = GameplayData::PhoneRerollCostGet();
    const std::string price = fmt::format("-{}{}", cost, TEXT_SPRITE_DURIZO_TICKET);
    return GameplayData::DurizoTicketsGet() < cost ? Colored("red", price) : price;
}

int MaxSpins() {
    return GameplayData::GetHypotehticalMaxSpinsBuyable();
}

int MidSpins() {
    return GameplayData::GetHypotehticalMidSpinsBuyable();
}

/// A player who cannot afford a spin gets one for nothing.
std::string BetCost(const BigInt& cost) {
    // The test is on MaxSpins and not on the cost, so both bets drop to 0 together. Otherwise a
    // cost of 30 reads -30 before the coin sprite.
    return fmt::format("{} {}", MaxSpins() < 1 ? "0" : "-" + cost.ToString(), TEXT_SPRITE_COIN_SYMBOL_ORANGE_32);
}

// Leaves out extras and tickets below 1. The values 5, 2 and 1 give 5, a yellow +2, the word for
// spins and +1 with the ticket sprite. The word follows the first number alone, so 1 spin with 2
// extra takes the singular.
std::string SpinsOffer(int spins, int extraSpins, int64_t tickets) {
    std::string offer = fmt::format("{} ", spins);
    if (extraSpins >= 1)
        offer += Colored("yellow", fmt::format("+{}", extraSpins)) + " ";
    offer += Translation::Get(spins == 1 ? "DIALOGUE_SLOT_BET_WORD_SPIN" : "DIALOGUE_SLOT_BET_WORD_SPINS");
    if (tickets >= 1)
        offer += fmt::format(" +{}{}", tickets, TEXT_SPRITE_DURIZO_TICKET);
    return offer;
}

// The free spin comes without extras. With one affordable spin the extra spins are passed on but
// not the tickets; from two on, both are.
std::string MidOffer() {
    if (MaxSpins() < 1)
        return SpinsOffer(1, 0, 0);
    if (MaxSpins() == 1)
        return SpinsOffer(1, GameplayData::ExtraSpinsGet(true), 0);
    return SpinsOffer(MidSpins(), GameplayData::ExtraSpinsGet(true), GameplayData::DurizoTickets_BonusLittleBet_Get());
}

std::string MaxOffer() {
    return SpinsOffer(std::max(MaxSpins(), 1), GameplayData::ExtraSpinsGet(true),
                      GameplayData::DurizoTickets_BonusBigBet_Get());
}

constexpr Tag kBetTags[] = {
    {"[BET_MIDDLE]", [] { return BetCost(GameplayData::SpinCostMid_Get()); }},
    {"[BET_MAX]", [] { return BetCost(GameplayData::SpinCostMax_Get()); }},
    {"[SPINS_MID]", MidOffer},
    {"[SPINS_MAX]", MaxOffer},
};

// Bare counts, without the words and without a lift to 1. The bet costs have no entry, so
// [BET_MIDDLE] and [BET_MAX] stay in a reduced text.
constexpr Tag kReducedBetTags[] = {
    {"[SPINS_MID]", [] { return Digits(MidSpins()); }},
    {"[SPINS_MID_SHORT]", [] { return Digits(MidSpins()); }},
    {"[SPINS_MAX]", [] { return Digits(MaxSpins()); }},
    {"[SPINS_MAX_SHORT]", [] { return Digits(MaxSpins()); }},
};

void ExpandMenus(std::string& text, SanitizationSubKind subKind) {
    Expand(text, {{"[PHONE_REROLL_COST]", RerollCost}});
    Expand(text, subKind == SanitizationSubKind::menu_ReducedSanitization ? kReducedBetTags : kBetTags);
}

constexpr std::pair<std::string_view, std::string_view> kClosingTags[] = {
    {"999", "<color=yellow>999</color>"},
    {"[C_OLIVE]", "<color=#b6c828>"},
    {"[/C]", "</color>"},
    {"[10_SPACES]", "          "},
    {"[3_SPACES]", "   "},
    {"[5_SPACES]", "     "},
    {"[TAB]", "   "},
    {"[2TABS]", "      "},
    {"[4_TABS]", "                "},
    {"[SPINS_SYMBOL_32]", TEXT_SPRITE_SPIN_SYMBOL_32},
};

} // namespace

std::string TicketsPerRound() {
    return Digits(GameplayData::DurizoTickets_BonusRoundsLeft_Get());
}

std::string Keyword(std::string_view color, std::string_view key) {
    return Colored(color, Translation::Get(key));
}

void ExpandCurrencies(std::string& text) {
    ReplaceAll(text, "$", TEXT_SPRITE_COIN_SYMBOL_WHITE_64);
    ReplaceAll(text, "€", TEXT_SPRITE_COIN_SYMBOL_ORANGE_64);
    ReplaceAll(text, "[C_TICKET]", TEXT_SPRITE_DURIZO_TICKET);
}

void ExpandMultipliers(std::string& text) {
    Expand(text, {{"[K_S_MULT]", [] { return Keyword("yellow", "POWERUP_KEYWORD_SYMBOLS_MULTIPLIER"); }},
                  {"[K_P_MULT]", [] { return Keyword("orange", "POWERUP_KEYWORD_PATTERN_MULTIPLIER"); }}});
}

std::string Sanitize(SantizationKind santizationKind, std::string_view input, SanitizationSubKind subKind) {
    using Kind = SantizationKind;
    // The kind all passes each test below, and undefined passes none, so such a text gets only the
    // red 666 and the closing tags.
    const auto covers = [santizationKind](Kind kind) {
        return santizationKind == kind || santizationKind == Kind::all;
    };

    std::string text(input);
    if (covers(Kind::ui) || covers(Kind::uiAndMenus))
        ExpandInterface(text);
    if (covers(Kind::powerupKeywords)) {
        ExpandKeywords(text, subKind);
    }
    if (covers(Kind::menus) || covers(Kind::uiAndMenus))
        ExpandMenus(text, subKind);
    if (covers(Kind::endStats))
        ExpandCurrencies(text);

    // Four sixes in a row in the unexpanded input switch the red off for the whole text.
    if (!Contains(input, "6666"))
        ReplaceAll(text, "666", "<color=red>666</color>");
    // Has to follow ExpandInterface: [C_OLIVE] puts in a hex colour, and the # entry of kRunTags
    // would turn its hash into a dice sprite.
    for (const auto& [tag, value] : kClosingTags)
        ReplaceAll(text, tag, value);
    return text;
}

std::string UiText(std::string_view key) {
    return Sanitize(SantizationKind::ui, Translation::Get(key));
}

} // namespace Strings
