#pragma once
// The composer's list cells: a text post by its title, a picture post by its first picture. Each
// marks itself when its post is the one chosen; a tap chooses its post.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class BlogItem;

class BlogSendTextItemGO : public engine::Behaviour {
public:
    BlogSendTextItemGO();
    void SetItemData(std::shared_ptr<BlogItem> item);
    void SetDisplay();
    void OnClickItem(engine::GameObject* go);

    std::shared_ptr<BlogItem> mBlogItem;
    engine::Ref<engine::GameObject> Text, SelectedImage;

protected:
    void Awake() override;
};

class BlogSendImageItemGO : public engine::Behaviour {
public:
    BlogSendImageItemGO();
    void SetItemData(std::shared_ptr<BlogItem> item);
    void SetDisplay();
    void OnClickItem(engine::GameObject* go);

    std::shared_ptr<BlogItem> mBlogItem;
    engine::Ref<engine::GameObject> ItemImage, SelectedImage;

protected:
    void Awake() override;
};

}  // namespace client
