/*
 * Looks up the fixed traits of a symbol kind and runs one pooled symbol: its cell, its modifier's
 * look and its score animation. The shared list scoringSymbols ties symbols to cells. Marking adds
 * a symbol, unmarking or disabling takes it out, and the lookup by cell searches the list. Awake
 * has to run first, because it finds the renderer and animators that the other methods use without
 * a check.
 */
#include "slot/SymbolScript.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "framework/AssetMaster.h"
#include "framework/Colors.h"
#include "framework/Tick.h"
#include "framework/Util.h"

namespace {

struct Traits {
    std::string_view prefabName;
    bool yellow;
    bool canRepeat;
};

/// In the order of SymbolKind.
constexpr std::array<Traits, ToInt(SymbolKind::count)> kTraits{{
    {"Symbol Lemon", true, true},
    {"Symbol Ciliegia", false, true},
    {"Symbol Durizo Quadrifoglio", false, true},
    {"Symbol Bell", true, true},
    {"Symbol Diamond", false, true},
    {"Symbol Coin Pile", true, true},
    {"Symbol 7", true, true},
    {"Symbol 6", false, false},
    {"Symbol 9", false, false},
}};

// Null for undefined, count and anything outside them, so the callers test the pointer instead of
// indexing past the table.
const Traits* TraitsOf(SymbolKind kind) {
    return kind > SymbolKind::undefined && kind < SymbolKind::count ? &kTraits[ToInt(kind)] : nullptr;
}

constexpr float kOutlineDepth = 2.5f;
constexpr float kOutlineOrbit = 0.025f;

} // namespace

std::string SymbolScript::GetPrefabName(Kind kind) {
    if (const Traits* traits = TraitsOf(kind))
        return std::string(traits->prefabName);
    Log::Error("Cannot get Symbol's prefab. Symbol kind is {}.", kind);
    return {};
}

// For an unknown kind the name is empty, and AssetMaster is still asked for it.
const Template* SymbolScript::GetPrefab(Kind kind) {
    return AssetMaster::GetPrefab(GetPrefabName(kind));
}

bool SymbolScript::IsYellow(Kind kind) {
    if (const Traits* traits = TraitsOf(kind))
        return traits->yellow;
    Log::Error("IsYellow() error. Kind not handled: {}", kind);
    return false;
}

bool SymbolScript::SymbolCanRepeatTrigger(Kind kind) {
    if (const Traits* traits = TraitsOf(kind))
        return traits->canRepeat;
    Log::Error("SymbolScript.SymbolCanRepeatTrigger(): symbol not handled: {}", kind);
    return false;
}

// A linear search that returns the first match. Callers have to expect null.
SymbolScript* SymbolScript::GetSymbolScript_ByScoringPosition(Cell cell) {
    for (SymbolScript* symbol : scoringSymbols)
        if (symbol->scoringSymbol_X == cell.x && symbol->scoringSymbol_Y == cell.y)
            return symbol;
    return nullptr;
}

void SymbolScript::MarkAsScoringSymbol(int column, int line) {
    // The exchange sets the flag and returns its old value, so a second mark leaves the first cell
    // in place. To move a symbol, call RemoveFromScoringSymbols first.
    if (std::exchange(_isScoringSymbol, true))
        return;
    scoringSymbol_X = column;
    scoringSymbol_Y = line;
    scoringSymbols.emplace_back(this);
}

void SymbolScript::RemoveFromScoringSymbols() {
    // The list is searched only if the symbol was marked, so calling this twice is harmless.
    if (std::exchange(_isScoringSymbol, false))
        std::erase(scoringSymbols, this);
    scoringSymbol_X = scoringSymbol_Y = -1;
}

void SymbolScript::ModifierSet(Modifier newModifier) {
    modifier = newModifier;
    switch (modifier) {
    case Modifier::golden:
        Gild(true);
        modifierHolder_Golden->SetActive(true);
        return;
    case Modifier::none:
    case Modifier::chain:
    case Modifier::durizoTicket:
        Gild(false);
        modifierHolder_Golden->SetActive(false);
        modifierHolder_Chain->SetActive(modifier == Modifier::chain);
        modifierHolder_Ticket->SetActive(modifier == Modifier::durizoTicket);
        return;
    }
}

void SymbolScript::PlayAnimation(float speed) {
    // The timer is not scaled by speed: IsAnimationPlaying() holds for 0.833 seconds of Tick time
    // at any speed.
    animationTimer = SCORE_ANIMATION_TIME;
    animator->SetTrigger("playAnim");
    animator->speed = speed;
    outlineAnimator->gameObject->SetActive(true);
    outlineAnimator->SetTrigger("playAnim");
}

void SymbolScript::Awake() {
    animator = gameObject->GetInChildren<Animator>();
    mainSkinnedMeshRenderer = animator->gameObject->GetInChildren<MeshRenderer>();
    // Read before any Gild(true), which replaces the shared material. Read later, gold could be
    // kept as the default.
    defaultMaterial = mainSkinnedMeshRenderer->SharedMaterial();
    MakeOutline();
    if (kind == Kind::undefined)
        Log::Error("Symbol kind is undefined. GameObject: {}", gameObject->name);
    gameObject->SetLayerRecursively(layer);
}

void SymbolScript::OnEnable() {
    // A symbol from the pool may still carry its last modifier. Setting none hides all three
    // holders and restores the default material.
    ModifierSet(Modifier::none);
}

void SymbolScript::OnDisable() {
    RemoveFromScoringSymbols();
    // Otherwise it would finish its celebration when it next comes out of the pool.
    animationTimer = 0;
}

void SymbolScript::Update() {
    if (!Tick::IsGameRunning())
        return;
    UpdateOutline();
    animationTimer -= Tick::Time();
    // 720 degrees a second is two turns, so the symbol blinks twice a second: a quarter second
    // gold, a quarter second in its own material.
    if (modifier == Modifier::golden)
        Gild(Util::AngleSin(Tick::PassedTimePausable() * 720) > 0);
}

void SymbolScript::MakeOutline() {
    // The clone is a sibling of the animated object, with its own animator to play the same
    // trigger. It stays inactive until PlayAnimation.
    GameObject* outline = animator->gameObject->Clone(animator->gameObject->Parent());
    outline->transform->SetLocalPosition(animator->transform->LocalPosition() + kForward * kOutlineDepth);
    outline->GetInChildren<MeshRenderer>()->SetAllMaterials(Colors::GetMaterial_RainbowPausable());
    outline->SetActive(false);
    outlineAnimator = outline->Get<Animator>();
}

void SymbolScript::UpdateOutline() {
    GameObject* outline = outlineAnimator->gameObject;
    outline->SetActive(IsAnimationPlaying());
    if (!IsAnimationPlaying())
        return;
    // The outline circles as the timer runs down: 0.833 * 720 is about 600 degrees, or one and two
    // thirds turns. Only x and y change, so z keeps the depth that MakeOutline gave it.
    const float angle = animationTimer * 720;
    outline->transform->SetLocalPosition({Util::AngleCos(angle) * kOutlineOrbit, Util::AngleSin(angle) * kOutlineOrbit,
                                          outline->transform->LocalPosition().z});
}

void SymbolScript::Gild(bool golden) {
    mainSkinnedMeshRenderer->SetSharedMaterial(golden ? Colors::GetMaterial_GoldenSymbolUnpausable() : defaultMaterial);
}
