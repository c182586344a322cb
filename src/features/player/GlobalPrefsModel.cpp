#include "features/player/GlobalPrefsModel.h"

#include "core/Hotfix.h"
#include "engine/PlayerPrefs.h"

namespace client {

GlobalPrefsModel::GlobalPrefsModel() { HOTFIX_CTOR(GlobalPrefsModel, 0); }

bool GlobalPrefsModel::VibrateStatus() {
    HOTFIX_FN(GlobalPrefsModel, VibrateStatus, 0);
    return engine::PlayerPrefs::GetInt("VibrateSwitch", 1) == 1;
}

int32_t GlobalPrefsModel::SelectServerID() {
    HOTFIX_FN(GlobalPrefsModel, get_SelectServerID, 0);
    return engine::PlayerPrefs::GetInt("PREFS_SELECT_SERVER_ID", -1);
}

bool GlobalPrefsModel::SystemNotifyEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_SystemNotifyEnabled, 0);
    return engine::PlayerPrefs::GetInt("PREFS_SYS_NOTIFY_ENABLED", 1) != 0;
}

bool GlobalPrefsModel::StaminaNotifyEnabled() {
    HOTFIX_FN(GlobalPrefsModel, get_StaminaNotifyEnabled, 0);
    return engine::PlayerPrefs::GetInt("PREFS_STANIMA_NOTIFY_ENABLED", 1) != 0;
}

}  // namespace client
