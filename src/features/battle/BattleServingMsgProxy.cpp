/*
 * Neither body does anything beyond its hotfix hook, so Register adds no handler of its own.
 */
#include "features/battle/BattleServingMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

BattleServingMsgProxy::BattleServingMsgProxy() { HOTFIX_CTOR(BattleServingMsgProxy, 0); }

void BattleServingMsgProxy::Register() { HOTFIX_VOID(BattleServingMsgProxy, Register, 0); }

}  // namespace client
