/*
 * Builds the dialog's node binding from the root object and lends out a pointer to it, valid as
 * long as this object lives.
 */
#include "features/activity/BonusExchange_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

BonusExchange_UIRoot::BonusExchange_UIRoot(engine::GameObject* rootObject) : mBonusExchange_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(BonusExchange_UIRoot, 0, rootObject);
}

BonusExchange_UI_GameObjects* BonusExchange_UIRoot::GetBonusExchange_UI_GameObjects() {
    HOTFIX_FN(BonusExchange_UIRoot, GetBonusExchange_UI_GameObjects, 0);
    return &mBonusExchange_UI_GameObjects;
}

}  // namespace client
