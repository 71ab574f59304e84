/*
 * Holds two developer tools: camera tracks that fly through the room, and a screen of text
 * samples. A track starts as a list of stops, and TrackThrough turns each stop into a position key
 * and a rotation key for CameraDebug. The text screen lays its samples out in rows on a canvas of
 * the interface camera and passes the shaken ones to a controller.
 */
#include "scenes/DebugScenes.h"

#include "debug/CameraDebug.h"
#include "debug/TestScript.h"
#include "debug/TextRenderingSceneController.h"
#include "framework/CameraGame.h"
#include "framework/CameraUi.h"
#include "scenes/Widgets.h"

using namespace Widgets;

namespace {

/// A stop on a camera track, reached that many seconds after the one before.
struct Shot {
    Vec3 eye;
    Vec3 subject;
    float seconds = 1;
};

CameraDebug::Track TrackThrough(const std::vector<Shot>& shots) {
    CameraDebug::Track track;
    for (const auto& [eye, subject, seconds] : shots) {
        track.positionsAndTime.emplace_back(eye, seconds);
        // The angles are worked out from the line between eye and subject, so the two must differ.
        // Both lists get the same seconds, which keeps moving and turning in step.
        track.rotationsAndTime.emplace_back(ToEuler(LookRotation(subject - eye)), seconds);
    }
    return track;
}

/// From the far wall up to the reels.
CameraDebug::Track Approach() {
    constexpr Vec3 kReels{0, 5.9f, 5};
    return TrackThrough({{{0, 4, -5}, kReels}, {{0, 5.4f, -1}, kReels, 3}, {{0, 6, 2.4f}, kReels, 4}});
}

/// Once round the trapdoor, looking across it at each wall.
CameraDebug::Track Circuit() {
    constexpr int kStops = 24;
    std::vector<Shot> shots;
    // Runs to 24 inclusive: 25 stops, 15 degrees apart, of which the last, at 360, closes the
    // circle where the first began.
    for (int stop = 0; stop <= kStops; ++stop) {
        const Vec3 ahead = FromEuler({0, 360.0f * static_cast<float>(stop) / kStops, 0}) * kForward;
        // The eye stands 2.5 behind the centre and the subject 7 beyond it, so the view crosses
        // the middle, dropping 1.5 over a distance of 9.5.
        shots.push_back({6.5f * kUp - 2.5f * ahead, 5.0f * kUp + 7.0f * ahead, 0.75f});
    }
    return TrackThrough(shots);
}

/// Past the posters, the machine and the shelf.
CameraDebug::Track Sweep() {
    return TrackThrough(
        {{{-3, 6.5f, 1.5f}, {-5.2f, 6.5f, 5.2f}}, {{0, 6, 1}, {0, 6, 5}, 4}, {{2.2f, 6, 1.5f}, {5, 5.5f, 3.7f}, 4}});
}

/// Down out of the dark, to the edge of the pit.
CameraDebug::Track Descent() {
    return TrackThrough({{{-3, 11, -4}, {0, 5, 5}}, {{-1.5f, 7, -3.5f}, {0, 2, 2}, 4}, {{0, 3, -2}, {0, 0, 0}, 4}});
}

struct Sample {
    const Font* font;
    float size;
    const char* text;
    /// In canvas units.
    float shake = 0;
};

} // namespace

void BuildDebugCamera(Stage& stage) {
    stage.cameras.game->gameObject->Add<CameraDebug>()->tracks = {Approach(), Circuit(), Sweep(), Descent()};
}

void BuildTextRenderingTest(Stage& stage) {
    const char* pangram = "The quick brown fox jumps over the lazy dog 0123456789";
    const Sample samples[] = {
        {Font::SansBold(), kTitleSize, "Text rendering: R reloads, Space flashes"},
        {Font::Sans(), kSmallSize, pangram},
        {Font::Sans(), kBodySize, pangram},
        {Font::Pixel(), kSmallSize, pangram},
        {Font::Dyslexic(), kBodySize, pangram},
        {Font::Segments(), kTitleSize, "0123456789"},
        {Font::Sans(), kBodySize, "债务到期 · 借金の期限 · 빚의 기한 · Срок долга · Fällig · Échéance · Dívida"},
        {Font::Sans(), kBodySize,
         R"(<color=orange>colour</color> <size=140%>size</size> <i>italic</i> <s>struck</s> <wave>wave</wave> )"
         R"(<sprite name="Coin32"> <sprite name="S_Cherry">)"},
        {Font::Sans(), kBodySize, "Shaken by half a pixel", 0.5f},
        {Font::Sans(), kBodySize, "Shaken by one pixel", 1},
        {Font::Pixel(), kSmallSize, "Shaken by three pixels", 3},
    };

    GameObject* canvas = CameraCanvas(stage.cameras.ui->myCamera, "TextRenderingTest")->gameObject;
    canvas->Add<TestScript>();
    auto* controller = canvas->Add<TextRenderingSceneController>();
    constexpr float kRowHeight = 46;
    // Eleven rows of 46 run from 230 down to -230. A twelfth would be centred on -276, below the
    // view's edge at -270.
    float y = 230;
    for (const Sample& sample : samples) {
        Text* label = Label(canvas, "Sample", At(0, y, 920, kRowHeight), sample.size);
        label->font = sample.font;
        label->text = sample.text;
        y -= kRowHeight;
        if (sample.shake > 0) {
            // The two lists are matched by index, so both must grow together; rows that stand
            // still enter neither.
            controller->shakeThoseTransforms.emplace_back(label->transform);
            controller->shakeMultipliers.push_back(sample.shake);
        }
    }
}
