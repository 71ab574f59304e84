#pragma once

#include "engine/render/Texture.h"
#include "framework/Prelude.h"
#include "ui/Forward.h"

namespace engine {
class RawImage;
}
namespace Brivo {
class BounceScript;
}

/// The open magazine that slides over the screen: an advert on the left page, the credits on the right.
class MagazineUiScript : public Component {
public:
    static void Open();
    static void Close(bool initialSetup);
    static bool IsEnabled() { return instance && instance->holder->IsActiveSelf(); }

    static void ForceClose_Death();
    static bool IsForceClosing() { return instance && instance->forceClose_Death; }

    /// Opens the store page that the advert stands for.
    static void AdLinkOpen();

    static inline Ref<MagazineUiScript> instance;

    Ref<GameObject> holder;
    /// The first slides in and out, and the second sways inside it.
    Ref<RectTransform> magazineHolderRecTr, magazineWaverRecTr;
    Ref<Canvas> canvasScaler;
    Ref<RawImage> adRawImage;
    Ref<Text> adPromptText;
    TexturePtr adTexture_GravemintWishlist, adTexture_GravemintBuy, adTexture_Marblefox;
    Ref<BounceScript> adBounceScript;
    /// Anchored at the middle of the magazine.
    Ref<RectTransform> adSelectableRectTr;
    Ref<RectTransform> adPositionShifter;
    Ref<Text> creditsTitleText, creditsBodyText;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    void TranslationUpdate();
    void ShowAdvert(TexturePtr picture, std::string_view promptKey);
    Routine PageRoutine();
    Routine SlideTo(float y);
    /// One frame of reading. False once the player has had enough.
    bool Read();
    void ScrollCredits(float speed);
    void HoverAdvert(bool hovered);

    bool forceClose_Death = false;
    float creditsDelay = 0, creditsY = 0, creditsHeight = 0;
    bool hovering = false;
};
