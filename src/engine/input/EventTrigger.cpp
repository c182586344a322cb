#include "engine/input/EventTrigger.h"

namespace engine {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> callback) {
    Entry e;
    e.eventID = type;
    int id = e.callback.AddListener(std::move(callback));
    triggers.push_back(std::move(e));
    return id;
}

void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
    // A callback may add entries: work on the ones there now.
    size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size(); ++i) {
        if (triggers[i].eventID != id) continue;
        TriggerEvent callback = triggers[i].callback;
        callback.Invoke(eventData);
    }
}

}  // namespace engine
