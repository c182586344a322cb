#pragma once
// One chosen outing event in a compact form: the summary cell (title, duration, vigour cost and
// the kinds of reward) and the preparation view (the cell, the make-up labels the event
// recommends next to those the heroine wears, start at once, give up, close).
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/IModel.h"
#include "engine/base/Object.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CommonItemCell;
class UIAccompanyChooseDataEventMain;

// One reward of the summary cell: the item's icon and name, no count.
class UIAccompanyChooseEventGridItem : public GameActor {
public:
    explicit UIAccompanyChooseEventGridItem(engine::GameObject* element);
    void SetData(uint32_t itemType, uint32_t itemId);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyChooseEventGridItem);
    CommonItemCell* GetCell();

private:
    engine::Ref<CommonItemCell> mCell;
};

class UIAccompanyChossEventNodeItem : public GameActor {
public:
    static constexpr uint32_t kMinuteText = 139;

    // `board` is none outside the event board; a touch then does nothing.
    UIAccompanyChossEventNodeItem(engine::GameObject* element, UIAccompanyChooseDataEventMain* board);
    void SetData(uint32_t eventId);
    // The seconds as a time span: [days.]hh:mm:ss.
    void SetTimeShow(uint32_t seconds);
    void OnClickBg(engine::GameObject* go);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(UIAccompanyChossEventNodeItem);
    uint32_t GetEventId();
    size_t GetRewardCount();

    static std::string TimeSpanText(uint32_t seconds);

private:
    void ClearRewards();

    UIAccompanyChooseDataEventMain* uIAccompanyChooseEvent;
    uint32_t eventId = 0;
    std::vector<std::unique_ptr<UIAccompanyChooseEventGridItem>> accompanyChooseEventGridItemList;
    engine::Ref<engine::GameObject> mBg;
    engine::Ref<engine::GameObject> mTitle;
    engine::Ref<engine::GameObject> mTime;
    engine::Ref<engine::GameObject> mVigour;
    engine::Ref<engine::GameObject> mRewardTemplate;
};

// No view name of the registry opens it; a test binds one to its template.
class UIAccompanyPrepare : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICompany_Prepare";
    static constexpr int32_t kMakeUpLabelChanged = 2;

    UIAccompanyPrepare();
    void Awake() override;
    void Init(std::any param) override;
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetMakeUp(uint32_t eventId);
    void SetCurrentMakeUp();
    void OnMakeUpModelUpdate(int32_t ty, std::any param);
    void OnClickBackdrop(engine::GameObject* go);
    void OnClickGiveUp(engine::GameObject* go);
    void OnClickInstant(engine::GameObject* go);
    UIAccompanyChossEventNodeItem* GetEventNodeItem();

    // The dress-up stands above this floor: its model (to listen to) and its current label map.
    using MakeUpModelHook = Hook<IModel*()>;
    static inline MakeUpModelHook sMakeUpModelHook{"UIAccompanyPrepare:MakeUpModel"};
    using MakeUpLabelHook = Hook<std::vector<std::pair<uint32_t, uint32_t>>()>;
    static inline MakeUpLabelHook sMakeUpLabelHook{"UIAccompanyPrepare:GetMakeUpLabel"};

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Close() { UIDialog::Close(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(UIAccompanyPrepare);

    std::vector<engine::Ref<engine::GameObject>> recommendNodeTagList;
    std::vector<engine::Ref<engine::GameObject>> currentNodeTagList;

private:
    void Report(int32_t kind, std::any value);

    std::unique_ptr<UIAccompanyChossEventNodeItem> eventNodeItem;
    std::any mParam;
};

}  // namespace client
