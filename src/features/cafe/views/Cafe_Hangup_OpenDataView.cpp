/*
 * Shows the report of one idle period and lets the player open the customer notes or collect. Init
 * keeps the parameter, builds the node binding and handlers on its first run, then calls
 * RefreshShowUI, which unpacks the business record and writes the texts. The item list gets only a
 * cell count and asks for each cell's content through OnItemRefresh, so the unpacked data must be
 * in place before the list is refreshed.
 */
#include "features/cafe/views/Cafe_Hangup_OpenDataView.h"

#include <string>

#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/cafe/views/Cafe_Hangup_OpenData_UIRoot.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

constexpr const char* kOpenDataNoParam = "-------------uICoffeeBuildStatusParamData == null-------------------";
constexpr const char* kOpenDataRecordView = "UICafe_Status_Record";

}  // namespace

Cafe_Hangup_OpenDataView::Cafe_Hangup_OpenDataView() { HOTFIX_CTOR(Cafe_Hangup_OpenDataView, 0); }

Cafe_Hangup_OpenDataView::~Cafe_Hangup_OpenDataView() = default;

ClientOrientation Cafe_Hangup_OpenDataView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_Hangup_OpenDataView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void Cafe_Hangup_OpenDataView::Init(std::any param) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, Init, 0, param);
    UIDialog::Init(param);
    // Kept whole because RefreshShowUI reads this member, not the argument, and the record button
    // passes it on later.
    mOpenParam = param;
    // A later Init on the same dialog skips this block, so the handlers are not registered a
    // second time.
    if (!isInitData) {
        isInitData = true;
        mCafe_Hangup_OpenData_UIRoot = std::make_unique<Cafe_Hangup_OpenData_UIRoot>(gameObject());
        auto* nodes = mCafe_Hangup_OpenData_UIRoot->GetCafe_Hangup_OpenData_UI_GameObjects();
        RegisterButtonClick(nodes->ButtonRecord.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &Cafe_Hangup_OpenDataView::OnButtonRecordCallBack));
        RegisterButtonClick(nodes->ButtonCollect.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &Cafe_Hangup_OpenDataView::OnButtonCollectCallBack));
        if (NormalCircleList* list = mCafe_Hangup_OpenData_UIRoot->itemsNormalCircleList.get())
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &Cafe_Hangup_OpenDataView::OnItemRefresh));
    }
    // Has to follow the block above: the refresh dereferences the UI root without testing it.
    RefreshShowUI();
}

void Cafe_Hangup_OpenDataView::RefreshShowUI() {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, RefreshShowUI, 0);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Only a
    // shared_ptr to this exact type matches; a plain UICoffeeBuildStatusParamData does not.
    const auto* param = std::any_cast<std::shared_ptr<UICoffeeBuildStatusParamData>>(&mOpenParam);
    // Covers a wrong type, a null pointer and a parameter without a business record. Dropping the
    // old data makes OnItemRefresh return early and keeps the collect button from running an
    // earlier caller's callback.
    if (!param || !*param || !(*param)->pBCafeBusiness) {
        uICoffeeBuildStatusParamData = nullptr;
        Log::LogError(kOpenDataNoParam);
        return;
    }
    uICoffeeBuildStatusParamData = *param;
    // A reference into the shared data, not a copy; the member assigned above keeps it alive.
    const auto& business = *uICoffeeBuildStatusParamData->pBCafeBusiness;
    auto* nodes = mCafe_Hangup_OpenData_UIRoot->GetCafe_Hangup_OpenData_UI_GameObjects();
    // Shown again for a later record with income, when the dialog is reused.
    hangupview::Show(nodes->ButtonRecord.get(), business.income != 0);
    SetText(nodes->OfflineTextNode_ValueText.get(), TimeUtil::DurationText(business.valid_time, ""));
    SetText(nodes->GainTextNode_ValueText.get(), std::to_string(business.income));
    // Three items give a count of 3, and the cells then come back to OnItemRefresh with their
    // index. An empty record still refreshes the list, with 0, so rows of an earlier record don't
    // stay.
    if (NormalCircleList* list = mCafe_Hangup_OpenData_UIRoot->itemsNormalCircleList.get())
        list->RefreshListByCellCount(static_cast<int32_t>(business.items.size()), false, true);
    hangupview::Show(nodes->EmptyText.get(), business.items.empty());
}

void Cafe_Hangup_OpenDataView::OnItemRefresh(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, OnItemRefresh, 0, cell, index);
    if (!cell || !uICoffeeBuildStatusParamData || !uICoffeeBuildStatusParamData->pBCafeBusiness) return;
    const auto& items = uICoffeeBuildStatusParamData->pBCafeBusiness->items;
    // The list's index is checked against the current items: with three of them 0 to 2 pass, while
    // -1 and 3 leave the cell as it is.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    if (auto* node = cell->GetComponent<ItemNode>()) node->SetPBItemDis(items[static_cast<size_t>(index)]);
}

void Cafe_Hangup_OpenDataView::OnButtonRecordCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, OnButtonRecordCallBack, 0, go);
    // Passes the same parameter on, so the notes view shares this data object. This dialog is not
    // closed here.
    UIManager::GetInstance()->Show(kOpenDataRecordView, mOpenParam);
}

void Cafe_Hangup_OpenDataView::OnButtonCollectCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, OnButtonCollectCallBack, 0, go);
    // The callback is optional and runs before the close, while the data is still held; the dialog
    // closes with or without it.
    if (uICoffeeBuildStatusParamData && uICoffeeBuildStatusParamData->callback) Global::SafelyInvoke(uICoffeeBuildStatusParamData->callback);
    UIManager::GetInstance()->Close(mWindowName);
}

void Cafe_Hangup_OpenDataView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

void Cafe_Hangup_OpenDataView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

void Cafe_Hangup_OpenDataView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, SetSprite, 0, obj, assetId);
    // Both sprite overloads end in the signed helper; ids up to 2147483647 keep their value in the
    // cast.
    hangupview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Cafe_Hangup_OpenDataView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_Hangup_OpenDataView, SetSprite, 1, obj, assetId);
    hangupview::SetSprite(obj, assetId);
}

HOTFIX_EXPOSE(Cafe_Hangup_OpenDataView, BaseProxy_Init, isInitData, BaseProxy_GetRequireOrientation);

}  // namespace client
