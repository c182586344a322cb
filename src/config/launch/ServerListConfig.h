#pragma once
// The two lists of game servers: the local one from the start-up server list file and the remote
// one from the list downloaded at launch. Both have the form
//   <ServerList><UpdateAddress><CDN addr="..."/>...</UpdateAddress>
//               <Content><ServerNode id="1" server_name="..." .../>...</Content></ServerList>
// (the update addresses are the configuration manager's to read).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "config/launch/ServerNode.h"

namespace client {

using ServerNodeList = std::vector<std::shared_ptr<ServerNode>>;

class ServerListConfig {
public:
    ServerListConfig();
    // Each rebuilds its list from a server list file's bytes; a failure leaves it empty (logged).
    void InitLocalServerData(const std::string& bytes);
    void InitRemoteServerData(const std::string& bytes);
    // The lists as they are: callers must not change them.
    const ServerNodeList& GetLocalServerList();
    const ServerNodeList& GetRemoteServerList();
    // The remote list once it has an entry, the local list before.
    const ServerNodeList& GetServerListAuto();

    // Empties `list`, then fills it with one node per element child of "/ServerList/Content", in
    // document order, whatever the elements' names.
    void _InitServerList(const std::string& arrBytes, ServerNodeList& list);
    // Every field from its attribute (see ServerNode); none only for an empty element.
    std::shared_ptr<ServerNode> ParseXmlElement(pugi::xml_node elem);
    // The attribute as a decimal 32-bit number, blanks around allowed; defaultValue when it is
    // missing or not such a number.
    int32_t GetIntValue(pugi::xml_node elem, const std::string& key, int32_t defaultValue);

private:
    ServerNodeList mLocalList;
    ServerNodeList mRemoteList;
};

}  // namespace client
