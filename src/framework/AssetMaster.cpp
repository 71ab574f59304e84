/*
 * Fills a master's shelves with the assets its scene lists and registers further ones by name. The
 * adding functions pass a pointer to the matching shelf to one shared template, which picks the
 * first enabled master of the wanted kind. An indestructible master first makes sure that no
 * namesake exists, then installs loaders through which lookups fall back on the content folder.
 */
#include "framework/AssetMaster.h"

namespace Brivo {

void AssetMaster::AddSound(const AudioClip* clip, bool addToIndestructibleList) {
    Add(&AssetMaster::soundsDict, clip->name, clip, addToIndestructibleList);
}

void AssetMaster::AddMusic(const AudioClip* clip, bool addToIndestructibleList) {
    Add(&AssetMaster::musicDict, clip->name, clip, addToIndestructibleList);
}

void AssetMaster::AddPrefab(const Template& prefab, bool addToIndestructibleList) {
    // Stores a copy, so later changes to the caller's template do not reach it. If the name is
    // taken, the earlier prefab stays and a warning is logged.
    Add(&AssetMaster::prefabsDict, prefab.name, std::make_shared<const Template>(prefab), addToIndestructibleList);
}

void AssetMaster::AddTexture2D(const TexturePtr& texture, bool addToIndestructibleList) {
    Add(&AssetMaster::textures2DDict, texture->name, texture, addToIndestructibleList);
}

void AssetMaster::AddSprite(const SpritePtr& sprite, bool addToIndestructibleList) {
    Add(&AssetMaster::spritesDict, sprite->name, sprite, addToIndestructibleList);
}

void AssetMaster::Awake() {
    // A duplicate stops here with its shelves empty.
    if (iAmIndestructible && !BecomeIndestructible())
        return;
    // Where a list repeats a name, the first entry holds.
    for (const AudioClip* clip : sounds)
        soundsDict.assets.emplace(clip->name, clip);
    for (const AudioClip* clip : musics)
        musicDict.assets.emplace(clip->name, clip);
    for (const Template& prefab : prefabs)
        prefabsDict.assets.emplace(prefab.name, std::make_shared<const Template>(prefab));
    for (const TexturePtr& texture : textures2D)
        textures2DDict.assets.emplace(texture->name, texture);
    for (const SpritePtr& sprite : sprites)
        spritesDict.assets.emplace(sprite->name, sprite);
    genericsDict.assets.insert(genericsList.begin(), genericsList.end());
}

bool AssetMaster::BecomeIndestructible() {
    transform->SetParent(nullptr);
    // The prefix has to be added before the comparison, because the surviving master already bears
    // it.
    gameObject->name = "[INDESTRUCTIBLE] " + gameObject->name;
    const auto isNamesake = [this](const AssetMaster* other) { return other->gameObject->name == gameObject->name; };
    // This master must not be registered yet, or it would find itself. OnEnable therefore has to
    // come after Awake.
    if (std::ranges::any_of(Registry<AssetMaster>::All(), isNamesake)) {
        gameObject->Destroy();
        return false;
    }
    gameObject->KeepAcrossScenes();
    ServeContentFolder();
    return true;
}

void AssetMaster::ServeContentFolder() {
    // Both shelves share a loader but fill separately. Null becomes an empty optional, so that a
    // missing clip is not shelved and the search goes on to the next master.
    soundsDict.load = musicDict.load = [](std::string_view name) {
        const AudioClip* clip = AudioClip::Find(name);
        return clip ? std::optional(clip) : std::nullopt;
    };
    textures2DDict.load = [](std::string_view name) {
        return Sprite::Exists(name) ? std::optional(Texture::Find(name)) : std::nullopt;
    };
    spritesDict.load = [](std::string_view name) {
        return Sprite::Exists(name) ? std::optional(Sprite::Find(name)) : std::nullopt;
    };
}

} // namespace Brivo
