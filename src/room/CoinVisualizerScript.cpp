/*
 * Drops coins into view one after another, each along a path of recorded poses. ArrayCheckShow
 * gives every newly shown coin its own delay; Update waits that out and then carries the progress
 * from 0 to 1, which PlaceOnPath turns into a pose. Coins that already have the wanted state are
 * left alone, so repeated calls do not restart a fall. Record must have filled the path before a
 * coin can move.
 */
#include "room/CoinVisualizerScript.h"

#include "framework/PlatformMaster.h"
#include "framework/Sound.h"
#include "framework/Tick.h"
#include "ui/GeneralUiScript.h"

void CoinVisualizerScript::ArrayCheckShow(const Row& array, int maxIndex, float delayBetweenCoins,
                                          float delayAccelleration, std::string_view audioClipName) {
    float extraPitch = 0, start = 0;
    // The signed size lets the count run down to -1, and makes an empty row end at once.
    for (auto i = std::ssize(array) - 1; i >= 0; --i) {
        CoinVisualizerScript& coin = *array[i];
        if (i > maxIndex) {
            coin.Hide(false);
        } else if (!coin.show) {
            coin.Show(audioClipName, delayBetweenCoins, extraPitch);
            coin.animationDelayTimer = start;
            extraPitch += 0.025f;
            start += delayBetweenCoins;
            // With a delay of 0.1 and an acceleration of 0.02 the coins start at 0, 0.1, 0.18 and
            // 0.24 seconds. The floor keeps the gap from reaching zero or turning negative.
            delayBetweenCoins = std::max(delayBetweenCoins - delayAccelleration, 0.01f);
        }
    }
}

void CoinVisualizerScript::HideAll(const Row& array) {
    for (CoinVisualizerScript* coin : array)
        coin->Hide(false);
}

void CoinVisualizerScript::Show(std::string_view audioClipName, float soundDelay, float extraPitch) {
    if (std::exchange(show, true))
        return;
    animationTimer = 0;
    meshHolderTr->gameObject->SetActive(true);
    if (!audioClipName.empty() && !GeneralUiScript::instance->IsShowingTitleScreen())
        Sound::PlayDelayed(audioClipName, soundDelay, 1, Random::Range(0.9f, 1.1f) + extraPitch);
    SetToFirst();
}

void CoinVisualizerScript::Hide(bool force) {
    // The flag starts out false, so Awake has to force its way past this test to switch the holder
    // off.
    if (!std::exchange(show, false) && !force)
        return;
    animationTimer = animationDelayTimer = 0;
    meshHolderTr->gameObject->SetActive(false);
    SetToFirst();
}

void CoinVisualizerScript::Record() {
    localPoints.push_back(meshHolderTr->LocalPosition());
    localEulers.push_back(meshHolderTr->LocalEuler());
}

void CoinVisualizerScript::Update() {
    // A progress of 1 ends the work for a coin that has landed, though it stays shown.
    if (!show || animationTimer >= 1 || !PlatformMaster::initialized || (pausable && !Tick::IsGameRunning()))
        return;
    if (animationDelayTimer > 0) {
        animationDelayTimer -= Clock::Delta();
        return;
    }
    animationTimer = Clamp01(animationTimer + Clock::Delta() * animationSpeed);
    PlaceOnPath(animationTimer);
}

void CoinVisualizerScript::PlaceOnPath(float progress) {
    if (localPoints.empty())
        return;
    // With three points, a progress of 0.75 lies 1.5 along: halfway between points 1 and 2. At 1
    // the next index would pass the end, hence its cap, which also serves a path of a single
    // point.
    const int last = static_cast<int>(localPoints.size()) - 1;
    const float along = progress * static_cast<float>(last);
    const int from = FloorToInt(along), to = std::min(from + 1, last);
    const float share = along - static_cast<float>(from);
    meshHolderTr->SetLocalPosition(Lerp(localPoints[from], localPoints[to], share));
    meshHolderTr->SetLocalEuler(Lerp(localEulers[from], localEulers[to], share));
}
