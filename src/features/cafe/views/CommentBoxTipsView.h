#pragma once
// "commentbox": the remarks of paying customers as bubbles. One bubble grows in at a time; grown,
// it joins the stack above the entry point (newest lowest), and each bubble of the stack goes
// when its time is up or when its remark's guid is closed.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace client {

class CommentBoxTips;
class CommentBoxTipsModel;

class CommentBoxTipsView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "commentbox";
    // The height of one bubble in the stack.
    static constexpr float kStep = 320.0f;

    CommentBoxTipsView();
    void Init(std::any param) override;
    void ShowTips();
    void RefreshContent(int32_t event, std::any param);
    bool CheckEqual(CommentBoxTips* tips, const std::string& key);
    void UpdateTipsPosition();
    CommentBoxTips* GetCurrent();
    std::vector<CommentBoxTips*> GetStack();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_Update() { UIDialog::Update(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CommentBoxTipsView);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> mItemRoot;
    engine::Ref<engine::GameObject> mItemProto;
    std::shared_ptr<CommentBoxTipsModel> mModel;
    std::vector<engine::Ref<CommentBoxTips>> mList;
    engine::Ref<CommentBoxTips> mCurrent;
};

}  // namespace client
