/*
 * Builds the intro's panels on one canvas and stores them in an IntroScript on the same object.
 * The pop-up and the autosave warning share one layout, BuildNotice, which returns its parts so
 * that each caller can put them in its own fields. The language list, video pictures and musician
 * holder are bare objects that fill the script's other references.
 */
#include "scenes/IntroScene.h"

#include "framework/IntroScript.h"
#include "framework/Translation.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

struct Notice {
    GameObject* holder;
    Text* title;
    Text* body;
    Text* prompt;
};

/// The logo above a panel with a title, a rule and a body, and a prompt line below.
Notice BuildNotice(GameObject* canvas, std::string name, const Box& bodyBox, TextAlignment bodyAlignment) {
    GameObject* holder = Holder(canvas, std::move(name))->gameObject;
    Picture(holder, "Logo", At(0, 180, 360, 90), "Logo");
    GameObject* panel = Panel(holder, "Panel", At(0, -25, 660, 270))->gameObject;
    Text* title = Title(panel, "Title", At(0, -18, 600, 40).From(kTop));
    Solid(panel, "Rule", At(0, -66, 600, 1).From(kTop), kOrange.WithAlpha(0.35f));
    Text* body = Label(panel, "Body", bodyBox, kBodySize, kWhite, bodyAlignment);
    body->lineSpacing = 1.15f;
    return {holder, title, body, Label(holder, "Prompt", At(0, -200, 600, 30), kBodySize, kYellow)};
}

void BuildPopUp(IntroScript& intro) {
    const Notice popUp = BuildNotice(intro.gameObject, "PopUp", At(0, -31, 590, 176), TextAlignment::Center);
    intro.popUpHolder = popUp.holder;
    intro.popupTitle = popUp.title;
    intro.popupDescr = popUp.body;
    intro.popupPrompt = popUp.prompt;
}

void BuildAutosaveWarning(IntroScript& intro) {
    // The body is lower and shorter than the pop-up's to make room for the icon. In units from the
    // panel's centre, the rule is at about 69, the icon runs from 52 to -12 and the text from -24
    // to -120.
    const Notice warning = BuildNotice(intro.gameObject, "AutosaveWarning", At(0, -72, 590, 96), TextAlignment::Top);
    // The body's parent is the panel, so the icon is placed against it like the body.
    Picture(warning.body->gameObject->Parent(), "SaveIcon", At(0, 20, 64, 64), "SaveIcon");
    intro.autosaveWarningHolder = warning.holder;
    intro.autosaveWarningTitle = warning.title;
    intro.autosaveWarningBody = warning.body;
    intro.autosaveWarningPrompt = warning.prompt;
}

void BuildUnusedPanels(IntroScript& intro) {
    intro.languageSelectionHolder = Holder(intro.gameObject, "LanguageSelection")->gameObject;
    intro.languageTitle = Title(intro.languageSelectionHolder, "Title", At(0, 200, 600, 40));
    // One label per language, 36 units apart and 32 high: row 0 is centred at 150, row 1 at 114.
    for (size_t row = 0; row < Translation::LanguagesInOrder().size(); ++row)
        intro.languagesButtons.emplace_back(
            Label(intro.languageSelectionHolder, "Language", At(0, 150 - 36 * static_cast<float>(row), 300, 32)));

    intro.publisherVideoRawImage = RawPicture(intro.gameObject, "PublisherIntro", Fill(), nullptr);
    intro.publisherIntroHolder = intro.publisherVideoRawImage->gameObject;
    intro.developerVideoRawImage = RawPicture(intro.gameObject, "DeveloperIntro", Fill(), nullptr);
    intro.developerIntroHolder = intro.developerVideoRawImage->gameObject;
    intro.musicianIntroHolder = Holder(intro.gameObject, "MusicianIntro")->gameObject;
}

} // namespace

void BuildIntro(Camera* camera) {
    IntroScript& intro = *CameraCanvas(camera, "Intro")->gameObject->Add<IntroScript>();
    BuildPopUp(intro);
    BuildAutosaveWarning(intro);
    BuildUnusedPanels(intro);
}
