/*
 * Tests the store both with the player's aim and click and with direct calls, from buying a charm
 * to refreshing, pricing, choosing and refusing. Currency is mostly set to an exact sum
 * beforehand, so what is left over shows what was charged. Capsules are addressed by index and
 * hold their charms in order of price.
 */
#include "charms/CharmTest.h"
#include "ui/InspectorScript.h"
#include "ui/PromptGuideScript.h"

#include <set>

namespace {

using enum PowerupIdentifier;
using enum Store::BuyResult;
using Record = GameplayData;
using StoreTest = CharmTest;

const std::string& PriceLabel(int id) {
    return Store::GetStoreCapsuleById(id)->costText->text;
}

} // namespace

TEST_F(StoreTest, APlayerReadsACharmAndBuysIt) {
    // With no tickets, using the box can only open the inspector. The exact price is handed over
    // afterwards, so the click buys and leaves 0.
    Record::DurizoTicketsSet(0);
    PowerupScript* offer = Store::storePowerups[3];
    player.Use(GuideType::store_speedyBox0);
    EXPECT_EQ(InspectorScript::CurrentlyInspectedPowerupGet(), offer);
    EXPECT_FALSE(PowerupScript::IsEquipped_Quick(offer->identifier));

    Record::DurizoTicketsSet(offer->StartingPriceGet());
    game.Click();
    EXPECT_TRUE(PowerupScript::IsEquipped_Quick(offer->identifier));
    EXPECT_EQ(Record::DurizoTicketsGet(), 0);
    EXPECT_EQ(PriceLabel(3), "NULL");
    EXPECT_EQ(Store::BuyTry(3), Empty);
}

TEST_F(StoreTest, AClickInTheFrameThatTheAimArrivesBuysWithoutAnError) {
    Record::DurizoTicketsSet(20);
    const Charm offer = Store::storePowerups[0]->identifier;
    ASSERT_TRUE(player.PointAt(Player::ElementWith(GuideType::store_box0)));
    const Vec3 aim = CameraController::GetFreeCameraRotation();
    const Quat view = Eye().Rotation();
    CameraController::SetFreeCameraRotation({-80, aim.y, 0});
    game.StepSeconds(2);
    // As after a dialogue or a call, there is no prompt left to rewrite.
    PromptGuideScript::ForceClose(true);

    CameraController::SetFreeCameraRotation(aim);
    // The aim and the eye are both put back without a step in between, so the click falls in the
    // very frame in which the capsule comes under the aim.
    Eye().SetRotation(view);
    game.Click();
    EXPECT_EQ(Record::Powerup_BoughtTimes_Get(offer), 1);
}

TEST_F(StoreTest, RefreshingGetsDearerUntilTheNextDebt) {
    // The first three refreshes cost 3 + 4 + 5 = 12. The 5 coins left do not pay for a fourth, and
    // a refused refresh takes nothing.
    Record::CoinsSet(3 + 4 + 5 + 5);
    for (const auto result : {Success, Success, Success, NotEnoughCurrency})
        EXPECT_EQ(Store::BuyTry(Store::REFRESH_STORE_ID), result);
    EXPECT_EQ(Record::CoinsGet(), 5);
    PayDebt();
    EXPECT_EQ(Store::RestockCost_Get(), 10);
}

TEST_F(StoreTest, ModifiersAndDiscountsSetThePrice) {
    Record::Powerup_Modifier_Set(Megaphone, PowerupModifier::patternMultiplier, true);
    Record::StoreTemporaryDiscountSet(3, true);
    // The base price is 7, with 3 more for the modifier and 3 less for the discount.
    Record::DurizoTicketsSet(7 + 3 - 3);
    EXPECT_EQ(Buy(Megaphone), Success);
    EXPECT_EQ(Record::DurizoTicketsGet(), 0);
    EXPECT_EQ(Record::AllPatternsMultiplierGet(true), 2);

    // Free, and instant, so it can be bought again.
    EXPECT_EQ(Buy(DurizoVoucher), Success);
    EXPECT_EQ(Buy(DurizoVoucher), Success);
    // Each voucher gives 4 tickets: 0 + 4 + 4 = 8.
    EXPECT_EQ(Record::DurizoTicketsGet(), 8);
}

TEST_F(StoreTest, StockIsAllowedDistinctAndSortedByPrice) {
    std::set<Charm> seen;
    for (int restock = 0; restock < 300; ++restock) {
        Store::Restock(restock % 2 == 0, false, nullptr, false);
        std::set<Charm> stock;
        for (const PowerupScript* offer : Store::storePowerups)
            stock.insert(offer->identifier);
        // A set drops duplicates, so 4 means that the four capsules hold different charms.
        ASSERT_EQ(stock.size(), 4u);
        ASSERT_TRUE(
            std::ranges::is_sorted(Store::storePowerups, {}, [](const auto& c) { return c->StartingPriceGet(); }));
        seen.merge(stock);
    }
    // All but the six locked ones, and the Bible before any 666 can come.
    EXPECT_EQ(seen.size(), 33u);
    EXPECT_FALSE(seen.contains(HolyBible) || seen.contains(RedCrystal));
}

TEST_F(StoreTest, CapsulesStayEmptyWhenEveryCharmIsForbidden) {
    // Only locked charms stay in the pool, so a restock finds none that it may offer.
    std::erase_if(PowerupScript::list_NotBought,
                  [](const auto& c) { return PowerupScript::IsUnlocked(c->identifier); });
    Store::Restock(true, true, nullptr, false);
    EXPECT_THAT(Store::storePowerups, testing::Each(nullptr));
    EXPECT_FALSE(Store::CanBuyAnything());
}

TEST_F(StoreTest, TheShelfRefusesACharmWithoutAnAnchor) {
    // HouseContract adds 2 to these 15, so the count of slots alone would let in more charms than
    // the shelf has anchors for. The refusal must leave the tickets and the offer as they were.
    Record::MaxEquippablePowerupsSet(15);
    Equip(HouseContract);
    for (int charm = ToInt(SymbolInstant_Lemon); charm <= ToInt(GoldenSymbol_Seven); ++charm)
        Equip(Charm(charm));
    ASSERT_GT(Record::MaxEquippablePowerupsGet(true), 15);
    EXPECT_EQ(Buy(Stonks), InventoryFull);
    EXPECT_EQ(Record::DurizoTicketsGet(), 2);
    EXPECT_EQ(Store::storePowerups[0], Get(Stonks));
    EXPECT_EQ(DialogueScript::dialogueKeys.at(0), "DIALOGUE_POWERUP_NO_SPACE_TO_EQUIP");
}
