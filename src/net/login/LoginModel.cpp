/*
 * Filters the configured servers for the login screens, holds the account name and queue figures,
 * and keeps a role summary per account and server in PlayerPrefs. The server lookups all go
 * through GetSortListServerNode, which builds a new list on each call. The role methods combine
 * the stored server selection with mLoginName to form a key, so the login name has to be set
 * before a role can be saved or read back.
 */
#include "net/login/LoginModel.h"

#include "config/launch/ConfigManager.h"
#include "core/Hotfix.h"
#include "engine/device/PlayerPrefs.h"

namespace client {

LoginModel::LoginModel() { HOTFIX_CTOR(LoginModel, 0); }

const ServerNodeList* LoginModel::_GetServerListIgnoreLocalRemote() {
    HOTFIX_FN(LoginModel, _GetServerListIgnoreLocalRemote, 0);
    ConfigManager* config = ConfigManager::GetInstance();
    // Without a ConfigManager or a server list the result is null, which GetSortListServerNode
    // turns into an empty list.
    std::shared_ptr<ServerListConfig> lists = config ? config->GetServerListConfig() : nullptr;
    if (!lists) return nullptr;
    const ServerNodeList& remote = lists->GetRemoteServerList();
    return remote.empty() ? &lists->GetLocalServerList() : &remote;
}

ServerNodeList LoginModel::GetSortListServerNode() {
    HOTFIX_FN(LoginModel, GetSortListServerNode, 0);
    ServerNodeList out;
    const ServerNodeList* source = _GetServerListIgnoreLocalRemote();
    if (!source) return out;
    // A non-null source means that ConfigManager existed a moment ago, so its instance is used
    // here without another test.
    int32_t mark = ConfigManager::GetInstance()->GetServerMarkByPCN();
    // Null entries are dropped here, which is why the methods that loop over the result read the
    // nodes without testing them.
    for (const auto& node : *source)
        if (node && node->mServerMark == mark) out.push_back(node);
    return out;
}

ServerNodeList LoginModel::GetSingleSortListServerNode() {
    HOTFIX_FN(LoginModel, GetSingleSortListServerNode, 0);
    ServerNodeList out;
    for (const auto& node : GetSortListServerNode())
        if (node->mGroup == EServerGroup::Single) out.push_back(node);
    return out;
}

ServerNodeList LoginModel::GetBothSortListServerNode() {
    HOTFIX_FN(LoginModel, GetBothSortListServerNode, 0);
    ServerNodeList out;
    for (const auto& node : GetSortListServerNode())
        if (node->mGroup == EServerGroup::Both) out.push_back(node);
    return out;
}

// Searches only the servers of this package's mark, so an id that exists under another mark gives
// null.
std::shared_ptr<ServerNode> LoginModel::GetServerNodeByID(int32_t serverId) {
    HOTFIX_FN(LoginModel, GetServerNodeByID, 0, serverId);
    for (const auto& node : GetSortListServerNode())
        if (node->mServerID == serverId) return node;
    return nullptr;
}

std::shared_ptr<ServerNode> LoginModel::GetServerNodeLastSelected() {
    HOTFIX_FN(LoginModel, GetServerNodeLastSelected, 0);
    return GetServerNodeByID(SelectServerID());
}

std::shared_ptr<ServerNode> LoginModel::GetAutoSelectServer() {
    HOTFIX_FN(LoginModel, GetAutoSelectServer, 0);
    ServerNodeList shown = GetSortListServerNode();
    int32_t selected = SelectServerID();
    // Two passes, so that the stored choice wins even when an auto-select server stands before it
    // in the list. With no stored choice the id is -1 and the second pass normally decides; null
    // means that neither pass found a server.
    for (const auto& node : shown)
        if (node->mServerID == selected) return node;
    for (const auto& node : shown)
        if (node->mIsAutoSel) return node;
    return nullptr;
}

void LoginModel::SetLoginName(const std::string& loginName) {
    HOTFIX_VOID(LoginModel, SetLoginName, 0, loginName);
    mLoginName = loginName;
}

std::string LoginModel::GetLoginName() {
    HOTFIX_FN(LoginModel, GetLoginName, 0);
    return mLoginName;
}

void LoginModel::SetQueueInfo(int32_t queueNum, int32_t msecOne) {
    HOTFIX_VOID(LoginModel, SetQueueInfo, 0, queueNum, msecOne);
    mQueueNum = queueNum;
    mMSecOne = msecOne;
    // Both figures are stored before the call, because listeners read them back through
    // GetQueueNum and GetMSecOne.
    InvokeDelegates(0);
}

int32_t LoginModel::GetQueueNum() {
    HOTFIX_FN(LoginModel, GetQueueNum, 0);
    return mQueueNum;
}

int32_t LoginModel::GetMSecOne() {
    HOTFIX_FN(LoginModel, GetMSecOne, 0);
    return mMSecOne;
}

void LoginModel::SdkLoginSuccess() {
    HOTFIX_VOID(LoginModel, SdkLoginSuccess, 0);
    InvokeDelegates(1);
}

// Account "bob" on server 3 gives "PrefsKey_LoginName_bob_Server_3". An id of 0 or less, or an
// empty login name, gives an empty string, which callers take as "no key". Changing this format
// would orphan the roles already stored.
std::string LoginModel::GetPrefsKey(int32_t serverId) {
    HOTFIX_FN(LoginModel, GetPrefsKey, 0, serverId);
    if (serverId <= 0 || mLoginName.empty()) return std::string();
    return "PrefsKey_LoginName_" + mLoginName + "_Server_" + std::to_string(serverId);
}

// The result is never null: without a selected server it is a fresh record, and without a usable
// key it carries only the server id.
std::shared_ptr<RoleInfoInServer> LoginModel::GetRoleInfoByServerId(int32_t serverId) {
    HOTFIX_FN(LoginModel, GetRoleInfoByServerId, 0, serverId);
    auto info = std::make_shared<RoleInfoInServer>();
    if (SelectServerID() < 1) return info;
    std::string key = GetPrefsKey(serverId);
    if (!key.empty()) info->TryParse(engine::PlayerPrefs::GetString(key, ""));
    // Set after parsing, so the id asked for replaces whatever the stored text held.
    info->serverId = serverId;
    return info;
}

std::shared_ptr<RoleInfoInServer> LoginModel::GetRoleInfoInServerSelected() {
    HOTFIX_FN(LoginModel, GetRoleInfoInServerSelected, 0);
    return GetRoleInfoByServerId(SelectServerID());
}

void LoginModel::SaveRoleInfoInServer() {
    HOTFIX_VOID(LoginModel, SaveRoleInfoInServer, 0);
    std::optional<std::pair<std::string, uint32_t>> role = sRoleHook();
    if (!role) return;  // no role name yet
    int32_t serverId = SelectServerID();
    if (serverId < 1) return;
    auto info = std::make_shared<RoleInfoInServer>();
    info->serverId = serverId;
    info->loginname = mLoginName;
    info->roleName = role->first;
    info->roleLevel = role->second;
    // An unchanged role is not written again; m_LastSavedInfo is the last record written since
    // this model was created.
    if (!info->IsValid() || info->Equal(m_LastSavedInfo)) return;
    std::string key = GetPrefsKey(serverId);
    if (key.empty()) return;
    engine::PlayerPrefs::SetString(key, info->ExToString());
    // Remembered only once the write has been made, so a save that stopped at an earlier test is
    // tried again on the next call.
    m_LastSavedInfo = info;
}

int32_t LoginModel::SelectServerID() {
    HOTFIX_STATIC_FN(LoginModel, SelectServerID, 0);
    return engine::PlayerPrefs::GetInt(PREFS_SELECT_SERVER_ID, -1);
}

}  // namespace client
