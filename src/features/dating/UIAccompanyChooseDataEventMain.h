#pragma once
// "UICompany_Main": the events offered for the next outing as bubbles pinned to sites of a town
// picture, seven schedule markers, the outings left with a button to buy more, a refresh with
// the next refresh's price and, with date events on offer, a strip of the characters to date.
// Everything decided here goes to the opening state through the parameter's callback.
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

class UIAccompanyChooseDataEventMain;

// One schedule marker: the bright icon shows when the marker is lit.
class UIAccompanyChooseDataSingleItem : public GameActor {
public:
    explicit UIAccompanyChooseDataSingleItem(engine::GameObject* element);
    void SetData(bool isDark);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyChooseDataSingleItem);

private:
    engine::Ref<engine::GameObject> mBright;
};

// One character of the date strip.
class UIAccompanyCharacterItem : public GameActor {
public:
    explicit UIAccompanyCharacterItem(engine::GameObject* element);
    void SetData(uint32_t eventId);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyCharacterItem);

private:
    engine::Ref<engine::GameObject> mIcon;
};

// One event bubble at its site; the whole bubble is a button.
class UIAccompanyChooseDataNodeItem : public GameActor {
public:
    UIAccompanyChooseDataNodeItem(engine::GameObject* element, UIAccompanyChooseDataEventMain* board);
    void SetData(uint32_t eventId, engine::GameObject* site);
    void OnClick(engine::GameObject* go);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyChooseDataNodeItem);
    uint32_t GetEventId();
    bool IsOpenLeft();

private:
    UIAccompanyChooseDataEventMain* uIAccompanyChooseDataEventMain;
    uint32_t eventId = 0;
    bool mOpenLeft = false;
    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> mRarityFrame;
    engine::Ref<engine::GameObject> mCostText;
    engine::Ref<engine::GameObject> mPhoto;
    engine::Ref<engine::GameObject> mPhotoFrame;
    engine::Ref<engine::GameObject> mPhotoImage;
    engine::Ref<engine::GameObject> mArrow;
};

class UIAccompanyChooseDataEventMain : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_Main";
    static constexpr uint32_t kShortOfRefreshText = 307;

    UIAccompanyChooseDataEventMain();
    void Awake() override;
    void Init(std::any param) override;
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetData();
    void SetEventList(const std::vector<uint32_t>& eventList);
    void RefreshCampanyTimes();
    void OnNodeItemClick(uint32_t eventId);
    void OnNormalEventCallBack(AccompanyViewCallBackType type, std::any param);
    void OnSpecialEventCallBack(AccompanyViewCallBackType type, std::any param);
    void OnDataEventCallBack(AccompanyViewCallBackType type, std::any param);
    void OnSelectEventCallBack(AccompanyViewCallBackType type, std::any param);
    void AccompanyModelRefresh(int32_t ty, std::any param);
    void OnClickButtonAddTimes(engine::GameObject* go);
    void OnClickBack(engine::GameObject* go);
    void OnClickRefresh(engine::GameObject* go);
    void ClearUIAccompanyCharacterItemList();
    size_t GetNodeItemCount();
    UIAccompanyChooseDataNodeItem* GetNodeItem(size_t index);
    size_t GetCharacterItemCount();
    bool IsSendRefreshing();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(UIAccompanyChooseDataEventMain);

private:
    void Report(AccompanyViewCallBackType type, std::any value);
    void DetailCallBack(const char* dialog, AccompanyViewCallBackType type, std::any param);
    AccompanyViewParam* Param();

    std::vector<std::unique_ptr<UIAccompanyChooseDataSingleItem>> singleItemList;
    std::vector<std::unique_ptr<UIAccompanyChooseDataNodeItem>> accompanyChossDataNodeItemList;
    std::vector<std::unique_ptr<UIAccompanyCharacterItem>> uIAccompanyCharacterItemList;
    bool isSendRefreshing = false;
    std::shared_ptr<AccompanyViewParam> mParam;
};

}  // namespace client
