/*
 * Supplies a message proxy whose constructor and Register do nothing beyond running their hotfix
 * hooks.
 */
#include "features/battle/BattleEvaluationMsgProxy.h"

#include "core/Hotfix.h"

namespace client {

BattleEvaluationMsgProxy::BattleEvaluationMsgProxy() { HOTFIX_CTOR(BattleEvaluationMsgProxy, 0); }

void BattleEvaluationMsgProxy::Register() { HOTFIX_VOID(BattleEvaluationMsgProxy, Register, 0); }

}  // namespace client
