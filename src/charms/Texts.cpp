// A charm's name, description and mission, with the run's present numbers in them.

#include "charms/PowerupScript.h"
#include "framework/Translation.h"
#include "ui/Strings.h"

namespace {

using Strings::SantizationKind;
using SubKind = Strings::SanitizationSubKind;

// The tag goes into the charm's name and the key into its description. The views point at string
// literals, so they stay valid for the whole run.
struct ModifierTexts {
    PowerupModifier modifier;
    std::string_view nameTag;
    std::string_view descriptionKey;
};

constexpr ModifierTexts kModifierTexts[] = {
    {PowerupModifier::symbolMultiplier, "[CMOD_NAME_SMULT]", "POWERUP_CHARM_MODIFIER_SYMBOLS_MULT"},
    {PowerupModifier::patternMultiplier, "[CMOD_NAME_PMULT]", "POWERUP_CHARM_MODIFIER_PATTERN_MULT"},
    {PowerupModifier::durizoTicket, "[CMOD_NAME_TICKET]", "POWERUP_CHARM_MODIFIER_DURIZO_TICKET"},
};

// Null stands for a modifier without a row, which includes `none`, so callers test for it.
const ModifierTexts* TextsOf(PowerupModifier modifier) {
    const auto* texts = std::ranges::find(kModifierTexts, modifier, &ModifierTexts::modifier);
    return texts == std::end(kModifierTexts) ? nullptr : texts;
}

// Picks the sub-kind that Sanitize gets with this charm's texts. The archetype is tried first, so
// a goldenSymbols charm gets powerup_SymbolModifier whatever its identifier is, and the second
// switch sees just the charms whose archetype has no case.
SubKind _GetPowerupStringSanitizationSubKind(const PowerupDefinition& charm) {
    switch (charm.archetype) {
        using enum PowerupArchetype;
    case spicyPeppers: return SubKind::powerup_SpicyPeppers;
    case goldenSymbols:
    case boardgameC:
    case boardgameM: return SubKind::powerup_SymbolModifier;
    case skeleton: return SubKind::powerup_Skeleton;
    default: break;
    }
    switch (charm.identifier) {
        using enum PowerupIdentifier;
    case GrandmasPurse: return SubKind::powerup_GrandmasPurse;
    case GoldenHand_MidasTouch:
    case Rorschach: return SubKind::powerup_ShowAllSymbolsAndPatternsValues;
    case Wallet:
    case MoneyBriefCase: return SubKind::powerup_DebtPercentages;
    case Hole_Circle:
    case Hole_Romboid:
    case Hole_Cross: return SubKind::powerup_Hole;
    case Hourglass: return SubKind::powerup_Hourglass;
    case SevenSinsStone:
    case DurizoBell: return SubKind::powerup_SymbolModifier;
    case Baphomet: return SubKind::powerup_Baphomet;
    default: return SubKind::none;
    }
}

} // namespace

// The shared path for name, description and mission: translate the key, then sanitize the result
// with the charm's own sub-kind. An empty key is logged with the caller's message and gives an
// empty string.
std::string PowerupScript::Expand(const std::string& key, std::string_view errorIfEmpty) const {
    if (key.empty()) {
        Log::Error("PowerupScript: {} GameObject: {}", errorIfEmpty, gameObject->name);
        return {};
    }
    return Strings::Sanitize(SantizationKind::powerupKeywords, Translation::Get(key),
                             _GetPowerupStringSanitizationSubKind(*this));
}

std::string PowerupScript::NameGet(bool includeModTag) const {
    std::string name = Expand(nameKey, "NameGet: nameKey is null or empty!");
    const ModifierTexts* modifier = TextsOf(ModifierGet());
    // Without a name key the tag is left out too, or the result would be a bare tag in brackets.
    if (includeModTag && modifier && !nameKey.empty())
        name += fmt::format(" ({})", Strings::Sanitize(SantizationKind::powerupKeywords, modifier->nameTag));
    return name;
}

// Builds around the description: the modifier line above it, the rarity below, the ticket cost
// last. With extrasNewLineSize 10, the gaps are set at size 10 and the modifier line at size 30.
std::string PowerupScript::DescriptionGet(bool includeRarity, bool includeTicketsCost, bool includeModifier,
                                          float extrasNewLineSize) const {
    std::string text = Expand(descriptionKey, "DescriptionGet: descriptionKey is null or empty!");
    if (descriptionKey.empty())
        return text;
    const std::string spacer = fmt::format("<size={}>\n\n</size>", extrasNewLineSize);

    // Modifier `none` gives an empty string, so such a charm gets neither the line nor its gap.
    if (const std::string modifier = includeModifier ? ModifierDescriptionGet() : ""; !modifier.empty()) {
        const std::string line = fmt::format("<wave a=4><size={}>{}</size></wave>", 3 * extrasNewLineSize, modifier);
        text = fmt::format("<i>{}</i>{}{}", Strings::Sanitize(SantizationKind::ui, line), spacer, text);
    }
    if (includeRarity)
        text += spacer + Strings::GetPowerupRarity_SpriteString(RarityPublicGet());
    // The cost joins the end of the last line, with no gap of its own, and a negative price is
    // shown as 0.
    if (includeTicketsCost)
        text += fmt::format("  {}{}", std::max<int64_t>(StartingPriceGet(), 0), Strings::TEXT_SPRITE_DURIZO_TICKET);
    return text;
}

std::string PowerupScript::ModifierDescriptionGet(Modifier modifier) {
    if (const ModifierTexts* texts = TextsOf(modifier))
        return Translation::Get(texts->descriptionKey);
    // `none` is a normal state and stays quiet. Any other modifier that gets here has no row in
    // kModifierTexts, so a new one needs a row there.
    if (modifier != Modifier::none)
        Log::Error("PowerupScript: ModifierDescriptionGet: Modifier not handled! Modifier: {}", modifier);
    return {};
}

std::string PowerupScript::UnlockMissionGet() const {
    return Expand(unlockMissionKey, "UnlockTextGet: unlockTextKey is null or empty!");
}
