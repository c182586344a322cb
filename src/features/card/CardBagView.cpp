/*
 * Builds the two pages of the bag window, routes toggle changes to them and passes on the window's
 * enable and disable. Awake fills the pages map that the other methods read, so it has to run
 * first; Init then selects the card page. Switching goes through ShowPage, whether it starts from
 * a toggle or from Init. A page whose root node is missing stays null in its wrapper, so page
 * pointers are tested before use.
 */
#include "features/card/CardBagView.h"

#include <charconv>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/card/CardBagBigItemGO.h"
#include "features/card/CardBagModel.h"
#include "features/card/CardBagMsgProxy.h"
#include "features/card/CardCycleList.h"
#include "features/card/CardFilter.h"
#include "features/card/CardFosterViewParts.h"
#include "features/card/CardFosterBagItemGO.h"
#include "features/card/CardFosterModel.h"
#include "features/card/CardFragmentCell.h"
#include "features/card/CardFragmentData.h"
#include "features/card/CardFragmentModel.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/RoleMessages.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/CommonItemCell.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"

namespace client {

HOTFIX_EXPOSE(CardBagView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable);

// ------------------------------------------------------------------ the view

CardBagView::CardBagView() { HOTFIX_CTOR(CardBagView, 0); }

void CardBagView::Awake() {
    HOTFIX_VOID(CardBagView, Awake, 0);
    UIDialog::Awake();
    bagModel = ModelManager::GetRequired<CardBagModel>();
    RegisterButtonClick("ButtonBack", DelegateUtils::GameObjectDelegate::Method(this, &CardBagView::OnClickBtnBack));
    engine::GameObject* cards = GetItem("CardsPage");
    engine::GameObject* fragments = GetItem("FragmentsPage");
    pages[CardBagPageType::Card] = PageWrapper{cards ? std::make_shared<CardBagPageCards>(this, cards) : nullptr, GetItem("Toggle_0")};
    pages[CardBagPageType::Fragment] =
        PageWrapper{fragments ? std::make_shared<CardBagPageFragments>(this, fragments) : nullptr, GetItem("Toggle_1")};
    for (auto& [type, wrapper] : pages) {
        // The handler outlives the loop, so it captures its own copy of the key. Before C++20 a
        // structured binding such as type cannot be captured by a lambda directly.
        const CardBagPageType pageType = type;
        if (wrapper.toggle)
            Global::RegisterToggleValueChanged(wrapper.toggle, DelegateUtils::BoolDelegate([this, pageType](bool value) {
                                                   OnPageToggleChanged(pageType, value);
                                               }));
    }
}

// Pages are told after the base dialog is enabled, hidden ones included; OnDisable runs the other
// way round, so pages drop their listeners while the dialog is still enabled.
void CardBagView::OnEnable() {
    HOTFIX_VOID(CardBagView, OnEnable, 0);
    UIDialog::OnEnable();
    for (auto& [type, wrapper] : pages)
        if (wrapper.page) wrapper.page->OnBagViewEnable();
}

void CardBagView::OnDisable() {
    HOTFIX_VOID(CardBagView, OnDisable, 0);
    for (auto& [type, wrapper] : pages)
        if (wrapper.page) wrapper.page->OnBagViewDisable();
    UIDialog::OnDisable();
}

void CardBagView::Init(std::any param) {
    HOTFIX_VOID(CardBagView, Init, 0, param);
    UIDialog::Init(param);
    engine::GameObject* toggle = pages[CardBagPageType::Card].toggle;
    auto* t = toggle ? toggle->GetComponent<engine::Toggle>() : nullptr;
    // A toggle that is already on may report no change when set on again, so the page is shown
    // directly. A toggle that is off is switched on instead, and the handler registered in Awake
    // leads to ShowPage; this keeps the toggle's look and the page in step. With no toggle the
    // page is shown directly as well.
    if (t && t->isOn())
        ShowPage(CardBagPageType::Card);
    else if (t)
        t->SetIsOn(true);
    else
        ShowPage(CardBagPageType::Card);
}

void CardBagView::ShowPage(CardBagPageType type) {
    HOTFIX_VOID(CardBagView, ShowPage, 0, type);
    // The other pages are hidden before the chosen one is shown, so two pages are not visible at
    // once. The lookup by pages[type] adds an empty wrapper for a type that has no entry, and its
    // null page is then skipped.
    for (auto& [pageType, wrapper] : pages)
        if (wrapper.page && pageType != type) wrapper.page->SetVisible(false);
    if (auto& wrapper = pages[type]; wrapper.page) wrapper.page->SetVisible(true);
}

void CardBagView::OnPageToggleChanged(CardBagPageType type, bool value) {
    HOTFIX_VOID(CardBagView, OnPageToggleChanged, 0, type, value);
    // Switching tabs can report twice, off for the old toggle and on for the new one. Only the on
    // report acts, since ShowPage already hides the other pages.
    if (value) ShowPage(type);
}

void CardBagView::OnClickBtnBack(engine::GameObject* go) {
    HOTFIX_VOID(CardBagView, OnClickBtnBack, 0, go);
    // The model calls below run after Close and read the bagModel member, so the window object has
    // to stay alive through Close. They reset the filter and sort choices, which would otherwise
    // carry over to the next opening.
    UIManager::GetInstance()->Close(VIEW_NAME);
    bagModel->ClearAllFilterSortParam();
    bagModel->SetCardListState(true);
}

engine::GameObject* CardBagView::GetItem2(engine::GameObject* node, const std::string& name) {
    HOTFIX_FN(CardBagView, GetItem2, 0, node, name);
    return GetItem(node, name);
}

CardBagView::CardBagPageCards* CardBagView::GetCardPage() {
    HOTFIX_FN(CardBagView, GetCardPage, 0);
    // Gives null when the page was not built, because dynamic_cast of a null pointer is null;
    // callers must test the result.
    return dynamic_cast<CardBagPageCards*>(pages[CardBagPageType::Card].page.get());
}

CardBagView::CardBagPageFragments* CardBagView::GetFragmentPage() {
    HOTFIX_FN(CardBagView, GetFragmentPage, 0);
    return dynamic_cast<CardBagPageFragments*>(pages[CardBagPageType::Fragment].page.get());
}

}  // namespace client
