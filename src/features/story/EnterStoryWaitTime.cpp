/*
 * Registers the component with the factory under its class name and binds waitTime as a field,
 * which stays 2 until another value is set.
 */
#include "features/story/EnterStoryWaitTime.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

EnterStoryWaitTime::EnterStoryWaitTime() { HOTFIX_CTOR(EnterStoryWaitTime, 0); }

void EnterStoryWaitTime::RegisterComponent() {
    HOTFIX_STATIC_VOID(EnterStoryWaitTime, RegisterComponent, 0);
    engine::ComponentFactory::Register<EnterStoryWaitTime>("EnterStoryWaitTime").Field("waitTime", &EnterStoryWaitTime::waitTime);
}

HOTFIX_EXPOSE(EnterStoryWaitTime, waitTime);

}  // namespace client
