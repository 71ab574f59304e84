// The objects of the charms, and the three looks that a modifier gives them.

#include "scenes/CharmTemplates.h"

#include "charms/Catalogue.h"
#include "charms/PowerupScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/GameScene.h"
#include "scenes/Menus.h"

namespace {

// One row feeds two places: AddModel builds an effect from it on each charm, and AddCharmTemplates
// a material registered under its name. `effect` says which field of the charm receives the built
// object, so a new look needs both a row in the table and a field in PowerupScript.
struct ModifierLook {
    const char* materialName;
    Color color;
    const char* particle;
    Ref<GameObject> PowerupScript::*effect;
};

constexpr ModifierLook kModifierLooks[] = {
    {"MatPowerupMod SymbolMult", Color::Hex(0xFFD83C), "ParticleStar", &PowerupScript::modEffect_SymbolMult},
    {"MatPowerupMod PatternMult", Color::Hex(0xFF6A1E), "ParticleFlame", &PowerupScript::modEffect_PatternMult},
    {"MatPowerupMod DurizoTicket", Color::Hex(0x7CDC46), "ParticleRing", &PowerupScript::modEffect_DurizoTicket},
};

/// Every charm is as easy to point at as the largest.
constexpr Vec3 kReach{0.85f, 0.95f, 0.85f};
// Together with kReach this makes a box from -0.025 to 0.925 in height, so its bottom lies just
// under the charm's origin.
constexpr Vec3 kMiddle{0, 0.45f, 0};

MaterialPtr ModifierMaterial(const ModifierLook& look) {
    MaterialPtr material = Material::Create("Sheen");
    material->name = look.materialName;
    material->SetColor("_SheenColor", look.color.WithAlpha(0.7f));
    return material;
}

GameObject* ModifierEffect(const ModifierLook& look, GameObject* parent) {
    GameObject* effect = GameObject::Create(look.particle, parent);
    effect->SetActive(false);
    // 0.7 of the middle's height, which is 0.315 above the charm's origin.
    effect->transform->SetLocalPosition(kMiddle * 0.7f);
    effect->Add<ParticleSystem>(ParticleSettings{
        .sprite = look.particle,
        .additive = true,
        .loop = true,
        .rate = 7,
        .area = {0.75f, 0.5f, 0.75f},
        .spread = 10,
        .speed = {0.2f, 0.4f},
        .lifetime = {0.8f, 1.3f},
        .size = {0.14f, 0.24f},
        .endSize = 0.4f,
        .colors = {look.color},
        .fadeIn = 0.2f,
    });
    return effect;
}

void AddModel(PowerupScript& charm, PowerupIdentifier look) {
    charm.meshHolder = GameObject::Create("MeshHolder", charm.gameObject)->transform;
    auto* renderer =
        LoadModel(fmt::format("charms/{}", look), charm.meshHolder->gameObject)->GetInChildren<MeshRenderer>();
    // A locked charm tints its material.
    renderer->SetSharedMaterial(renderer->SharedMaterial()->Clone());

    // The effects sit two levels down: switching off the object between hides all of them at once
    // and leaves each one's own active flag as it was.
    charm.modEffetctsHolder = GameObject::Create("ModifierEffects", charm.gameObject)->transform;
    charm.modHolder_OutlineSwitcher = GameObject::Create("UnlessOutlined", charm.modEffetctsHolder->gameObject);
    for (const ModifierLook& modifier : kModifierLooks)
        charm.*modifier.effect = ModifierEffect(modifier, charm.modHolder_OutlineSwitcher);
}

void AddGlow(PowerupScript& charm) {
    charm.glowHolder = GameObject::Create("Glow", charm.gameObject);
    charm.glowHolder->SetActive(false);
    charm.glowHolder->transform->SetLocalPosition(kMiddle);
    charm.glowTransform = GameObject::Create("Facing", charm.glowHolder)->transform;
    // The first pair names its type, and the bare braces after it take the same one, a const char*
    // and a float.
    for (const auto& [sprite, size] : {std::pair("Sunburst", 2.0f), {"Glow", 2.2f}, {"Glow", 1.4f}}) {
        auto* glow = GameObject::Create(sprite, charm.glowTransform->gameObject)->Add<SpriteRenderer>();
        glow->sprite = Sprite::Find(sprite);
        glow->size = Vec2(size);
        // Red and green go above 1 for a strong additive glow, while alpha starts at 0.
        glow->color = {2, 1.7f, 0.8f, 0};
        glow->additive = true;
        charm.glowSprites.push_back(glow);
    }
}

GameObject* BuildCharm(PowerupIdentifier look) {
    GameObject* object = GameObject::Create("Charm");
    PowerupScript& charm = *object->Add<PowerupScript>();
    charm.triggerSpecificSound = AudioClip::Find(fmt::format("SoundCharm{}", look));
    AddModel(charm, look);
    AddGlow(charm);

    auto* collider = object->Add<BoxCollider>();
    collider->center = kMiddle;
    collider->size = kReach;
    // No menu and no action are given here, and the charm itself is passed as the node that
    // carries the collider, which is why the box is added first.
    charm.diegeticMenuElement = Menus::Element(nullptr, object, object, GuideType::Undefined, nullptr);
    charm.diegeticMenuElement->soundOnSelect.clear();
    return object;
}

} // namespace

// The identifier gives only the template's name; model and sound come from `look`, so one charm
// can appear as another. The lambda copies `look`, because it may run long after this call has
// returned.
Template CharmTemplate(PowerupIdentifier identifier, PowerupIdentifier look) {
    return {std::string(Catalogue::AssetNameOf(identifier)), [look] { return BuildCharm(look); }};
}

// Each modifier material is made once and registered, unlike a model's material, which AddModel
// clones for every charm it builds.
void AddCharmTemplates(Stage& stage) {
    for (const PowerupDefinition& charm : Catalogue::Definitions())
        stage.assets->prefabs.push_back(CharmTemplate(charm.identifier, charm.identifier));
    for (const ModifierLook& look : kModifierLooks)
        stage.assets->genericsList.emplace_back(look.materialName, ModifierMaterial(look));
}
