#pragma once
// A control that calls its onClick listeners when clicked with the left button (or a finger), or
// when the "Submit" button goes to it while it is selected, as long as it takes input.
#include "engine/base/UnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ButtonClickedEvent = UnityEvent<>;

    Button() = default;

    ButtonClickedEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace engine
