/*
 * Registers the component under the name "Navigator" and starts scene loads asynchronously, so
 * NavigateTo returns without waiting for the scene and code after the call still runs.
 */
#include "ui/widgets/Navigator.h"

#include "core/Hotfix.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

Navigator::Navigator() { HOTFIX_CTOR(Navigator, 0); }

void Navigator::RegisterComponent() {
    HOTFIX_STATIC_VOID(Navigator, RegisterComponent, 0);
    engine::ComponentFactory::Register<Navigator>("Navigator");
}

void Navigator::NavigateTo(int32_t level) {
    HOTFIX_VOID(Navigator, NavigateTo, 0, level);
    engine::SceneManager::LoadSceneAsync(level, engine::LoadSceneMode::Single);
}

}  // namespace client
