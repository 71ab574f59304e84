/*
 * Opens the debug scene from a running room and drives it by keys. The label is measured first and
 * R comes last, because the reload destroys the controller that the test holds.
 */
#include "debug/TextRenderingSceneController.h"
#include "engine/scene/World.h"
#include "framework/FlashScreen.h"
#include "framework/Level.h"
#include "scenes/DebugScenes.h"
#include "support/GameTest.h"

namespace {

using TextRenderingSceneTest = GameTest;

TEST_F(TextRenderingSceneTest, ShakesItsLabelsInPlaceFlashesAndReloads) {
    game.LaunchIntoRoom();
    Level::GoTo(kTextRenderingScene, false);
    game.Step(2);
    const Ref<TextRenderingSceneController> controller =
        World::Find("TextRenderingTest")->Get<TextRenderingSceneController>();

    const Transform* label = controller->shakeThoseTransforms.back();
    Vec3 lowest = label->LocalPosition(), highest = lowest;
    for (int frame = 0; frame < 600; ++frame) {
        game.Step();
        lowest = glm::min(lowest, label->LocalPosition());
        highest = glm::max(highest, label->LocalPosition());
    }
    // The label may stray by the multiplier to either side in x and y and not at all in z. Over
    // 600 frames its extremes should come close to that full width.
    const float reach = 2 * controller->shakeMultipliers.back();
    EXPECT_LT(glm::distance(highest - lowest, Vec3(reach, reach, 0)), 0.3f);

    EXPECT_FALSE(FlashScreen::instanceLast);
    game.Press(Key::Space);
    EXPECT_TRUE(FlashScreen::instanceLast);

    game.Press(Key::R);
    // The reference turns false once its object is destroyed, which tells a real reload from a
    // scene left as it was.
    EXPECT_FALSE(controller);
    EXPECT_EQ(Level::CurrentScene(), kTextRenderingScene);
}

} // namespace
