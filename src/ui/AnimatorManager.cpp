#include "ui/AnimatorManager.h"

#include "core/Hotfix.h"

namespace client {

AnimatorManager::AnimatorManager() { HOTFIX_CTOR(AnimatorManager, 0); }

void AnimatorManager::Init() { HOTFIX_VOID(AnimatorManager, Init, 0); }

void AnimatorManager::Final() { HOTFIX_VOID(AnimatorManager, Final, 0); }

void AnimatorManager::Update() { HOTFIX_VOID(AnimatorManager, Update, 0); }

}  // namespace client
