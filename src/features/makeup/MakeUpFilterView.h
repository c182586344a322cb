#pragma once
// "ui_exskin_filter": a list of toggles built from a FilterViewInitParam (one choice, or each
// toggle alone) that hands the ids of those that are on to the caller on confirmation. The
// dress-up view filters its values by label with it.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"
#include "ui/widgets/FilterViewInitParam.h"

namespace engine {
class Toggle;
}

namespace client {

class MakeUpFilterView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "ui_exskin_filter";

    MakeUpFilterView();
    // Takes a FilterViewInitParam (or a shared pointer to one); anything else is logged and
    // registers no button.
    void Init(std::any param) override;
    void Register();
    // The ids of the toggles that are on, in toggle order, to the callback; then closes.
    void OnButtonConfirm(engine::GameObject* go);
    // Closes without calling back.
    void OnButtonBack(engine::GameObject* go);
    const std::vector<engine::Toggle*>& Toggles() const;

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(MakeUpFilterView);

private:
    engine::Ref<engine::GameObject> UIFilterRoot, ToggleGroup, ToggleProto, ButtonBack, ButtonConfirm;
    std::vector<engine::Toggle*> mToggleList;
    std::vector<uint32_t> mToggleIds;
    std::shared_ptr<FilterViewInitParam> mParam;
    std::vector<uint32_t> outList;
};

}  // namespace client
