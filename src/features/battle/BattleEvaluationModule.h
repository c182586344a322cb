#pragma once
// Remembers the evaluation view of a battle; nothing reads it yet.
#include "core/IModel.h"

namespace client {

class UIBattleEvaluation;

class BattleEvaluationModule : public IModel {
public:
    using IModel::Init;

    BattleEvaluationModule();
    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(BattleEvaluationModule);
    // A null view is logged.
    void Init(UIBattleEvaluation* view);
    void Destory();

private:
    UIBattleEvaluation* uIBattleEvaluation = nullptr;
};

}  // namespace client
