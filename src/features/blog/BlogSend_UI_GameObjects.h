#pragma once
// Node binding of the post composer "uiblog_send": its tabs, the two recycled lists (whose cell
// requests and scrolls it relays as BlogSendModel events), the empty-list labels, the preview
// and the two buttons.
#include <vector>

#include "engine/scene/GameObject.h"
#include "ui/bindings/BaseComponent.h"

namespace client {

class NormalCircleList;

class BlogSend_UI_GameObjects : public BaseComponent {
public:
    explicit BlogSend_UI_GameObjects(engine::GameObject* root);
    // Finds every node below or at the object (inactive ones too), groups before their nodes.
    void Init(engine::GameObject* root);
    void Set(engine::GameObject* obj);
    void Set(const std::vector<engine::GameObject*>& objs);

    engine::Ref<engine::GameObject> BlogToggleTypeText, BlogToggleTypeImage, NodeBlogToggleGroupType, NodeTypeTextScrollView,
        NodeTypeImageScrollView, NodeNoneTextText, NodeNoneImageText, NodeItemEmpty, NodeItemFull, NodeFullHead, ContentText,
        CommentPhotoNode, ButtonCancle, ButtonSend, NodeBlogInventory, NodeBlogPreview;
    engine::Ref<NormalCircleList> TextCircleList, ImageCircleList;

private:
    // The list on the scroll view, its cells and scrolls raised as the model's events; null when
    // the node or its list is missing (logged).
    static NormalCircleList* BindList(engine::GameObject* scrollView, int32_t cellEvent);
};

}  // namespace client
