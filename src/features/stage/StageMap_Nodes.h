#pragma once
// Node binding of the chapter maps: the info bar with its chests, page dots and arrows, and one
// page holder with the chapter map shown in it (its stage nodes by their number).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "features/stage/TollgateType.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class StageMap_InfoNode : public BaseComponent {
public:
    explicit StageMap_InfoNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> TaskProgress, CurrencyNode, FavorabilityNode, PagesNode, ChestNode,
        ChestRewardsParent, ChestRewards, ChestRewardButton, ChestRewardButtonText, ConditionNode;
};

class StageMap_UI_PagesNode : public BaseComponent {
public:
    explicit StageMap_UI_PagesNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> ArrowNode, Page;
};

class StageMap_UI_ArrowNode : public BaseComponent {
public:
    explicit StageMap_UI_ArrowNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> RightArrow, LeftArrow;
};

class StageMap_UI_PageItem : public BaseComponent {
public:
    explicit StageMap_UI_PageItem(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> PageText, Arrow, PointerNode, OpenedPage, ClosedPage;
};

class StageMap_UI_ChestNode : public BaseComponent {
public:
    explicit StageMap_UI_ChestNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    // The star bar of the chapter of that order: each of the first three thresholds owns a third.
    void SetData(uint32_t order, engine::GameObject* progressNode, TollgateType tollgateType);
    void SetSingleBox(engine::GameObject* node, uint32_t chestId, uint32_t checkStarCount, uint32_t starCount,
                      bool isAlreadyReceiveRewardBox);
    // The bar's share for s stars against thresholds T (with R chest entries); 0 when they differ in length.
    static float StarProgress(uint32_t stars, const std::vector<uint32_t>& rewards, const std::vector<uint32_t>& thresholds);

    engine::Ref<engine::GameObject> ChestIcon_3, ChestIcon_2, ChestIcon_1, ChestIcon_0;
};

class StageMap_SingleMapNode : public BaseComponent {
public:
    // The holder alone, or the holder with the chapter map shown in it.
    explicit StageMap_SingleMapNode(engine::GameObject* holder, engine::GameObject* mapRoot = nullptr);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);
    void InitStageMapNode();
    void SetAllActiveFalse();

    engine::Ref<engine::GameObject> Text, Image, TransitionPage, BgIcon, Map, Mask, AlphaMask;
    std::string nameStr = "LevelNode";
    // Stage nodes by their 1-based position in the chapter.
    std::map<int32_t, engine::Ref<engine::GameObject>> stageMapNodeDict;
};

// Bound by nothing yet; kept so layouts may carry the nodes.
class StageMap_UI_CurrencyNode : public BaseComponent {
public:
    explicit StageMap_UI_CurrencyNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void SetData();
    engine::Ref<engine::GameObject> CurrencyIcon, CurrencyText;
};

class StageMap_UI_FavorabilityNode : public BaseComponent {
public:
    explicit StageMap_UI_FavorabilityNode(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void SetData();
    engine::Ref<engine::GameObject> FavorabilityText, FavorabilityIcon, FavorabilityLabel;
};

class StageMap_UI_TaskProgress : public BaseComponent {
public:
    explicit StageMap_UI_TaskProgress(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void SetData();
    engine::Ref<engine::GameObject> ProgressText, Text;
};

}  // namespace client
