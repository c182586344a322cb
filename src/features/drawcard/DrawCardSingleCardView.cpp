/*
 * Runs the closing view of a single draw: it shows what one more draw costs and offers to draw
 * again or collect. Init binds the nodes and buttons once, then stores the reply it was opened
 * with and refreshes from it. That stored reply later supplies the pool id for a repeat draw and
 * is handed over when the player collects. While enabled, the view also listens to DrawCardModel
 * and passes its events to the shared drawresult helpers, which do the text and sprite work too.
 */
#include "features/drawcard/DrawCardSingleCardView.h"

#include "core/DBItemDataBase.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/drawcard/DrawResultSupport.h"
#include "features/drawcard/DrawCardText.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIAssetSpecify.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr uint32_t kSingleCardPriceText = 155;
constexpr uint32_t kSingleCardTimesText = 371;

}  // namespace

// Nodes are looked up by name, and a root that is no longer alive leaves every reference empty.
// Two fields differ from their node's name: Text_One_Cost is found as "One_Cost" and Item_Icon as
// "icon_1", so a rename in the template has to be matched here.
DrawCardSingleCard_UI_GameObjects::DrawCardSingleCard_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    if (engine::IsAlive(root)) {
        BackBg = Global::GetGameObjectNoErrorLog(root, "BackBg");
        Button_Again = Global::GetGameObjectNoErrorLog(root, "Button_Again");
        Button_Collect = Global::GetGameObjectNoErrorLog(root, "Button_Collect");
        Text_One_Cost = Global::GetGameObjectNoErrorLog(root, "One_Cost");
        One_Times = Global::GetGameObjectNoErrorLog(root, "One_Times");
        Item_Icon = Global::GetGameObjectNoErrorLog(root, "icon_1");
        Center = Global::GetGameObjectNoErrorLog(root, "Center");
    }
    HOTFIX_CTOR(DrawCardSingleCard_UI_GameObjects, 0, root);
}

void DrawCardSingleCard_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(DrawCardSingleCard_UI_GameObjects, Set, 0, obj); }

void DrawCardSingleCard_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(DrawCardSingleCard_UI_GameObjects, Set, 1, objs);
}

DrawCardSingleCard_UIRoot::DrawCardSingleCard_UIRoot(engine::GameObject* rootObject) : mDrawCardSingleCard_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(DrawCardSingleCard_UIRoot, 0, rootObject);
}

DrawCardSingleCard_UI_GameObjects* DrawCardSingleCard_UIRoot::GetDrawCardSingleCard_UI_GameObjects() {
    HOTFIX_FN(DrawCardSingleCard_UIRoot, GetDrawCardSingleCard_UI_GameObjects, 0);
    return &mDrawCardSingleCard_UI_GameObjects;
}

DrawCardSingleCardView::DrawCardSingleCardView() { HOTFIX_CTOR(DrawCardSingleCardView, 0); }

DrawCardSingleCardView::~DrawCardSingleCardView() = default;

void DrawCardSingleCardView::Update() {
    HOTFIX_VOID(DrawCardSingleCardView, Update, 0);
    UIDialog::Update();
}

void DrawCardSingleCardView::OnEnable() {
    HOTFIX_VOID(DrawCardSingleCardView, OnEnable, 0);
    UIDialog::OnEnable();
    // The GUID is the key by which OnDisable removes this delegate, so both calls must use the
    // same one. The delegate is bound to this object, which is why it is held only while the view
    // is enabled.
    ModelManager::GetRequired<DrawCardModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &DrawCardSingleCardView::DrawCardModelRefresh));
}

void DrawCardSingleCardView::OnDisable() {
    HOTFIX_VOID(DrawCardSingleCardView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<DrawCardModel>()->RemoveDelegate(GetGUID());
}

// Safe to run again on the same view: the guarded block registers the clicks once, while the reply
// is replaced on each call that brings a parameter. A call without one returns early and keeps the
// earlier reply and display.
void DrawCardSingleCardView::Init(std::any param) {
    HOTFIX_VOID(DrawCardSingleCardView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mDrawCardSingleCard_UIRoot = std::make_unique<DrawCardSingleCard_UIRoot>(gameObject());
        DrawCardSingleCard_UI_GameObjects* nodes = mDrawCardSingleCard_UIRoot->GetDrawCardSingleCard_UI_GameObjects();
        RegisterButtonClick(nodes->Button_Again.get(), DelegateUtils::GameObjectDelegate::Method(this, &DrawCardSingleCardView::OnButton_AgainCallBack));
        RegisterButtonClick(nodes->Button_Collect.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &DrawCardSingleCardView::OnButton_CollectCallBack));
    }
    if (!param.has_value()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The held
    // type must be exactly this shared_ptr; anything else leaves the view without a reply, so
    // RefreshShowUI hides the price and no extra reward is shown.
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBShopDrawACK>>(&param);
    mPBShopDrawACK = ack ? *ack : nullptr;
    RefreshShowUI();
    if (mPBShopDrawACK) ModelManager::GetRequired<DrawCardModel>()->ShowExtraReward(mPBShopDrawACK->extra);
}

// Needs the node set that Init builds, so it must not run before the first Init. Center is hidden
// on every refresh, with or without a reply.
void DrawCardSingleCardView::RefreshShowUI() {
    HOTFIX_VOID(DrawCardSingleCardView, RefreshShowUI, 0);
    DrawCardSingleCard_UI_GameObjects* nodes = mDrawCardSingleCard_UIRoot->GetDrawCardSingleCard_UI_GameObjects();
    Global::ShowItem(nodes->Center.get(), false);
    if (!mPBShopDrawACK) {
        Global::ShowItem(nodes->Text_One_Cost.get(), false);
        return;
    }
    uint32_t count = 0;
    // The call returns the cost item and writes its amount into count, so count is meaningful only
    // after it.
    auto item = ModelManager::GetRequired<DrawCardModel>()->GetItemCostByServerRet(mPBShopDrawACK, count);
    if (!item) return;
    // The amount replaces "{0}" in the text: a count of 150 puts "150" there. The times text gets
    // a fixed "1" because Button_Again asks for a single draw.
    SetText(nodes->Text_One_Cost.get(), drawcardtext::Localized(kSingleCardPriceText, {std::to_string(count)}));
    SetText(nodes->One_Times.get(), drawcardtext::Localized(kSingleCardTimesText, {"1"}));
    if (nodes->Item_Icon) LoadAndSetImage(static_cast<int32_t>(item->icon), {}, nodes->Item_Icon.get(), false);
}

void DrawCardSingleCardView::OnButton_AgainCallBack(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardSingleCardView, OnButton_AgainCallBack, 0, go);
    // Without a reply there is no pool to draw from again.
    if (!mPBShopDrawACK) return;
    // SINGLE has to agree with the "1" shown by RefreshShowUI. The model makes the draw decision
    // and holds back further requests while one is in flight, so this handler needs no lock of its
    // own; the outcome arrives later through DrawCardModelRefresh.
    ModelManager::GetRequired<DrawCardModel>()->SendPBShopDrawREQ(mPBShopDrawACK->id, tvrprotocol::PBE_DrawType::SINGLE);
}

void DrawCardSingleCardView::OnButton_CollectCallBack(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardSingleCardView, OnButton_CollectCallBack, 0, go);
    // The reply may be null here, as this handler, unlike the draw-again one, does not check it.
    // The show is closed separately because it is another window, still open with the card.
    drawresult::BackToPool(mPBShopDrawACK, GetWindowName());
    UIManager::GetInstance()->Close(DrawCardModel::UILuckydraw_Show);
}

void DrawCardSingleCardView::OnBackBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(DrawCardSingleCardView, OnBackBgCallBack, 0, go);
    // Sharing the collect handler keeps both ways out on the same closing steps.
    OnButton_CollectCallBack(go);
}

// The event type and its payload are passed on unread, so telling a draw reply from a chest reply
// is left to ShowNextDraw.
void DrawCardSingleCardView::DrawCardModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(DrawCardSingleCardView, DrawCardModelRefresh, 0, ty, param);
    drawresult::ShowNextDraw(ty, param, GetWindowName());
}

void DrawCardSingleCardView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(DrawCardSingleCardView, SetText, 0, obj, des);
    drawresult::SetText(obj, des);
}

void DrawCardSingleCardView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(DrawCardSingleCardView, SetText, 1, obj, languageId);
    drawresult::SetText(obj, languageId);
}

void DrawCardSingleCardView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(DrawCardSingleCardView, SetSprite, 0, obj, assistId);
    // The cast keeps ids up to 2147483647 unchanged; a larger one would turn negative.
    drawresult::SetSprite(obj, static_cast<int32_t>(assistId));
}

void DrawCardSingleCardView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(DrawCardSingleCardView, SetSprite, 1, obj, assistId);
    drawresult::SetSprite(obj, assistId);
}

HOTFIX_EXPOSE(DrawCardSingleCardView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData);

}  // namespace client
