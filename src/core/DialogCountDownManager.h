#pragma once
// Wall-clock countdowns of the open dialogs. Stand-in (docs/stand-ins.md): only what the launch
// state calls.
#include "core/Singleton.h"

namespace client {

class DialogCountDownManager : public Singleton<DialogCountDownManager> {
public:
    DialogCountDownManager();
    void Init() override;
    void Final() override;
};

}  // namespace client
