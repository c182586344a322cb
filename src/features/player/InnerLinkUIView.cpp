/*
 * Shows the links of one path as rows cloned from a template node. Awake finds and hides the
 * template, then Init asks InnerLinkModel for the sorted links and either shows the empty note or
 * makes a row with an InnerLinkItemCell for each link. The cells are kept in mInnerLinkItemCells
 * so that Clear can destroy their rows before the next Init fills the list.
 */
#include "features/player/InnerLinkUIView.h"

#include <string>

#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "features/player/InnerLinkModel.h"
#include "ui/framework/UIManager.h"

namespace client {

InnerLinkUIView::InnerLinkUIView() { HOTFIX_CTOR(InnerLinkUIView, 0); }

void InnerLinkUIView::Awake() {
    HOTFIX_VOID(InnerLinkUIView, Awake, 0);
    UIDialog::Awake();
    mTemplateObj = GetItem("Link_Item");
    mNodeTextEmpty = GetItem("text_empty");
    RegisterButtonClick("image_mask", DelegateUtils::GameObjectDelegate::Method(this, &InnerLinkUIView::OnMaskClick));
    // The template stays in the hierarchy as the source of the clones, so it is hidden here and
    // each clone is switched on in Init.
    if (engine::IsAlive(mTemplateObj.get())) mTemplateObj->SetActive(false);
}

void InnerLinkUIView::OnMaskClick(engine::GameObject* go) {
    HOTFIX_VOID(InnerLinkUIView, OnMaskClick, 0, go);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

void InnerLinkUIView::Init(std::any param) {
    HOTFIX_VOID(InnerLinkUIView, Init, 0, param);
    UIDialog::Init(param);
    // Without this, a second Init on the same view would add its rows below the old ones.
    Clear();
    std::optional<std::vector<std::shared_ptr<InnerLinkAtomItem>>> links;
    if (!param.has_value())
        links = ModelManager::GetRequired<InnerLinkModel>()->GetInnerLinkDatas("");
    else if (const auto* path = std::any_cast<std::string>(&param))
        links = ModelManager::GetRequired<InnerLinkModel>()->GetInnerLinkDatas(*path);
    // A parameter that is not a string leaves links unset and ends up here as empty, like a blank
    // path.
    const bool empty = !links || links->empty();
    if (engine::IsAlive(mNodeTextEmpty.get())) mNodeTextEmpty->SetActive(empty);
    if (empty || !engine::IsAlive(mTemplateObj.get())) return;
    engine::Transform* parent = mTemplateObj->transform()->parent();
    for (const auto& link : *links) {
        engine::GameObject* row = engine::Instantiate(mTemplateObj.get(), parent, false);
        if (!row) continue;
        row->SetActive(true);
        row->transform()->SetLocalScale({1, 1, 1});
        row->transform()->SetLocalPosition({0, 0, 0});
        auto* cell = row->GetComponent<InnerLinkItemCell>();
        if (!cell) cell = row->AddComponent<InnerLinkItemCell>();
        cell->Init(link, std::any());
        mInnerLinkItemCells.emplace_back(cell);
    }
}

void InnerLinkUIView::Clear() {
    HOTFIX_VOID(InnerLinkUIView, Clear, 0);
    for (auto& cell : mInnerLinkItemCells)
        if (engine::IsAlive(cell.get())) engine::Destroy(cell->gameObject());
    mInnerLinkItemCells.clear();
}

HOTFIX_EXPOSE(InnerLinkUIView, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
