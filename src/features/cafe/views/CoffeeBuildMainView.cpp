/*
 * Runs the bar over the player's own cafe: it finds its nodes by name, routes clicks to the cafe
 * module, the cameras or the root dialog, and keeps the income figure fresh from server notices.
 * InitAsset wires the controls once in the constructor; Init then joins the camera and model
 * notices and starts a status request that books its own next run. Callbacks that may outlive the
 * bar go through the shared token mSelf, whose pointer Destory clears. The orientation button only
 * asks for a turn; the turn itself happens when the player data reports the new value. A nested
 * entry shows one special order or story and subscribes to its own model.
 */
#include "features/cafe/views/CoffeeBuildMainView.h"

#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/ui/Toggle.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/model/CommentBoxTipsModel.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/ScreenManager.h"

namespace client {

namespace {

// This is the row to look up, not the sub-category itself: the store button reads the row's value
// and passes that on to the shop.
constexpr uint32_t kOrnamentShopSubCategory = 109;  // GLOBAL row
// The first pair is shown as a bubble and names the orientation being asked for; the second pair
// labels the button with the orientation in force.
constexpr uint32_t kTextToLandscape = 627;
constexpr uint32_t kTextToPortrait = 628;
constexpr uint32_t kTextPortraitLabel = 655;
constexpr uint32_t kTextLandscapeLabel = 656;

std::string Text(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// Reads what the screen shows now. The button's label reads the player data's server orientation
// instead, and the two can differ while a switch is awaiting its answer.
bool ScreenIsLandscape() {
    return ScreenManager::GetInstance()->GetCurrentClientOrientation() == ClientOrientation::Landscape;
}

// Nodes are looked up by name and may be missing from a layout, so a null node is passed over.
void SetActiveIf(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// The comment box content is closed under the root dialog's GUID, not the bar's, so without a root
// there is nothing to name and the call is skipped.
void CloseCommentBox(UICoffeeBuild* root) {
    if (root) ModelManager::GetRequired<CommentBoxTipsModel>()->CloseContent(root->GetGUID());
}

}  // namespace

// ---- the special-order entry

CoffeeBuildMainView::SpecialOrderEntry::SpecialOrderEntry(engine::GameObject* node) : GameActor(node) {
    // The model has to be set before Refresh below, which reads its counts without a check.
    _model = ModelManager::GetRequired<FGuestModel>();
    if (node) {
        // Both children are optional: a missing one stays null and Refresh leaves that part out.
        if (engine::Transform* t = FindChildTransform(node->transform(), "Portrait")) _icon = t->gameObject();
        if (engine::Transform* t = FindChildTransform(node->transform(), "Text")) _name = t->gameObject();
        RegisterButtonClick(node, DelegateUtils::GameObjectDelegate::Method(this, &SpecialOrderEntry::OpenListView), true);
    }
    // Draws the present state first, since the delegate added next only brings later changes.
    Refresh();
    // Registered under this entry's GUID; Destory takes it out by the same GUID, so it must run
    // before the entry is freed.
    _model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &SpecialOrderEntry::OnDataRefresh));
}

// The kind of change is ignored: whatever the model reports, the entry is worked out again from
// the counts.
void CoffeeBuildMainView::SpecialOrderEntry::OnDataRefresh(int32_t, std::any) { Refresh(); }

// Picks what to show by rank: an open order comes before a ready story, and with neither the node
// is hidden. With 1 order and 3 stories, the order's guest and name are shown.
void CoffeeBuildMainView::SpecialOrderEntry::Refresh() {
    if (!parent) return;
    // Shared by both branches. It switches the node back on, as an earlier refresh may have hidden
    // it, and loads a portrait only when the guest has a People row.
    auto showGuest = [this](const std::shared_ptr<FGuestData>& guest, const std::string& name) {
        parent->SetActive(true);
        if (_name) SetItemText(_name.get(), name);
        if (_icon && guest && guest->People) LoadAndSetImage(static_cast<int32_t>(guest->People->icon), nullptr, _icon.get(), false);
    };
    if (_model->SpecialOrderCount() > 0) {
        const auto orders = _model->GetSpecialOrderList();
        // The list is checked apart from the count, so an empty list gives a null order and an
        // empty name. The conditional yields a temporary, whose life the reference extends to the
        // end of the block.
        const auto& order = orders.empty() ? nullptr : orders.front();
        showGuest(order ? order->GetGuestData() : nullptr, order ? order->GetOrderName() : std::string());
    } else if (_model->SpecialStoryCount() > 0) {
        const auto stories = _model->GetSpecialStoryList();
        const auto& story = stories.empty() ? nullptr : stories.front();
        // The name depends on both guest and step, so a story without a guest is shown with an
        // empty name.
        const auto guest = story ? story->GuestData : nullptr;
        showGuest(guest, guest ? guest->GetStoryName(story->Index) : std::string());
    } else {
        parent->SetActive(false);
    }
}

// Follows the same rank as Refresh, so the click opens what the entry shows. One item opens
// directly, two or more open a list; stories are looked at only when there are no orders.
void CoffeeBuildMainView::SpecialOrderEntry::OpenListView(engine::GameObject*) {
    const uint32_t orders = _model->SpecialOrderCount();
    const uint32_t stories = _model->SpecialStoryCount();
    if (orders == 1) {
        const auto list = _model->GetSpecialOrderList();
        // Count and list are read separately, so the front element is checked before use.
        if (!list.empty() && list.front()) _model->OpenSpecialOrderView(list.front());
    } else if (orders > 1) {
        UIManager::GetInstance()->Show("FGuestOrderList", {});
    } else if (stories == 1) {
        const auto list = _model->GetSpecialStoryList();
        if (!list.empty() && list.front()) _model->PlayFGuestStory(list.front()->GuestData, list.front()->Index);
    } else if (stories > 1) {
        UIManager::GetInstance()->Show("FGuestStoryList", {});
    }
}

// The model holds a delegate bound to this entry; leaving it registered would let a later change
// call into a freed object.
void CoffeeBuildMainView::SpecialOrderEntry::Destory() {
    GameActor::Destory();
    _model->RemoveDelegate(GetGUID());
}

// ---- the bar

CoffeeBuildMainView::CoffeeBuildMainView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t viewID)
    : CoffeeBuildBaseView(parentObject, viewID), uICoffeeBuild(root), mSelf(std::make_shared<CoffeeBuildMainView*>(this)) {
    // The order matters from here: the model and the token come first, as InitAsset hands the
    // token to the toggle listeners and builds the child items.
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    std::weak_ptr<CoffeeBuildMainView*> self = mSelf;
    // Two checks are needed: lock fails once the token is freed, and the inner pointer is null
    // once Destory has run while some callback still holds the token.
    mCameraDelegate = CoffeeBuildCameraChangeDelegate([self](CameraChangeType type, std::any arg) {
        if (auto bar = self.lock(); bar && *bar) (*bar)->OnCameraChangeCallBack(type, std::move(arg));
    });
    mStatusTimer = DelegateUtils::VoidDelegate([self] {
        if (auto bar = self.lock(); bar && *bar) (*bar)->StartTimerReqCafeBusinessStatus();
    });
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildMainView, 0, parentObject, root, viewID);
}

engine::GameObject* CoffeeBuildMainView::Find(const char* name) {
    HOTFIX_FN(CoffeeBuildMainView, Find, 0, name);
    return Find(parent.get(), name);
}

// A null starting node gives null, so lookups chain: if the menu group is missing, its four
// toggles come out null instead of failing.
engine::GameObject* CoffeeBuildMainView::Find(engine::GameObject* under, const char* name) {
    HOTFIX_FN(CoffeeBuildMainView, Find, 1, under, name);
    if (!under) return nullptr;
    engine::Transform* t = FindChildTransform(under->transform(), name);
    return t ? t->gameObject() : nullptr;
}

// Looks up the nodes and connects the controls. It runs once, from the constructor; Init does the
// part that may be repeated.
void CoffeeBuildMainView::InitAsset() {
    HOTFIX_VOID(CoffeeBuildMainView, InitAsset, 0);
    mainEntryHide = Find(MainEntryHide);
    titleBg = Find(TitleBg);
    titleText = Find(TitleText);
    buttonContainer = Find(ButtonContainer);

    // One handler serves the seven buttons and tells them apart by comparing the clicked object
    // with the stored references.
    auto onButton = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildMainView::OnButtonClick);
    buttonQuit = Find(ButtonQuit);
    cameraBack = Find(CameraBack);
    buttonArrange = Find(Button_Arrange);
    buttonStore = Find(Button_Store);
    buttonLandscape = Find(ButtonLandscape);
    // "Text" is too common a name to search for from the bar's root, so the search starts at the
    // button itself.
    buttonLandscapeText = Find(buttonLandscape.get(), ButtonLandscapeText);
    buttonVisitor = Find(ButtonVisitor);
    buttonPrayer = Find(ButtonPrayer);
    for (const auto& button : {buttonQuit, cameraBack, buttonArrange, buttonStore, buttonLandscape, buttonVisitor, buttonPrayer})
        RegisterButtonClick(button.get(), onButton, true);

    // The menu toggles are wired as clicks, not as value changes, so the handler answers to a
    // press and gets no on/off value.
    auto onMenu = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildMainView::OnToggleMenuButtonClikc);
    toggleGroupMenu = Find(ToggleGroupMenu);
    toggle_Manage = Find(toggleGroupMenu.get(), Toggle_Manage);
    toggle_Recipe = Find(toggleGroupMenu.get(), Toggle_Recipe);
    toggle_Ornament = Find(toggleGroupMenu.get(), Toggle_Ornament);
    toggle_Equipment = Find(toggleGroupMenu.get(), Toggle_Equipment);
    for (const auto& toggle : {toggle_Manage, toggle_Recipe, toggle_Ornament, toggle_Equipment})
        RegisterButtonClick(toggle.get(), onMenu, true);

    if (engine::GameObject* group = Find(ToggleGroupArrangement)) toggleGroupArrangement = group->GetComponent<engine::ToggleGroup>();
    engine::GameObject* floorPlan = Find(Toggle_FloorPlan);
    togglePreview = Find(Toggle_Preview);
    for (engine::GameObject* go : {floorPlan, togglePreview.get()}) {
        // Added before the null check, so positions hold even when a node is missing: 0 is the
        // floor plan, 1 the preview.
        toggleArrangementList.emplace_back(go);
        auto* toggle = go ? go->GetComponent<engine::Toggle>() : nullptr;
        if (!toggle) continue;
        std::weak_ptr<CoffeeBuildMainView*> self = mSelf;
        engine::Ref<engine::GameObject> ref(go);
        // The listener only receives the on/off value, so it carries a reference to its own toggle
        // to let the handler know which of the two changed.
        toggle->onValueChanged.AddListener(go, [self, ref](bool isOn) {
            if (auto bar = self.lock(); bar && *bar) (*bar)->OnToggleArrangementValueChanged(ref.get(), isOn);
        });
    }

    mainIncomeNode = Find(MainIncomeNode);
    popularNode = Find(PopularNode);
    cafeOrderNode = Find(CafeOrderNode);
    cardNode = Find(CardNode);
    // The items are built even when their node was not found, so the pointers are set from here
    // until Destory.
    mainIncomeNodeItem = std::make_unique<MainIncomeNodeItem>(mainIncomeNode.get(), uICoffeeBuild);
    popularNodeItem = std::make_unique<PopularNodeItem>(popularNode.get(), uICoffeeBuild);
    cafeOrderNodeIte = std::make_unique<CafeOrderNodeItem>(cafeOrderNode.get(), uICoffeeBuild);
    _specialOrder = std::make_unique<SpecialOrderEntry>(Find(SpecialOrderNode));
    cardNodeItem = std::make_unique<CardNodeItem>(cardNode.get(), uICoffeeBuild);

    normal = Find(Normal);
    arrangement = Find(Arrangement);
}

// Brings the bar up to date and joins the notices. Gold and saved exp are first drawn from the
// business module, so that figures stand before the server's first notice arrives.
void CoffeeBuildMainView::Init() {
    HOTFIX_VOID(CoffeeBuildMainView, Init, 0);
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // Removing first keeps a repeated Init from registering the same delegate twice, which would
    // handle each camera change twice.
    cameras->RemoveOnCameraChange(mCameraDelegate);
    cameras->AddOnCameraChange(mCameraDelegate);
    auto current = cameras->GetCurrentShowCameraInitData();
    SetTitleText(current ? current->GetTxtRegionName() : 0u);
    StartListerCustomerUpdate();
    // The local figures are packed into the server's notice type so that they take the same
    // drawing path as a real notice.
    auto status = std::make_shared<tvrprotocol::PBCafeBusinessStatusNotify>();
    if (auto business = model->GetModuleComponent<CoffeeBuildModuleBusiness>()) {
        status->current_gold = business->GetCurrentGold();
        status->current_exp = business->GetCurrentSaveExp();
    }
    SetCurrentGold(status);
    UpdateButtonLandScapeText();
}

void CoffeeBuildMainView::SetTitleText(uint32_t textId) {
    HOTFIX_VOID(CoffeeBuildMainView, SetTitleText, 0, textId);
    if (titleText) SetItemText(titleText.get(), Text(textId));
}

void CoffeeBuildMainView::SetCurrentGold(const std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>& status) {
    HOTFIX_VOID(CoffeeBuildMainView, SetCurrentGold, 0, status);
    // The check also covers the time after Destory, which frees the income item.
    if (mainIncomeNodeItem) mainIncomeNodeItem->SetCurrentGold(status);
}

void CoffeeBuildMainView::UpdateButtonLandScapeText() {
    HOTFIX_VOID(CoffeeBuildMainView, UpdateButtonLandScapeText, 0);
    if (!buttonLandscapeText) return;
    // The label names the orientation the server has on record, so it changes only after the
    // player data does, not on the press.
    const bool landscape =
        ModelManager::GetRequired<UserDataModel>()->GetServerOrientation() == ClientOrientation::Landscape;
    SetItemText(buttonLandscapeText.get(), Text(landscape ? kTextLandscapeLabel : kTextPortraitLabel));
}

void CoffeeBuildMainView::StartListerCustomerUpdate() {
    HOTFIX_VOID(CoffeeBuildMainView, StartListerCustomerUpdate, 0);
    // Through the bar's token: a notice that destroys the bar (an orientation switch rebuilds the
    // root dialog's views) may still be delivering to it.
    std::weak_ptr<CoffeeBuildMainView*> self = mSelf;
    // Keyed by the bar's GUID, which StopListerCustomerUpdate uses to remove it.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                           if (auto bar = self.lock(); bar && *bar) (*bar)->OnModelDataUpdate(type, std::move(arg));
                       }));
    // Asks at once instead of waiting out the first interval.
    StartTimerReqCafeBusinessStatus();
}

// Undoes both halves of StartListerCustomerUpdate. Removing the timer is what ends the request
// chain, since each run would otherwise book the next.
void CoffeeBuildMainView::StopListerCustomerUpdate() {
    HOTFIX_VOID(CoffeeBuildMainView, StopListerCustomerUpdate, 0);
    model->RemoveDelegate(GetGUID());
    TimerManager::GetInstance()->RemoveTimer(mStatusTimer);
}

// Asks for the status and books itself again through mStatusTimer. The answer does not come back
// here; it reaches the bar through OnModelDataUpdate.
void CoffeeBuildMainView::StartTimerReqCafeBusinessStatus() {
    HOTFIX_VOID(CoffeeBuildMainView, StartTimerReqCafeBusinessStatus, 0);
    MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBCafeBusinessStatusREQ();
    // Drops a run still pending, so a direct call restarts the 5 seconds instead of starting a
    // second chain beside the first.
    TimerManager::GetInstance()->RemoveTimer(mStatusTimer);
    TimerManager::GetInstance()->AddTimer(kStatusSeconds, mStatusTimer, {});
}

void CoffeeBuildMainView::OnModelDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildMainView, OnModelDataUpdate, 0, type, param);
    if (type != static_cast<int32_t>(CoffeeBuildRefreshType::OnBusinessStatusNotifyUpdate)) return;
    // The pointer form of any_cast gives null on a payload of another type, which is then ignored;
    // the reference form would throw.
    if (auto* status = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeBusinessStatusNotify>>(&param)) SetCurrentGold(*status);
}

void CoffeeBuildMainView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildMainView, OnButtonClick, 0, go);
    if (!go) return;
    CoffeeBuildCameraManager* cameras = CoffeeBuildCameraManager::GetInstance();
    // The scene may be null. Quit then does nothing, while arranging still reports to the root
    // dialog.
    CoffeeBuildSceneView* scene = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildSceneView() : nullptr;
    if (go == buttonQuit.get()) {
        if (!scene) return;
        CloseCommentBox(uICoffeeBuild);
        // The server is told of the leave before the module is exited.
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBLeaveCafeREQ();
        model->Exit();
    } else if (go == cameraBack.get()) {
        // A press during a camera flight is dropped, so that a running move is not cut into;
        // arranging does the same.
        if (!cameras->GetCameraIsMoving()) cameras->SetCameraBack();
    } else if (go == buttonArrange.get()) {
        if (cameras->GetCameraIsMoving()) return;
        CloseCommentBox(uICoffeeBuild);
        if (scene) {
            // The visitors are hidden before the camera turns to the arrangement view.
            CoffeeBuildNPCManager::GetInstance()->SetNPCVisible(false);
            scene->SetCameraShow(CoffeeBuildConfig::GetArrangeDefaultCameraId());
        }
        // View ids come as lists whose first entry is the one reported, so the list must not be
        // empty.
        if (OnClickButtonCallBack) Global::SafelyInvoke(OnClickButtonCallBack, CoffeeBuildConfig::ArrangeViewId()[0], std::any(go));
    } else if (go == buttonStore.get()) {
        model->EnterShopWithOrientation(ShopCategory::Ornament,
                                        TemplateManager::GetInstance()->GetGlobalValueUint(kOrnamentShopSubCategory), nullptr);
    } else if (go == buttonLandscape.get()) {
        std::weak_ptr<CoffeeBuildMainView*> self = mSelf;
        // Subscribes before the request goes out, so that the answer finds the listener in place.
        // The GUID is the same as on the cafe module, but this is a separate model with its own
        // registration.
        ModelManager::GetRequired<UserDataModel>()->AddDelegate(
            GetGUID(), ModelUtils::TypeDelegate([self](int32_t type, std::any arg) {
                if (auto bar = self.lock(); bar && *bar) (*bar)->OnUserDataUpdate(type, std::move(arg));
            }));
        // Asks for the opposite of what the screen shows: from landscape, text 628 appears and
        // Portrait is requested. Nothing turns here; OnUserDataUpdate does that.
        const bool landscape = ScreenIsLandscape();
        BubbleTipsModel::Show(Text(landscape ? kTextToPortrait : kTextToLandscape), {});
        sScreenOrientationHook(
            static_cast<int32_t>(landscape ? ClientOrientation::Portrait : ClientOrientation::Landscape));
    } else if (go == buttonVisitor.get()) {
        model->ShowUICafeVistorUI();
    } else if (go == buttonPrayer.get()) {
        model->ShowUICafePlayerList();
    }
}

// Completes a switch begun by the orientation button. Other kinds of player data change are
// ignored and leave the listener in place.
void CoffeeBuildMainView::OnUserDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildMainView, OnUserDataUpdate, 0, type, param);
    if (type != static_cast<int32_t>(UserDataModelType::UpdateScreenOrientation)) return;
    // One press waits for one answer, so the listener is taken out as soon as the orientation
    // arrives.
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    // The player data hands the role record's number; anything but landscape reads as portrait.
    int32_t value = 0;
    // Accepts the value as a plain number or as the enum, since any_cast matches exact types only.
    if (const auto* number = std::any_cast<int32_t>(&param)) value = *number;
    else if (const auto* orientation = std::any_cast<ClientOrientation>(&param)) value = static_cast<int32_t>(*orientation);
    // The label before the turn: the cafe's notice rebuilds the root dialog's views, this bar among them.
    UpdateButtonLandScapeText();
    // Has to stay the last step: this call can destroy the bar, so no member may be touched after
    // it.
    model->SetClientOrientation(value == static_cast<int32_t>(ClientOrientation::Landscape) ? ClientOrientation::Landscape
                                                                                          : ClientOrientation::Portrait);
}

// Maps the pressed toggle to a view id for the root dialog. An unknown object returns early, so
// the starting value of -1 is not reported.
void CoffeeBuildMainView::OnToggleMenuButtonClikc(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildMainView, OnToggleMenuButtonClikc, 0, go);
    if (!go) return;
    int32_t menuViewId = -1;
    if (go == toggle_Manage.get()) menuViewId = CoffeeBuildConfig::ManageViewId()[0];
    else if (go == toggle_Recipe.get()) menuViewId = CoffeeBuildConfig::RecipeViewId()[0];
    else if (go == toggle_Ornament.get()) menuViewId = CoffeeBuildConfig::OrnamentViewId()[0];
    else if (go == toggle_Equipment.get()) {
        // It opens a dialog of its own, not a page: the toggle does not stay chosen behind it.
        if (auto* toggle = go->GetComponent<engine::Toggle>()) toggle->SetIsOnWithoutNotify(false);
        // Returns without the callback, so the root dialog is not asked to open a page.
        model->ShowEquipRecipeUI(0);
        return;
    } else {
        return;
    }
    if (OnClickButtonCallBack) Global::SafelyInvoke(OnClickButtonCallBack, menuViewId, std::any(go));
}

// Preview swaps its own two images and hides the main entries while it is on; the floor plan
// toggle changes nothing here. Both are then reported to the root dialog.
void CoffeeBuildMainView::OnToggleArrangementValueChanged(engine::GameObject* go, bool isOn) {
    HOTFIX_VOID(CoffeeBuildMainView, OnToggleArrangementValueChanged, 0, go, isOn);
    if (go && go == togglePreview.get()) {
        SetActiveIf(Find(go, "ImageNormal"), !isOn);
        SetActiveIf(Find(go, "ImageClicked"), isOn);
        SetActiveIf(mainEntryHide.get(), !isOn);
    }
    if (OnClickToggleButtonCallBack) Global::SafelyInvoke(OnClickToggleButtonCallBack, go, isOn);
}

// Runs on each camera notice. A payload of another type, or a null one, leaves the bar as it was.
void CoffeeBuildMainView::OnCameraChangeCallBack(CameraChangeType type, std::any arg) {
    HOTFIX_VOID(CoffeeBuildMainView, OnCameraChangeCallBack, 0, type, arg);
    const auto* lens = std::any_cast<std::shared_ptr<CoffeeBuildCameraInitData>>(&arg);
    if (!lens || !*lens) return;
    // The title waits for the end of the flight, while the buttons below follow any kind of
    // notice.
    if (type == CameraChangeType::MoveFinish) SetTitleText((*lens)->GetTxtRegionName());
    const bool secondLens = (*lens)->GetCameraLensType() == 1;
    // Lens type 1 offers the way back and the other types offer arranging, so the two buttons
    // trade places and do not show together.
    SetActiveIf(cameraBack.get(), secondLens);
    SetActiveIf(buttonArrange.get(), !secondLens);
}

void CoffeeBuildMainView::SetAllArrangementToggleOff() {
    HOTFIX_VOID(CoffeeBuildMainView, SetAllArrangementToggleOff, 0);
    if (toggleGroupArrangement) toggleGroupArrangement->SetAllTogglesOff();
}

// Notices and timer stop first so that nothing new arrives, then the children are torn down, and
// the base comes last because the removals above need the bar's GUID.
void CoffeeBuildMainView::Destory() {
    HOTFIX_VOID(CoffeeBuildMainView, Destory, 0);
    StopListerCustomerUpdate();
    // Each child gets its Destory before any is freed: that is where the special-order entry, for
    // one, leaves its model.
    if (popularNodeItem) popularNodeItem->Destory();
    if (cafeOrderNodeIte) cafeOrderNodeIte->Destory();
    if (mainIncomeNodeItem) mainIncomeNodeItem->Destory();
    if (_specialOrder) _specialOrder->Destory();
    if (cardNodeItem) cardNodeItem->Destory();
    mainIncomeNodeItem.reset();
    _specialOrder.reset();
    cardNodeItem.reset();
    // Needs the same stored delegate that Init added.
    CoffeeBuildCameraManager::GetInstance()->RemoveOnCameraChange(mCameraDelegate);
    // Covers a bar torn down after the orientation button was pressed but before the answer came.
    ModelManager::GetRequired<UserDataModel>()->RemoveDelegate(GetGUID());
    // A callback already running holds the token: the ones it sets off find the bar gone.
    if (mSelf) *mSelf = nullptr;
    CoffeeBuildBaseView::Destory();
}

// The getters from here on lend pointers that the bar or the scene keeps; a node getter gives null
// where InitAsset found no such node.
engine::GameObject* CoffeeBuildMainView::GetCameraBack() { HOTFIX_FN(CoffeeBuildMainView, GetCameraBack, 0); return cameraBack.get(); }
engine::GameObject* CoffeeBuildMainView::GetButtonArrange() { HOTFIX_FN(CoffeeBuildMainView, GetButtonArrange, 0); return buttonArrange.get(); }
engine::GameObject* CoffeeBuildMainView::GetPopularNode() { HOTFIX_FN(CoffeeBuildMainView, GetPopularNode, 0); return popularNode.get(); }
PopularNodeItem* CoffeeBuildMainView::GetPopularNodeItem() { HOTFIX_FN(CoffeeBuildMainView, GetPopularNodeItem, 0); return popularNodeItem.get(); }
CafeOrderNodeItem* CoffeeBuildMainView::GetCafeOrderNodeItem() { HOTFIX_FN(CoffeeBuildMainView, GetCafeOrderNodeItem, 0); return cafeOrderNodeIte.get(); }
// Null after Destory, which frees this item.
MainIncomeNodeItem* CoffeeBuildMainView::GetMainIncomeNodeItem() { HOTFIX_FN(CoffeeBuildMainView, GetMainIncomeNodeItem, 0); return mainIncomeNodeItem.get(); }
engine::GameObject* CoffeeBuildMainView::GetMainIncomeNode() { HOTFIX_FN(CoffeeBuildMainView, GetMainIncomeNode, 0); return mainIncomeNode.get(); }
engine::GameObject* CoffeeBuildMainView::GetButtonQuit() { HOTFIX_FN(CoffeeBuildMainView, GetButtonQuit, 0); return buttonQuit.get(); }
engine::GameObject* CoffeeBuildMainView::GetButtonContainer() { HOTFIX_FN(CoffeeBuildMainView, GetButtonContainer, 0); return buttonContainer.get(); }
engine::GameObject* CoffeeBuildMainView::GetMainEntryHide() { HOTFIX_FN(CoffeeBuildMainView, GetMainEntryHide, 0); return mainEntryHide.get(); }
engine::GameObject* CoffeeBuildMainView::GetTogglePreview() { HOTFIX_FN(CoffeeBuildMainView, GetTogglePreview, 0); return togglePreview.get(); }
engine::GameObject* CoffeeBuildMainView::GetToggleGroupMenu() { HOTFIX_FN(CoffeeBuildMainView, GetToggleGroupMenu, 0); return toggleGroupMenu.get(); }
engine::GameObject* CoffeeBuildMainView::GetTitleBg() { HOTFIX_FN(CoffeeBuildMainView, GetTitleBg, 0); return titleBg.get(); }
engine::GameObject* CoffeeBuildMainView::GetNormalNode() { HOTFIX_FN(CoffeeBuildMainView, GetNormalNode, 0); return normal.get(); }
engine::GameObject* CoffeeBuildMainView::GetArrangementNode() { HOTFIX_FN(CoffeeBuildMainView, GetArrangementNode, 0); return arrangement.get(); }
engine::GameObject* CoffeeBuildMainView::GetToggleGroupArrangement() {
    HOTFIX_FN(CoffeeBuildMainView, GetToggleGroupArrangement, 0);
    // The bar stores the group component, so its node is reached through it.
    return toggleGroupArrangement ? toggleGroupArrangement->gameObject() : nullptr;
}

HOTFIX_EXPOSE(CoffeeBuildMainView, BaseProxy_Destory);

}  // namespace client
