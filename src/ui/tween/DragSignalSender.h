#pragma once
// Forwards the drag events of its UI element to the DragSignalReceiver of the name it is given,
// found in the scene once and then kept while it lives.
#include <string>

#include "engine/input/EventInterfaces.h"
#include "engine/scene/GameObject.h"
#include "ui/tween/DragSignalReceiver.h"

namespace client {

class DragSignalSender : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    DragSignalSender();
    static void RegisterComponent();

    // None, logged, when no live receiver has the name.
    DragSignalReceiver* GetReceiver();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    std::string UniqueRecevierName;
    engine::Ref<DragSignalReceiver> receiver;
};

}  // namespace client
