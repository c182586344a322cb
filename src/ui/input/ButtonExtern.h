#pragma once
// Swaps a button's label colour and an extra image's sprite while the pointer is down on it; the
// rest look comes back on release and when the pointer slides off.
#include <memory>

#include "engine/base/Math.h"
#include "engine/input/EventInterfaces.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace client {

class ButtonExtern : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    ButtonExtern();
    // Makes the type known to templates ("ButtonExtern", its fields).
    static void RegisterComponent();

    void RefreshStatus(bool pressed);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Image> m_ImageExtern;
    std::shared_ptr<engine::Sprite> m_ImgExNormal;
    std::shared_ptr<engine::Sprite> m_ImgExPressed;
    engine::Color m_TextDefaultColor = engine::Color::white();
    engine::Color m_TextPressedColor = engine::Color::white();

protected:
    void Awake() override;
};

}  // namespace client
