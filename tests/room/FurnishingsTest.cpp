/*
 * Covers the things in the room that are read or used on the side: the two posters, the magazine
 * and the toilet. Poster tests change symbol or pattern values and wait just over a second, the
 * time within which the text has to be rewritten, and then search its rich text tags. Magazine and
 * toilet tests go through the player's own clicks and choices and check timing, since both hold
 * the player for a while. Leaving them has to free the camera again, by a click or by death.
 */
#include "charms/PowerupScript.h"
#include "engine/text/Text.h"
#include "framework/Colors.h"
#include "framework/Sound.h"
#include "room/MagazineUiScript.h"
#include "room/MagazinesHolderScript.h"
#include "room/PosterScript.h"
#include "room/RoomTest.h"
#include "room/WCScript.h"
#include "ui/ScreenMenuScript.h"

using testing::HasSubstr;
using FurnishingsTest = RoomTest;

namespace {

const std::string& SymbolsPoster() {
    // Looked up anew on each call, so no pointer is kept between checks.
    return World::Find("SymbolsText")->Get<PosterScript>()->text->text;
}

} // namespace

TEST_F(FurnishingsTest, ThePosterColoursAValueByItsGrowthWithinASecond) {
    const std::pair<int, std::string> lemons[]{{2, "<color=white>"},
                                               {30, Colors::GetColorRichTextString("olive")},
                                               {80, "<color=yellow>"},
                                               {100, "<color=orange>"}};
    for (const auto& [value, tag] : lemons) {
        // A lemon is worth 2 by itself, so the extra is the wanted value less 2: for 30 it is 28.
        // At 2 there is no growth and the text stays white.
        GameplayData::Symbol_CoinsValueExtra_Set(SymbolKind::lemon, value - 2);
        game.StepSeconds(1.02f);
        EXPECT_THAT(SymbolsPoster(), HasSubstr(fmt::format(": {}{}</color>", tag, value)));
    }

    // A multiplier of 1 is written plain, without a colour tag; once raised to 2 it gets one.
    EXPECT_THAT(SymbolsPoster(), testing::EndsWith("X1"));
    GameplayData::AllSymbolsMultiplierSet(2);
    game.StepSeconds(1.02f);
    EXPECT_THAT(SymbolsPoster(), testing::EndsWith("X<color=yellow>2</color>"));
}

TEST_F(FurnishingsTest, ThePosterRoundsHalvesUp) {
    // The quarter makes the value 8.25, which binary floating point holds exactly. Formatting that
    // rounds halves to even would print 8.2, while the poster must show 8.3.
    GameplayData::Pattern_ValueExtra_Set(PatternKind::eye, 0.25);
    game.StepSeconds(1.02f);
    EXPECT_THAT(World::Find("PatternsText")->Get<PosterScript>()->text->text, HasSubstr(">8.3</color>"));
}

TEST_F(FurnishingsTest, EqualEntriesAreAllWrittenAtFullSize) {
    // Makes sure that smaller sizes occur at the start; otherwise the final check could pass
    // without proving anything.
    EXPECT_THAT(SymbolsPoster(), HasSubstr("<size=75%>"));
    // The loop runs over a copy of the list, so the setters inside cannot disturb the iteration.
    for (const SymbolKind kind : std::vector(GameplayData::SymbolsAvailable_GetAll(true))) {
        // The extra fills the gap up to 7 whatever the symbol's own value is, so every symbol ends
        // at the same value and chance.
        GameplayData::Symbol_CoinsValueExtra_Set(kind, 7 - GameplayData::Symbol_CoinsValue_GetBasic(kind));
        GameplayData::Symbol_Chance_Set(kind, 1);
    }
    game.StepSeconds(1.02f);
    // The pattern finds sizes whose first digit is not 1, such as 75%, and lets 100% through.
    EXPECT_THAT(SymbolsPoster(), testing::Not(testing::ContainsRegex("<size=[^1][^>]*%>")));
}

TEST_F(FurnishingsTest, TheMagazineScrollsAndClosesOnlyFromOutsideItsPages) {
    player.Use(GuideType::magazineRead);
    game.StepSeconds(2);
    ASSERT_TRUE(MagazineUiScript::IsEnabled());
    // While the magazine is being read, the one lying in the room is hidden.
    EXPECT_FALSE(MagazinesHolderScript::instance->readableMagazine->IsActiveSelf());
    const RectTransform& credits = *MagazineUiScript::instance->creditsBodyText->rectTransform;
    EXPECT_EQ(credits.AnchoredPosition().y, 0);
    // No input is given here: the credits have to move by themselves.
    game.StepSeconds(2);
    const float scrolled = credits.AnchoredPosition().y;
    EXPECT_GT(scrolled, 0);

    game.input.MoveMouseTo({650, 270});
    game.input.MouseDown();
    game.StepSeconds(0.5f);
    game.input.MouseUp();
    // Holding the button on the right for half a second moves the text by about 100. The margin of
    // 8 allows for frame steps.
    EXPECT_NEAR(credits.AnchoredPosition().y - scrolled, 100, 8);

    // A click on the pages is answered with a sound but must not close the magazine; the one at x
    // = 30 lies outside them and does.
    game.ClickAt({300, 270});
    EXPECT_TRUE(Sound::IsPlaying("SoundMenuSelect"));
    game.StepSeconds(1);
    ASSERT_TRUE(MagazineUiScript::IsEnabled());

    game.ClickAt({30, 270});
    game.StepSeconds(0.5f);
    EXPECT_FALSE(MagazineUiScript::IsEnabled());
    EXPECT_FALSE(CameraController::HasDisabledReasons());
}

TEST_F(FurnishingsTest, TheMagazineSlidesInAndOutAtTenFramesASecond) {
    ASSERT_TRUE(player.PointAt(Player::ElementWith(GuideType::magazineRead)));
    // Lowered only after pointing, so the slow frames affect the slide and not the aiming. Each
    // step is then a tenth of a second, and the slide must still stop at exactly 0 without
    // overshooting.
    game.options.frameRate = 10;
    game.Click();
    game.StepSeconds(1);
    ASSERT_TRUE(MagazineUiScript::IsEnabled());
    EXPECT_EQ(MagazineUiScript::instance->magazineHolderRecTr->AnchoredPosition().y, 0);
    game.ClickAt({30, 270});
    EXPECT_TRUE(game.StepUntil(std::not_fn(MagazineUiScript::IsEnabled), 1));
}

TEST_F(FurnishingsTest, DeathPutsTheMagazineAwayAtOnce) {
    player.Use(GuideType::magazineRead);
    game.StepSeconds(1);
    GameplayMaster::DieTry(GameplayMaster::DeathStep::lookAtAtm, false);
    // Two frames are far too few for the usual slide out, so death has to remove the magazine
    // directly.
    game.Step(2);
    EXPECT_FALSE(MagazineUiScript::IsEnabled());
    EXPECT_FALSE(CameraController::HasDisabledReasons());
}

TEST_F(FurnishingsTest, EachVisitToTheToiletUnlocksItsJar) {
    const std::tuple<int, Place, PowerupIdentifier> visits[]{{0, Place::WcPiss, PowerupIdentifier::PissJar},
                                                             {1, Place::WcPoop, PowerupIdentifier::PoopJar}};
    for (const auto& [option, place, jar] : visits) {
        player.Use(GuideType::wcInspect);
        game.StepSeconds(1);
        ASSERT_TRUE(ScreenMenuScript::IsEnabled());
        player.Choose(option);
        // The visit must still be going on after 4.5 seconds and be over 0.6 later, and the jar is
        // unlocked at its end, not on arrival.
        game.StepSeconds(4.5f);
        EXPECT_EQ(CameraController::GetPositionKind(), place);
        EXPECT_EQ(WCScript::instance->actualPiss->IsActiveSelf(), place == Place::WcPiss);
        EXPECT_FALSE(PowerupScript::IsUnlocked(jar));

        game.StepSeconds(0.6f);
        EXPECT_FALSE(WCScript::IsPerformingAction());
        EXPECT_TRUE(PowerupScript::IsUnlocked(jar));
        game.StepSeconds(10); // The unlock is shown, and the creditor remarks on the first.
        player.WaitUntilFree();
    }
}
