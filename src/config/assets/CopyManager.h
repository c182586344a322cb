#pragma once
// Copies the packaged files. Stand-in (docs/stand-ins.md): Init and Final only.
#include "core/Singleton.h"

namespace client {

class CopyManager : public Singleton<CopyManager> {
public:
    CopyManager();
    void Init() override;
    void Final() override;
};

}  // namespace client
