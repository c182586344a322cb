#pragma once
// Takes the drag events a DragSignalSender forwards to it by name; derived receivers handle them.
#include <string>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/scene/GameObject.h"

namespace client {

class DragSignalReceiver : public engine::Behaviour {
public:
    DragSignalReceiver();
    static void RegisterComponent();
    // The receivers of live scene objects, in order of creation.
    static std::vector<DragSignalReceiver*> LiveReceivers();

    virtual void OnBeginDrag(engine::PointerEventData& eventData);
    virtual void OnEndDrag(engine::PointerEventData& eventData);
    virtual void OnDrag(engine::PointerEventData& eventData);

    std::string UniqueReceiverName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::vector<DragSignalReceiver*> sReceivers;
};

}  // namespace client
