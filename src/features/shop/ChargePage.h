#pragma once
// One page of the special-offer carousel "UICharge_SpecialList": a plain object over one node
// under the view's "Pages". The carousel shows and hides it with SetActive, which runs the page's
// OnEnable or OnDisable hook; pages subscribe to their models only between the two.
#include <any>
#include <string>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/GameActor.h"

namespace client {

class ChargeSpecialListView;

class ChargePage : public GameActor {
public:
    ChargePage(ChargeSpecialListView* view, engine::GameObject* pageNode);

    // Depth-first by name below root (root itself not tested); none for no root or no name.
    engine::GameObject* GetItem(engine::GameObject* root, const std::string& name);
    // The same below the page node.
    engine::GameObject* GetItem(const std::string& name);
    // Sets the node's own active flag when it differs; true only for an existing node shown.
    bool ShowItem(engine::GameObject* node, bool show);
    bool ShowItem(const std::string& name, bool show);

    void OnSelfVisible(bool isActive) override;
    virtual void Init(std::any param);
    virtual void OnEnable();
    virtual void OnDisable();

    ChargeSpecialListView* chanrgeSpecialView = nullptr;

    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    HOTFIX_EXPOSED(ChargePage);
};

}  // namespace client
