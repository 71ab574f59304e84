#pragma once

#include "framework/Prelude.h"

#include <vector>

class AbilityScript;
namespace engine {
class Image;
class Text;
} // namespace engine

/// Presents an ability on the pieces of a card. Null shows that the card stands for nothing.
void ShowAbilityCard(Text& title, Text& description, Image& icon, const AbilityScript* ability);

/// A card on the call screen.
class PhoneAbilityUiScript : public Component {
public:
    /// Puts every card at the place of its index.
    static void InitializeAll();
    static void SetAbility(int abilityIndex, const AbilityScript* ability);
    static bool IsShown(int abilityIndex);

    /// Shows the card with that ability.
    void SetAbility(const AbilityScript* ability);

    static inline std::vector<Ref<PhoneAbilityUiScript>> allAbilities;

    Ref<Text> titleText, descriptionText;
    Ref<Image> iconRenderer;
    int abilityIndex = -1;

protected:
    void Awake() override { allAbilities.emplace_back(this); }
    void OnDestroy() override { std::erase(allAbilities, this); }
};
