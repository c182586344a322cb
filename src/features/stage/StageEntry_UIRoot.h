#pragma once
// Node binding of the stage entry view "uistage_entry": the nodes by name, looked up once among
// the root and all its descendants, and the reward list on "RewardNode".
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class NormalCircleList;

class StageEntry_UI_GameObjects : public BaseComponent {
public:
    explicit StageEntry_UI_GameObjects(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> bgImage, RequirementNode, TitleBg1, CardPropertyList, TitleBg2, FoodPropertyList,
        CardPropertyListLineNode, FoodPropertyListLineNode, Title, DeductionQuickFinishOnce, DeductionQuickFinishOnceText,
        DeductionQuickFinishManyTimes, DeductionQuickFinishManyTimesText, DeductionText, RewardNode, ButtonOnce,
        ButtonMultiple, ButtonStart, Bg, Character, LevelName, Star_3, Star_2, Star_1, Remaining, ButtonMultipleText,
        fullScreenBg, ButtonReset;
};

class StageEntry_UIRoot {
public:
    explicit StageEntry_UIRoot(engine::GameObject* root);
    StageEntry_UI_GameObjects* GetStageEntry_UI_GameObjects();
    NormalCircleList* GetNormalCircleList_RewardNode();
    void RefreshRewardNodeListByCellCount(int32_t count);

private:
    std::unique_ptr<StageEntry_UI_GameObjects> mStageEntry_UI_GameObjects;
    engine::Ref<NormalCircleList> normalCircleList_RewardNode;
};

}  // namespace client
