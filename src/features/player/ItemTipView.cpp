/*
 * Shows a tip for one item and leads from it to the list of places the item comes from. Show wraps
 * the ItemTipParam into the view's parameter, Awake binds nodes and buttons, and Init unpacks the
 * parameter, keeps the item and fills the nodes. The get button depends on InnerLinkModel twice:
 * HasPathDropFrom decides whether it is visible, and TryShowInnerLinkView opens the list when it
 * is tapped.
 */
#include "features/player/ItemTipView.h"

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "features/player/InnerLinkModel.h"
#include "ui/framework/UIManager.h"

namespace client {

ItemTipView::ItemTipView() { HOTFIX_CTOR(ItemTipView, 0); }

void ItemTipView::Show(std::shared_ptr<ItemTipParam> tipParam) {
    HOTFIX_STATIC_VOID(ItemTipView, Show, 0, tipParam);
    if (!tipParam || !tipParam->item) return;
    // The parameter must stay exactly a std::shared_ptr<ItemTipParam>, because Init's any_cast
    // matches no other type.
    UIManager::GetInstance()->Show(VIEW_NAME, tipParam);
}

void ItemTipView::Awake() {
    HOTFIX_VOID(ItemTipView, Awake, 0);
    UIDialog::Awake();
    engine::GameObject* item = GetItem("Item");
    itemNode = item ? item->GetComponent<ItemNode>() : nullptr;
    nameText = GetItem("text_name");
    typeText = GetItem("text_type");
    descText = GetItem("text_des");
    okButton = GetItem("btnback");
    getButton = GetItem("btnpath");
    RegisterButtonClick(okButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ItemTipView::OnOKClick));
    RegisterButtonClick(getButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ItemTipView::OnGetClick));
    RegisterButtonClick("AllBg", DelegateUtils::GameObjectDelegate::Method(this, &ItemTipView::OnOKClick));
}

void ItemTipView::Init(std::any param) {
    HOTFIX_VOID(ItemTipView, Init, 0, param);
    UIDialog::Init(param);
    const auto* tipParam = std::any_cast<std::shared_ptr<ItemTipParam>>(&param);
    // Two cases count as none: the cast fails because of a different type, or it succeeds on a
    // null pointer.
    if (!tipParam || !*tipParam) {
        m_tipParam = nullptr;
        return;
    }
    m_tipParam = *tipParam;
    if (!m_tipParam->item) return;
    itemData = m_tipParam->item;
    if (engine::IsAlive(itemNode.get())) itemNode->SetItemData(itemData);
    TextManager* texts = TextManager::GetInstance();
    SetItemText(nameText.get(), texts->GetLocalizationString(itemData->NameKey, true));
    SetItemText(typeText.get(), texts->GetLocalizationString(itemData->typeKey, true));
    SetItemText(descText.get(), texts->GetLocalizationString(itemData->descKey, true));
    // The caller must ask for the button and the item's path must hold a link, so a path that
    // parses to nothing does not offer an empty list.
    if (engine::IsAlive(getButton.get()))
        getButton->SetActive(m_tipParam->showGetButton &&
                             ModelManager::GetRequired<InnerLinkModel>()->HasPathDropFrom(itemData->path));
}

void ItemTipView::OnOKClick(engine::GameObject* go) {
    HOTFIX_VOID(ItemTipView, OnOKClick, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void ItemTipView::OnGetClick(engine::GameObject* go) {
    HOTFIX_VOID(ItemTipView, OnGetClick, 0, go);
    if (!itemData || itemData->path.empty()) return;
    // The path is copied before the view closes, so opening the list does not depend on what
    // closing does to itemData.
    const std::string path = itemData->path;
    UIManager::GetInstance()->Close(VIEW_NAME);
    ModelManager::GetRequired<InnerLinkModel>()->TryShowInnerLinkView(path);
}

HOTFIX_EXPOSE(ItemTipView, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
