#pragma once
// One row of the link list: the link's title and a go button (a note instead for a link that is
// not valid). Go closes the list, then follows the link.
#include <any>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/player/InnerLinkAtomItem.h"

namespace client {

class InnerLinkItemCell : public engine::Behaviour {
public:
    InnerLinkItemCell();

    // Shows one link; winData is not used.
    void Init(std::shared_ptr<InnerLinkAtomItem> data, std::any winData);
    void SetTitleText(const std::string& value);
    // The row's title by link type.
    std::string StringValue();
    void OnGO(engine::GameObject* obj);
    void Destroy();

    std::shared_ptr<InnerLinkAtomItem> mData;
    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::GameObject> mBtn;
    engine::Ref<engine::GameObject> mInvalid;

protected:
    void Awake() override;

private:
    void SetActive(engine::GameObject* obj, bool active);
};

}  // namespace client
