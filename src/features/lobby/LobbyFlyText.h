#pragma once
// The scrolling line of texts, as on the lobby's notice bar and the cafe TV: each text in turn
// moves at a constant speed from the frame's right edge to beyond its left edge, without end.
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Sequence;
}  // namespace engine

namespace client {

class LobbyFlyText : public engine::Behaviour {
public:
    LobbyFlyText();
    void OnDestroy() override;
    void Init();
    // Plays the texts one after the other in a loop; an empty list hides the frame.
    void PlayTextFly(const std::vector<std::string>& textList);
    void Play();
    void CreateAndPlaySequence();
    static void RegisterComponent();

    // Seconds per 100 units of travel.
    float flySingleTextTime = 0.5f;
    std::vector<std::string> flyTextList;
    bool isInit = false;
    int32_t nowIndex = 0;
    engine::Ref<engine::GameObject> parentObj;
    engine::Ref<engine::RectTransform> parentRectTransform;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> textObj;
    engine::Ref<engine::RectTransform> textRectTransform;

    HOTFIX_EXPOSED(LobbyFlyText);

private:
    std::shared_ptr<engine::Sequence> mSequence;
};

}  // namespace client
