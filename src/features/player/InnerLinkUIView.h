#pragma once
// "uimsgbox_link": the links of a path, one row each with its title and a go button; an empty
// note when the path holds none. A tap on the dark mask closes it.
#include <any>
#include <vector>

#include "core/Hotfix.h"
#include "features/player/InnerLinkItemCell.h"
#include "ui/framework/UIDialog.h"

namespace client {

class InnerLinkUIView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "uimsgbox_link";

    InnerLinkUIView();
    // The path is the parameter when it is a string (none counts as empty).
    void Init(std::any param) override;
    // Destroys every row.
    void Clear();
    void OnMaskClick(engine::GameObject* go);

    engine::Ref<engine::GameObject> mTemplateObj;
    engine::Ref<engine::GameObject> mNodeTextEmpty;
    std::vector<engine::Ref<InnerLinkItemCell>> mInnerLinkItemCells;

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(InnerLinkUIView);

protected:
    void Awake() override;
};

}  // namespace client
