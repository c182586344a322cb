// Global: input registration on controls.
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/ui/Button.h"

namespace client {

void Global::RegisterButtonClick(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, bool isIgnoreDrag) {
    HOTFIX_STATIC_VOID(Global, RegisterButtonClick, 0, obj, callback, isIgnoreDrag);
    if (!engine::IsAlive(obj)) return;
    sButtonClickHook(obj, std::move(callback), isIgnoreDrag, std::nullopt);
}

void Global::RegisterButtonClick(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback, float intervalTime) {
    HOTFIX_STATIC_VOID(Global, RegisterButtonClick, 1, obj, callback, intervalTime);
    if (!engine::IsAlive(obj)) return;
    sButtonClickHook(obj, std::move(callback), true, intervalTime);
}

void Global::RegisterBeginDragEvent(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_STATIC_VOID(Global, RegisterBeginDragEvent, 0, obj, callback);
    if (!engine::IsAlive(obj)) return;
    sBeginDragEventHook(obj, std::move(callback));
}

void Global::RegisterEndDragEvent(engine::GameObject* obj, DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_STATIC_VOID(Global, RegisterEndDragEvent, 0, obj, callback);
    if (!engine::IsAlive(obj)) return;
    sEndDragEventHook(obj, std::move(callback));
}

void Global::RegisterLongPress(engine::GameObject* obj, float holdTime, DelegateUtils::GameObjectDelegate onPress,
                               DelegateUtils::GameObjectDelegate onRelease) {
    HOTFIX_STATIC_VOID(Global, RegisterLongPress, 0, obj, holdTime, onPress, onRelease);
    if (!engine::IsAlive(obj)) {
        Log::LogError("@@@RegisterLongPress err:  obj is Null");
        return;
    }
    sLongPressHook(obj, holdTime, std::move(onPress), std::move(onRelease));
}

void Global::RegisterLongPress(engine::GameObject* obj, DelegateUtils::GameObjectDelegate onPress,
                               DelegateUtils::GameObjectDelegate onRelease) {
    HOTFIX_STATIC_VOID(Global, RegisterLongPress, 1, obj, onPress, onRelease);
    if (!engine::IsAlive(obj)) {
        Log::LogError("@@@RegisterLongPress err:  obj is Null");
        return;
    }
    sLongPressHook(obj, std::nullopt, std::move(onPress), std::move(onRelease));
}

void Global::SetButtonInteractable(engine::GameObject* obj, bool flag) {
    HOTFIX_STATIC_VOID(Global, SetButtonInteractable, 0, obj, flag);
    if (!engine::IsAlive(obj)) return;
    if (sButtonInteractableHook(obj, flag)) return;
    if (engine::Button* button = obj->GetComponent<engine::Button>()) button->SetInteractable(flag);
}

}  // namespace client
