/*
 * Carries the model values of one tutorial step together with the display node, the component and
 * the render. The constructor fixes the node, the ids and the two texts, for which there are no
 * setters. The component and the render are unknown at that time and are put in later through
 * their setters. Code that reads those two must run after the code that sets them.
 */
#include "features/tutorial/TutorialLive2DParam.h"

#include <utility>

#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"

namespace client {

// soundID comes before expressionID in the parameters, while the members are declared the other
// way round; the initializer list follows the declaration order, which is the order in which they
// are built.
TutorialLive2DParam::TutorialLive2DParam(engine::GameObject* node, uint32_t assetID, uint32_t groupID, std::string motionID,
                                         uint32_t soundID, std::string expressionID)
    : mLive2DNode(node),
      mLive2DAssetID(assetID),
      mLive2DGroupID(groupID),
      mLive2DMotionID(std::move(motionID)),
      mLive2DExpressionID(std::move(expressionID)),
      mLive2DSoundID(soundID) {
    // Passes the two text members, because motionID and expressionID have been moved from and no
    // longer hold their values.
    HOTFIX_CTOR(TutorialLive2DParam, 0, node, assetID, groupID, mLive2DMotionID, soundID, mLive2DExpressionID);
}

engine::GameObject* TutorialLive2DParam::GetLive2DNode() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DNode, 0);
    return mLive2DNode.get();
}

uint32_t TutorialLive2DParam::GetLive2DAssetID() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DAssetID, 0);
    return mLive2DAssetID;
}

uint32_t TutorialLive2DParam::GetLive2DGroupID() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DGroupID, 0);
    return mLive2DGroupID;
}

const std::string& TutorialLive2DParam::GetLive2DMotionID() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DMotionID, 0);
    return mLive2DMotionID;
}

const std::string& TutorialLive2DParam::GetLive2DExpressionID() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DExpressionID, 0);
    return mLive2DExpressionID;
}

uint32_t TutorialLive2DParam::GetLive2DSoundID() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DSoundID, 0);
    return mLive2DSoundID;
}

Live2DComponent* TutorialLive2DParam::GetLive2DComponentInTutorial() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DComponentInTutorial, 0);
    return mLive2DComponentInTutorial.get();
}

// Replaces any earlier component, so a later call wins.
void TutorialLive2DParam::SetLive2DComponentInTutorial(Live2DComponent* component) {
    HOTFIX_VOID(TutorialLive2DParam, SetLive2DComponentInTutorial, 0, component);
    mLive2DComponentInTutorial = engine::Ref<Live2DComponent>(component);
}

Live2DRender* TutorialLive2DParam::GetLive2DRender() {
    HOTFIX_FN(TutorialLive2DParam, GetLive2DRender, 0);
    return mLive2DRender.get();
}

void TutorialLive2DParam::SetLive2DRender(Live2DRender* render) {
    HOTFIX_VOID(TutorialLive2DParam, SetLive2DRender, 0, render);
    mLive2DRender = engine::Ref<Live2DRender>(render);
}

}  // namespace client
