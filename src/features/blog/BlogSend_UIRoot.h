#pragma once
// The root of the blog-sending view: builds its node binding.
#include "engine/scene/GameObject.h"
#include "features/blog/BlogSend_UI_GameObjects.h"

namespace client {

class BlogSend_UIRoot {
public:
    explicit BlogSend_UIRoot(engine::GameObject* rootObject);

    BlogSend_UI_GameObjects* GetBlogSend_UI_GameObjects();

private:
    BlogSend_UI_GameObjects mBlogSend_UI_GameObjects;
};

}  // namespace client
