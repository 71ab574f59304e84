#pragma once

#include "framework/Prelude.h"

#include <string_view>
#include <vector>

/// One coin that falls along a short path when it is shown. A row of them fills a tray.
class CoinVisualizerScript : public Component {
public:
    using Row = std::vector<Ref<CoinVisualizerScript>>;

    /// Shows the coins up to `maxIndex` and hides the rest. New ones fall from the highest index down, ever closer
    /// together. An empty sound name is silence.
    static void ArrayCheckShow(const Row& array, int maxIndex, float delayBetweenCoins, float delayAccelleration,
                               std::string_view audioClipName);
    static void HideAll(const Row& array);

    void Show(std::string_view audioClipName, float soundDelay, float extraPitch);
    void Hide(bool force);
    bool IsShowing() const { return show; }

    /// Makes the holder's present pose the next point of the path.
    void Record();
    void SetToFirst() { PlaceOnPath(0); }
    void SetToLast() { PlaceOnPath(1); }

    /// A child, active while the coin is shown.
    Ref<Transform> meshHolderTr;
    /// The path: the holder's local poses, of equal number.
    std::vector<Vec3> localPoints, localEulers;
    /// Paths per second.
    float animationSpeed = 2;
    bool pausable = true;

protected:
    void Awake() override { Hide(true); }
    void Update() override;

private:
    void PlaceOnPath(float progress);

    bool show = false;
    float animationDelayTimer = 0;
    float animationTimer = 0;
};
