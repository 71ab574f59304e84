#pragma once

#include "framework/Prelude.h"
#include "persistence/Data.h"

#include <span>
#include <string>
#include <vector>

namespace engine {
class Canvas;
class RawImage;
class Text;
} // namespace engine

namespace Brivo {

class InputActionMap;

/// The scene between start-up and the game: it fixes the language and shows the notices and warnings that are due.
class IntroScript : public Component {
public:
    static inline Ref<IntroScript> instance;

    /// What the files that this game does not save are, and why, in the player's language with the system's reasons.
    static std::string SavesOffText(std::span<const Data::SavesOff> notices);

    /// The canvas scales itself.
    Ref<Canvas> myCanvas;

    Ref<GameObject> popUpHolder;
    Ref<Text> popupTitle, popupDescr, popupPrompt;

    Ref<GameObject> autosaveWarningHolder;
    Ref<Text> autosaveWarningTitle, autosaveWarningBody, autosaveWarningPrompt;

    /// This edition offers no choice of language and plays no logos, so these stay hidden.
    Ref<GameObject> languageSelectionHolder, publisherIntroHolder, developerIntroHolder, musicianIntroHolder;
    Ref<Text> languageTitle;
    std::vector<Ref<Text>> languagesButtons;
    Ref<RawImage> developerVideoRawImage, publisherVideoRawImage;

protected:
    void Awake() override;
    void Start() override;

private:
    void PromptsUpdate(InputActionMap* map);
    void HideEverything();

    Routine IntroRoutine();
    Routine PopUpShow(std::string title, std::string description, float inputDelay, float endDelay);
    Routine PopUpShowTranslated(const char* titleKey, const char* descriptionKey);
    Routine AutosaveWarningShow();

    std::string selectPromptSpriteString;
};

} // namespace Brivo
