/*
 * Binds the named nodes of the stage map layouts to fields, computes the star bar, sets how a
 * chest looks and collects a map's stage nodes by number. Binding happens in the constructors: a
 * root that is gone is logged and leaves the fields empty, while a missing name empties just its
 * own field, so users must test a field before using it. Chapter data enters through SetData of
 * StageMap_UI_ChestNode, which reads the chapter's table row and passes its star thresholds to
 * StarProgress. The stage nodes are found from the child names under Map, so those names are part
 * of the contract with the layout.
 */
#include "features/stage/StageMap_Nodes.h"

#include <charconv>

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "features/stage/SingleScenarioData.h"
#include "features/stage/TollgateDataRoot.h"
#include "features/stage/TollgateModel.h"

namespace client {

namespace {

// The first node of that name below `under`, depth first, inactive ones included; empty when absent.
engine::Ref<engine::GameObject> StageMapNode(engine::GameObject* under, const char* name) {
    // The alive test lets a lookup start from a node that was itself not found and give an empty
    // Ref, so constructors can chain lookups without testing in between.
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

}  // namespace

StageMap_InfoNode::StageMap_InfoNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        TaskProgress = StageMapNode(root, "TaskProgress");
        CurrencyNode = StageMapNode(root, "CurrencyNode");
        FavorabilityNode = StageMapNode(root, "FavorabilityNode");
        PagesNode = StageMapNode(root, "PagesNode");
        ChestNode = StageMapNode(root, "ChestNode");
        ChestRewardsParent = StageMapNode(root, "ChestRewardsParent");
        ChestRewards = StageMapNode(root, "ChestRewards");
        ConditionNode = StageMapNode(root, "ConditionNode");
        // Searched below ConditionNode and not root, because the search stops at the first node of
        // that name and could meet another ImageButton earlier in the info bar. ConditionNode must
        // be bound first; without it this field and the count text stay empty.
        ChestRewardButton = StageMapNode(ConditionNode.get(), "ImageButton");
        ChestRewardButtonText = StageMapNode(ConditionNode.get(), "countText");
    }
    // Stands after the lookups, here and in the constructors below, so the fields are already
    // bound, or left empty, when it is reached.
    HOTFIX_CTOR(StageMap_InfoNode, 0, root);
}

// The number tells the overloads of one name apart: 0 is the single object, 1 the list below. A
// new overload needs its own number.
void StageMap_InfoNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_InfoNode, Set, 0, obj); }
void StageMap_InfoNode::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(StageMap_InfoNode, Set, 1, objs); }

StageMap_UI_PagesNode::StageMap_UI_PagesNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        ArrowNode = StageMapNode(root, "ArrowNode");
        Page = StageMapNode(root, "Page");
    }
    HOTFIX_CTOR(StageMap_UI_PagesNode, 0, root);
}

void StageMap_UI_PagesNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_PagesNode, Set, 0, obj); }
void StageMap_UI_PagesNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageMap_UI_PagesNode, Set, 1, objs);
}

StageMap_UI_ArrowNode::StageMap_UI_ArrowNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        RightArrow = StageMapNode(root, "RightArrow");
        LeftArrow = StageMapNode(root, "LeftArrow");
    }
    HOTFIX_CTOR(StageMap_UI_ArrowNode, 0, root);
}

void StageMap_UI_ArrowNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_ArrowNode, Set, 0, obj); }
void StageMap_UI_ArrowNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageMap_UI_ArrowNode, Set, 1, objs);
}

StageMap_UI_PageItem::StageMap_UI_PageItem(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        PageText = StageMapNode(root, "PageText");
        Arrow = StageMapNode(root, "Arrow");
        PointerNode = StageMapNode(root, "PointerNode");
        OpenedPage = StageMapNode(root, "OpenedPage");
        ClosedPage = StageMapNode(root, "ClosedPage");
    }
    HOTFIX_CTOR(StageMap_UI_PageItem, 0, root);
}

void StageMap_UI_PageItem::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_PageItem, Set, 0, obj); }
void StageMap_UI_PageItem::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageMap_UI_PageItem, Set, 1, objs);
}

StageMap_UI_ChestNode::StageMap_UI_ChestNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        ChestIcon_3 = StageMapNode(root, "ChestIcon_3");
        ChestIcon_2 = StageMapNode(root, "ChestIcon_2");
        ChestIcon_1 = StageMapNode(root, "ChestIcon_1");
        ChestIcon_0 = StageMapNode(root, "ChestIcon_0");
    }
    HOTFIX_CTOR(StageMap_UI_ChestNode, 0, root);
}

void StageMap_UI_ChestNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_ChestNode, Set, 0, obj); }
void StageMap_UI_ChestNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageMap_UI_ChestNode, Set, 1, objs);
}

// Adds up to three parts of at most a third each. With thresholds 10, 20 and 30, 15 stars give 1/3
// for the first step and 5/10 of a third for the second, 0.5 in all; 30 stars or more fill the
// bar. Of the rewards just the number of entries counts, not their values.
float StageMap_UI_ChestNode::StarProgress(uint32_t stars, const std::vector<uint32_t>& rewards,
                                          const std::vector<uint32_t>& thresholds) {
    HOTFIX_STATIC_FN(StageMap_UI_ChestNode, StarProgress, 0, stars, rewards, thresholds);
    if (rewards.size() != thresholds.size()) return 0.0f;
    constexpr float kThird = 1.0f / 3.0f;
    float v = 0.0f;
    // Each threshold owns a third; a part below it is the share of its step, on unsigned counts.
    auto part = [stars](uint32_t from, uint32_t to) {
        // Caps a finished step, so stars far beyond a threshold never add more than its third.
        if (stars >= to) return kThird;
        // Reached with stars below `to` and not below `from`, so neither subtraction wraps and the
        // divisor is at least 1. For 15 stars between 10 and 20 this is 5 / 10 / 3, about 0.167.
        return static_cast<float>(stars - from) / static_cast<float>(to - from) / 3.0f;
    };
    if (!rewards.empty()) v = part(0, thresholds[0]);
    // The star test keeps the unsigned stars - from from wrapping: with thresholds 10 and 20, 4
    // stars would turn into a huge share. At exactly 10 the step would add 0 anyway.
    if (rewards.size() >= 2 && stars > thresholds[0]) v += part(thresholds[0], thresholds[1]);
    // The last step counted; a fourth threshold and later ones do not move the bar.
    if (rewards.size() >= 3 && stars > thresholds[1]) v += part(thresholds[1], thresholds[2]);
    return v;
}

// Finds the chapter by its order within the given kind and puts its star share on the Slider of
// progressNode. A missing node or Slider is tolerated, and the bar is then left out.
void StageMap_UI_ChestNode::SetData(uint32_t order, engine::GameObject* progressNode, TollgateType tollgateType) {
    HOTFIX_VOID(StageMap_UI_ChestNode, SetData, 0, order, progressNode, tollgateType);
    engine::Slider* bar = engine::IsAlive(progressNode) ? progressNode->GetComponent<engine::Slider>() : nullptr;
    // Reset before the chapter is looked up, so a chapter without data shows an empty bar instead
    // of the share of the one shown before.
    if (bar) bar->SetValue(0.0f);
    auto chapter = ModelManager::GetRequired<TollgateModel>()->GetTollgateDataRoot()->GetSingleScenarioDataByOrder(order, tollgateType);
    tvrtemplate::CHAPTER* row = chapter ? chapter->GetTemplate() : nullptr;
    if (!row) return;
    const float v = StarProgress(chapter->GetAllStar(), row->chapter_reward, row->open_starnum);
    // With no progress the bar keeps the 0 set above and the node's active state is left as it
    // was; the node is switched on together with a share above 0.
    if (v > 0.0f && bar) {
        bar->SetValue(v);
        progressNode->SetActive(true);
    }
}

// Shows a chest once starCount has reached checkStarCount, equality included, and hides it below
// that. Whether it was claimed changes its colour, not its visibility.
void StageMap_UI_ChestNode::SetSingleBox(engine::GameObject* node, uint32_t chestId, uint32_t checkStarCount,
                                         uint32_t starCount, bool isAlreadyReceiveRewardBox) {
    HOTFIX_VOID(StageMap_UI_ChestNode, SetSingleBox, 0, node, chestId, checkStarCount, starCount, isAlreadyReceiveRewardBox);
    TemplateManager* tables = TemplateManager::GetInstance();
    // An unknown chest id leaves the node exactly as it was, neither shown nor hidden.
    if (!engine::IsAlive(node) || !tables || !tables->GetCHESTById(chestId)) return;
    const bool shown = starCount >= checkStarCount;
    node->SetActive(shown);
    if (!shown) return;
    if (auto* image = node->GetComponent<engine::Image>()) {
        // A claimed chest is dimmed to about 0.39 in red, green and blue; alpha stays 1, so it
        // darkens without turning transparent. White restores the picture when the same node is
        // used for an unclaimed chest.
        const float c = isAlreadyReceiveRewardBox ? 100.0f / 255.0f : 1.0f;
        image->SetColor({c, c, c, 1.0f});
    }
}

// The holder has to be alive for anything to be bound: with a dead holder the map's fields stay
// empty too, even if mapRoot is fine.
StageMap_SingleMapNode::StageMap_SingleMapNode(engine::GameObject* holder, engine::GameObject* mapRoot) : BaseComponent(holder) {
    if (!engine::IsAlive(holder)) {
        LogNullObject();
    } else {
        Text = StageMapNode(holder, "Text");
        Image = StageMapNode(holder, "Image");
        TransitionPage = StageMapNode(holder, "TransitionPage");
        // Without a map the holder's fields are still usable, and stageMapNodeDict stays empty.
        // InitStageMapNode comes last because it reads Map.
        if (engine::IsAlive(mapRoot)) {
            BgIcon = StageMapNode(mapRoot, "BgIcon");
            Map = StageMapNode(mapRoot, "Map");
            Mask = StageMapNode(mapRoot, "Mask");
            AlphaMask = StageMapNode(mapRoot, "AlphaMask");
            InitStageMapNode();
        }
    }
    HOTFIX_CTOR(StageMap_SingleMapNode, 0, holder, mapRoot);
}

void StageMap_SingleMapNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_SingleMapNode, Set, 0, obj); }
void StageMap_SingleMapNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageMap_SingleMapNode, Set, 1, objs);
}

// Rebuilds the dictionary from the direct children of Map; deeper nodes are not visited.
// LevelNode12 is stored under 12, and being a std::map the dictionary is walked in ascending
// number.
void StageMap_SingleMapNode::InitStageMapNode() {
    HOTFIX_VOID(StageMap_SingleMapNode, InitStageMapNode, 0);
    // Cleared before the test of Map, so a binding without a Map ends up with no nodes rather than
    // old ones.
    stageMapNodeDict.clear();
    if (!Map) return;
    engine::Transform* map = Map->transform();
    for (int i = 0; i < map->childCount(); ++i) {
        engine::GameObject* child = map->GetChild(i)->gameObject();
        const std::string& name = child->name();
        if (name.find(nameStr) == std::string::npos || name.size() <= nameStr.size()) continue;
        // The number is read from a fixed offset, the length of nameStr, so a name passes only if
        // it begins with LevelNode, although the test above accepts it anywhere.
        const char* first = name.data() + nameStr.size();
        const char* last = name.data() + name.size();
        int32_t key = 0;
        auto [end, error] = std::from_chars(first, last, key);
        // The whole rest of the name must be a number that fits int32_t. LevelNode3 (1) stops at
        // the space and is skipped, as is a number too large. Leading zeros are accepted, so
        // LevelNode07 and LevelNode7 compete for key 7.
        if (error != std::errc() || end != last) continue;
        stageMapNodeDict.emplace(key, engine::Ref<engine::GameObject>(child));  // the first of a number stays
    }
}

void StageMap_SingleMapNode::SetAllActiveFalse() {
    HOTFIX_VOID(StageMap_SingleMapNode, SetAllActiveFalse, 0);
    // Hides the nodes but keeps the entries, so they can be switched on again by number without
    // another InitStageMapNode.
    for (auto& [key, node] : stageMapNodeDict)
        if (node) node->SetActive(false);
}

StageMap_UI_CurrencyNode::StageMap_UI_CurrencyNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        CurrencyIcon = StageMapNode(root, "CurrencyIcon");
        CurrencyText = StageMapNode(root, "CurrencyText");
    }
    HOTFIX_CTOR(StageMap_UI_CurrencyNode, 0, root);
}
void StageMap_UI_CurrencyNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_CurrencyNode, Set, 0, obj); }
void StageMap_UI_CurrencyNode::SetData() { HOTFIX_VOID(StageMap_UI_CurrencyNode, SetData, 0); }

StageMap_UI_FavorabilityNode::StageMap_UI_FavorabilityNode(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        FavorabilityText = StageMapNode(root, "FavorabilityText");
        FavorabilityIcon = StageMapNode(root, "FavorabilityIcon");
        FavorabilityLabel = StageMapNode(root, "FavorabilityLabel");
    }
    HOTFIX_CTOR(StageMap_UI_FavorabilityNode, 0, root);
}
void StageMap_UI_FavorabilityNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_FavorabilityNode, Set, 0, obj); }
void StageMap_UI_FavorabilityNode::SetData() { HOTFIX_VOID(StageMap_UI_FavorabilityNode, SetData, 0); }

StageMap_UI_TaskProgress::StageMap_UI_TaskProgress(engine::GameObject* root) : BaseComponent(root) {
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        ProgressText = StageMapNode(root, "ProgressText");
        Text = StageMapNode(root, "Text");
    }
    HOTFIX_CTOR(StageMap_UI_TaskProgress, 0, root);
}
void StageMap_UI_TaskProgress::Set(engine::GameObject* obj) { HOTFIX_VOID(StageMap_UI_TaskProgress, Set, 0, obj); }
void StageMap_UI_TaskProgress::SetData() { HOTFIX_VOID(StageMap_UI_TaskProgress, SetData, 0); }

}  // namespace client
