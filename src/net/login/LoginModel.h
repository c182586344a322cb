#pragma once
// The model behind the login screens: which servers this package shows (the server list of the
// start-up files, remote before local, of the package's server mark), which one the login screen
// pre-selects, the account name, the login queue figures, and the player's role per account and
// server, kept in the stored preferences so that the server list can show it before connecting.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "config/launch/RoleInfoInServer.h"
#include "config/launch/ServerListConfig.h"
#include "config/launch/ServerNode.h"
#include "core/Hook.h"
#include "core/IModel.h"

namespace client {

class LoginModel : public IModel {
public:
    static constexpr const char* ROLE_INFO_IN_SERVER_FORMAT = "PrefsKey_LoginName_{0}_Server_{1}";
    // The global preferences' key of the chosen server (-1 when none was ever chosen).
    static constexpr const char* PREFS_SELECT_SERVER_ID = "PREFS_SELECT_SERVER_ID";

    LoginModel();

    // ---- server list
    // The remote list once it has an entry, else the local one; none without a configuration.
    const ServerNodeList* _GetServerListIgnoreLocalRemote();
    // The servers of the package's mark, in file order: the list every call below works on.
    ServerNodeList GetSortListServerNode();
    ServerNodeList GetSingleSortListServerNode();
    ServerNodeList GetBothSortListServerNode();
    std::shared_ptr<ServerNode> GetServerNodeByID(int32_t serverId);
    std::shared_ptr<ServerNode> GetServerNodeLastSelected();
    // The stored choice when it is shown, else the first shown server marked auto_sel.
    std::shared_ptr<ServerNode> GetAutoSelectServer();

    // ---- account name
    void SetLoginName(const std::string& loginName);
    std::string GetLoginName();

    // ---- queue and SDK notices
    // Stores the figures, then notifies the listeners with type 0.
    void SetQueueInfo(int32_t queueNum, int32_t msecOne);
    int32_t GetQueueNum();
    int32_t GetMSecOne();
    // The platform SDK login succeeded: notifies the listeners with type 1.
    void SdkLoginSuccess();

    // ---- role per server
    std::string GetPrefsKey(int32_t serverId);
    std::shared_ptr<RoleInfoInServer> GetRoleInfoByServerId(int32_t serverId);
    std::shared_ptr<RoleInfoInServer> GetRoleInfoInServerSelected();
    // The player data has a new role record, name or level to keep for the selected server.
    void SaveRoleInfoInServer();

    // The stored selection, read from the preferences the global preferences model writes.
    static int32_t SelectServerID();

    // The player data and the global preferences live above this layer; the features install
    // these. The role's name and level while it has a name:
    using RoleHook = Hook<std::optional<std::pair<std::string, uint32_t>>()>;
    static inline RoleHook sRoleHook{"LoginModel:SaveRoleInfoInServer"};
    // Stores the chosen server through the global preferences model, which tells its listeners.
    using SetSelectServerIDHook = Hook<void(int32_t id)>;
    static inline SetSelectServerIDHook sSetSelectServerIDHook{"LoginModel:SetSelectServerID"};
    // The global preferences model, for the login screen to listen to.
    using GlobalPrefsModelHook = Hook<IModel*()>;
    static inline GlobalPrefsModelHook sGlobalPrefsModelHook{"LoginModel:GlobalPrefsModel"};

private:
    std::string mLoginName;
    int32_t mQueueNum = 0;
    int32_t mMSecOne = 0;
    std::shared_ptr<RoleInfoInServer> m_LastSavedInfo;
};

}  // namespace client
