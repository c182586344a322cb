/*
 * Builds the composer's node binding once from the root object and lends out a pointer that lives
 * as long as this object.
 */
#include "features/blog/BlogSend_UIRoot.h"

#include "core/Hotfix.h"

namespace client {

BlogSend_UIRoot::BlogSend_UIRoot(engine::GameObject* rootObject) : mBlogSend_UI_GameObjects(rootObject) {
    HOTFIX_CTOR(BlogSend_UIRoot, 0, rootObject);
}

BlogSend_UI_GameObjects* BlogSend_UIRoot::GetBlogSend_UI_GameObjects() {
    HOTFIX_FN(BlogSend_UIRoot, GetBlogSend_UI_GameObjects, 0);
    return &mBlogSend_UI_GameObjects;
}

}  // namespace client
