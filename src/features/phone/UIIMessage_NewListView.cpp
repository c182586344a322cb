/*
 * Shows the new text threads of one character in a recycled list and opens the one that is
 * clicked. Init builds the node root and hooks up the callbacks once, then stores peopleId and
 * sizes the list from FaceTimeModel. The list calls back for each cell, and both the refresh and
 * the click turn a row index into a story id through the same model query. The callbacks depend on
 * peopleId, so it must be set before the list is refreshed.
 */
#include "features/phone/UIIMessage_NewListView.h"

#include "core/ModelManager.h"
#include "core/global/TemplateConst.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_UI_Root.h"
#include "features/phone/PhoneViewSupport.h"
#include "features/phone/UIIMessage_NewList_UIRoot.h"
#include "features/phone/UIiMessage_New_CellButtonOption.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

HOTFIX_EXPOSE(UIIMessage_NewListView, BaseProxy_Init, isInitData, peopleId);

UIIMessage_NewListView::UIIMessage_NewListView() { HOTFIX_CTOR(UIIMessage_NewListView, 0); }

UIIMessage_NewListView::~UIIMessage_NewListView() = default;

void UIIMessage_NewListView::Init(std::any param) {
    HOTFIX_VOID(UIIMessage_NewListView, Init, 0, param);
    UIDialog::Init(param);
    // One-time setup: a later Init on the same view reuses the root and does not register the list
    // and button callbacks again.
    if (!isInitData) {
        isInitData = true;
        mUIIMessage_NewList_UIRoot = std::make_unique<UIIMessage_NewList_UIRoot>(gameObject());
        if (NormalCircleList* list = mUIIMessage_NewList_UIRoot->GetNormalCircleList()) {
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &UIIMessage_NewListView::OnRefreshListCellCallback));
            list->RegisterInitListCellCallback(RecycledCellList::ListCellInitCallback::Method(this, &UIIMessage_NewListView::OnInitListCellCallback));
        }
        RegisterButtonClick(mUIIMessage_NewList_UIRoot->GetUIIMessage_NewList_UI_GameObjects()->BG.get(),
                            DelegateUtils::GameObjectDelegate::Bind(this, [this](engine::GameObject*) { UIManager::GetInstance()->Close(mWindowName); }));
    }
    // The pointer form of any_cast gives null instead of throwing. The parameter must hold exactly
    // a uint32_t; with a plain int, or nothing, Init stops here and peopleId and the rows stay as
    // they were.
    const auto* id = std::any_cast<uint32_t>(&param);
    if (!id) return;
    peopleId = *id;
    if (NormalCircleList* list = mUIIMessage_NewList_UIRoot->GetNormalCircleList())
        list->RefreshListByCellCount(ModelManager::GetRequired<FaceTimeModel>()->GetNewStoryCount(TemplateConst::MESSAGE, peopleId), false, true);
}

// The binding is built anew for each refresh, because the list reuses its cells for other rows.
// Only the text node is passed on; the two null arguments leave out the other targets.
void UIIMessage_NewListView::OnRefreshListCellCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(UIIMessage_NewListView, OnRefreshListCellCallback, 0, cell, index);
    const uint32_t story = ModelManager::GetRequired<FaceTimeModel>()->GetNewStoryIdByIndex(TemplateConst::MESSAGE, peopleId, index);
    UIiMessage_New_CellButtonOption row(cell);
    FaceTime_UI_Root::SetMenInfoByStoryId(story, TemplateConst::MESSAGE, nullptr, nullptr, row.Text.get());
}

// Registers the click on the cell object itself and stores no index, as the row a cell shows can
// change; OnButtonCallBack works it out at click time.
void UIIMessage_NewListView::OnInitListCellCallback(engine::GameObject* cell) {
    HOTFIX_VOID(UIIMessage_NewListView, OnInitListCellCallback, 0, cell);
    RegisterButtonClick(cell, DelegateUtils::GameObjectDelegate::Method(this, &UIIMessage_NewListView::OnButtonCallBack));
}

void UIIMessage_NewListView::OnButtonCallBack(engine::GameObject* cell) {
    HOTFIX_VOID(UIIMessage_NewListView, OnButtonCallBack, 0, cell);
    // No index means the object cannot be tied to a row, and the click is ignored.
    const auto index = phoneview::RowIndex(cell);
    if (!index) return;
    const uint32_t story = ModelManager::GetRequired<FaceTimeModel>()->GetNewStoryIdByIndex(TemplateConst::MESSAGE, peopleId, *index);
    // The story id travels as a uint32_t inside std::any, so whoever unpacks it must ask for that
    // exact type.
    UIManager::GetInstance()->Show(FaceTime_UI_Root::UI_IMESSAGE_CONVERSATION, std::any(story));
    UIManager::GetInstance()->Close(mWindowName);
}

void UIIMessage_NewListView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(UIIMessage_NewListView, SetText, 0, obj, text);
    phoneview::SetText(obj, text);
}

void UIIMessage_NewListView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(UIIMessage_NewListView, SetText, 1, obj, languageId);
    phoneview::SetText(obj, languageId);
}

// The unsigned and signed overloads end in the same helper, which takes a signed id.
void UIIMessage_NewListView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(UIIMessage_NewListView, SetSprite, 0, obj, assetId);
    phoneview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void UIIMessage_NewListView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(UIIMessage_NewListView, SetSprite, 1, obj, assetId);
    phoneview::SetSprite(obj, assetId);
}

}  // namespace client
