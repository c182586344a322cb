/*
 * Builds the object tree of a blog cell out of plain boxes of known height, and reads positions,
 * sizes, texts and tween states back from it by path. Cell is the entry: it makes the root and the
 * post block, loads the comment list from the JSON text, and ends with NoticeBlocks. The boxes
 * outside that list come from Part, to which Label, Picture and Portrait each add one component.
 * The readers go through Find and answer a missing object with a value of their own instead of
 * failing. Nothing is kept between calls, so each cell stands alone.
 */
#pragma once
// The blog list's cell as the tests build it: the post block and the three notice blocks with
// fixed heights, so that stacking can be read back from positions and sizes. The post block's
// comment list is a real recycled list whose cells carry the comment parts.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/tween/DoTweenClass.h"

namespace blogtest {

// A 600-wide recycled list of comment cells, 200 high.
inline const char* kBlogCellCommentList = R"({"name": "ScrollView_Comment", "rect": {"sizeDelta": [600, 200], "pivot": [0, 1]},
  "components": [{"type": "Image"},
                 {"type": "ScrollRect", "fields": {"content": {"ref": "content"}, "viewport": {"ref": "vp"},
                                                   "horizontal": false, "inertia": false, "movementType": "Unrestricted"}},
                 {"type": "BlogCycleList", "fields": {"spacingY": 0}}],
  "children": [{"name": "ButtonReset", "rect": {"sizeDelta": [60, 40]}, "components": [{"type": "Image"}]},
    {"name": "Viewport", "id": "vp", "rect": {"sizeDelta": [600, 200], "pivot": [0, 1]}, "components": [{"type": "Image"}],
    "children": [{"name": "Content", "id": "content",
                  "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 200]},
      "children": [{"name": "Cell", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 100]},
        "children": [{"name": "NodeName", "rect": {"sizeDelta": [600, 40]}},
                     {"name": "HeadIcon", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image"}]},
                     {"name": "PlayerIcon", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "RawImage"}]},
                     {"name": "NameText", "rect": {"sizeDelta": [300, 40]}, "components": [{"type": "Text"}]},
                     {"name": "CommentText", "rect": {"sizeDelta": [600, 60]}, "components": [{"type": "Text"}]},
                     {"name": "NodeFoot", "rect": {"sizeDelta": [600, 20]}}]}]}]}]})";

class BlogCellParts {
public:
    using DoTweenClassPtr = client::DoTweenClass*;

    // An object with a rectangle of that height under the parent, a fixed 600 wide.
    static engine::GameObject* Part(engine::GameObject* parent, const std::string& name, float height) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        // Without a parent the object stays a root, which is how Cell makes its outermost box.
        if (parent) rect->SetParent(parent->transform(), false);
        // Top-left anchored, as the layout's parts are: a block's resize moves none of them.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        // With both anchors on one point the size delta is the size itself, so H reads back
        // exactly this height until a layout changes it. No position is set here: siblings start
        // at the same spot, and any offset found later comes from the code under test.
        rect->SetSizeDelta({600, height});
        return go;
    }
    static engine::GameObject* Label(engine::GameObject* parent, const std::string& name, float height) {
        engine::GameObject* go = Part(parent, name, height);
        go->AddComponent<engine::Text>();
        return go;
    }
    static engine::GameObject* Picture(engine::GameObject* parent, const std::string& name, float height) {
        engine::GameObject* go = Part(parent, name, height);
        go->AddComponent<engine::Image>();
        return go;
    }
    // Takes no height, being 40 high wherever it is used, and carries a RawImage where Picture has
    // an Image.
    static engine::GameObject* Portrait(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* go = Part(parent, name, 40);
        go->AddComponent<engine::RawImage>();
        return go;
    }
    // A named tween with one one-second step, so that a play shows as playing.
    static DoTweenClassPtr Tween(engine::GameObject* go, const std::string& name) {
        // Each call adds another component, so one object can hold several tweens told apart by
        // name, as ThumbText does with "grow" and "pulse".
        auto* tween = go->AddComponent<client::DoTweenClass>();
        tween->doTweenName = name;
        auto step = std::make_shared<client::DoTweenClass::DoTweenCell>();
        step->time = 1;
        step->scale = client::DoTweenClass::TweenType::To;
        step->scaleVec3 = {1.2f, 1.2f, 1};
        tween->Add(step);
        return tween;
    }
    // Post block: head 60, text head 10, text 80, text foot 10, pictures 120, buttons 50 and the
    // comment list 200. Notice blocks follow the same idea with the heights given below.
    static engine::GameObject* Cell(bool withCommentList = true) {
        engine::GameObject* cell = Part(nullptr, "0", 400);
        // The blocks start with height 0, so a height read from one later was given by the layout.
        // For this block the parts add up to 60 + 10 + 80 + 10 + 120 + 50 + 200 = 530, or 330
        // without the comment list.
        engine::GameObject* blog = Part(cell, "NodeItemBlog", 0);
        Picture(blog, "BGItemContent", 0);
        engine::GameObject* head = Part(blog, "HeadNode", 60);
        Picture(head, "HeadIcon", 40);
        Portrait(head, "PlayerIcon");
        Label(head, "NameText", 40);
        Part(blog, "ContentText_Head", 10);
        Label(blog, "ContentText", 80);
        Part(blog, "ContentText_Foot", 10);
        engine::GameObject* photos = Part(blog, "CommentPhotoNode", 120);
        Picture(photos, "Photo", 120);
        engine::GameObject* buttons = Part(blog, "BlogItemBtnNode", 50);
        engine::GameObject* comment = Picture(buttons, "ButtonComment", 40);
        Picture(comment, "Red", 20);
        engine::GameObject* thumbs = Label(buttons, "ThumbText", 40);
        Tween(thumbs, "grow");
        Tween(thumbs, "pulse");
        Picture(buttons, "ButtonLikeImage", 40);
        engine::GameObject* liked = Picture(buttons, "ButtonLikeImage_True", 40);
        Tween(liked, "show");
        if (withCommentList) {
            engine::GameObject* tmpl = engine::Template::LoadText(kBlogCellCommentList, "blogtest/comments.json");
            // An EXPECT, because the ASSERT forms can only be used in functions returning void. A
            // failed load is therefore reported and the cell is still built, only without its
            // list.
            EXPECT_NE(tmpl, nullptr);
            // The copy is named explicitly so that lookups by path find it whatever name
            // Instantiate gives.
            if (tmpl) engine::Instantiate(tmpl, blog->transform(), false)->SetName("ScrollView_Comment");
        }
        NoticeBlocks(cell);
        return cell;
    }

    // Like-me: head 60, liked post (head 10, name 30, name foot 10, text 40, foot 10) and foot 20.
    // Reply-me: head 60, text head 10, text 50, text foot 10, the player's comment (head 10, text
    // 30, text foot 10, the character's post (head 10, name 20, name foot 10, text 40, foot 10),
    // foot 10) and foot 20. At-me: head 60, text head 10, text 50, text foot 10, the post
    // commented on (head 10, name 30, name foot 10, text 40, foot 10) and buttons 50.
    static void NoticeBlocks(engine::GameObject* cell) {
        // The sums work from the inside out. The liked post is 10 + 30 + 10 + 40 + 10 = 100
        // without pictures, and the block is then 60 + 100 + 20 = 180.
        engine::GameObject* like = Part(cell, "NodeItemMessageLike", 0);
        Head(like);
        engine::GameObject* liked = Part(like, "NodeItemMessageMine", 0);
        Part(liked, "NodeMineHead", 10);
        Label(liked, "MineContentNameText", 30);
        Part(liked, "NodeMineContentFoot", 10);
        Label(liked, "MineContentText", 40);
        // These 100 are not in the heights listed above; with the pictures counted the liked post
        // is 200 high.
        engine::GameObject* likedPhotos = Part(liked, "MineCommentPhotoNode", 100);
        Picture(likedPhotos, "Photo", 100);
        Portrait(likedPhotos, "PlayerPortrait");
        Part(liked, "NodeMineFoot", 10);
        Part(like, "NodeFoot", 20);

        engine::GameObject* reply = Part(cell, "NodeItemMessageComment", 0);
        Head(reply);
        Part(reply, "ContentText_Head", 10);
        Label(reply, "ContentText", 50);
        Part(reply, "ContentText_Foot", 10);
        // The same name is used in all three notice blocks with different contents, so a path has
        // to start at the block. Here it holds a further nested post: that is 10 + 20 + 10 + 40 +
        // 10 = 90 without pictures, this one 10 + 30 + 10 + 90 + 10 = 150, and the whole block
        // 300.
        engine::GameObject* mine = Part(reply, "NodeItemMessageMine", 0);
        Part(mine, "NodeMineHead", 10);
        Label(mine, "MineContentText", 30);
        Part(mine, "NodeMineContentFoot", 10);
        engine::GameObject* ori = Part(mine, "NodeItemMessageOri", 0);
        // Created ahead of the head, so the order of the children here is not the order of the
        // heights listed above.
        engine::GameObject* oriPhotos = Part(ori, "OriPhotoNode", 80);
        Picture(oriPhotos, "Photo", 80);
        Part(ori, "NodeOriHead", 10);
        Label(ori, "OriContentNameText", 20);
        Part(ori, "NodeOriContentNameFoot", 10);
        Label(ori, "OriContentText", 40);
        Part(ori, "NodeOriContentFoot", 10);
        Part(mine, "NodeMineFoot", 10);
        Part(reply, "NodeFoot", 20);

        engine::GameObject* at = Part(cell, "NodeItemMessageAt_Mine", 0);
        Head(at);
        Part(at, "ContentText_Head", 10);
        Label(at, "ContentText", 50);
        Part(at, "ContentText_Foot", 10);
        engine::GameObject* post = Part(at, "NodeItemMessageMine", 0);
        Part(post, "NodeMineHead", 10);
        Label(post, "MineContentNameText", 30);
        Part(post, "NodeMineContentFoot", 10);
        Label(post, "MineContentText", 40);
        engine::GameObject* postPhotos = Part(post, "MineCommentPhotoNode", 100);
        Picture(postPhotos, "Photo", 100);
        Portrait(postPhotos, "PlayerPortrait");
        Part(post, "NodeMineFoot", 10);
        // This block ends in a button row where the other two notices have a foot. With its post
        // at 100, without pictures, it comes to 60 + 10 + 50 + 10 + 100 + 50 = 280.
        Part(at, "BlogItemBtnNode", 50);
    }
    // The head shared by the notice blocks; unlike the post block's it has no PlayerIcon.
    static void Head(engine::GameObject* block) {
        engine::GameObject* head = Part(block, "HeadNode", 60);
        Picture(head, "HeadIcon", 40);
        Label(head, "NameText", 40);
    }

    // Gives null for a null root as well as for an unknown path, and the readers below rely on
    // that.
    static engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // Looks at the object's own flag only: a part inside a hidden block still counts as shown.
    // False can also mean that the path does not exist.
    static bool Shown(engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = Find(root, path);
        return go && go->activeSelf();
    }
    // Measured from the parent's top-left pivot with y pointing up, so a part right below a 60
    // high head reads -60. A missing part gives 1e9, which no layout here comes near.
    static float Y(engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = Find(root, path);
        return go ? go->transform()->localPosition().y : 1e9f;
    }
    // An empty path measures the root itself. -1 stands for a missing object or rectangle, which
    // keeps it apart from a real height of 0.
    static float H(engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = path.empty() ? root : Find(root, path);
        auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->rect().height : -1;
    }
    static std::string TextAt(engine::GameObject* root, const std::string& path) {
        engine::GameObject* go = Find(root, path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The first tween of that name decides. A missing object or an unknown name gives false, just
    // like a tween that is not playing, so a test expecting false should be sure the path is
    // right.
    static bool Played(engine::GameObject* root, const std::string& path, const std::string& tween) {
        engine::GameObject* go = Find(root, path);
        if (!go) return false;
        for (auto* t : go->GetComponents<client::DoTweenClass>())
            if (t->doTweenName == tween) return t->GetPlayStatus();
        return false;
    }
};

}  // namespace blogtest
