#pragma once

#include "engine/render/Material.h"
#include "framework/Prelude.h"

namespace engine {
class MeshRenderer;
}

/// The disk that turns up in the machine once a 666 can fall. It grows restless as evil calls are ignored.
class FloppySlotScript : public Component {
public:
    static inline Ref<FloppySlotScript> instance;

    /// Gives the disk the look of the calls ignored so far, counting them anew if asked. A 999 disk keeps its own.
    static void SixSixSixTextureUpdateToIgnoredCallsLevel(bool computeCallsNum);

    Ref<GameObject> holder;
    Ref<MeshRenderer> meshRenderer;
    MaterialPtr material_666;
    MaterialPtr material_666_Ignored1;
    MaterialPtr material_666_Ignored2;
    MaterialPtr material_666_Ignored3;
    MaterialPtr material_999;
    Ref<GameObject> effectsHolder999;
    Color emissionColor{1, 0.5f, 0, 1};

private:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    void Appear();
    void Pulse();
    void Shake(int level);

    float shakeTimer = 0;
    bool is666Time = false;
    bool is999Time = false;
};
