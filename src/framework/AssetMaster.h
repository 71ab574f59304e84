#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "framework/Prelude.h"

#include <any>
#include <map>

namespace Brivo {

/// A registry of assets by name. A lookup asks the enabled masters, oldest first; one that fails logs an error and
/// answers null. The indestructible master also holds every sound and picture of the content folder, which it loads
/// when first asked.
class AssetMaster : public Component {
public:
    static const AudioClip* GetSound(std::string_view clipName) { return Get(&AssetMaster::soundsDict, clipName); }
    static const AudioClip* GetMusic(std::string_view clipName) { return Get(&AssetMaster::musicDict, clipName); }
    static const Template* GetPrefab(std::string_view prefabName) {
        return Get(&AssetMaster::prefabsDict, prefabName).get();
    }
    static TexturePtr GetTexture2D(std::string_view textureName) {
        return Get(&AssetMaster::textures2DDict, textureName);
    }
    static SpritePtr GetSprite(std::string_view spriteName) { return Get(&AssetMaster::spritesDict, spriteName); }
    /// Null, without an error, when the asset is not a T.
    template <class T>
    static std::shared_ptr<T> GetGeneric(std::string_view assetName) {
        const std::any asset = Get(&AssetMaster::genericsDict, assetName);
        const auto* match = std::any_cast<std::shared_ptr<T>>(&asset);
        return match ? *match : nullptr;
    }

    static bool HasSound(std::string_view name) { return Find(&AssetMaster::soundsDict, name); }
    static bool HasMusic(std::string_view name) { return Find(&AssetMaster::musicDict, name); }
    static bool HasPrefab(std::string_view name) { return Find(&AssetMaster::prefabsDict, name); }
    static bool HasTexture2D(std::string_view name) { return Find(&AssetMaster::textures2DDict, name); }
    static bool HasSprite(std::string_view name) { return Find(&AssetMaster::spritesDict, name); }
    static bool HasGeneric(std::string_view name) { return Find(&AssetMaster::genericsDict, name); }

    // Each registers an asset under its own name with the indestructible master, or with the scene's.
    static void AddSound(const AudioClip* clip, bool addToIndestructibleList);
    static void AddMusic(const AudioClip* clip, bool addToIndestructibleList);
    static void AddPrefab(const Template& prefab, bool addToIndestructibleList);
    static void AddTexture2D(const TexturePtr& texture, bool addToIndestructibleList);
    static void AddSprite(const SpritePtr& sprite, bool addToIndestructibleList);
    template <class T>
    static void AddGeneric(const std::shared_ptr<T>& asset, bool addToIndestructibleList) {
        Add<std::any>(&AssetMaster::genericsDict, asset->name, asset, addToIndestructibleList);
    }

    bool iAmIndestructible = false;

    // What the scene gives this master to begin with.
    std::vector<const AudioClip*> sounds, musics;
    std::vector<Template> prefabs;
    std::vector<TexturePtr> textures2D;
    std::vector<SpritePtr> sprites;
    /// Names with a shared pointer to anything, such as a material.
    std::vector<std::pair<std::string, std::any>> genericsList;

protected:
    void Awake() override;
    void OnEnable() override { Registry<AssetMaster>::Add(this); }
    void OnDisable() override { Registry<AssetMaster>::Remove(this); }

private:
    template <class Asset>
    struct Shelf {
        /// Loads an asset from the content folder, or answers nothing.
        std::optional<Asset> (*load)(std::string_view name) = nullptr;
        std::map<std::string, Asset, std::less<>> assets;
    };

    /// The word for the kind of asset on that shelf, as the messages say it.
    template <class Asset>
    static const char* KindWord(Shelf<Asset> AssetMaster::*shelf);
    template <class Asset>
    static const Asset* Find(Shelf<Asset> AssetMaster::*shelf, std::string_view name);
    template <class Asset>
    static Asset Get(Shelf<Asset> AssetMaster::*shelf, std::string_view name);
    template <class Asset>
    static void Add(Shelf<Asset> AssetMaster::*shelf, const std::string& name, Asset asset, bool indestructible);

    bool BecomeIndestructible();
    void ServeContentFolder();

    Shelf<const AudioClip*> soundsDict;
    Shelf<const AudioClip*> musicDict;
    Shelf<std::shared_ptr<const Template>> prefabsDict;
    Shelf<TexturePtr> textures2DDict;
    Shelf<SpritePtr> spritesDict;
    Shelf<std::any> genericsDict;
};

template <class Asset>
const char* AssetMaster::KindWord(Shelf<Asset> AssetMaster::*shelf) {
    if constexpr (std::is_same_v<Asset, const AudioClip*>)
        return shelf == &AssetMaster::soundsDict ? "sound" : "ost";
    else if constexpr (std::is_same_v<Asset, std::shared_ptr<const Template>>)
        return "prefab";
    else if constexpr (std::is_same_v<Asset, TexturePtr>)
        return "texture2D";
    else if constexpr (std::is_same_v<Asset, SpritePtr>)
        return "sprite";
    else
        return "generic asset";
}

template <class Asset>
const Asset* AssetMaster::Find(Shelf<Asset> AssetMaster::*shelf, std::string_view name) {
    for (AssetMaster* master : Registry<AssetMaster>::All()) {
        auto& [load, assets] = master->*shelf;
        if (const auto held = assets.find(name); held != assets.end())
            return &held->second;
        if (const std::optional<Asset> loaded = load ? load(name) : std::nullopt)
            return &assets.emplace(name, *loaded).first->second;
    }
    return nullptr;
}

template <class Asset>
Asset AssetMaster::Get(Shelf<Asset> AssetMaster::*shelf, std::string_view name) {
    if (const Asset* asset = Find(shelf, name))
        return *asset;
    Log::Error("ASSET MASTER: {} '{}' not found inside the asset master system!", KindWord(shelf), name);
    return {};
}

template <class Asset>
void AssetMaster::Add(Shelf<Asset> AssetMaster::*shelf, const std::string& name, Asset asset, bool indestructible) {
    const auto& masters = Registry<AssetMaster>::All();
    const auto master = std::ranges::find(masters, indestructible, &AssetMaster::iAmIndestructible);
    if (master == masters.end())
        return;
    Shelf<Asset>& target = *master->*shelf;
    if (!target.assets.emplace(name, std::move(asset)).second)
        Log::Warning("ASSET MASTER: {} '{}' already exists inside the asset master system!", KindWord(shelf), name);
}

} // namespace Brivo
