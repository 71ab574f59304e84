/*
 * Fills the ability cards of the call screen. Cards enter the shared list as they awake, and
 * InitializeAll must sort them before the static methods can use an index as a position.
 */
#include "phone/PhoneAbilityUiScript.h"

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "phone/AbilityScript.h"

void ShowAbilityCard(Text& title, Text& description, Image& icon, const AbilityScript* ability) {
    title.text = ability ? ability->NameGetTranslated() : "! NULL ABILITY !";
    title.color = ability ? ability->ColorGet() : Color::red;
    description.text = ability ? ability->DescriptionGetTranslated() : "...";
    icon.sprite = ability ? ability->SpriteGet() : nullptr;
    icon.SetEnabled(ability != nullptr);
}

void PhoneAbilityUiScript::InitializeAll() {
    // Position and index agree only if the cards are numbered from 0 without gaps.
    std::ranges::sort(allAbilities, {}, [](const PhoneAbilityUiScript* card) { return card->abilityIndex; });
}

void PhoneAbilityUiScript::SetAbility(int abilityIndex, const AbilityScript* ability) {
    // An index past the last card is ignored; a negative one must not be passed.
    if (abilityIndex < std::ssize(allAbilities))
        allAbilities[abilityIndex]->SetAbility(ability);
}

bool PhoneAbilityUiScript::IsShown(int abilityIndex) {
    return abilityIndex < std::ssize(allAbilities) && allAbilities[abilityIndex]->gameObject->IsActiveSelf();
}

void PhoneAbilityUiScript::SetAbility(const AbilityScript* ability) {
    // Also applies to a null ability, which shows a card with the placeholder text and no icon.
    gameObject->SetActive(true);
    ShowAbilityCard(*titleText, *descriptionText, *iconRenderer, ability);
}
