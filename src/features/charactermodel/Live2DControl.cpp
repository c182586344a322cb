/*
 * The base control does nothing itself; its constructor and Release hold only hotfix hooks.
 */
#include "features/charactermodel/Live2DControl.h"

namespace client {

Live2DControl::Live2DControl() { HOTFIX_CTOR(Live2DControl, 0); }

Live2DControl::~Live2DControl() = default;

void Live2DControl::Release() { HOTFIX_VOID(Live2DControl, Release, 0); }

}  // namespace client
