/*
 * Lists the customers of a cafe business, one row each, in a dialog that closes when its mask is
 * clicked. Init binds the nodes once and keeps one cell as a hidden template; RefreshShowUI then
 * checks the parameter and SetData copies the template for each row. A short timer refits the
 * content size after the rows are built. That timer holds a callback into this object, so it is
 * removed on disable and again on destruction.
 */
#include "features/cafe/views/Cafe_Hangup_NotesView.h"

#include <string>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/base/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "features/cafe/views/Cafe_Hangup_Notes_UIRoot.h"
#include "features/cafe/views/CoffeeStatusGuestNode.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

Cafe_Hangup_NotesView::Cafe_Hangup_NotesView() {
    // Kept as a member so that the same delegate can be given to both AddTimer and RemoveTimer.
    mRefit = DelegateUtils::VoidDelegate([this] { RefitContent(); });
    HOTFIX_CTOR(Cafe_Hangup_NotesView, 0);
}

Cafe_Hangup_NotesView::~Cafe_Hangup_NotesView() {
    // The delegate captures this, so a timer left behind would call into a destroyed view.
    // HasInstance avoids touching the manager once it is gone, for example during shutdown.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mRefit);
}

ClientOrientation Cafe_Hangup_NotesView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_Hangup_NotesView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void Cafe_Hangup_NotesView::Init(std::any param) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mCafe_Hangup_Notes_UIRoot = std::make_unique<Cafe_Hangup_Notes_UIRoot>(gameObject());
        auto* nodes = mCafe_Hangup_Notes_UIRoot->GetCafe_Hangup_Notes_UI_GameObjects();
        // The scene's own cell is only a template: it is hidden here, and SetData activates the
        // copies.
        nodeCell = nodes->Node;
        hangupview::Show(nodeCell.get(), false);
        RegisterButtonClick(nodes->Mask.get(), DelegateUtils::GameObjectDelegate::Method(this, &Cafe_Hangup_NotesView::OnMaskCallBack));
    }
    RefreshShowUI(param);
}

void Cafe_Hangup_NotesView::RefreshShowUI(const std::any& param) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, RefreshShowUI, 0, param);
    // The pointer form of any_cast gives null for a wrong or empty parameter. SetData reads
    // pBCafeBusiness without a check of its own, so it must run only after this test.
    const auto* data = std::any_cast<std::shared_ptr<UICoffeeBuildStatusParamData>>(&param);
    if (data && *data && (*data)->pBCafeBusiness) {
        uICoffeeBuildStatusParamData = *data;
        SetData();
    } else {
        uICoffeeBuildStatusParamData = nullptr;
    }
    // Removing first keeps at most one refit pending when Init runs again. The delay is the last
    // frame's duration, so the refit comes after the rows have been created.
    TimerManager::GetInstance()->RemoveTimer(mRefit);
    TimerManager::GetInstance()->AddTimer(engine::Time::deltaTime(), mRefit, {});
}

void Cafe_Hangup_NotesView::SetData() {
    HOTFIX_VOID(Cafe_Hangup_NotesView, SetData, 0);
    // The rows must be destroyed through their nodes before the map is cleared, since clearing
    // drops the pointers needed to reach them.
    for (auto& [row, node] : guestNodesDic)
        if (node) node->Destory();
    guestNodesDic.clear();
    const auto& customers = uICoffeeBuildStatusParamData->pBCafeBusiness->customer;
    engine::Transform* parent = nodeCell ? nodeCell->transform()->parent() : nullptr;
    // The number of rows comes from GuestRowsShown and is used to index customers, so it must not
    // exceed the customer count.
    const size_t shown = CoffeeStatusGuestNode::GuestRowsShown(customers.size());
    for (size_t i = 0; i < shown && nodeCell; ++i) {
        // Copies become siblings of the template, under the same parent, so they take part in the
        // same layout.
        engine::GameObject* row = InstantiateGameObject(nodeCell.get(), parent);
        if (!row) continue;
        row->SetActive(true);
        row->SetName(std::to_string(i));
        row->transform()->SetLocalScale({1, 1, 1});
        row->transform()->SetLocalPosition({0, 0, 0});
        // The map is keyed by the row object, so a row already present is logged and skipped
        // rather than given a second node.
        if (guestNodesDic.count(row)) {
            Log::LogError("UICoffeeBuildStatus.SetData:guestNodesDic.ContainsKey(objIns)");
            continue;
        }
        auto node = std::make_unique<CoffeeStatusGuestNode>(row, std::any());
        node->SetData(customers[i]);
        guestNodesDic.emplace(row, std::move(node));
    }
    // Depends on the customer data, not on the rows built, so a failed copy does not make the list
    // claim to be empty.
    hangupview::Show(mCafe_Hangup_Notes_UIRoot->GetCafe_Hangup_Notes_UI_GameObjects()->TextEmpty.get(), customers.empty());
}

void Cafe_Hangup_NotesView::RefitContent() {
    HOTFIX_VOID(Cafe_Hangup_NotesView, RefitContent, 0);
    if (!mCafe_Hangup_Notes_UIRoot) return;
    engine::GameObject* content = mCafe_Hangup_Notes_UIRoot->GetCafe_Hangup_Notes_UI_GameObjects()->Content.get();
    auto* fitter = engine::IsAlive(content) ? content->GetComponent<engine::ContentSizeFitter>() : nullptr;
    if (!fitter) return;
    // Switching the fitter off and on makes it compute its size again with the new rows in place.
    fitter->SetEnabled(false);
    fitter->SetEnabled(true);
}

void Cafe_Hangup_NotesView::OnMaskCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, OnMaskCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Cafe_Hangup_NotesView::OnDisable() {
    HOTFIX_VOID(Cafe_Hangup_NotesView, OnDisable, 0);
    UIDialog::OnDisable();
    // A disabled view needs no refit; the next Init schedules a new one.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mRefit);
}

void Cafe_Hangup_NotesView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

void Cafe_Hangup_NotesView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

// Forwards the unsigned id as a signed one, because the shared helper is called with int32_t; the
// overload below passes its id on directly.
void Cafe_Hangup_NotesView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, SetSprite, 0, obj, assetId);
    hangupview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Cafe_Hangup_NotesView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_Hangup_NotesView, SetSprite, 1, obj, assetId);
    hangupview::SetSprite(obj, assetId);
}

// The BaseProxy_ entries give access to the UIDialog behaviour beneath this class's overrides.
HOTFIX_EXPOSE(Cafe_Hangup_NotesView, BaseProxy_Init, isInitData, BaseProxy_GetRequireOrientation, BaseProxy_OnDisable);

}  // namespace client
