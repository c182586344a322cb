/*
 * Opens the reward popup and fills its grid from the list the bundle carries. With new cards in
 * the bundle, Show opens the card-show view first and packs the original bundle and a finish
 * callback beside the cards; otherwise the popup opens directly. Awake finds the nodes and hooks
 * the buttons, which Init relies on when it builds the icons through mGrid and sets the title. A
 * click copies the stored parameter, closes the view and only then runs the callback found in it.
 */
#include "ui/dialogs/UICommonCollectionConfirm.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr const char* kNoData = "UICommonCollectionConfirm: can not find the valid datas.";

// The grid leaves out an entry whose kind is 0. Init has to count with the same kind function the
// matching setter builds with, or the layout would be switched for a different number of icons
// than are shown.
uint32_t CategoryOf(const tvrprotocol::PBItemDis& item) { return item.category; }
uint32_t TypeOf(const tvrprotocol::PBItem& item) { return item.itemType; }
uint32_t TypeOfData(const DBItemDataBase& item) { return item.itemType; }

// The one callback object the card-show view is handed, made once.
const UICommonCollectionConfirm::FinishCallback& FinishCallbackObject() {
    static const UICommonCollectionConfirm::FinishCallback callback =
        UICommonCollectionConfirm::FinishCallback::Static(&UICommonCollectionConfirm::ShowNewCardFinishCallback);
    return callback;
}

}  // namespace

UICommonCollectionConfirm::UICommonCollectionConfirm() { HOTFIX_CTOR(UICommonCollectionConfirm, 0); }

void UICommonCollectionConfirm::Show(std::shared_ptr<Bundle> param, bool isShowNewCard) {
    HOTFIX_STATIC_VOID(UICommonCollectionConfirm, Show, 0, param, isShowNewCard);
    if (!IsExistNewCard(param)) {
        UIManager::GetInstance()->Show(VIEW_NAME, param);
        return;
    }
    auto cards = std::make_shared<Bundle>();
    cards->SetValue<PBItemDisList>(list_pbitemdis, GetNewCardList(param));
    // The original bundle travels along because the popup still needs its full list, title and
    // callback; the cards are just the filtered entries.
    cards->SetValue<std::shared_ptr<Bundle>>(bundle, param);
    cards->SetValue<FinishCallback>(UICommonCollectionConfirmCallbackStr, FinishCallbackObject());
    UIManager::GetInstance()->Show(CARD_SHOW_VIEW, cards);
}

bool UICommonCollectionConfirm::IsExistNewCard(std::shared_ptr<Bundle> param) {
    HOTFIX_STATIC_FN(UICommonCollectionConfirm, IsExistNewCard, 0, param);
    return !GetNewCardList(param).empty();
}

UICommonCollectionConfirm::PBItemDisList UICommonCollectionConfirm::GetNewCardList(std::shared_ptr<Bundle> param) {
    HOTFIX_STATIC_FN(UICommonCollectionConfirm, GetNewCardList, 0, param);
    PBItemDisList cards;
    if (!param) return cards;
    // Entries are shared with the source list and keep their order. Of (category 1, new),
    // (category 1, not new) and (category 2, new) only the first is taken; null entries are
    // skipped, and a null bundle has already given an empty list.
    for (const auto& item : param->GetValue<PBItemDisList>(list_pbitemdis))
        if (item && item->category == 1 && item->new_item) cards.push_back(item);
    return cards;
}

void UICommonCollectionConfirm::ShowNewCardFinishCallback(std::shared_ptr<Bundle> param) {
    HOTFIX_STATIC_VOID(UICommonCollectionConfirm, ShowNewCardFinishCallback, 0, param);
    // Opens the popup without testing for new cards again; going through Show would bring the
    // card-show view back for the same bundle.
    UIManager::GetInstance()->Show(VIEW_NAME, param);
}

void UICommonCollectionConfirm::Awake() {
    HOTFIX_VOID(UICommonCollectionConfirm, Awake, 0);
    UIDialog::Awake();
    mTitle = GetItem("TitleText");
    auto click = DelegateUtils::GameObjectDelegate::Method(this, &UICommonCollectionConfirm::OnButtonClick);
    if (engine::GameObject* back = GetItem("BackBg")) RegisterButtonClick(back, click);
    if (engine::GameObject* collect = GetItem("Button_Collect")) RegisterButtonClick(collect, click);
    mGrid.Find(gameObject());
}

void UICommonCollectionConfirm::Init(std::any param) {
    HOTFIX_VOID(UICommonCollectionConfirm, Init, 0, param);
    UIDialog::Init(param);
    // The pointer form of any_cast gives null for another held type instead of throwing. The
    // second test catches a null bundle; in both cases nothing is filled.
    auto* held = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!held || !*held) return;
    std::shared_ptr<Bundle> data = *held;
    // An empty list closes the view at once; the rest still runs on the closed view.
    auto fill = [&](const auto& list, auto kind, auto build) {
        // Kinds 1, 0 and 3 give a count of 2. Closing depends on the list itself being empty, so a
        // list with nothing but kind 0 entries stays open with a count of 0.
        const int count = dialog_support::RewardGrid::Count(list, true, kind);
        if (list.empty()) CloseViewInstance();
        build(list);
        if (!list.empty()) SwitchTransform(count);
    };
    // Presence of the key alone decides: an empty list under an earlier key still wins over a
    // filled one under a later key.
    if (data->Contains(list_pbitemdis)) {
        fill(data->GetValue<PBItemDisList>(list_pbitemdis), CategoryOf,
             [this](const PBItemDisList& l) { SetPBItemDisList(l); });
    } else if (data->Contains("list_pbitem")) {
        fill(data->GetValue<PBItemList>("list_pbitem"), TypeOf, [this](const PBItemList& l) { SetData(l); });
    } else if (data->Contains("list_dbItemBase")) {
        fill(data->GetValue<DBItemList>("list_dbItemBase"), TypeOfData,
             [this](const DBItemList& l) { SetDBItemDataBaseList(l); });
    } else {
        Log::LogError(kNoData);
    }
    if (data->Contains("title_text")) dialog_support::SetNodeText(mTitle.get(), data->GetValue<std::string>("title_text"));
}

void UICommonCollectionConfirm::Close() {
    HOTFIX_VOID(UICommonCollectionConfirm, Close, 0);
    UIDialog::Close();
}

void UICommonCollectionConfirm::OnDisable() {
    HOTFIX_VOID(UICommonCollectionConfirm, OnDisable, 0);
    UIDialog::OnDisable();
}

void UICommonCollectionConfirm::SetPBItemDisList(const PBItemDisList& list) {
    HOTFIX_VOID(UICommonCollectionConfirm, SetPBItemDisList, 0, list);
    mGrid.Build(list, true, CategoryOf, [](ItemNode* node, const auto& e) { node->SetPBItemDis(e); }, VIEW_NAME);
}

void UICommonCollectionConfirm::SetData(const PBItemList& list) {
    HOTFIX_VOID(UICommonCollectionConfirm, SetData, 0, list);
    mGrid.Build(list, true, TypeOf, [](ItemNode* node, const auto& e) { node->SetPBItem(e); }, VIEW_NAME);
}

void UICommonCollectionConfirm::SetDBItemDataBaseList(const DBItemList& list) {
    HOTFIX_VOID(UICommonCollectionConfirm, SetDBItemDataBaseList, 0, list);
    mGrid.Build(list, true, TypeOfData, [](ItemNode* node, const auto& e) { node->SetItemData(e); }, VIEW_NAME);
}

void UICommonCollectionConfirm::ClearItemData() {
    HOTFIX_VOID(UICommonCollectionConfirm, ClearItemData, 0);
    mGrid.Clear();
}

void UICommonCollectionConfirm::SwitchTransform(int nodeCount) {
    HOTFIX_VOID(UICommonCollectionConfirm, SwitchTransform, 0, nodeCount);
    mGrid.SwitchTransform(nodeCount);
}

std::vector<engine::Ref<ItemNode>>& UICommonCollectionConfirm::m_ItemNodes() {
    HOTFIX_FN(UICommonCollectionConfirm, m_ItemNodes, 0);
    return mGrid.nodes();
}

void UICommonCollectionConfirm::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICommonCollectionConfirm, OnButtonClick, 0, go);
    if (!engine::IsAlive(go)) return;
    if (go->name() != "BackBg" && go->name() != "Button_Collect") return;
    // The parameter is read before the close, which may let the view go.
    std::any param = mInitParam;
    // Closing comes before the callback, so a callback that opens this popup again does not have
    // its new view closed here.
    UIManager::GetInstance()->Close(VIEW_NAME);
    auto* held = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!held || !*held) return;
    auto callback = (*held)->GetValue<DelegateUtils::VoidDelegate>("callback");
    if (dialog_support::IsBoundToInstance(callback)) Global::SafelyInvoke(callback);
}

// The BaseProxy_ members call the UIDialog versions directly, so code replacing an override can
// run the base step without coming back into that override.
HOTFIX_EXPOSE(UICommonCollectionConfirm, BaseProxy_Init, BaseProxy_Close, BaseProxy_Awake, BaseProxy_OnDisable);

}  // namespace client
