#pragma once

#include "framework/Prelude.h"
#include "slot/SlotGrid.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Material;
class MeshRenderer;
struct Template;
} // namespace engine

/// What a slot symbol is, and one pooled symbol on a reel.
class SymbolScript : public Component {
public:
    using Kind = SymbolKind;
    using Modifier = SymbolModifier;

    static constexpr float SCORE_ANIMATION_TIME = 0.833f;
    /// Patterns of one kind are scored in this order.
    static constexpr std::array symbolsEvaluationOrder{Kind::nine,    Kind::six,    Kind::lemon,
                                                       Kind::cherry,  Kind::durizo, Kind::bell,
                                                       Kind::diamond, Kind::seven,  Kind::coins};
    static const auto& GetSymbolsEvaluationOrder() { return symbolsEvaluationOrder; }

    /// The name of a kind's object template.
    static std::string GetPrefabName(Kind kind);
    static const Template* GetPrefab(Kind kind);
    static bool IsYellow(Kind kind);
    /// Whether charms can make a pattern of this kind pay again.
    static bool SymbolCanRepeatTrigger(Kind kind);
    /// The symbol that stands on a cell; none while it is being replaced.
    static SymbolScript* GetSymbolScript_ByScoringPosition(Cell cell);

    /// Makes it the symbol of a cell, unless it has one already.
    void MarkAsScoringSymbol(int column, int line);
    void RemoveFromScoringSymbols();

    void ModifierSet(Modifier newModifier);
    Modifier ModifierGet() const { return modifier; }

    void PlayAnimation(float speed);
    bool IsAnimationPlaying() const { return animationTimer > 0; }

    Kind kind = Kind::undefined;
    int layer = 11;
    Ref<GameObject> modifierHolder_Golden;
    Ref<GameObject> modifierHolder_Chain;
    Ref<GameObject> modifierHolder_Ticket;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void MakeOutline();
    void UpdateOutline();
    void Gild(bool golden);

    static inline std::vector<Ref<SymbolScript>> scoringSymbols;

    Modifier modifier = Modifier::none;
    bool _isScoringSymbol = false;
    int scoringSymbol_X = -1;
    int scoringSymbol_Y = -1;

    Ref<Animator> animator;
    Ref<MeshRenderer> mainSkinnedMeshRenderer;
    std::shared_ptr<Material> defaultMaterial;
    Ref<Animator> outlineAnimator;
    float animationTimer = 0;
};
