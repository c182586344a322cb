/*
 * Shows the result of a multiple draw and offers the next one. Init binds the nodes once, keeps
 * the draw reply and its items, and calls RefreshShowUI, which sizes the list and writes the
 * price; the list then asks for each cell through OnRefreshListCellCallback. The draw-again button
 * repeats the draw held in the reply, and while the view is enabled the model's notifications go
 * through DrawCardModelRefresh to drawresult::ShowNextDraw. Collecting and tapping the background
 * share one way out.
 */
#include "features/drawcard/UILuckydraw_MultiCollectionView.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/ShopTables.h"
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
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

namespace {

constexpr uint32_t kMultiPriceText = 155;
constexpr uint32_t kMultiTimesText = 371;
constexpr uint32_t kMultiChestFullText = 464;
constexpr int32_t kMultiCostSlot = 2;
constexpr uint32_t kMultiCardCategory = 1;

}  // namespace

UILuckydraw_MultiCollection_UI_GameObjects::UILuckydraw_MultiCollection_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    // With a dead root the references stay empty, which is why later code tests several of them
    // before use.
    if (engine::IsAlive(root)) {
        Button_Again = Global::GetGameObjectNoErrorLog(root, "Button_Again");
        Button_Collect = Global::GetGameObjectNoErrorLog(root, "Button_Collect");
        ContentNode = Global::GetGameObjectNoErrorLog(root, "ContentNode");
        // The node is called "Ten_Cost" in the scene, unlike the member; renaming either side
        // alone would lose the price label.
        Text_Multi_Cost = Global::GetGameObjectNoErrorLog(root, "Ten_Cost");
        Ten_Times = Global::GetGameObjectNoErrorLog(root, "Ten_Times");
        icon_2 = Global::GetGameObjectNoErrorLog(root, "icon_2");
    }
    HOTFIX_CTOR(UILuckydraw_MultiCollection_UI_GameObjects, 0, root);
}

void UILuckydraw_MultiCollection_UI_GameObjects::Set(engine::GameObject* obj) {
    HOTFIX_VOID(UILuckydraw_MultiCollection_UI_GameObjects, Set, 0, obj);
}

void UILuckydraw_MultiCollection_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(UILuckydraw_MultiCollection_UI_GameObjects, Set, 1, objs);
}

UILuckydraw_MultiCollection_UIRoot::UILuckydraw_MultiCollection_UIRoot(engine::GameObject* rootObject)
    : mUILuckydraw_MultiCollection_UI_GameObjects(rootObject) {
    const auto& content = mUILuckydraw_MultiCollection_UI_GameObjects.ContentNode;
    // Looked up once and kept. It stays empty when the content node is missing, so callers of
    // GetNormalCircleList must test for null.
    if (content) normalCircleList = engine::Ref<NormalCircleList>(content->GetComponent<NormalCircleList>());
    HOTFIX_CTOR(UILuckydraw_MultiCollection_UIRoot, 0, rootObject);
}

UILuckydraw_MultiCollection_UI_GameObjects* UILuckydraw_MultiCollection_UIRoot::GetUILuckydraw_MultiCollection_UI_GameObjects() {
    HOTFIX_FN(UILuckydraw_MultiCollection_UIRoot, GetUILuckydraw_MultiCollection_UI_GameObjects, 0);
    return &mUILuckydraw_MultiCollection_UI_GameObjects;
}

NormalCircleList* UILuckydraw_MultiCollection_UIRoot::GetNormalCircleList() {
    HOTFIX_FN(UILuckydraw_MultiCollection_UIRoot, GetNormalCircleList, 0);
    return normalCircleList.get();
}

UILuckydraw_MultiCollectionView::UILuckydraw_MultiCollectionView() { HOTFIX_CTOR(UILuckydraw_MultiCollectionView, 0); }

UILuckydraw_MultiCollectionView::~UILuckydraw_MultiCollectionView() = default;

void UILuckydraw_MultiCollectionView::Update() {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, Update, 0);
    UIDialog::Update();
}

void UILuckydraw_MultiCollectionView::OnEnable() {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under this view's GUID, the same key OnDisable uses to remove it, so a disabled
    // view gets no draw notifications.
    ModelManager::GetRequired<DrawCardModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &UILuckydraw_MultiCollectionView::DrawCardModelRefresh));
}

void UILuckydraw_MultiCollectionView::OnDisable() {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<DrawCardModel>()->RemoveDelegate(GetGUID());
}

void UILuckydraw_MultiCollectionView::Init(std::any param) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again on the same view with a new reply; nodes and click handlers are bound
    // only the first time, while the data below is taken every time.
    if (!isInitData) {
        isInitData = true;
        mUILuckydraw_MultiCollection_UIRoot = std::make_unique<UILuckydraw_MultiCollection_UIRoot>(gameObject());
        auto* nodes = mUILuckydraw_MultiCollection_UIRoot->GetUILuckydraw_MultiCollection_UI_GameObjects();
        RegisterButtonClick(nodes->Button_Again.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &UILuckydraw_MultiCollectionView::OnButton_AgainCallBack));
        RegisterButtonClick(nodes->Button_Collect.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &UILuckydraw_MultiCollectionView::OnButton_CollectCallBack));
        // The root object itself acts as a button, so a tap on the background leaves the view.
        RegisterButtonClick(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &UILuckydraw_MultiCollectionView::OnLeaveCallBack));
        if (NormalCircleList* list = mUILuckydraw_MultiCollection_UIRoot->GetNormalCircleList()) {
            list->RegisterCellRefresh(
                RecycledCellList::ListCellCallback::Method(this, &UILuckydraw_MultiCollectionView::OnRefreshListCellCallback));
            list->RegisterInitListCellCallback(
                RecycledCellList::ListCellInitCallback::Method(this, &UILuckydraw_MultiCollectionView::OnInitListCellCallback));
        }
    }
    // An empty parameter changes nothing: an earlier reply and its items stay in place.
    if (!param.has_value()) return;
    // The pointer form of any_cast gives null instead of throwing when the parameter holds another
    // type. The type must match exactly, so callers have to pass a shared_ptr to the reply.
    const auto* ack = std::any_cast<std::shared_ptr<tvrprotocol::PBShopDrawACK>>(&param);
    if (!ack || !*ack) {
        // Without a reply the draw-again button does nothing, since it reads the pool id and draw
        // type from here.
        mPBShopDrawACK = nullptr;
        return;
    }
    mPBShopDrawACK = *ack;
    // Copies the pointers, not the items, so the list shares its items with the reply. It must be
    // set before RefreshShowUI, which takes the cell count from it.
    listPBItemDis = (*ack)->cards;
    RefreshShowUI();
    ModelManager::GetRequired<DrawCardModel>()->ShowExtraReward(mPBShopDrawACK->extra);
}

void UILuckydraw_MultiCollectionView::RefreshShowUI() {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, RefreshShowUI, 0);
    if (!mUILuckydraw_MultiCollection_UIRoot) return;
    // The list is refreshed before the checks below, so the items appear even when the price can't
    // be worked out.
    if (NormalCircleList* list = mUILuckydraw_MultiCollection_UIRoot->GetNormalCircleList())
        list->RefreshListByCellCount(static_cast<int32_t>(listPBItemDis.size()), false, true);
    auto* nodes = mUILuckydraw_MultiCollection_UIRoot->GetUILuckydraw_MultiCollection_UI_GameObjects();
    if (!nodes->Text_Multi_Cost || !mPBShopDrawACK) return;
    // Receives the amount from GetItemCost; an amount of 10 goes into the price text as "10".
    uint32_t count = 0;
    auto item = ModelManager::GetRequired<DrawCardModel>()->GetItemCost(mPBShopDrawACK->id, kMultiCostSlot, count);
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::SHOP* row = tables ? tables->GetShopById(mPBShopDrawACK->id) : nullptr;
    // Both the cost item and the shop row are needed before anything is written, so price, times
    // and icon change together or not at all.
    if (!item || !row) return;
    SetText(nodes->Text_Multi_Cost.get(), drawcardtext::Localized(kMultiPriceText, {std::to_string(count)}));
    SetText(nodes->Ten_Times.get(), drawcardtext::Localized(kMultiTimesText, {std::to_string(row->multipledrop_times)}));
    if (nodes->icon_2) LoadAndSetImage(static_cast<int32_t>(item->icon), {}, nodes->icon_2.get(), false);
}

void UILuckydraw_MultiCollectionView::OnRefreshListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnRefreshListCellCallback, 0, cell, index);
    // The index comes from the list widget, so it is checked against the current items before use.
    if (index < 0 || static_cast<size_t>(index) >= listPBItemDis.size() || !engine::IsAlive(cell)) return;
    const auto& item = listPBItemDis[static_cast<size_t>(index)];
    if (auto* icon = cell->GetComponent<ItemNode>()) icon->SetPBItemDis(item);
    if (engine::GameObject* mark = Global::GetGameObjectNoErrorLog(cell, "NewCard")) {
        // As the last sibling, the mark is drawn over the other parts of the cell.
        mark->transform()->SetAsLastSibling();
        // Set both ways, because a recycled cell may still carry the mark of its previous item.
        // Only new items of the card category show it: a new item of another category does not,
        // and neither does a null entry.
        mark->SetActive(item && item->new_item && item->category == kMultiCardCategory);
    }
}

void UILuckydraw_MultiCollectionView::OnInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnInitListCellCallback, 0, cell);
}

void UILuckydraw_MultiCollectionView::OnButton_AgainCallBack(engine::GameObject* go) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnButton_AgainCallBack, 0, go);
    if (!mPBShopDrawACK) return;
    auto model = ModelManager::GetRequired<DrawCardModel>();
    const uint32_t id = mPBShopDrawACK->id;
    // A full chest stops the draw: no request is sent, and the player is asked first.
    if (model->IsCanGetBoxRewardById(id)) {
        // The answer comes later, when the view may be gone. The lambda therefore holds a
        // reference it can test and its own copy of the id, and does not touch this.
        engine::Ref<UILuckydraw_MultiCollectionView> self(this);
        MsgBoxView::Show(drawcardtext::Localized(kMultiChestFullText), DelegateUtils::BoolDelegate([self, id](bool yes) {
                             // On no, the result stays open and nothing is drawn.
                             if (!yes) return;
                             UIManager* ui = UIManager::GetInstance();
                             if (self) ui->Close(self->GetWindowName());
                             // Opens the draw screen on the same pool, even when this view no
                             // longer exists by then.
                             ui->Show(DrawCardModel::UILuckyDraw, std::any(id));
                         }),
                         true, "", "");
        return;
    }
    // Repeats the draw with the pool and draw type of the last reply.
    model->SendPBShopDrawREQ(id, mPBShopDrawACK->draw_type);
}

void UILuckydraw_MultiCollectionView::OnButton_CollectCallBack(engine::GameObject* go) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnButton_CollectCallBack, 0, go);
    // The reply may be null here if Init got a parameter of another type; it is handed on
    // untested.
    drawresult::BackToPool(mPBShopDrawACK, GetWindowName());
}

void UILuckydraw_MultiCollectionView::OnLeaveCallBack(engine::GameObject* go) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, OnLeaveCallBack, 0, go);
    // Goes through the collect handler, so a change to collecting also changes the background tap.
    OnButton_CollectCallBack(go);
}

void UILuckydraw_MultiCollectionView::DrawCardModelRefresh(int32_t ty, std::any param) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, DrawCardModelRefresh, 0, ty, param);
    drawresult::ShowNextDraw(ty, param, GetWindowName());
}

// This overload takes finished text; the one below takes a language id and leaves the lookup to
// drawresult.
void UILuckydraw_MultiCollectionView::SetText(engine::GameObject* obj, const std::string& des) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, SetText, 0, obj, des);
    drawresult::SetText(obj, des);
}

void UILuckydraw_MultiCollectionView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, SetText, 1, obj, languageId);
    drawresult::SetText(obj, languageId);
}

// Both overloads end in the same int32_t call, so an unsigned id has to fit into int32_t to keep
// its value.
void UILuckydraw_MultiCollectionView::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, SetSprite, 0, obj, assistId);
    drawresult::SetSprite(obj, static_cast<int32_t>(assistId));
}

void UILuckydraw_MultiCollectionView::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(UILuckydraw_MultiCollectionView, SetSprite, 1, obj, assistId);
    drawresult::SetSprite(obj, assistId);
}

HOTFIX_EXPOSE(UILuckydraw_MultiCollectionView, BaseProxy_Init, BaseProxy_Update, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData);

}  // namespace client
