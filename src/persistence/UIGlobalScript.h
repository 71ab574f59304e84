#pragma once

#include "framework/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Brivo {

/// Shows the save icon while storage is busy, dimmed and out of the way of the dialogue box and the reward.
class UIGlobalScript : public Component {
public:
    void SaveIconAndTextUpdate();

    static inline Ref<UIGlobalScript> instance;

    Ref<RectTransform> saveIconShifter;
    Ref<GameObject> saveIconHolder;
    Ref<Text> saveText;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override { SaveIconAndTextUpdate(); }

private:
    Ref<Image> saveIconImage;
};

} // namespace Brivo
