/*
 * Fills a reward grid from a bundle without leaving entries out by kind. Awake finds the title,
 * the background button and the grid, and has to run before Init, which writes to them. Init takes
 * the first list key present, builds the icons, then switches the layout by the full list size. A
 * click on the background closes the view and nothing else follows.
 */
#include "ui/dialogs/UIItemPreview.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// A kind that is never 0, the value by which the grid would leave an entry out.
uint32_t Any(const auto&) { return 1; }

}  // namespace

UIItemPreview::UIItemPreview() { HOTFIX_CTOR(UIItemPreview, 0); }

void UIItemPreview::Awake() {
    HOTFIX_VOID(UIItemPreview, Awake, 0);
    UIDialog::Awake();
    mTitle = GetItem("TitleText");
    if (engine::GameObject* back = GetItem("BackBg"))
        RegisterButtonClick(back, DelegateUtils::GameObjectDelegate::Method(this, &UIItemPreview::OnButtonClick));
    mGrid.Find(gameObject());
}

void UIItemPreview::Init(std::any param) {
    HOTFIX_VOID(UIItemPreview, Init, 0, param);
    UIDialog::Init(param);
    auto* held = std::any_cast<std::shared_ptr<Bundle>>(&param);
    if (!held || !*held) return;
    std::shared_ptr<Bundle> data = *held;
    if (data->Contains(UICommonCollectionConfirm::list_pbitemdis)) {
        auto list = data->GetValue<UICommonCollectionConfirm::PBItemDisList>(UICommonCollectionConfirm::list_pbitemdis);
        // Icons are built first, then the layout is switched for the plain list size: five entries
        // give 5, whatever their categories. An empty list skips the switch.
        SetPBItemDisList(list);
        if (!list.empty()) SwitchTransform(static_cast<int>(list.size()));
    } else if (data->Contains("list_pbitem")) {
        auto list = data->GetValue<UICommonCollectionConfirm::PBItemList>("list_pbitem");
        SetData(list);
        if (!list.empty()) SwitchTransform(static_cast<int>(list.size()));
    } else if (data->Contains("list_dbItemBase")) {
        auto list = data->GetValue<UICommonCollectionConfirm::DBItemList>("list_dbItemBase");
        SetDBItemDataBaseList(list);
        if (!list.empty()) SwitchTransform(static_cast<int>(list.size()));
    } else {
        Log::LogError("UICommonCollectionConfirm: can not find the valid datas.");
    }
    // Without this key the title node is left untouched.
    if (data->Contains("title_text")) dialog_support::SetNodeText(mTitle.get(), data->GetValue<std::string>("title_text"));
}

void UIItemPreview::Close() {
    HOTFIX_VOID(UIItemPreview, Close, 0);
    UIDialog::Close();
}

void UIItemPreview::OnDisable() {
    HOTFIX_VOID(UIItemPreview, OnDisable, 0);
    UIDialog::OnDisable();
}

void UIItemPreview::SetPBItemDisList(const UICommonCollectionConfirm::PBItemDisList& list) {
    HOTFIX_VOID(UIItemPreview, SetPBItemDisList, 0, list);
    // Any is a function template and cannot be passed without naming its type, so a generic lambda
    // wraps it.
    mGrid.Build(
        list, false, [](const auto& e) { return Any(e); }, [](ItemNode* node, const auto& e) { node->SetPBItemDis(e); }, VIEW_NAME);
}

void UIItemPreview::SetData(const UICommonCollectionConfirm::PBItemList& list) {
    HOTFIX_VOID(UIItemPreview, SetData, 0, list);
    mGrid.Build(
        list, false, [](const auto& e) { return Any(e); }, [](ItemNode* node, const auto& e) { node->SetPBItem(e); }, VIEW_NAME);
}

void UIItemPreview::SetDBItemDataBaseList(const UICommonCollectionConfirm::DBItemList& list) {
    HOTFIX_VOID(UIItemPreview, SetDBItemDataBaseList, 0, list);
    mGrid.Build(
        list, false, [](const auto& e) { return Any(e); }, [](ItemNode* node, const auto& e) { node->SetItemData(e); }, VIEW_NAME);
}

void UIItemPreview::ClearItemData() {
    HOTFIX_VOID(UIItemPreview, ClearItemData, 0);
    mGrid.Clear();
}

void UIItemPreview::SwitchTransform(int nodeCount) {
    HOTFIX_VOID(UIItemPreview, SwitchTransform, 0, nodeCount);
    mGrid.SwitchTransform(nodeCount);
}

std::vector<engine::Ref<ItemNode>>& UIItemPreview::m_ItemNodes() {
    HOTFIX_FN(UIItemPreview, m_ItemNodes, 0);
    // This is the grid's own vector, not a copy, so a change made by the caller changes the grid.
    return mGrid.nodes();
}

void UIItemPreview::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UIItemPreview, OnButtonClick, 0, go);
    // The clicked object is not read: BackBg is the one node Awake registers for this handler, so
    // there are no names to tell apart.
    UIManager::GetInstance()->Close(GetWindowName());
}

HOTFIX_EXPOSE(UIItemPreview, BaseProxy_Init, BaseProxy_Close, BaseProxy_Awake, BaseProxy_OnDisable);

}  // namespace client
