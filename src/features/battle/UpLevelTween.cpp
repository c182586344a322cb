/*
 * Turns an experience gain into a bar animation. The list builders read the level and experience
 * held now and walk back from them by the gain, so the model must already contain it when
 * PlayCharactor or PlayCard runs. Both builders give UpLevelWalk a lookup for a level's full
 * experience, and its segments go to PlayByUpLevelAnimatorNodeList, which chains one tween per
 * segment. An empty list plays nothing.
 */
#include "features/battle/UpLevelTween.h"

#include <algorithm>
#include <functional>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "features/player/CCardData.h"
#include "features/player/UserDataModel.h"

namespace client {

namespace {

// The walk back from level `level` with `exp` in it; fullOf(n) is none when level n does not exist.
std::vector<std::shared_ptr<UpLevelAnimatorNode>> UpLevelWalk(uint32_t level, uint32_t exp, uint32_t changeExp,
                                             const std::function<bool(uint32_t, uint32_t&)>& fullOf) {
    std::vector<std::shared_ptr<UpLevelAnimatorNode>> nodes;
    uint32_t full = 0;
    if (!fullOf(level, full)) return nodes;
    // Example: level 5 holding 30, a gain of 100, full values 50 for level 4 and 40 for level 3.
    // Level 5 gives 0 to 30 and leaves 70, level 4 gives 0 to 50 and leaves 20, level 3 gives 20
    // to 40. Reversed, the bar plays levels 3, 4, 5.
    uint32_t remaining = changeExp;
    uint32_t cur = exp;
    uint32_t end = exp;
    uint32_t n = level;
    while (true) {
        // The gain began inside this level. On equality the segment starts at 0 and the walk does
        // not go on to a lower level that would show no movement.
        if (cur >= remaining) {
            nodes.push_back(std::make_shared<UpLevelAnimatorNode>(n, static_cast<float>(cur - remaining),
                                                                              static_cast<float>(end), static_cast<float>(full)));
            break;
        }
        nodes.push_back(std::make_shared<UpLevelAnimatorNode>(n, 0, static_cast<float>(end), static_cast<float>(full)));
        // A gain larger than all the levels down to 1 is cut here, and the bar starts from an
        // empty level 1.
        if (n <= 1) break;
        --n;
        uint32_t previous = 0;
        if (!fullOf(n, previous)) break;
        // Cannot wrap below zero, since cur < remaining whenever this line is reached. A lower
        // level was completed, so its segment ends at its full value.
        remaining -= cur;
        cur = end = full = previous;
    }
    // Walked from the current level down: the oldest comes first.
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

float UpLevelFraction(float exp, float full) { return full > 0 ? exp / full : 1.0f; }

}  // namespace

UpLevelAnimatorNode::UpLevelAnimatorNode(uint32_t lv, float begin, float endValue, float fullValue)
    : level(lv), beginExp(begin), endExp(endValue), fullExp(fullValue) {
    HOTFIX_CTOR(UpLevelAnimatorNode, 0, lv, begin, endValue, fullValue);
}

void UpLevelTween::PlayCharactor(uint32_t changeExp, engine::GameObject* slider, engine::GameObject* levelText) {
    HOTFIX_STATIC_VOID(UpLevelTween, PlayCharactor, 0, changeExp, slider, levelText);
    auto* bar = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (!bar) return;
    auto nodes = GetCharactorUpLevelAnimatorNodeList(changeExp);
    if (!nodes.empty()) PlayByUpLevelAnimatorNodeList(nodes, bar, levelText);
}

void UpLevelTween::PlayCard(uint32_t sid, uint32_t changeExp, engine::GameObject* slider, engine::GameObject* levelText) {
    HOTFIX_STATIC_VOID(UpLevelTween, PlayCard, 0, sid, changeExp, slider, levelText);
    auto* bar = slider ? slider->GetComponent<engine::Slider>() : nullptr;
    if (!bar) return;
    auto card = ModelManager::GetRequired<UserDataModel>()->GetCardDataBySID(sid);
    if (!card) return;
    // Handled before the list is built, because the list is empty at the top level and the bar
    // would keep its old value. The level text is not written on this path.
    if (card->IsCardLevelMax(card->GetCardStarLevel(), card->GetCardLevel())) {
        bar->SetValue(1);
        return;
    }
    auto nodes = GetCardUpLevelAnimatorNodeList(card, changeExp);
    if (!nodes.empty()) PlayByUpLevelAnimatorNodeList(nodes, bar, levelText);
}

std::vector<std::shared_ptr<UpLevelAnimatorNode>> UpLevelTween::GetCharactorUpLevelAnimatorNodeList(uint32_t changeExp) {
    HOTFIX_STATIC_FN(UpLevelTween, GetCharactorUpLevelAnimatorNodeList, 0, changeExp);
    auto user = ModelManager::GetRequired<UserDataModel>();
    TemplateManager* tables = TemplateManager::GetInstance();
    const uint32_t level = user->GetRoleLevel();
    const tvrtemplate::PLAYERLV* row = tables->GetPLAYERLVById(level);
    if (!row) return {};
    // No row for the next level marks the top level. Begin equals end, so the tween runs from 1 to
    // 1, yet its start still writes the level text.
    if (!tables->GetPLAYERLVById(level + 1)) {
        const float full = static_cast<float>(row->exp);
        return {std::make_shared<UpLevelAnimatorNode>(level, full, full, full)};
    }
    return UpLevelWalk(level, user->GetRoleExp(), changeExp, [tables](uint32_t n, uint32_t& full) {
        const tvrtemplate::PLAYERLV* r = n ? tables->GetPLAYERLVById(n) : nullptr;
        if (r) full = r->exp;
        return r != nullptr;
    });
}

std::vector<std::shared_ptr<UpLevelAnimatorNode>> UpLevelTween::GetCardUpLevelAnimatorNodeList(const std::shared_ptr<CCardData>& card,
                                                                             uint32_t changeExp) {
    HOTFIX_STATIC_FN(UpLevelTween, GetCardUpLevelAnimatorNodeList, 0, card, changeExp);
    if (!card) return {};
    const uint32_t star = card->GetCardStarLevel();
    const uint32_t level = card->GetCardLevel();
    if (level == 0 || card->IsCardLevelMax(star, level)) return {};
    // The present star grade is used for every level of the walk, whatever grade the card had when
    // it gained the experience.
    return UpLevelWalk(level, card->GetCardExp(), changeExp, [card, star](uint32_t n, uint32_t& full) {
        if (n == 0) return false;
        full = card->GetCardFullExpByStarAndLevel(star, n);
        return true;
    });
}

void UpLevelTween::PlayByUpLevelAnimatorNodeList(const std::vector<std::shared_ptr<UpLevelAnimatorNode>>& list, engine::Slider* slider,
                                                 engine::GameObject* levelText) {
    HOTFIX_STATIC_VOID(UpLevelTween, PlayByUpLevelAnimatorNodeList, 0, list, slider, levelText);
    if (!slider) return;
    auto sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(slider->gameObject());
    for (const auto& entry : list) {
        if (!entry) continue;
        const UpLevelAnimatorNode& node = *entry;
        const float from = UpLevelFraction(node.beginExp, node.fullExp);
        const float to = UpLevelFraction(node.endExp, node.fullExp);
        // The getter gives the segment's own start and not the slider's value, so the bar can drop
        // from full to empty between two levels. The callbacks hold raw pointers: slider and
        // levelText must live as long as the sequence can call them.
        auto tween = engine::Tweens::Float([from] { return from; }, [slider](float v) { slider->SetValue(v); }, to,
                                           singleTweenTime);
        tween->SetEase(engine::Ease::Linear);
        const uint32_t level = node.level;
        tween->OnStart([levelText, level] {
            if (levelText) Global::SetItemText(levelText, std::to_string(level));
        });
        sequence->Append(tween);
    }
    sequence->SetDelay(0.5f);
    sequence->Play();
}

}  // namespace client
