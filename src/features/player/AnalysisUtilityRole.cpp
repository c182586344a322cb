// AnalysisUtility: the role its click records name.
#include "core/ModelManager.h"
#include "features/player/UserDataModel.h"
#include "net/sdk/AnalysisUtility.h"

namespace client {

std::string AnalysisUtility::GetRoleUID() { return ModelManager::GetRequired<UserDataModel>()->GetRoleUID(); }

}  // namespace client
