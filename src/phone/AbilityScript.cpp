/*
 * Builds the live abilities from the catalogue and answers for their text, colour and pick count.
 * InitializeAll has to run first: it fills list_All, which owns the abilities, and two maps that
 * point into it. Picking goes from the identifier to the ability, then to the effect in its row,
 * the run's history and the feedback. The history is what a continued run counts its earlier picks
 * from.
 */
#include "phone/AbilityScript.h"

#include "framework/AssetMaster.h"
#include "framework/CameraGame.h"
#include "framework/FlashScreen.h"
#include "framework/Sound.h"
#include "framework/Translation.h"
#include "framework/Util.h"
#include "phone/CallStyle.h"
#include "run/GameplayData.h"
#include "ui/Strings.h"

namespace {

// Chooses which values the description text may show. The jackpot ability has no archetype of its
// own, so it is told apart by its identifier.
Strings::SanitizationSubKind _GetAbilitySanitizationSubKind(const AbilityScript::Definition& ability) {
    using enum Strings::SanitizationSubKind;
    if (ability.identifier == AbilityIdentifier::jackpotIncreaseBase)
        return powerup_ShowPatternsValues;
    return ability.archetype == AbilityScript::Archetype::patternsValue ? powerup_ShowAllSymbolsAndPatternsValues
                                                                        : none;
}

// Several picks can fall in one frame; they are heard and seen as one.
void PickFeedback(AbilityCategory category) {
    // A sound that is still playing is not started again. An unknown category logs an error and
    // goes without sound, but the shake and flash still follow.
    if (const CallStyle* style = CallStyle::Of(category); !style)
        Log::Error("AbilityScript.Pick(): Unknown category for sound");
    else if (!Sound::IsPlaying(style->pickSound))
        Sound::Play(style->pickSound);
    CameraGame::Shake(1);
    if (!FlashScreen::instanceLast)
        FlashScreen::SpawnCamera(Color::yellow, 0.25f, 2, CameraGame::firstInstance->myCamera, 0.5f);
}

} // namespace

std::vector<AbilityScript> AbilityScript::list_All;

// Empties everything before it looks for the run, so without a run the catalogue stays empty and
// lookups find nothing.
void AbilityScript::InitializeAll(bool isNewGame) {
    list_All.clear();
    dict_All.clear();
    dict_ListsByCategory.clear();
    // Naming the key creates its empty list, so all three categories exist even if no ability
    // falls into one.
    for (const Category category : {Category::normal, Category::evil, Category::holy})
        dict_ListsByCategory[category];
    const GameplayData* run = GameplayData::Instance();
    if (!run) {
        Log::Error("AbilityScript.InitializeAll(): GameplayData instance is null");
        return;
    }
    // Room for all rows is needed up front: if the vector grew in the loop, it would move the
    // abilities and leave the maps with dangling pointers.
    list_All.reserve(Catalogue().size());
    for (const Definition& definition : Catalogue()) {
        AbilityScript& ability = list_All.emplace_back(definition);
        ability.mySprite = AssetMaster::GetSprite(definition.spriteName);
        dict_All[definition.identifier] = &ability;
        dict_ListsByCategory[definition.category].push_back(&ability);
    }
    if (isNewGame)
        return;
    // Each entry counts as one pick, so an ability that stands in the history three times ends at
    // 3. The effects are not run again.
    for (const Identifier picked : run->phoneAbilitiesPickHistory) {
        if (AbilityScript* ability = Find(picked))
            ++ability->pickedTimes;
        else
            Log::Error("AbilityScript.InitializeAll(): Ability not found in dictionary");
    }
}

AbilityScript* AbilityScript::Find(Identifier identifier) {
    const auto found = dict_All.find(identifier);
    return found != dict_All.end() ? found->second : nullptr;
}

AbilityScript* AbilityScript::AbilityGet(Identifier identifier) {
    AbilityScript* ability = Find(identifier);
    if (!ability)
        Log::Error("AbilityScript.AbilityGet(): Ability not found in dictionary");
    return ability;
}

// Looks the category up without creating an entry, and returns a shared empty list for an unknown
// value, so the reference is valid in both cases.
const std::vector<AbilityScript*>& AbilityScript::AbilitiesOf(Category category) {
    static const std::vector<AbilityScript*> kNone;
    const auto found = dict_ListsByCategory.find(category);
    return found != dict_ListsByCategory.end() ? found->second : kNone;
}

Color AbilityScript::ColorGet() const {
    if (const CallStyle* style = CallStyle::Of(CategoryGet()))
        return style->titleColor;
    Log::Error("AbilityScript.ColorGet(): category not handled: {}", CategoryGet());
    return Color::gray;
}

std::string AbilityScript::NameGetTranslated() const {
    return Translation::Get(fmt::format("ABILITY_NAME_{}", definition->keyStem));
}

std::string AbilityScript::DescriptionGetTranslated() const {
    return Strings::Sanitize(Strings::SantizationKind::powerupKeywords,
                             Translation::Get(fmt::format("ABILITY_DESCR_{}", definition->keyStem)),
                             _GetAbilitySanitizationSubKind(*definition));
}

std::string AbilityScript::ReplyGetRandom() const {
    return Translation::Get(Util::Choose({fmt::format("ABILITY_REPLY_{}", definition->keyStem)}));
}

// Compares a random number with the chance for the rarity. A common ability has chance 0 and is
// kept; a rare one, at index 2, is thrown back with chance 0.35.
bool AbilityScript::RarityRerollEvaluate() const {
    constexpr float kChances[] = {0, 0.15f, 0.35f, 0.6f, 0.75f};
    // Ties the table to the enum: a new rarity does not compile until it gets a chance here.
    static_assert(std::ssize(kChances) == ToInt(Rarity::count));
    if (definition->rarity == Rarity::undefined || definition->rarity == Rarity::count) {
        Log::Error("AbilityScript.RarityRerollChanceGet(): Unknown rarity");
        return false;
    }
    return Random::Value() < kChances[ToInt(definition->rarity)];
}

void AbilityScript::Pick(Identifier identifier) {
    if (AbilityScript* ability = Find(identifier))
        ability->Pick();
    else
        Log::Error("AbilityScript.Pick(): Ability not found in dictionary");
}

// Does not ask CanBePicked, so the limit has to be checked when abilities are offered. Without a
// run it stops before the effect and counts nothing.
void AbilityScript::Pick() {
    GameplayData* run = GameplayData::Instance();
    if (!run) {
        Log::Error("AbilityScript.Pick(): GameplayData instance is null");
        return;
    }
    definition->OnAbilityPick();
    // The history and the count must grow together, because InitializeAll restores the count from
    // the history.
    run->phoneAbilitiesPickHistory.push_back(IdentifierGet());
    ++pickedTimes;
    PickFeedback(CategoryGet());
}
