#pragma once
// The dock's tip of a new text message. The dock (a floor above) wraps it in its own tip kind:
// it hands in the item object it builds, asks whether the tip is used, and forwards the tap,
// which opens the thread and removes the item.
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"

namespace client {

class IMessageDockTipData {
public:
    explicit IMessageDockTipData(uint32_t id);

    void Set(engine::GameObject* item);
    void OnClickItem();
    bool IsFinished();

    int32_t showType = 1;  // the dock's top item
    uint32_t messageId = 0;
    bool isFinish = false;
    engine::Ref<engine::GameObject> obj;

    HOTFIX_EXPOSED(IMessageDockTipData);
};

}  // namespace client
