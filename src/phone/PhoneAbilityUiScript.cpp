#include "phone/PhoneAbilityUiScript.h"

#include "engine/canvas/Image.h"
#include "engine/text/Text.h"
#include "phone/AbilityScript.h"

void AbilityCard::Show(const AbilityScript* ability) const {
    titleText->text = ability ? ability->NameGetTranslated() : "! NULL ABILITY !";
    titleText->color = ability ? ability->ColorGet() : Color::red;
    descriptionText->text = ability ? ability->DescriptionGetTranslated() : "...";
    iconRenderer->sprite = ability ? ability->SpriteGet() : nullptr;
    iconRenderer->SetEnabled(ability != nullptr);
}

void PhoneAbilityUiScript::InitializeAll() {
    std::ranges::sort(allAbilities, {}, [](const PhoneAbilityUiScript* card) { return card->abilityIndex; });
}

void PhoneAbilityUiScript::SetAbility(int abilityIndex, const AbilityScript* ability) {
    if (abilityIndex < std::ssize(allAbilities))
        allAbilities[abilityIndex]->SetAbility(ability);
}

bool PhoneAbilityUiScript::IsShown(int abilityIndex) {
    return abilityIndex < std::ssize(allAbilities) && allAbilities[abilityIndex]->gameObject->IsActiveSelf();
}

void PhoneAbilityUiScript::SetAbility(const AbilityScript* ability) {
    gameObject->SetActive(true);
    Show(ability);
}
