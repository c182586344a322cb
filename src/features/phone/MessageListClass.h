#pragma once
// The chat column of the message thread view, a component on its scroll view: one bubble per
// line, made from a hidden template, switched between the typing indicator and what the line
// shows (text, voice button, withdrawn notice), measured once and stacked from the top with a
// fixed gap, kept scrolled to the newest, shifted up while the answer panel is raised, and
// playing a line's voice when its bubble is tapped. Bubbles are the list's own: only Reset
// destroys them, and entries still queued for layout then are dropped, not laid out.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "features/phone/StoryCellClass.h"

namespace engine {
class AudioSource;
class RectTransform;
}  // namespace engine

namespace client {

class MessageListClass : public engine::Behaviour {
public:
    // One bubble entry.
    class NodeClass {
    public:
        NodeClass(int32_t nodeIndex, float nodeHeight, engine::GameObject* bubble, engine::GameObject* text, engine::GameObject* bg,
                  StoryStatus status, bool measured);

        int32_t index = 0;
        float height = 0;
        engine::Ref<engine::GameObject> obj;
        engine::Ref<engine::GameObject> textObj;
        engine::Ref<engine::GameObject> bgObj;
        StoryStatus storyStatus = StoryStatus::None;
        bool isUpdateSize = false;
    };

    MessageListClass();
    // Templates carry the component by this name, with its three rectangles.
    static void RegisterComponent();

    void Init();
    void Reset();
    engine::GameObject* CreateNewNode(const std::shared_ptr<StoryCellClass>& cell);
    std::shared_ptr<NodeClass> CreateNode(const std::shared_ptr<StoryCellClass>& cell);
    void SetMessage_Conversation_NodeActive(engine::GameObject* obj, StoryStatus status, bool isShow);
    void CallbackUpdate(engine::GameObject* obj, float height);
    float GetAllNodeHeight();
    float GetAllNodeHeight(engine::GameObject* obj);
    float GetViewHeight();
    bool IsMoveView(float h);
    void SetViewPos(float h);
    void ResetViewPos();
    void ResetContentPos();
    void Play();
    void PlayerSound();
    void OnPlaySoundCallBack(int32_t handle, int32_t assetId, engine::AudioSource* source, std::any userData);
    // Hides the bubbles that have scrolled wholly above the top edge.
    void RefeshPoolList();

    float spaceY = 20.0f;
    engine::Ref<engine::RectTransform> viewportArea;
    engine::Ref<engine::RectTransform> contentArea;
    engine::Ref<engine::RectTransform> nodeTemplate;
    engine::Vector3 viewPos;
    std::vector<std::shared_ptr<NodeClass>> nodeClassList;
    std::map<std::shared_ptr<StoryCellClass>, engine::Ref<engine::GameObject>> objDic;
    engine::Ref<engine::GameObject> soundImage;
    std::vector<std::shared_ptr<NodeClass>> tempNodeClassList;

    HOTFIX_EXPOSED(MessageListClass);

protected:
    void Update() override;

private:
    void LayOut(const std::shared_ptr<NodeClass>& node);
    void Reveal(engine::GameObject* bubble, const std::shared_ptr<StoryCellClass>& cell, StoryStatus status);
    void PlayVoice(engine::GameObject* bubble, uint32_t soundId);
};

}  // namespace client
