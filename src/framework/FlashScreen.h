#pragma once

#include "framework/Prelude.h"

namespace engine {
class Camera;
class Canvas;
class Image;
} // namespace engine

namespace Brivo {

/// A pooled wash of colour that fades out. The spawners answer null while the player has asked for fewer flashes.
class FlashScreen : public Component {
public:
    static FlashScreen* SpawnCamera(Color color, float alpha, float alphaDecaySpeed, Camera* targetCamera,
                                    float cameraDistance);
    static FlashScreen* SpawnWorld(Color color, float alpha, float alphaDecaySpeed, Vec3 position);
    static FlashScreen* SpawnEx(Color color, float alpha, float alphaDecaySpeed, Camera* targetCamera,
                                float cameraDistance, bool forceSpawn);

    static void PositionSet(Vec3 position) { spawnPosition = position; }
    static Vec3 PositionGet() { return spawnPosition; }
    static void PositionDefaultSet(Vec3 position) { spawnPositionDefault = position; }
    static Vec3 PositionDefaultGet() { return spawnPositionDefault; }
    static void PositionResetToDefault() { spawnPosition = spawnPositionDefault; }

    /// The latest flash, while it shows.
    static inline Ref<FlashScreen> instanceLast;

    bool pausable = true;
    float alpha = 1;
    float alphaDecaySpeed = 1;
    Color color;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Recolor();

    static inline Vec3 spawnPositionDefault{0, 0, -150};
    static inline Vec3 spawnPosition{0, 0, -150};

    bool pausableBackup = true;
    Ref<Canvas> myCanvas;
    Ref<Image> myImage;
};

} // namespace Brivo
