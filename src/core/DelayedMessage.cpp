#include "core/DelayedMessage.h"

#include "core/Hotfix.h"

namespace client {

DelayedMessage::DelayedMessage() { HOTFIX_CTOR(DelayedMessage, 0); }

bool DelayedMessage::ExceedsMaxDelaySeconds() const {
    HOTFIX_FN(DelayedMessage, ExceedsMaxDelaySeconds, 0);
    return totalSeconds > 20.0f;
}

}  // namespace client
