#pragma once
// A proxy of the battle's screens that carries no messages: it registers nothing and is not
// registered at login.
#include "net/IMsgProxy.h"

namespace client {

class BattleEvaluationMsgProxy : public IMsgProxy {
public:
    BattleEvaluationMsgProxy();
    void Register() override;
};

}  // namespace client
