// A charm's rarity, and the modifier it may roll when it enters the store or a drawer.

#include "charms/PowerupScript.h"
#include "charms/TerminalScript.h"
#include "engine/render/MeshRenderer.h"
#include "framework/AssetMaster.h"
#include "persistence/Data.h"
#include "persistence/GameData.h"
#include "run/GameplayData.h"

namespace {

using Modifier = PowerupModifier;

constexpr float MODIFIER_CHANCE_DURIZO_TICKET = 0.02f;
constexpr float MODIFIER_CHANCE_SYMBOL_MULTIPLIER = 0.015f;
constexpr float MODIFIER_CHANCE_PATTERN_MULTIPLIER = 0.01f;

// One row holds what sets a modifier apart, so the price, the roll, the material and the effect
// can't drift apart. The last two are pointers to members: the row is shared, while the material
// and effect object belong to each charm.
struct ModifierRow {
    Modifier modifier;
    float chance;
    int surcharge;
    const char* materialName;
    MaterialPtr PowerupScript::*material;
    Ref<GameObject> PowerupScript::*effect;
};

/// In the order they are rolled. Every one is rolled, and the last to succeed wins.
constexpr ModifierRow kModifiers[] = {
    {Modifier::durizoTicket, MODIFIER_CHANCE_DURIZO_TICKET, 1, "MatPowerupMod DurizoTicket",
     &PowerupScript::materialMod_DurizoTicket, &PowerupScript::modEffect_DurizoTicket},
    {Modifier::symbolMultiplier, MODIFIER_CHANCE_SYMBOL_MULTIPLIER, 2, "MatPowerupMod SymbolMult",
     &PowerupScript::materialMod_SymbolMult, &PowerupScript::modEffect_SymbolMult},
    {Modifier::patternMultiplier, MODIFIER_CHANCE_PATTERN_MULTIPLIER, 3, "MatPowerupMod PatternMult",
     &PowerupScript::materialMod_PatternMult, &PowerupScript::modEffect_PatternMult},
};

// The operation is the name of the calling method, which tells apart the several lookups that end
// here.
void ReportUnhandled(std::string_view operation, Modifier modifier) {
    Log::Error("PowerupScript: {}: Modifier not handled! Modifier: {}", operation, modifier);
}

/// Null for no modifier, and with an error for a value that is none of them.
const ModifierRow* RowOf(Modifier modifier, std::string_view operation) {
    // Searches by value, so the order of the rows is free to follow the rolling order and need not
    // match the enum.
    const auto* row = std::ranges::find(kModifiers, modifier, &ModifierRow::modifier);
    if (row != std::end(kModifiers))
        return row;
    if (modifier != Modifier::none)
        ReportUnhandled(operation, modifier);
    return nullptr;
}

// Relies on none standing before the real modifiers in the enum and count after them. A new
// modifier must go between the two, or it is neither counted nor accepted.
bool IsRealModifier(Modifier modifier) {
    return modifier > Modifier::none && modifier < Modifier::count;
}

Modifier RollModifier() {
    Modifier rolled = Modifier::none;
    // No charm gets a modifier during early gameplay while the debt index is still 0.
    if (Data::GameData::IsEarlyGameplay() && GameplayData::DebtIndexGet() == 0)
        return rolled;
    // No break on success: a later row overwrites an earlier one. With uniform draws from 0 to 1,
    // patternMultiplier keeps its full 1%, symbolMultiplier ends at 0.015 * 0.99 = 1.485%, and
    // durizoTicket at 0.02 * 0.985 * 0.99, about 1.95%. Reordering the table would shift these
    // odds.
    for (const ModifierRow& row : kModifiers)
        if (Random::Value() < row.chance)
            rolled = row.modifier;
    return rolled;
}

} // namespace

PowerupModifier PowerupScript::ModifierGet() const {
    return GameplayData::Powerup_Modifier_Get(identifier);
}

// The surcharge is 1, 2 or 3 by row, and 0 for a charm without a modifier.
int64_t PowerupScript::ModifierExtraPrice() const {
    const ModifierRow* row = RowOf(ModifierGet(), "ModifierExtraPrice");
    return row ? row->surcharge : 0;
}

bool PowerupScript::StoreRerollEvaluate() const {
    // Store luck stretches the draw, so more luck makes a reroll rarer. With a storeRerollChance
    // of 0.5 and a luck of 2, the draw must be at most 0.25.
    return GameplayData::StoreLuckGet() * Random::Value() <= storeRerollChance;
}

// Folds the finer internal rarities into four public ones, testing from the top down. A charm that
// matches none is logged and still shown as common, so the caller gets a usable value.
PublicRarity PowerupScript::RarityPublicGet() const {
    if (IsLegendary())
        return PublicRarity::epic;
    if (IsRare() || IsVeryRare())
        return PublicRarity::rare;
    if (IsUncommon() || IsMildlyRare())
        return PublicRarity::uncommon;
    if (!IsCommon())
        Log::Error("PowerupScript: RarityPublicGet: No rarity found! Identifier: {}", identifier);
    return PublicRarity::common;
}

// Charms that use themselves up, instant charms and skeleton pieces are never rolled here;
// whatever modifier is stored for them stays as it is.
void PowerupScript::ModifierReEvaluate() {
    const bool usesItselfUp = archetype == Archetype::spicyPeppers || identifier == Identifier::OneTrickPony;
    if (!usesItselfUp && !isInstantPowerup && archetype != Archetype::skeleton)
        GameplayData::Powerup_Modifier_Set(identifier, RollModifier(), true);
}

// Recounts from zero, so it can be run any number of times. The result is a snapshot: a modifier
// set afterwards shows up only when this runs again. Charms in drawers don't count.
void PowerupScript::ModifiedPowerups_EquippedCounter_Refresh() {
    modifiedPowerups_EquippedCounter = {};
    for (const List* equipped : {&list_EquippedNormal, &list_EquippedSkeleton})
        for (const PowerupScript* powerup : *equipped)
            if (powerup && IsRealModifier(powerup->ModifierGet()))
                ++modifiedPowerups_EquippedCounter[ToInt(powerup->ModifierGet())];
}

int PowerupScript::ModifiedPowerups_GetCount(Modifier modifier) {
    // The check also guards the index, since the modifier's number picks the counter. Asking for
    // none is an error here, unlike in RowOf.
    if (IsRealModifier(modifier))
        return modifiedPowerups_EquippedCounter[ToInt(modifier)];
    ReportUnhandled("ModifiedPowerups_GetCount", modifier);
    return 0;
}

/// The terminal shows the collection, not this run's copy, so a model lent to it looks plain.
void PowerupScript::MaterialUpdate() {
    // Material and effects both follow this one value, so a lent model never keeps a glow that its
    // plain material lacks.
    const Modifier shown = meshIsStolen && TerminalScript::IsLoggedIn() ? Modifier::none : ModifierGet();
    const MaterialPtr material = MaterialModifier_Get(shown);
    ApplyModifierEffects(shown);
    if (meshRenderer)
        meshRenderer->SetSharedMaterial(material);
}

MaterialPtr PowerupScript::MaterialModifier_Get(Modifier modifier) {
    const ModifierRow* row = RowOf(modifier, "MaterialModifier_Get");
    if (!row)
        return materialDefault;
    // A reference to the charm's own field, so the material loaded below is kept and the next call
    // finds it. With a copy, every call would load it again.
    MaterialPtr& material = this->*row->material;
    if (!material)
        material = AssetMaster::GetGeneric<Material>(row->materialName);
    return material;
}

void PowerupScript::ApplyModifierEffects(Modifier modifier) {
    // No modifier goes on to the loop, where no row matches and every effect is switched off. An
    // unknown value stops here and leaves the effects as they were.
    if (!RowOf(modifier, "ApplyModifierEffects") && modifier != Modifier::none)
        return;
    for (const ModifierRow& row : kModifiers)
        (this->*row.effect)->SetActive(row.modifier == modifier);
}
