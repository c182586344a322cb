// UIServerItem: the selected server of the player's preferences.
#include "config/launch/UIServerItem.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/GlobalPrefsModel.h"

namespace client {

int32_t UIServerItem::SelectServerID() {
    HOTFIX_STATIC_FN(UIServerItem, SelectServerID, 0);
    return ModelManager::GetRequired<GlobalPrefsModel>()->SelectServerID();
}

}  // namespace client
