#pragma once
// The experience bars of the stage result views: a gain is animated over every level it passed
// through, one segment a level, working back from the level and experience held now.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

namespace client {

class CCardData;

// One segment: the bar of `level` filled from beginExp to endExp of fullExp.
struct UpLevelAnimatorNode {
    UpLevelAnimatorNode(uint32_t level, float beginExp, float endExp, float fullExp);
    uint32_t level = 0;
    float beginExp = 0;
    float endExp = 0;
    float fullExp = 0;
};

class UpLevelTween {
public:
    static inline float singleTweenTime = 0.5f;

    // The player's bar; nothing without a slider on the node.
    static void PlayCharactor(uint32_t changeExp, engine::GameObject* slider, engine::GameObject* levelText);
    // A card's bar; nothing without a slider or without the card. A card at the top level of its
    // star grade shows a full bar at once.
    static void PlayCard(uint32_t sid, uint32_t changeExp, engine::GameObject* slider, engine::GameObject* levelText);
    // Oldest level first. At the top level: one full segment that does not move.
    static std::vector<std::shared_ptr<UpLevelAnimatorNode>> GetCharactorUpLevelAnimatorNodeList(uint32_t changeExp);
    // None for no card or a card at the top level of its grade; the walk stops at level 1.
    static std::vector<std::shared_ptr<UpLevelAnimatorNode>> GetCardUpLevelAnimatorNodeList(const std::shared_ptr<CCardData>& card,
                                                                            uint32_t changeExp);
    // After 0.5 s, each segment in turn over singleTweenTime, its level shown as it starts. A
    // level whose full experience is 0 shows a full bar.
    static void PlayByUpLevelAnimatorNodeList(const std::vector<std::shared_ptr<UpLevelAnimatorNode>>& list, engine::Slider* slider,
                                              engine::GameObject* levelText);
};

}  // namespace client
