/*
 * Builds the particle, light and heat effects of the slot machine. Small functions return
 * ParticleSettings, burst functions stack these into Layers, and Emit turns each layer into an
 * emitter under a holder. BuildCabinetEffects does this at named places on the machine and
 * collects the results in one SlotEffects component, along with sprites, a light and heated
 * materials. EffectTemplates instead wraps layers in Pooled templates, which make their objects
 * only when called.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/EffectScript.h"
#include "framework/Util.h"
#include "scenes/SlotScene.h"
#include "slot/OneShotEffect.h"
#include "slot/PatternShow.h"
#include "slot/ScreenColliderController.h"
#include "slot/SlotEffects.h"

namespace {

using Layers = std::vector<ParticleSettings>;

constexpr Color kGold = Color::Hex(0xFFC83C), kPaleGold = Color::Hex(0xFFF2B0), kEmber = Color::Hex(0xFF5A14);
constexpr std::array kRainbow{Color::Hex(0xFFE632), Color::Hex(0x5AE6FF), Color::Hex(0xFF6EC8),
                              Color::Hex(0x78FF6E), Color::Hex(0xFF8C1A), Color::Hex(0xB48CFF)};

// colors must not exceed the size of kRainbow, or the range runs past its end. Colours are taken
// from the front, so Rainbow(2) gives the first two and the order of the array matters.
std::vector<Color> Rainbow(size_t colors = kRainbow.size()) {
    return {kRainbow.begin(), kRainbow.begin() + colors};
}

// Returns the holder it was given, so calls can be nested, and a second call adds emitters beside
// the first ones.
GameObject* Emit(GameObject* holder, const Layers& layers, Vec3 offset = {}) {
    for (const ParticleSettings& layer : layers) {
        GameObject* emitter = GameObject::Create("Particles", holder);
        emitter->transform->SetLocalPosition(offset);
        emitter->Add<ParticleSystem>(layer);
    }
    return holder;
}

GameObject* EmitOnce(GameObject* holder, const Layers& layers) {
    holder->Add<OneShotEffect>();
    return Emit(holder, layers);
}

// The bursts of a scored cell. A rank runs from 0 for a nice pattern to 3 for a jackpot.

ParticleSettings Coins(int count, float size, float speed) {
    return {.sprite = "Coin64",
            .duration = 0.1f,
            .burst = count,
            .area = {0.25f, 0.15f, 0},
            .spread = 55,
            .speed = {speed * 0.6f, speed},
            .gravity = {0, -6, 0},
            .lifetime = {0.6f, 0.9f},
            .size = {size * 0.8f, size},
            .spin = {-200, 200},
            .tumble = true,
            .fadeOut = 0.15f};
}

ParticleSettings Stars(int count, float size, float speed, std::vector<Color> colors) {
    return {.sprite = "ParticleStar",
            .duration = 0.1f,
            .burst = count,
            .speed = {speed * 0.6f, speed},
            .gravity = {0, -0.6f, 0},
            .drag = 2.5f,
            .lifetime = {0.5f, 0.8f},
            .size = {size * 0.6f, size},
            .endSize = 0.3f,
            .spin = {-300, 300},
            .colors = std::move(colors)};
}

// One still sprite that grows. It starts at a third of size and ends at three times its start, so
// size names the final width: 0.9 begins at 0.3 and ends at 0.9.
ParticleSettings Ring(Color color, float size) {
    return {.sprite = "ParticleRing",
            .additive = true,
            .duration = 0.1f,
            .burst = 1,
            .speed = {0, 0},
            .lifetime = {0.3f, 0.3f},
            .size = {size / 3, size / 3},
            .endSize = 3,
            .colors = {color.WithAlpha(0.6f)},
            .fadeOut = 0.8f};
}

// Each rank adds a coin and a little size and speed: rank 3 gives 7 coins, up to 0.14 in size and
// 2.95 in speed.
Layers SmallCoinBurst(int rank) {
    const auto grade = static_cast<float>(rank);
    Layers layers{Coins(4 + rank, 0.11f + 0.01f * grade, 2.2f + 0.25f * grade)};
    if (rank >= 2)
        layers.push_back(Ring(rank == 2 ? kEmber : kGold, 0.8f));
    return layers;
}

Layers StarBurst(int rank) {
    const auto grade = static_cast<float>(rank);
    // One entry for each rank, so a rank outside 0 to 3 would read past the array. The top rank
    // gets the whole rainbow.
    constexpr std::array colorsByRank{1, 2, 3, 6};
    Layers layers{Stars(8 + rank, 0.17f + 0.02f * grade, 2 + 0.3f * grade, Rainbow(colorsByRank[rank]))};
    if (rank >= 2)
        layers.push_back(Ring(kRainbow[rank - 1], 0.9f));
    return layers;
}

Layers CoinBurst(int rank) {
    const auto grade = static_cast<float>(rank);
    Layers layers{Coins(6 + rank, 0.18f + 0.015f * grade, 2.8f + 0.3f * grade)};
    if (rank >= 1)
        layers.push_back(Ring(rank == 3 ? Color::white : kPaleGold, 0.7f + 0.1f * grade));
    return layers;
}

// The layers are moved into the lambda, which then owns them, so the template can be run many
// times and long after this call has returned.
Template Pooled(std::string_view name, Layers layers, int layer) {
    return {std::string(name), [layers = std::move(layers), layer] {
                GameObject* effect = GameObject::Create("Effect");
                effect->layer = layer;
                effect->Add<EffectScript>();
                return Emit(effect, layers);
            }};
}

// The cabinet's effects, in the units of the room. The player is toward -z.

Layers Sparks(int count) {
    // Flying sparks first, a single flash second. BuildJackpotGlow takes only the front layer, so
    // the order has to stay.
    return {{.additive = true,
             .duration = 0.15f,
             .rate = static_cast<float>(count) * 4,
             .burst = count,
             .direction = {0, 0.8f, -0.6f},
             .spread = 70,
             .speed = {1.5f, 4},
             .gravity = {0, -9, 0},
             .lifetime = {0.25f, 0.6f},
             .size = {0.06f, 0.1f},
             .stretch = 0.07f,
             .colors = {Color::white, kPaleGold, kGold},
             .endTint = kEmber},
            {.sprite = "ParticleSpark",
             .additive = true,
             .duration = 0.1f,
             .burst = 1,
             .speed = {0, 0},
             .lifetime = {0.15f, 0.15f},
             .size = {1.1f, 1.1f},
             .endSize = 0.3f,
             .colors = {kPaleGold}}};
}

ParticleSettings Steam(Vec3 direction) {
    return {.sprite = "ParticleSmoke",
            .loop = true,
            .rate = 18,
            .direction = direction,
            .spread = 14,
            .speed = {1.4f, 2.2f},
            .gravity = {0, 1.6f, 0},
            .drag = 1.5f,
            .lifetime = {0.7f, 1},
            .size = {0.2f, 0.3f},
            .endSize = 3.5f,
            .spin = {-60, 60},
            .colors = {Color::Hex(0xC4CCCC, 0.42f)},
            .fadeOut = 0.7f};
}

ParticleSettings SteamPuff() {
    // Starts from the steady Steam and overrides what makes it a puff; sprite, rate, drag and
    // colour carry over, so changes to Steam show here too.
    ParticleSettings puff = Steam({0, 1, -0.3f});
    puff.loop = false;
    puff.duration = 0.2f;
    puff.burst = 5;
    puff.spread = 60;
    puff.size = {0.3f, 0.45f};
    return puff;
}

ParticleSettings Flames() {
    return {.sprite = "ParticleFlame",
            .additive = true,
            .loop = true,
            .rate = 22,
            .area = {0.2f, 1.2f, 0},
            .spread = 12,
            .speed = {0.8f, 1.4f},
            .lifetime = {0.4f, 0.6f},
            .size = {0.4f, 0.6f},
            .endSize = 0.3f,
            .colors = {kGold, kEmber},
            .endTint = kEmber,
            .fadeIn = 0.15f};
}

ParticleSettings Confetti() {
    return {.sprite = "ParticleConfetti",
            .duration = 1.5f,
            .rate = 90,
            .burst = 120,
            .area = {5.5f, 1, 0.8f},
            .direction = -kUp,
            .spread = 70,
            .speed = {1, 4},
            .gravity = {0, -3.5f, 0},
            .drag = 2,
            .lifetime = {2, 2.8f},
            .size = {0.09f, 0.14f},
            .spin = {-360, 360},
            .tumble = true,
            .colors = Rainbow(),
            .fadeOut = 0.1f};
}

/// Turns a burst into a jet that runs for as long as it is shown.
ParticleSettings Fountain(ParticleSettings burst, Vec3 direction, float rate) {
    // burst is a copy, so the caller's settings stay as they were. Sprite, size, speed, colours
    // and the opening burst count survive the changes below.
    burst.loop = true;
    burst.duration = 1;
    burst.rate = rate;
    burst.direction = direction;
    burst.spread = 24;
    burst.drag = 0;
    burst.gravity = {0, -7, 0};
    burst.lifetime = {0.9f, 1.3f};
    return burst;
}

SpriteRenderer* AddSprite(GameObject* parent, std::string_view sprite, Vec2 size) {
    auto* renderer = GameObject::Create(std::string(sprite), parent)->Add<SpriteRenderer>();
    renderer->sprite = Sprite::Find(sprite);
    renderer->size = size;
    return renderer;
}

/// Shafts of light from the rim of the window toward the player, who sees them fan out.
void AddLightShafts(GameObject* scaler) {
    constexpr int shafts = 20;
    constexpr Vec2 rim{1.75f, 1.07f};
    for (int i = 0; i < shafts; ++i) {
        // Half a step of offset: with 20 shafts the angles are 9, 27, 45 and so on, so none points
        // straight along an axis.
        const float angle = 360.0f * (static_cast<float>(i) + 0.5f) / shafts;
        const Vec2 way(Util::AngleCos(angle), Util::AngleSin(angle));
        // Dividing by the larger component pushes the direction out to a unit square, and rim
        // stretches that to the window. At 45 degrees way is (0.71, 0.71), which becomes (1, 1)
        // and lands on the corner (1.75, 1.07). The divisor can't be zero, since way has unit
        // length.
        const Vec2 root = rim * way / std::max(std::abs(way.x), std::abs(way.y));
        const Vec3 along = Normalized(Vec3(root * 0.15f, -1));

        SpriteRenderer* shaft = AddSprite(scaler, "Glow", {0.5f, i % 2 == 0 ? 2.4f : 1.6f});
        shaft->additive = true;
        shaft->color = (i % 2 == 0 ? kGold : kPaleGold).WithAlpha(0.55f);
        shaft->transform->SetLocalPosition(Vec3(root, 0) + along * 0.4f);
        // Lies in the window's plane at right angles to root, and so to along as well. The three
        // columns are then perpendicular and of unit length, which quat_cast needs, and the
        // sprite's height runs along the shaft.
        const Vec3 across = Normalized(Vec3(root.y, -root.x, 0));
        shaft->transform->SetLocalRotation(glm::quat_cast(glm::mat3(across, along, glm::cross(across, along))));
    }
}

void BuildJackpotGlow(SlotEffects* effects, GameObject* holder) {
    effects->jackpotGlowHolder = holder;
    // The shafts and the light hang under the scaler, the fountains directly under the holder, so
    // scaling the first leaves the jets at full size.
    effects->jackpotGlowScaler = GameObject::Create("Shafts", holder)->transform;
    AddLightShafts(effects->jackpotGlowScaler->gameObject);

    auto* light = GameObject::Create("Light", effects->jackpotGlowScaler->gameObject)->Add<Light>();
    light->transform->SetLocalPosition(kForward * -1.5f);
    light->color = kGold;
    light->intensity = 0.5f;
    light->range = 9;

    for (Ref<GameObject>& set : effects->jackpotGlowParticleHolders)
        set = GameObject::Create("Fountains", holder);
    // The names go by position in the array, so its order decides which set is which.
    const auto& [coins, stars, flames] = effects->jackpotGlowParticleHolders;
    // Once for each lower corner. The stars lean further out than the coins, 0.47 against 0.22 on
    // the right, and the flames lean inward at -0.28.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 corner(side * 2, -1.2f, -0.3f), outward(side * 0.22f, 1, -0.1f);
        Emit(coins, {Fountain(Coins(10, 0.3f, 6.5f), outward, 30)}, corner);
        Emit(stars, {Fountain(Stars(10, 0.32f, 7, Rainbow()), outward + kRight * side * 0.25f, 35)}, corner);
        Emit(flames, {Fountain(Sparks(20).front(), outward - kRight * side * 0.5f, 120)}, corner);
    }
}

void BuildSpecialPatterns(SlotEffects* effects, GameObject* holder) {
    constexpr Vec2 size{2.3f};
    effects->specialPatternImagesHolder = holder->transform;
    effects->specialPSpriteRend_Eye = AddSprite(holder, "SpecialPatternEye", size);
    effects->specialPSpriteRend_Above = AddSprite(holder, "SpecialPatternAbove", size);
    effects->specialPSpriteRend_Below = AddSprite(holder, "SpecialPatternBelow", size);
}

/// The cabinet goes from dull red to bright orange, as iron does.
MaterialPtr Heated(const MaterialPtr& cold, int level) {
    // Runs from 0 to 1. At 0 the colour is white with no emission; at 1 it is (1, 0.5, 0.4) with
    // emission (0.55, 0.26, 0). The green emission is squared, so it lags behind the red: at 0.5
    // it is 0.065 to red's 0.275.
    const float heat = static_cast<float>(level) / SlotEffects::kHottest;
    MaterialPtr material = cold->Clone();
    material->SetColor({1, 1 - 0.5f * heat, 1 - 0.6f * heat});
    material->SetColor("_Emission", {0.55f * heat, 0.26f * heat * heat, 0});
    return material;
}

void BuildHeat(SlotEffects* effects, const GameObject* machine) {
    effects->meshRendererSlotMachine = machine->Find("Cabinet")->Get<MeshRenderer>();
    effects->meshRendererLever = machine->Find("Lever")->Get<MeshRenderer>();
    // The bound is included, so the array needs kHottest + 1 places. Each level is cloned from the
    // cabinet's shared material, not from the level before.
    for (int level = 0; level <= SlotEffects::kHottest; ++level)
        effects->materialBurningSlotMachine[level] = Heated(effects->meshRendererSlotMachine->SharedMaterial(), level);

    // The vents lie left and right by turns, and the last two burn as well.
    for (size_t i = 0; i < effects->steamBurningParticles.size(); ++i) {
        // Even vents blow to -x, odd ones to +x. The flames below are added to the same holder, so
        // one object carries both.
        GameObject* vent = Emit(machine->Find(fmt::format("Steam_{}", i)), {Steam({i % 2 == 0 ? -1 : 1, 0.7f, 0})});
        effects->steamBurningParticles[i] = i < 2 ? vent : Emit(vent, {Flames()});
    }
    for (size_t i = 0; i < effects->steamOffParticles.size(); ++i)
        effects->steamOffParticles[i] = EmitOnce(machine->Find(fmt::format("SteamOff_{}", i)), {SteamPuff()});
}

} // namespace

SlotEffects* SlotScene::BuildCabinetEffects(GameObject* machine) {
    constexpr int sparkPlaces = 8;
    auto* effects = machine->Add<SlotEffects>();
    effects->insertCoinHolder = machine->Find("InsertCoin")->transform;
    effects->effect_LeverSparks = EmitOnce(machine->Find("LeverSparks"), Sparks(40));
    effects->confettiHolder = EmitOnce(machine->Find("Confetti"), {Confetti()});
    for (int i = 0; i < sparkPlaces; ++i)
        effects->allArroundSparks.emplace_back(EmitOnce(machine->Find(fmt::format("Sparks_{}", i)), Sparks(14)));
    BuildSpecialPatterns(effects, machine->Find("SpecialPattern"));
    BuildJackpotGlow(effects, machine->Find("JackpotGlow"));
    BuildHeat(effects, machine);
    return effects;
}

std::vector<Template> SlotScene::EffectTemplates() {
    std::vector<Template> templates;
    // kLowEffects sets the number of ranks for all three lists, so the other two must be at least
    // as long.
    for (int rank = 0; rank < std::ssize(PatternShow::kLowEffects); ++rank) {
        templates.push_back(Pooled(PatternShow::kLowEffects[rank], SmallCoinBurst(rank), kReelLayer));
        templates.push_back(Pooled(PatternShow::kMediumEffects[rank], StarBurst(rank), kReelLayer));
        templates.push_back(Pooled(PatternShow::kHighEffects[rank], CoinBurst(rank), kReelLayer));
    }
    ParticleSettings stars = Stars(7, 0.16f, 1.6f, {kPaleGold, kGold});
    stars.direction = -kForward;
    stars.spread = 85;
    templates.push_back(Pooled(ScreenColliderController::kTapEffect, {stars, Ring(Color::white, 0.5f)}, 0));
    return templates;
}
