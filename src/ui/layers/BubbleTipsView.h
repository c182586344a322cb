#pragma once
// The bubble-tips layer "uibubbletips": takes pending tips from the model one at a time, grows
// each in at the origin of the tips area and pushes the older ones up one 130-unit slot per new
// tip (the first slot at 1.4 slots), and removes them when they are due.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "ui/framework/UIDialog.h"
#include "ui/layers/BubbleTips.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

class BubbleTipsView : public UIDialog {
public:
    static constexpr float SLOT_SPACING = 130.0f;
    static constexpr float FIRST_SLOT = 1.4f;
    static constexpr float MOVE_SECONDS = 0.3f;

    BubbleTipsView();
    // Shows the next tip only; the dialog base's Init is not run.
    void Init(std::any param) override;
    void AddDelegateToModel();
    void RefreshContent(int32_t type, std::any param);
    void ShowTips();
    bool CheckEqual(BubbleTips* tip, const std::string& guid);
    void UpdateTipsPosition();
    BubbleTips* currentTip();
    std::vector<BubbleTips*> shownTips();

    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Update() { UIDialog::Update(); }
    HOTFIX_EXPOSED(BubbleTipsView);

protected:
    void Awake() override;
    // In place of the dialog base's per-frame work.
    void Update() override;

private:
    engine::Ref<engine::RectTransform> mItemRoot;
    engine::Ref<engine::GameObject> mItemProto;
    std::shared_ptr<BubbleTipsModel> mModel;
    std::vector<engine::Ref<BubbleTips>> mList;  // newest first
    engine::Ref<BubbleTips> mCurrent;
};

}  // namespace client
