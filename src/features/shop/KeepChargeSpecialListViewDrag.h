#pragma once
// Placed on scroll areas inside "UICharge_SpecialList": hands the drags they take on to the
// carousel, so a swipe that starts on an inner list still turns the page.
#include "core/Hotfix.h"
#include "engine/input/EventInterfaces.h"
#include "engine/scene/Component.h"

namespace client {

class ChargeSpecialListView;

class KeepChargeSpecialListViewDrag : public engine::Behaviour,
                                      public engine::IBeginDragHandler,
                                      public engine::IDragHandler,
                                      public engine::IEndDragHandler {
public:
    KeepChargeSpecialListViewDrag();
    // Makes the type known to templates ("KeepChargeSpecialListViewDrag").
    static void RegisterComponent();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<ChargeSpecialListView> view;

    HOTFIX_EXPOSED(KeepChargeSpecialListViewDrag);

protected:
    void Start() override;
};

}  // namespace client
