/*
 * Declares the list and its cards, which point at each other: the list owns the cards, and each
 * card keeps a plain pointer back for its taps. Cards live from one SetData to the next or until
 * OnDestroy, whichever comes first.
 */
#pragma once
// "UICompany_DateList": the date events on offer, one card each with the character's portrait,
// the title, description and vigour cost. A card opens the date event dialog; its confirm goes
// back through this list to the board.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "features/dating/AccompanyTypes.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/GameActor.h"

namespace client {

class UIAccompanyChooseDataList;

class UIAccompanyChooseDataEventNodeItem : public GameActor {
public:
    UIAccompanyChooseDataEventNodeItem(engine::GameObject* element, UIAccompanyChooseDataList* list);
    void SetData(uint32_t eventId);
    void OnClickBg(engine::GameObject* go);
    uint32_t GetEventId();
    void Destory() override;
    // The qualified call goes straight to GameActor, bypassing the override in this class.
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyChooseDataEventNodeItem);

private:
    // Not owned. The list holds its cards through unique_ptr, so it outlives them.
    UIAccompanyChooseDataList* uIAccompanyChooseDataList;
    // Stays 0 until SetData; this is the value handed to the list on a tap.
    uint32_t eventId = 0;
    engine::Ref<engine::GameObject> mBg;
    engine::Ref<engine::GameObject> mPhotoFrame;
    engine::Ref<engine::GameObject> mPhoto;
    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> mDesc;
    engine::Ref<engine::GameObject> mCost;
};

class UIAccompanyChooseDataList : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_DateList";

    UIAccompanyChooseDataList();
    void Awake() override;
    void Init(std::any param) override;
    void Close() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetData();
    void RefreshCampanyTimes();
    void OnNodeItemClick(uint32_t eventId);
    void OnDataEventCallBack(AccompanyViewCallBackType type, std::any param);
    void AccompanyModelRefresh(int32_t ty, std::any param);
    void OnClickButtonAddTimes(engine::GameObject* go);
    void OnClickBack(engine::GameObject* go);
    size_t GetCardCount();
    // Returns null past the end. The card stays owned by the list, so the pointer must not be kept
    // across SetData or OnDestroy.
    UIAccompanyChooseDataEventNodeItem* GetCard(size_t index);

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIAccompanyChooseDataList);

private:
    // Silently does nothing without a parameter or a callback in it.
    void Report(AccompanyViewCallBackType type, std::any value);
    void ClearCards();

    std::vector<std::unique_ptr<UIAccompanyChooseDataEventNodeItem>> accompanyChossEventNodeItemList;
    // Shared with the opener, and null when Init received anything else.
    std::shared_ptr<AccompanyViewParam> mParam;
};

}  // namespace client
