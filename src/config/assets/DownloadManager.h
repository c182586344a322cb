#pragma once
// Downloads the updates. Stand-in (docs/stand-ins.md): Init and Final only.
#include "core/Singleton.h"

namespace client {

class DownloadManager : public Singleton<DownloadManager> {
public:
    DownloadManager();
    void Init() override;
    void Final() override;
};

}  // namespace client
