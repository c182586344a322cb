/*
 * Parses server list XML into two separate lists, local and remote, through one shared routine.
 * _InitServerList empties the target, finds the content elements and lets ParseXmlElement build a
 * node from each, with GetIntValue reading the numbers. GetServerListAuto then chooses between the
 * lists at the time of the call.
 */
#include "config/launch/ServerListConfig.h"

#include <charconv>

#include "config/launch/XmlHelper.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

namespace {

std::string TrimText(std::string_view s) { return strings::Trim(s, Constant::TrimChars); }

// "true" or "false" in any letter case, blanks around allowed; anything else is false.
bool ToBool(const char* value) { return strings::Lower(TrimText(value)) == "true"; }

}  // namespace

ServerListConfig::ServerListConfig() { HOTFIX_CTOR(ServerListConfig, 0); }

void ServerListConfig::InitLocalServerData(const std::string& bytes) {
    HOTFIX_VOID(ServerListConfig, InitLocalServerData, 0, bytes);
    _InitServerList(bytes, mLocalList);
}

void ServerListConfig::InitRemoteServerData(const std::string& bytes) {
    HOTFIX_VOID(ServerListConfig, InitRemoteServerData, 0, bytes);
    _InitServerList(bytes, mRemoteList);
}

const ServerNodeList& ServerListConfig::GetLocalServerList() {
    HOTFIX_FN(ServerListConfig, GetLocalServerList, 0);
    return mLocalList;
}

const ServerNodeList& ServerListConfig::GetRemoteServerList() {
    HOTFIX_FN(ServerListConfig, GetRemoteServerList, 0);
    return mRemoteList;
}

// A remote list that failed to load is empty, so the local one is used. The choice is made anew on
// each call, and a reference held from before does not switch to the remote list.
const ServerNodeList& ServerListConfig::GetServerListAuto() {
    HOTFIX_FN(ServerListConfig, GetServerListAuto, 0);
    return mRemoteList.empty() ? mLocalList : mRemoteList;
}

void ServerListConfig::_InitServerList(const std::string& arrBytes, ServerNodeList& list) {
    HOTFIX_VOID(ServerListConfig, _InitServerList, 0, arrBytes, list);
    // Cleared before any check, so a failed read cannot leave the servers of an earlier one
    // behind.
    list.clear();
    if (arrBytes.empty()) {
        Log::LogError("@ ServerListConfig:InitServerConfig error, arrBytes is null!");
        return;
    }
    // The pugixml nodes used below are handles into a parsed document, so xml has to live until
    // the loop is done.
    XmlHelper xml;
    if (!xml.LoadString(Global::Bytes2String(arrBytes))) {
        // Bytes that came (a file that is there, a downloaded list) but are no XML: not a missing file.
        Log::LogError("@ ServerListConfig:InitServerConfig error, the server list cannot be read as XML!");
        return;
    }
    std::optional<std::vector<pugi::xml_node>> children = xml.GetXmlNodeListSequential("/ServerList/Content");
    // This is the case of no result at all; an empty result passes on to the loop, adds nothing
    // and logs nothing.
    if (!children) {
        Log::LogError("@ ServerListConfig:InitServerConfig error, cannot find node: [/ServerList/Content/ServerNode]! in xml");
        return;
    }
    for (pugi::xml_node child : *children) {
        if (child.type() != pugi::node_element) continue;  // comments and text between servers
        if (std::shared_ptr<ServerNode> node = ParseXmlElement(child)) list.push_back(std::move(node));
    }
}

// No attribute is required: a missing one gives 0, "" or false, so an entry without an id is still
// listed, with id 0.
std::shared_ptr<ServerNode> ServerListConfig::ParseXmlElement(pugi::xml_node elem) {
    HOTFIX_FN(ServerListConfig, ParseXmlElement, 0, elem);
    if (!elem) return nullptr;
    auto node = std::make_shared<ServerNode>();
    node->mServerID = GetIntValue(elem, "id", 0);
    node->mServerMark = GetIntValue(elem, "server_mark", 0);
    node->mServerName = elem.attribute("server_name").value();
    node->mServerTag = elem.attribute("server_tag").value();
    node->mIP = elem.attribute("server_ip").value();
    node->mAuthPort = GetIntValue(elem, "auth_port", 0);
    node->mGamePort = GetIntValue(elem, "game_port", 0);
    node->mPayID = GetIntValue(elem, "pay_id", 0);
    // The cast does not check the number against the named states, so code that switches on the
    // field has to expect other values; the same holds for the group.
    node->mState = static_cast<EServerState>(GetIntValue(elem, "state", 0));
    node->mGroup = static_cast<EServerGroup>(GetIntValue(elem, "server_group", 0));
    node->mIsAutoSel = ToBool(elem.attribute("auto_sel").value());
    node->mIconAsset = GetIntValue(elem, "icon_asset", 0);
    return node;
}

// " +12 " is trimmed, loses its sign and gives 12, and "-5" gives -5. "12a" stops before the end
// and "2147483648" is out of range, so both give defaultValue.
int32_t ServerListConfig::GetIntValue(pugi::xml_node elem, const std::string& key, int32_t defaultValue) {
    HOTFIX_FN(ServerListConfig, GetIntValue, 0, elem, key, defaultValue);
    pugi::xml_attribute attr = elem.attribute(key.c_str());
    if (!attr) return defaultValue;
    std::string v = TrimText(attr.value());
    const char* begin = v.data();
    const char* end = v.data() + v.size();
    // std::from_chars reads a leading minus but not a plus, so the plus is skipped by hand.
    if (begin != end && *begin == '+') ++begin;  // an explicit sign is allowed
    // begin has moved only if a plus was skipped, so "-1" passes this line.
    if (begin != end && *begin == '-' && begin != v.data()) return defaultValue;  // "+-1"
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // begin equals end for an empty text and for a lone "+".
    if (begin == end || ec != std::errc() || ptr != end) return defaultValue;
    return value;
}

}  // namespace client
