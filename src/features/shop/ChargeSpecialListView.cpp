/*
 * Runs a carousel of offer pages, changed by arrows or swipes. Awake builds the page list from
 * what the models allow, and Init opens the first page. Both kinds of input end in ShowPage, which
 * updates the index, arrows and counter at once but leaves the actual swap to a delayed coroutine,
 * unless an immediate change is asked for. The swap goes through each page's SetActive, which also
 * drives its model subscriptions.
 */
#include "features/shop/ChargeSpecialListView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "features/shop/ChannelGiftMeizuView.h"
#include "features/shop/ChannelGiftModel.h"
#include "features/shop/ChannelGiftOppoView.h"
#include "features/shop/ChargePage.h"
#include "features/shop/FirstPurchaseModel.h"
#include "features/shop/FirstPurchaseView.h"
#include "features/shop/OneYuanGiftModel.h"
#include "features/shop/OneYuanGiftView.h"
#include "features/shop/SpecialListPage.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/DoTweenUtil.h"

namespace client {

namespace {

// The view can go away during the wait, so it is held by Ref and tested afterwards. The parameters
// are taken by value because the coroutine outlives the call that started it.
engine::Routine ChargeSpecialListDelayedShow(engine::Ref<ChargeSpecialListView> view, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (view) view->ShowCurrentPageFaded();
}

}  // namespace

HOTFIX_EXPOSE(ChargeSpecialListView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnDestroy, pageRoot, leftButton, rightButton,
              pageText, pageAnimation, lastPageIndex, pageIndex, beginDragPos);

ChargeSpecialListView::ChargeSpecialListView() { HOTFIX_CTOR(ChargeSpecialListView, 0); }

// Destroying the unique_ptr elements of pages needs the complete ChargePage type, which is
// included here.
ChargeSpecialListView::~ChargeSpecialListView() = default;

void ChargeSpecialListView::Awake() {
    HOTFIX_VOID(ChargeSpecialListView, Awake, 0);
    UIDialog::Awake();
    if (engine::GameObject* bg = GetItem("AllBg"))
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &ChargeSpecialListView::OnClickBg));
    pageRoot = GetItem("Pages");
    // Without "Pages" this gives null, yet the page is still created and counted.
    auto pageNode = [this](const char* name) { return pageRoot ? GetItem(pageRoot.get(), name) : nullptr; };
    // The order of these pushes fixes the page indexes. The special list is always 0; if the
    // one-yuan gift is already bought, first purchase is initialised and the channel is Oppo, then
    // first purchase is 1, Oppo is 2 and the counter starts at "1/3".
    pages.push_back(std::make_unique<SpecialListPage>(this, pageNode("SpecialList")));
    if (!ModelManager::GetRequired<OneYuanGiftModel>()->HasBoughtOneYuanGift())
        pages.push_back(std::make_unique<OneYuanGiftView>(this, pageNode("OneYuan")));
    if (ModelManager::GetRequired<FirstPurchaseModel>()->IsInit())
        pages.push_back(std::make_unique<FirstPurchaseView>(this, pageNode("FirstPurchase")));
    auto channelGifts = ModelManager::GetRequired<ChannelGiftModel>();
    if (channelGifts->IsToShowChannelGiftBtn()) {
        if (channelGifts->IsOppo())
            pages.push_back(std::make_unique<ChannelGiftOppoView>(this, pageNode("Oppo")));
        else if (channelGifts->IsMeizu())
            pages.push_back(std::make_unique<ChannelGiftMeizuView>(this, pageNode("Meizu")));
    }
    // Every page node starts hidden, whether a page was made for it or not.
    if (pageRoot)
        for (int32_t i = 0; i < pageRoot->transform()->childCount(); ++i) pageRoot->transform()->GetChild(i)->gameObject()->SetActive(false);
    leftButton = GetItem("Left_button");
    rightButton = GetItem("Right_button");
    pageText = GetItem("Page_count");
    if (leftButton) RegisterButtonClick(leftButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ChargeSpecialListView::OnPrevClick));
    if (rightButton) RegisterButtonClick(rightButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &ChargeSpecialListView::OnNextClick));
    if (engine::GameObject* bg = GetItem("pageBg")) pageAnimation = bg->GetComponent<engine::Animation>();
}

// ShowPage ignores a target equal to pageIndex, so this opens page 0 only if pageIndex holds
// another value beforehand.
void ChargeSpecialListView::Init(std::any param) {
    HOTFIX_VOID(ChargeSpecialListView, Init, 0, param);
    UIDialog::Init(param);
    ShowPage(0, true);
}

int32_t ChargeSpecialListView::PageCount() {
    HOTFIX_FN(ChargeSpecialListView, PageCount, 0);
    return static_cast<int32_t>(pages.size());
}

ChargePage* ChargeSpecialListView::GetPage(int32_t index) {
    HOTFIX_FN(ChargeSpecialListView, GetPage, 0, index);
    if (index < 0 || index >= PageCount()) return nullptr;
    return pages[static_cast<size_t>(index)].get();
}

void ChargeSpecialListView::ShowPage(int32_t index, bool immediately) {
    HOTFIX_VOID(ChargeSpecialListView, ShowPage, 0, index, immediately);
    const int32_t count = PageCount();
    if (count == 0) return;
    // The clamp lets callers pass pageIndex - 1 or + 1 unchecked. On the last of three pages, next
    // asks for 3, gets 2, equals the current page and returns before any animation starts.
    const int32_t target = std::clamp(index, 0, count - 1);
    if (target == pageIndex) return;
    lastPageIndex = pageIndex;
    // The index moves now, ahead of the delayed swap, so another click during the wait counts from
    // the new target.
    pageIndex = target;
    // The arrows are disabled at the ends: with three pages, the left one at index 0 and the right
    // one at index 2.
    if (leftButton)
        if (auto* button = leftButton->GetComponent<engine::Button>()) button->SetInteractable(pageIndex != 0);
    if (rightButton)
        if (auto* button = rightButton->GetComponent<engine::Button>()) button->SetInteractable(pageIndex + 1 != count);
    if (pageText) SetItemText(pageText.get(), std::to_string(pageIndex + 1) + "/" + std::to_string(count));
    if (immediately) {
        for (int32_t i = 0; i < count; ++i) pages[static_cast<size_t>(i)]->SetActive(i == pageIndex);
        return;
    }
    if (pageAnimation) pageAnimation->Play(kPageChangeClip);
    // Each change schedules its own step; each step shows the page current when it runs.
    StartCoroutine(ChargeSpecialListDelayedShow(engine::Ref<ChargeSpecialListView>(this), kShowDelaySeconds));
    // The old page only fades here; it stays active and subscribed until ShowCurrentPageFaded
    // runs. GetPage returns null for an index out of range, so having no previous page skips the
    // fade.
    if (ChargePage* last = GetPage(lastPageIndex))
        if (engine::GameObject* node = last->GetParent()) DoTweenUtil::AlphaTo(node, 0.0f, kFadeOutSeconds);
}

// Reads pageIndex when it runs. After two quick clicks from page 0, both steps can find index 2,
// and page 1 is not shown at all.
void ChargeSpecialListView::ShowCurrentPageFaded() {
    HOTFIX_VOID(ChargeSpecialListView, ShowCurrentPageFaded, 0);
    const int32_t count = PageCount();
    for (int32_t i = 0; i < count; ++i) pages[static_cast<size_t>(i)]->SetActive(i == pageIndex);
    ChargePage* current = GetPage(pageIndex);
    engine::GameObject* node = current ? current->GetParent() : nullptr;
    if (!node) return;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    if (!group) group = node->AddComponent<engine::CanvasGroup>();
    // The fade starts from zero whatever alpha an earlier fade left on the node.
    group->SetAlpha(0.0f);
    DoTweenUtil::AlphaTo(node, 1.0f, kFadeInSeconds);
}

void ChargeSpecialListView::OnPrevClick(engine::GameObject* go) {
    HOTFIX_VOID(ChargeSpecialListView, OnPrevClick, 0, go);
    ShowPage(pageIndex - 1, false);
}

void ChargeSpecialListView::OnNextClick(engine::GameObject* go) {
    HOTFIX_VOID(ChargeSpecialListView, OnNextClick, 0, go);
    ShowPage(pageIndex + 1, false);
}

void ChargeSpecialListView::OnClickBg(engine::GameObject* go) {
    HOTFIX_VOID(ChargeSpecialListView, OnClickBg, 0, go);
    UIManager::GetInstance()->Close(GetWindowName());
}

void ChargeSpecialListView::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ChargeSpecialListView, OnBeginDrag, 0, eventData);
    beginDragPos = eventData.position;
}

void ChargeSpecialListView::OnDrag(engine::PointerEventData& eventData) { HOTFIX_VOID(ChargeSpecialListView, OnDrag, 0, eventData); }

// Only the start and end points count. The horizontal distance must exceed both kSwipeDistance and
// the vertical one: dx = 100 with dy = 100 is ignored, while dx = -120 with dy = 30 goes forward
// if the threshold is below 120.
void ChargeSpecialListView::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ChargeSpecialListView, OnEndDrag, 0, eventData);
    const float dx = eventData.position.x - beginDragPos.x;
    const float dy = eventData.position.y - beginDragPos.y;
    if (std::fabs(dx) <= kSwipeDistance || std::fabs(dx) <= std::fabs(dy)) return;
    // A swipe to the right goes back.
    ShowPage(dx > 0 ? pageIndex - 1 : pageIndex + 1, false);
}

// Pages are separate objects and not part of this dialog, so they reach its list helper through
// this forwarder.
std::vector<engine::GameObject*> ChargeSpecialListView::_CreateDefaultListItemsOnce(engine::GameObject* panel, int32_t count,
                                                                                    bool autopos) {
    HOTFIX_FN(ChargeSpecialListView, _CreateDefaultListItemsOnce, 0, panel, count, autopos);
    return CreateDefaultListItemsOnce(panel, count, autopos);
}

// The pages are hidden while they and their models can still be reached; a gift page's delegate
// holds a bare pointer to the page and must be gone before the page is. The base teardown comes
// last.
void ChargeSpecialListView::OnDestroy() {
    HOTFIX_VOID(ChargeSpecialListView, OnDestroy, 0);
    // Each page's hide hook runs, so it leaves the models it had subscribed to.
    for (auto& page : pages) page->SetActive(false);
    UIDialog::OnDestroy();
}

}  // namespace client
