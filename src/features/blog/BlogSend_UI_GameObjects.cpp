/*
 * Resolves the composer's nodes under one root and connects its text and picture lists to
 * BlogSendModel. The scroll views are looked up before the empty-list labels and the lists,
 * because both are reached through them. After Init the binding only relays: each list callback
 * goes to the model's observers under an event code.
 */
#include "features/blog/BlogSend_UI_GameObjects.h"

#include <memory>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/blog/BlogSendModel.h"
#include "ui/framework/Bundle.h"
#include "ui/lists/NormalCircleList.h"

namespace client {

BlogSend_UI_GameObjects::BlogSend_UI_GameObjects(engine::GameObject* root) : BaseComponent(root) {
    Init(root);
    HOTFIX_CTOR(BlogSend_UI_GameObjects, 0, root);
}

void BlogSend_UI_GameObjects::Init(engine::GameObject* root) {
    HOTFIX_VOID(BlogSend_UI_GameObjects, Init, 0, root);
    // With a dead root the node refs and both list refs stay empty, so users of the binding must
    // expect null.
    if (!engine::IsAlive(root)) {
        LogNullObject();
        return;
    }
    gameObject = engine::Ref<engine::GameObject>(root);
    // A node that is not found gives a null ref and no error in the log, so each user has to check
    // before touching it.
    auto find = [root](const char* name) { return engine::Ref<engine::GameObject>(Global::GetGameObjectNoErrorLog(root, name)); };
    BlogToggleTypeText = find("BlogToggleTypeText");
    BlogToggleTypeImage = find("BlogToggleTypeImage");
    NodeBlogToggleGroupType = find("NodeBlogToggleGroupType");
    NodeTypeTextScrollView = find("NodeTypeTextScrollView");
    NodeTypeImageScrollView = find("NodeTypeImageScrollView");
    NodeNoneTextText = engine::Ref<engine::GameObject>(
        NodeTypeTextScrollView ? Global::GetGameObjectNoErrorLog(NodeTypeTextScrollView.get(), "NodeNoneTextText") : nullptr);
    NodeNoneImageText = engine::Ref<engine::GameObject>(
        NodeTypeImageScrollView ? Global::GetGameObjectNoErrorLog(NodeTypeImageScrollView.get(), "NodeNoneImageText") : nullptr);
    NodeItemEmpty = find("NodeItemEmpty");
    NodeItemFull = find("NodeItemFull");
    NodeFullHead = find("NodeFullHead");
    ContentText = find("ContentText");
    CommentPhotoNode = find("CommentPhotoNode");
    ButtonCancle = find("ButtonCancle");
    ButtonSend = find("ButtonSend");
    NodeBlogInventory = find("NodeBlogInventory");
    NodeBlogPreview = find("NodeBlogPreview");
    // The text list first; a failure there leaves the picture list to bind.
    TextCircleList = engine::Ref<NormalCircleList>(
        BindList(NodeTypeTextScrollView.get(), static_cast<int32_t>(BlogSendModelType::OnCircleListCellCallbackText)));
    ImageCircleList = engine::Ref<NormalCircleList>(
        BindList(NodeTypeImageScrollView.get(), static_cast<int32_t>(BlogSendModelType::OnCircleListCellCallbackImage)));
}

NormalCircleList* BlogSend_UI_GameObjects::BindList(engine::GameObject* scrollView, int32_t cellEvent) {
    HOTFIX_STATIC_FN(BlogSend_UI_GameObjects, BindList, 0, scrollView, cellEvent);
    if (!scrollView) {
        Log::LogError("@@@BlogSend_UI_GameObjects err: Can not find cirle list node");
        return nullptr;
    }
    auto* list = scrollView->GetComponent<NormalCircleList>();
    if (!list) {
        Log::LogError("@@@BlogSend_UI_GameObjects err: Can not find circle list");
        return nullptr;
    }
    // cellEvent is copied into the callback, which lets one function serve both lists: the code
    // tells observers which list is asking. The bundle is new for each call, so an observer that
    // keeps it does not see it change with the next cell.
    list->RegisterCellRefresh(NormalCircleList::ListCellCallback([cellEvent](engine::GameObject* cell, int32_t index) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<engine::GameObject*>("GameObject", cell).SetValue<int32_t>("index", index);
        ModelManager::GetRequired<BlogSendModel>()->InvokeDelegates(cellEvent, std::any(bundle));
    }));
    // Both lists raise the same scroll event with an empty parameter, so observers cannot tell
    // from it which list moved.
    list->RegisterScrollRectonValueChangedcellRefreshCallback(
        NormalCircleList::ScrollRectonValueChangedcellRefresh([](engine::Vector2, bool) {
            ModelManager::GetRequired<BlogSendModel>()->InvokeDelegates(
                static_cast<int32_t>(BlogSendModelType::OnScrollRectonValueChangedcellRefreshCallback), std::any());
        }));
    return list;
}

void BlogSend_UI_GameObjects::Set(engine::GameObject* obj) { HOTFIX_VOID(BlogSend_UI_GameObjects, Set, 0, obj); }

// The last macro argument tells this overload from the one above, which has 0; neither binds a
// node in its own body.
void BlogSend_UI_GameObjects::Set(const std::vector<engine::GameObject*>& objs) { HOTFIX_VOID(BlogSend_UI_GameObjects, Set, 1, objs); }

}  // namespace client
