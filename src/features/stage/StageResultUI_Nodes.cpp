/*
 * Fills the star row and the score text of the stage result screens and binds the nodes of a
 * card's panel. The constructors resolve their nodes by name below a root object and keep them in
 * public Refs, and SetData later writes through those Refs. A node that was not resolved leaves
 * its field null, so the writers have to cope with a null node.
 */
#include "features/stage/StageResultUI_Nodes.h"

#include <string>

#include "core/global/Global.h"
#include "engine/ui/Slider.h"

namespace client {

namespace {

// The search runs only below a parent that passes IsAlive; otherwise the Ref is built from
// nullptr. That lets one lookup feed the next, as the Fill lookups do with the stars.
engine::Ref<engine::GameObject> ResultNode(engine::GameObject* under, const char* name) {
    return engine::Ref<engine::GameObject>(engine::IsAlive(under) ? Global::GetGameObjectNoErrorLog(under, name) : nullptr);
}

// A null star, or one without a Slider component, is skipped without any error.
void ResultStarValue(engine::GameObject* star, bool full) {
    if (auto* slider = star ? star->GetComponent<engine::Slider>() : nullptr) slider->SetValue(full ? 1.0f : 0.0f);
}

}  // namespace

StageResultUI_Star::StageResultUI_Star(engine::GameObject* root) : BaseComponent(root) {
    Star_1 = ResultNode(root, "Star_1");
    Star_2 = ResultNode(root, "Star_2");
    Star_3 = ResultNode(root, "Star_3");
    // The three stars each have a child called "Fill", so the search starts at the star and not at
    // the root. Star_1 to Star_3 must therefore be resolved before these lines.
    star3_Fill = ResultNode(Star_3.get(), "Fill");
    star2_Fill = ResultNode(Star_2.get(), "Fill");
    star1_Fill = ResultNode(Star_1.get(), "Fill");
    HOTFIX_CTOR(StageResultUI_Star, 0, root);
}

void StageResultUI_Star::Set(engine::GameObject* obj) { HOTFIX_VOID(StageResultUI_Star, Set, 0, obj); }

void StageResultUI_Star::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(StageResultUI_Star, Set, 1, objs); }

void StageResultUI_Star::SetData(uint32_t starCount) {
    HOTFIX_VOID(StageResultUI_Star, SetData, 0, starCount);
    // Every star is written on each call, so a lower count also empties stars filled earlier. With
    // a count of 2 the tests give full, full, empty; a count above 3 looks the same as 3.
    ResultStarValue(Star_1.get(), starCount >= 1);
    ResultStarValue(Star_2.get(), starCount >= 2);
    ResultStarValue(Star_3.get(), starCount >= 3);
}

StageResultUI_TotalScoreNode::StageResultUI_TotalScoreNode(engine::GameObject* root) : BaseComponent(root) {
    ItemIcon = ResultNode(root, "ItemIcon");
    Item = ResultNode(root, "Item");
    ScoreText = ResultNode(root, "ScoreText");
    HOTFIX_CTOR(StageResultUI_TotalScoreNode, 0, root);
}

void StageResultUI_TotalScoreNode::Set(engine::GameObject* obj) { HOTFIX_VOID(StageResultUI_TotalScoreNode, Set, 0, obj); }

void StageResultUI_TotalScoreNode::Set(const std::vector<engine::GameObject*>& objs) {
    HOTFIX_VOID(StageResultUI_TotalScoreNode, Set, 1, objs);
}

void StageResultUI_TotalScoreNode::SetData(uint32_t score) {
    HOTFIX_VOID(StageResultUI_TotalScoreNode, SetData, 0, score);
    // Plain decimal digits without separators; a score of 0 shows as "0".
    SetText(ScoreText.get(), std::to_string(score));
}

StageResultUI_Item::StageResultUI_Item(engine::GameObject* root) : BaseComponent(root) {
    Star4 = ResultNode(root, "Star4");
    Star3 = ResultNode(root, "Star3");
    Star2 = ResultNode(root, "Star2");
    Star1 = ResultNode(root, "Star1");
    Star = ResultNode(root, "Star");
    Stars = ResultNode(root, "Stars");
    Fill = ResultNode(root, "Fill");
    FillArea = ResultNode(root, "FillArea");
    Background = ResultNode(root, "Background");
    Slider = ResultNode(root, "Slider");
    CurrencyIcon = ResultNode(root, "CurrencyIcon");
    Growth = ResultNode(root, "Growth");
    LevelText = ResultNode(root, "LevelText");
    RankIcon = ResultNode(root, "RankIcon");
    ItemIcon = ResultNode(root, "ItemIcon");
    ItemBg = ResultNode(root, "ItemBg");
    HOTFIX_CTOR(StageResultUI_Item, 0, root);
}

void StageResultUI_Item::Set(engine::GameObject* obj) { HOTFIX_VOID(StageResultUI_Item, Set, 0, obj); }

void StageResultUI_Item::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(StageResultUI_Item, Set, 1, objs); }

}  // namespace client
