/*
 * Defines the constructors and resets of three models that add no state of their own, so a reset
 * comes down to the one in IModel.
 */
#include "features/cafe/model/Cafe_HangUp_CompanionModels.h"

#include "core/Hotfix.h"

namespace client {

Cafe_HangUp_ChooseModel::Cafe_HangUp_ChooseModel() { HOTFIX_CTOR(Cafe_HangUp_ChooseModel, 0); }

void Cafe_HangUp_ChooseModel::Reset() {
    HOTFIX_VOID(Cafe_HangUp_ChooseModel, Reset, 0);
    IModel::Reset();
}

Cafe_HangUp_MakeModel::Cafe_HangUp_MakeModel() { HOTFIX_CTOR(Cafe_HangUp_MakeModel, 0); }

void Cafe_HangUp_MakeModel::Reset() {
    HOTFIX_VOID(Cafe_HangUp_MakeModel, Reset, 0);
    IModel::Reset();
}

Cafe_HangUp_FinishModel::Cafe_HangUp_FinishModel() { HOTFIX_CTOR(Cafe_HangUp_FinishModel, 0); }

void Cafe_HangUp_FinishModel::Reset() {
    HOTFIX_VOID(Cafe_HangUp_FinishModel, Reset, 0);
    IModel::Reset();
}

// BaseProxy_Reset calls IModel::Reset by its qualified name, so a caller of it skips the override
// above and its hotfix line.
HOTFIX_EXPOSE(Cafe_HangUp_ChooseModel, BaseProxy_Reset);
HOTFIX_EXPOSE(Cafe_HangUp_MakeModel, BaseProxy_Reset);
HOTFIX_EXPOSE(Cafe_HangUp_FinishModel, BaseProxy_Reset);

}  // namespace client
