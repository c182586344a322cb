/*
 * Keeps the view pointer handed to Init without owning it; a null view is stored too and merely
 * logged. Destory runs its hotfix hook and leaves the pointer set.
 */
#include "features/battle/BattleEvaluationModule.h"

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

BattleEvaluationModule::BattleEvaluationModule() { HOTFIX_CTOR(BattleEvaluationModule, 0); }

void BattleEvaluationModule::Init(UIBattleEvaluation* view) {
    HOTFIX_VOID(BattleEvaluationModule, Init, 0, view);
    uIBattleEvaluation = view;
    if (!view) Log::LogError("UICoffeeShopBattle is null!");
}

void BattleEvaluationModule::Destory() { HOTFIX_VOID(BattleEvaluationModule, Destory, 0); }

HOTFIX_EXPOSE(BattleEvaluationModule, BaseProxy_Init);

}  // namespace client
