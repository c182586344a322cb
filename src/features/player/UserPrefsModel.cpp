#include "features/player/UserPrefsModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

UserPrefsModel::UserPrefsModel() { HOTFIX_CTOR(UserPrefsModel, 0); }

void UserPrefsModel::ClearMenuReadState() {
    HOTFIX_VOID(UserPrefsModel, ClearMenuReadState, 0);
    StandIn::Record("UserPrefsModel.ClearMenuReadState");
}

}  // namespace client
