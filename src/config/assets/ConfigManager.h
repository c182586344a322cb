#pragma once
// Reads the launch configuration files. Stand-in (docs/stand-ins.md): Init completes on a later
// frame without reading files.
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class ConfigManager : public SingletonComponent<ConfigManager> {
public:
    ConfigManager();
    // Kept for the next completion only: set it again before every Init.
    void SetConfigFinishCallback(ResultDelegate callback);
    void Init() override;
    void Final() override;
    // Hands the success flag to the stored callback once and forgets it.
    void DoConfigFinishFinish(bool isSuccess);
    // Base addresses of the update servers, in the order to try them.
    std::vector<std::string> GetUpdateCdnAddressList();
    // The application's update address for the package channel; none without an entry.
    std::optional<std::string> GetUpAppAddressByPCN();

    // Stand-in: what the launch configuration files would have said.
    void StandInSetUpdateCdnAddressList(std::vector<std::string> addresses);
    void StandInSetUpAppAddress(std::optional<std::string> address);

private:
    ResultDelegate mConfigFinish;
    std::vector<std::string> mUpdateCdnAddressList;
    std::optional<std::string> mUpAppAddress;
    int mLoadId = 0;  // a completion of an earlier Init (before a Final) reports nothing
};

}  // namespace client
