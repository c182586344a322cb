#pragma once
// Where each inner-link type leads: whether its target may be opened now (telling the player why
// not) and opening it. It reaches every feature a link can name, so it sits above them all; the
// link model (InnerLinkModel, src/features/player), which any feature may call, hands its check
// and its jump here through its hooks.
#include <cstdint>
#include <memory>

#include "features/player/InnerLinkAtomItem.h"

namespace client {

class InnerLinkTargets {
public:
    // The target's own check; a type without one may always be followed.
    static bool CheckParam(std::shared_ptr<InnerLinkAtomItem> item);
    // Opens the screen or model the type names; an unknown type is logged.
    static void JumpTo(std::shared_ptr<InnerLinkAtomItem> item);

private:
    static bool CheckStage(uint32_t tollgateId);
    static bool Refuse(uint32_t textKey);
};

}  // namespace client
