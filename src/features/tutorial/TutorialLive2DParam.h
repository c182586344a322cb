#pragma once
// What a tutorial model step hands to the render with its request and gets back when the model is
// ready: the display node, the step's model values and, once its voice is about to play, the
// render that loaded it.
#include <cstdint>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class Live2DComponent;
class Live2DRender;

class TutorialLive2DParam {
public:
    TutorialLive2DParam(engine::GameObject* node, uint32_t assetID, uint32_t groupID, std::string motionID, uint32_t soundID,
                        std::string expressionID);

    engine::GameObject* GetLive2DNode();
    uint32_t GetLive2DAssetID();
    uint32_t GetLive2DGroupID();
    const std::string& GetLive2DMotionID();
    const std::string& GetLive2DExpressionID();
    uint32_t GetLive2DSoundID();
    Live2DComponent* GetLive2DComponentInTutorial();
    void SetLive2DComponentInTutorial(Live2DComponent* component);
    Live2DRender* GetLive2DRender();
    void SetLive2DRender(Live2DRender* render);

private:
    engine::Ref<engine::GameObject> mLive2DNode;
    uint32_t mLive2DAssetID = 0;
    uint32_t mLive2DGroupID = 0;
    std::string mLive2DMotionID;
    std::string mLive2DExpressionID;
    uint32_t mLive2DSoundID = 0;
    engine::Ref<Live2DComponent> mLive2DComponentInTutorial;
    engine::Ref<Live2DRender> mLive2DRender;
};

}  // namespace client
