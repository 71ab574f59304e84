#pragma once

#include "framework/Prelude.h"
#include "phone/AbilityIdentifier.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class Sprite;
}

/// A lasting upgrade of the run, taken over the phone. The catalogue is rebuilt whenever the room is entered.
class AbilityScript {
public:
    using Identifier = AbilityIdentifier;
    using Category = AbilityCategory;
    enum class Archetype { undefined = -1, symbolChances, symbolsValue, patternsValue, count };
    enum class Rarity { undefined = -1, common, uncommon, rare, ultraRare, legendary, count };
    using AbilityCallback = void (*)();

    static constexpr int kNoLimit = -1;

    /// A row of the catalogue.
    struct Definition {
        Identifier identifier;
        Category category;
        Archetype archetype;
        Rarity rarity;
        int maxPickupTimes;
        /// Follows "ABILITY_NAME_", "ABILITY_DESCR_" and "ABILITY_REPLY_" in its text keys.
        const char* keyStem;
        const char* spriteName;
        AbilityCallback OnAbilityPick;
    };

    explicit AbilityScript(const Definition& definition) : definition(&definition) {}

    static std::span<const Definition> Catalogue();
    /// A continued run gets its pick counts back from its history. The effects are in the run record already.
    static void InitializeAll(bool isNewGame);
    /// Null, after an error, for an identifier without a row. Valid until the catalogue is rebuilt.
    static AbilityScript* AbilityGet(Identifier identifier);
    /// In the catalogue's order; empty for a value that is no category.
    static const std::vector<AbilityScript*>& AbilitiesOf(Category category);
    static void Pick(Identifier identifier);

    Identifier IdentifierGet() const { return definition->identifier; }
    Category CategoryGet() const { return definition->category; }
    std::shared_ptr<const Sprite> SpriteGet() const { return mySprite; }
    Color ColorGet() const;
    std::string NameGetTranslated() const;
    std::string DescriptionGetTranslated() const;
    std::string ReplyGetRandom() const;

    bool CanBePicked() const { return definition->maxPickupTimes < 0 || pickedTimes < definition->maxPickupTimes; }
    /// Whether a draw throws it back, which is likelier the rarer it is.
    bool RarityRerollEvaluate() const;
    /// Applies it and enters it in the run's history.
    void Pick();

private:
    static AbilityScript* Find(Identifier identifier);

    static std::vector<AbilityScript> list_All;
    // These point into list_All.
    static inline std::map<Identifier, AbilityScript*> dict_All;
    static inline std::map<Category, std::vector<AbilityScript*>> dict_ListsByCategory;

    const Definition* definition;
    std::shared_ptr<const Sprite> mySprite;
    int pickedTimes = 0;
};
