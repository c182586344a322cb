#pragma once
// A proxy of the battle's screens that carries no messages: it registers nothing and is not
// registered at login.
#include "net/IMsgProxy.h"

namespace client {

class BattleServingMsgProxy : public IMsgProxy {
public:
    BattleServingMsgProxy();
    void Register() override;
};

}  // namespace client
