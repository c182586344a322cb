#pragma once
// Reads the launch configuration files. Stand-in (docs/stand-ins.md): Init completes on a later
// frame without reading files.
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

private:
    ResultDelegate mConfigFinish;
    int mLoadId = 0;  // a completion of an earlier Init (before a Final) reports nothing
};

}  // namespace client
