#pragma once
// An activity page's link button: a tap follows one link record through the inner-link model. The
// link is a preset type and parameter, turned into a record when the component first runs, or a
// text given by the page.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/InnerLinkType.h"

namespace client {

class ActivityInnerLink : public engine::Behaviour {
public:
    ActivityInnerLink();
    // "ActivityInnerLink": innerLinkEnumType, param (the link type names come with InnerLinkJumpTo).
    static void RegisterComponent();

    InnerLinkType GetInnerLinkType();
    // The record parsed from "type,param"; a type other than 0 also becomes the preset pair.
    void SetInnerLinkAtomItem(const std::string& paramStr);
    // Follows the record, when there is one.
    void ButtonCallback(engine::GameObject* obj);

    InnerLinkType innerLinkEnumType = InnerLinkType::NONE;
    uint32_t param = 0;
    std::shared_ptr<InnerLinkAtomItem> innerLinkAtomItem;

protected:
    void Start() override;
};

}  // namespace client
