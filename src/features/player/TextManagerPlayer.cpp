// TextManager: the role name that replaces the player placeholder.
#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "features/player/UserDataModel.h"

std::string TextManager::GetRoleName() { return client::ModelManager::GetRequired<client::UserDataModel>()->GetRoleName(); }
