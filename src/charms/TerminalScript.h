/*
 * Runs the room's computer as a state machine around one field, state. SetState closes the old
 * screen and opens the next, and Update then does the work of the current one each frame.
 * Initialize needs the instance that Awake sets; it fills the price list, picks the offer, orders
 * the collection and counts the pages, in that order, since each step uses the one before. The
 * selection and page fields are shared by browsing and the details panel. Every screen that shows
 * a model borrows it through PowerupMesh_Steal and has to give it back.
 */
#pragma once

#include "charms/PowerupIdentifier.h"
#include "charms/TerminalPowerupState.h"
#include "framework/Prelude.h"

#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
namespace Brivo {
class BounceScript;
}
class DiegeticMenuController;
class PowerupScript;
class TerminalButton;
class TerminalNodeScript;

/// The room's computer. Logged in, it shows the waiting unlock notifications, then an advert for the one charm whose
/// unlock it sells, if there is one, then the collection.
class TerminalScript : public Component {
public:
    // The order matters: IsLoggedIn counts turnedOn_Request and everything after it as logged in.
    // A new state for the logged out terminal belongs before it.
    enum class State {
        turnedOff_Request,
        turnedOff_nothing,
        turnedOff_Email,
        turnedOff_OfferPreview,
        turnedOn_Request,
        navigation,
        notification,
        offerNotification
    };
    using TerminalPowerupState = ::TerminalPowerupState;

    static constexpr Color C_ORANGE{1, 0.5f, 0, 1};
    static constexpr Color C_ORANGE_FADED{1, 0.5f, 0, 0.25f};
    static constexpr Color C_YELLOW{1, 0.75f, 0, 1};

    /// Orders the collection and chooses the offer.
    static void Initialize();
    // Ignored when there is no terminal or the state is already set.
    static void SetState(State newState);
    static bool IsLoggedIn() { return instance && instance->state >= State::turnedOn_Request; }
    static PowerupScript* HoveredPowerupGet();
    /// Queues the mail that announces an unlock.
    static void NotificationSet(PowerupIdentifier identifier);

    State StateGet() const { return state; }
    TerminalPowerupState PowerupState_Get(const PowerupScript* powerup) const;
    // True for the offer too, and it stays true after a purchase until the price list is built
    // again.
    bool IsPowerupBuyable(PowerupIdentifier identifier) const;
    // For the last page this is the number of charms left over, otherwise the number of nodes.
    int MaxPowerupsPerPage(int page) const;
    /// Of the nodes and the two page buttons.
    void Buttons_EnableStateSet(bool enabled);

    // Null until a terminal awakes, so the static methods that use it check it first.
    static inline Ref<TerminalScript> instance;

    Ref<DiegeticMenuController> myMenuController;

    Ref<GameObject> offNothingHolder, offerPreviewHolder, mailHolder;
    Ref<Text> offNothingText, offerNotificationText;

    Ref<GameObject> notificationsHolder;
    Ref<Text> notificationTitle, notificationBody;
    Ref<Transform> notificationMeshHolder, notificationStarCutoutRectTr;

    Ref<GameObject> offerNotificationHolder;
    Ref<Text> offerNotification_TitleText, offerNotification_PriceText;
    Ref<Transform> offerNotification_MeshHolder;

    Ref<GameObject> navigationHolder;
    Ref<Transform> navigationInspectorMeshHolder;
    Ref<Image> navigationGlobBehindInspectorPowerup;
    Ref<TerminalButton> navigationButton_Buy, navigationButton_Logout;
    Ref<TerminalButton> navigationButton_PageUp, navigationButton_PageDown;
    // Their number is the page size, so adding a node changes the page count at the next ordering.
    std::vector<Ref<TerminalNodeScript>> navigationButtons_PowerupNodes;
    Ref<Text> collectionTitleText, buyText, pageText;
    Ref<Text> inspector_BuyAnnoyingText, inspector_StateText, inspector_TitleText;
    Ref<Text> inspector_DescriptionText, inspector_UnlockInfosText;
    Ref<BounceScript> inspector_StateTextBounceScr;

protected:
    // With two terminals, the one that awakes last takes over the instance.
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

private:
    // TerminalScript.cpp
    void CloseScreen();
    // Runs while state still holds the screen being left.
    void OpenScreen(State newState);
    void UpdateLoggedOut();
    void UpdateLoggedIn();
    void UpdateMailSound();
    void ShowOfferAdvert();
    Routine NotificationsCoroutine();
    Routine ShowNotification(Ref<PowerupScript> powerup);
    Routine OfferCoroutine();
    void OffTranslations();
    void PowerupMesh_Steal(PowerupScript* powerup, Transform* parent, float size);
    void PowerupMesh_Restore(PowerupScript* powerup);
    void PowerupMeshes_RestoreAll();

    // TerminalCollection.cpp
    void FindBuyablePowerups();
    void OrderCollection();
    void MoveBehindOffer(PowerupScript* powerup);
    // Does nothing for a charm that isn't in the list.
    void MoveToEnd(PowerupScript* powerup);
    int NodesPerPage() const { return static_cast<int>(navigationButtons_PowerupNodes.size()); }

    // TerminalBrowser.cpp
    void NavigationReset();
    void NavigationRoutine();
    bool WantsToLeave();
    void ReadNodes();
    void ReadPageButtons();
    void ReadMoves();
    void WrapSelection();
    void FillNodes();
    void AnimateBrowser();
    void PurchaseOffer();

    // TerminalDetails.cpp
    void RefreshDetails();
    void ClearDetails();
    void ShowDetails(PowerupScript& powerup, TerminalPowerupState powerupState);
    void ShowBuyLine(const PowerupScript& powerup, bool isOffer);

    static bool UsesGamepad();
    /// True for most of each half second.
    static bool BlinkIsOn();
    static bool SelectOrBackPressed();
    static void Spin(Transform* holder, Vec3 axis = kUp);

    // Being a request, it makes the first update open the idle screen.
    State state = State::turnedOff_Request;
    // In display order and without nulls.
    std::vector<Ref<PowerupScript>> allPowerups;
    /// Cheapest first.
    std::vector<PowerupIdentifier> buyablePowerups;
    // Null when nothing is for sale or a purchase was already made. Otherwise it is the cheapest
    // of buyablePowerups, and OrderCollection puts it first.
    Ref<PowerupScript> offeredPowerup;
    // Filled when the player closes an announcement, not when the charm is unlocked.
    std::vector<Ref<PowerupScript>> justUnlockedPowerups;
    // The charms whose models are in one of the terminal's holders at present.
    std::vector<Ref<PowerupScript>> powerupStealedMeshes;
    // Seconds until the chime; zero or less means that none is due.
    float youGotMailTimer = 0;
    // While one runs, it keeps its screen open.
    RoutineHandle notificationRoutine, offerRoutine;
    bool offerNotificationShown = false;

    // Both indices count from 0. The page count is -1 until the collection has been ordered.
    int pageIndex = 0, nodeIndex = 0, pagesCount = -1;
    // No page or node has the index -1, so before the first refresh these match no selection.
    int pageIndexOld = -1, nodeIndexOld = -1;
    // The old one is the charm whose model the next refresh gives back, or null if there was none.
    Ref<PowerupScript> hoveredPowerup, hoveredPowerupOld;
};
