#pragma once
// Put on a button of an object template: follows one link when the button is tapped. The link
// is the template's type and parameter, or one given later as text.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "features/player/InnerLinkAtomItem.h"

namespace client {

class InnerLinkJumpTo : public engine::Behaviour {
public:
    InnerLinkJumpTo();
    // Makes the component and the link type names known to object templates
    // ("InnerLinkJumpTo": innerLinkEnumType, param).
    static void RegisterComponentType();

    InnerLinkType GetInnerLinkType();
    // The link from its text form, whatever its type; a type other than 0 also becomes the
    // component's own type and parameter.
    void SetInnerLinkAtomItem(const std::string& paramStr);
    void ButtonCallback(engine::GameObject* obj);

    InnerLinkType innerLinkEnumType = InnerLinkType::NONE;
    uint32_t param = 0;
    std::shared_ptr<InnerLinkAtomItem> innerLinkAtomItem;

protected:
    void Start() override;
};

}  // namespace client
