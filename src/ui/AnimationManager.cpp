#include "ui/AnimationManager.h"

#include "core/Hotfix.h"

namespace client {

AnimationManager::AnimationManager() { HOTFIX_CTOR(AnimationManager, 0); }

void AnimationManager::Init() { HOTFIX_VOID(AnimationManager, Init, 0); }

void AnimationManager::Final() { HOTFIX_VOID(AnimationManager, Final, 0); }

void AnimationManager::Update() { HOTFIX_VOID(AnimationManager, Update, 0); }

}  // namespace client
