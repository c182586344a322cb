/*
 * Builds one ButtonNode for each child of the list's "Content" and opens an offer when its banner
 * is clicked. The child's index is cast straight to its ButtonNodeType, so the order of the
 * children decides where each one leads. The map buttonNodes owns the nodes while the click
 * handlers hold bare pointers to them, so an entry has to stay in the map for as long as its
 * banner can be clicked.
 */
#include "features/shop/SpecialListPage.h"

#include <any>

#include "core/Hotfix.h"
#include "engine/scene/Transform.h"
#include "features/shop/MonthCardModel.h"
#include "ui/framework/UIManager.h"

namespace client {

HOTFIX_EXPOSE(SpecialListPage, buttonNodes);

SpecialListPage::ButtonNode::ButtonNode(engine::Transform* entry, ButtonNodeType type)
    : root(entry ? entry->gameObject() : nullptr), nodeType(type) {
    if (!entry) return;
    // A part that is not found leaves its reference empty; without a banner the page registers no
    // click for the entry.
    if (engine::Transform* red = entry->Find("ItemNode/Red")) redDot = red->gameObject();
    if (engine::Transform* banner = entry->Find("ItemNode/Banner")) butttonEnter = banner->gameObject();
}

SpecialListPage::SpecialListPage(ChargeSpecialListView* view, engine::GameObject* pageNode) : ChargePage(view, pageNode) {
    engine::GameObject* list = GetItem("ScrollViewList");
    engine::GameObject* content = GetItem(list, "Content");
    if (content) {
        for (int32_t i = 0; i < content->transform()->childCount(); ++i) {
            // Child 0 becomes MonthCard and child 3 ChargeVIP. Child 4 gets the unnamed value 4,
            // which the enum's int32_t type can hold, and OnEnterClick sends it to the default
            // case.
            auto type = static_cast<ButtonNodeType>(i);
            auto node = std::make_shared<ButtonNode>(content->transform()->GetChild(i), type);
            ButtonNode* raw = node.get();
            if (node->butttonEnter)
                RegisterButtonClick(node->butttonEnter.get(), [this, raw](engine::GameObject*) { OnEnterClick(raw); }, true);
            buttonNodes[type] = node;
        }
    }
    HOTFIX_CTOR(SpecialListPage, 0, view, pageNode);
}

void SpecialListPage::OnEnterClick(ButtonNode* node) {
    HOTFIX_VOID(SpecialListPage, OnEnterClick, 0, node);
    if (!node) return;
    switch (node->nodeType) {
        case ButtonNodeType::MonthCard:
            MonthCardModel::Enter();
            break;
        case ButtonNodeType::LevelFund:
            UIManager::GetInstance()->Show(kLevelFundView, std::any());
            break;
        case ButtonNodeType::LoginFund:
            UIManager::GetInstance()->Show(kLoginFundView, std::any());
            break;
        case ButtonNodeType::ChargeVIP:
            UIManager::GetInstance()->Show(kVipView, std::any());
            break;
        default:
            // Entries past the fourth lead nowhere.
            break;
    }
}

}  // namespace client
