#pragma once

#include "framework/Prelude.h"
#include "input/InputKind.h"
#include "ui/Forward.h"
#include "ui/GuideType.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

/// The line at the bottom of the screen that says what the hovered thing does and what it costs.
class PromptGuideScript : public Component {
public:
    using GuideType = ::GuideType;
    using ShouldEnableCallback = std::function<bool()>;

    static bool IsEnabled();
    /// Builds the text from the present numbers. It shows for as long as that kind applies.
    static void SetGuideType(GuideType type);
    static GuideType GetGuideType();
    static void SetText(const std::string& textString, bool sanitizeString);
    /// Forgets the kind; the text stays up.
    static void ResetGuide();
    /// Hides it until the next frame in which it applies.
    static void ForceClose(bool resetType);
    /// True while the line flashes because the next deposit has become smaller.
    static bool PreventDepositDuringFlashing() { return instance && instance->_textFlashPreventsDeposit; }

    /// The store slot that a kind stands for, if it is one of the boxes.
    static std::optional<int> StoreSlotOf(GuideType type);

    static inline Ref<PromptGuideScript> instance;

    /// Sized to the text. The label and the back image follow it.
    Ref<RectTransform> holderRect;
    Ref<Text> text;
    Ref<Image> textBackImage;

protected:
    void Awake() override;
    void Update() override;

private:
    static std::string TextOf(GuideType type);

    void FollowInputKind();
    void OnInputChange_ForceUpdate();
    void Show(bool shown);
    void WatchDeposit();
    void Flash(bool shown);

    GuideType currentType = GuideType::Undefined;
    /// Whether the text on show still applies. It outlasts ResetGuide; without one the line stays hidden.
    ShouldEnableCallback shouldEnableCallback;
    std::map<GuideType, float> flashingTimers;
    bool _textFlashPreventsDeposit = false;
    BigInt nextDepositOld = -1;
    InputKind lastInputKind = InputKind::Noone;
};
