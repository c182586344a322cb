// Players' heads on the sample package's head template: the two kinds of avatar, the offline
// grey, the display settings, missing rows, and one clone however early the heads are set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/ModelManager.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "features/FeatureHooks.h"
#include "features/player/HeadNode.h"
#include "features/player/PlayerAvatar.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"
#include "support/TempDir.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIAssetSpecify.h"

namespace {

using namespace client;
using engine::GameObject;
namespace pb = tvrprotocol;

// Builds the message a head is drawn from. Type 233 selects the PROFILE row by id, while type 1
// selects the PICTURE row by cgId, so an avatar may carry both numbers and the type decides which
// one counts. The frame is looked up by frameId in either case.
std::shared_ptr<pb::PBAvatar> Avatar(int32_t type, int32_t id, int32_t cgId, int32_t frameId) {
    auto a = std::make_shared<pb::PBAvatar>();
    a->type = type;
    a->id = id;
    a->cgId = cgId;
    a->frameId = frameId;
    return a;
}

// Fixture that gives each test a small set of tables and sprites with distinct asset ids, so that
// one id read back from a node tells which table and which column it came from.
class HeadNodeTest : public uitest::DialogTest {
protected:
    // Components, template, rows and assets are all registered before Start, which comes last, so
    // the first SetHead of a test already finds the complete set.
    void SetUp() override {
        DialogTest::SetUp();
        client::FeatureHooks::InstallFloorHooks();  // the hand-offs between feature floors
        PlayerAvatar::RegisterComponent();
        HeadNode::RegisterComponent();
        mViews->Template(HeadNode::HEAD_TEMPLATE_ASSET, "AvatarHead", testsupport::SourceFile("data/Assets/ui/icons/AvatarHead.json"));
        for (int id : {4601, 4602, 4603, 4604, 4605})
            mViews->Asset(id, "sprite", "ui/head" + std::to_string(id) + ".json", R"({"width": 8, "height": 8})");
        // PROFILE 501 -> 4601; PICTURE 12031 -> icon 4602, background 4603; FRAME 601 -> 4604, 602 -> 4605
        mTables->Table("profile.bytes").AddRow().UInt32(1, 233).UInt32(2, 501).UInt32(4, 4601);
        // Column 2 is the id looked up, column 3 the icon and column 4 the background. Only this
        // table has a background, which is why profile heads hide that node.
        mTables->Table("picture.bytes").AddRow().UInt32(2, 12031).UInt32(3, 4602).UInt32(4, 4603);
        mTables->Table("frame.bytes").AddRow().UInt32(1, 234).UInt32(2, 601).UInt32(4, 4604);
        // A second frame with its own sprite lets a redraw be told from a frame that was merely
        // left in place: 601 gives 4604, 602 gives 4605.
        mTables->Table("frame.bytes").AddRow().UInt32(1, 234).UInt32(2, 602).UInt32(4, 4605);
        // The grey material of offline portraits.
        mViews->Asset(147, "material", "ui/materials/UIGray.json", testsupport::SourceFile("data/Assets/ui/materials/UIGray.json"));
        // Registered under the very name that Grey compares, since the check goes by shader name
        // and not by material asset id.
        mViews->Shader("QVN/UI/Gray", "shaders/UIGray.json", testsupport::SourceFile("data/Assets/shaders/UIGray.json"));
        Start();
    }

    // The RectTransform is added before the HeadNode. No avatar is set here, so a test can change
    // m_Param or act on the node before the first SetHead.
    HeadNode* MakeHead(const std::string& name = "Head") {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<HeadNode>();
    }
    static GameObject* Node(HeadNode* head, const std::string& name) {
        return head->gameObject()->FindInChildren(name);
    }
    // The asset shown on the node's picture: -1 when cleared or never set.
    static int32_t Shown(GameObject* node) {
        // A missing node and a node without the asset component both read as -1, the same value as
        // a cleared picture. Tests that must tell these apart first draw a known picture.
        auto* spec = node ? node->GetComponent<UIAssetSpecify>() : nullptr;
        return spec ? spec->AssetID() : -1;
    }
    // Counts direct children that carry a PlayerAvatar, so a template cloned twice under the same
    // head shows as 2 even if one copy covers the other.
    static int Clones(HeadNode* head) {
        int n = 0;
        for (int i = 0; i < head->transform()->childCount(); ++i)
            if (head->transform()->GetChild(i)->gameObject()->GetComponent<PlayerAvatar>()) ++n;
        return n;
    }
    // Whether the head's portrait is drawn with the grey material.
    static bool Grey(HeadNode* head) {
        GameObject* portrait = Node(head, "PortraitImage");
        auto* image = portrait ? portrait->GetComponent<engine::Image>() : nullptr;
        auto material = image ? image->material() : nullptr;
        // The default material is excluded first, because an image without a material of its own
        // may still report one. Any missing link in the chain counts as not grey.
        return material && material != image->defaultMaterial() && material->shader() &&
               material->shader()->name() == "QVN/UI/Gray";
    }
};

TEST_F(HeadNodeTest, AProfileHeadHasNoBackgroundAndACardHeadShowsItsPictureBackground) {
    HeadNode* head = MakeHead();
    head->SetHead(Avatar(233, 501, 12031, 601), true);
    // The template arrives on a later frame, and m_HeadParent is set once the clone exists. The
    // nodes looked up below are not there before that.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(head->m_HeadParent); }));
    ASSERT_NE(head->m_PlayerAvatar, nullptr);
    GameObject* bg = Node(head, "PortraitBg");
    GameObject* portrait = Node(head, "PortraitImage");
    GameObject* frame = Node(head, "Frame");
    ASSERT_TRUE(bg && portrait && frame);
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_EQ(Shown(portrait), 4601) << "the PROFILE row's icon, not the picture's";
    EXPECT_EQ(Shown(frame), 4604);
    EXPECT_EQ(PlayerAvatar::GetAvatarAssetID(head->m_PlayerAvatar->playerAvatar), 4601);

    // With the clone in place SetHead draws synchronously, so the expectations follow without
    // stepping. The id 501 stays in the message, yet type 1 makes 12031 count and the icon changes
    // from 4601 to 4602.
    head->SetHead(Avatar(1, 501, 12031, 602), true);  // redrawn at once
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_EQ(Shown(portrait), 4602);
    EXPECT_EQ(Shown(bg), 4603);
    EXPECT_EQ(Shown(frame), 4605);
    EXPECT_EQ(PlayerAvatar::GetAvatarAssetID(Avatar(1, 0, 12031, 0)), 4602);
    // Callers may ask without an avatar and get 0, which differs from the -1 that Shown reports
    // for a cleared node.
    EXPECT_EQ(PlayerAvatar::GetAvatarAssetID(nullptr), 0);
    EXPECT_EQ(Clones(head), 1);
}

TEST_F(HeadNodeTest, OfflineHeadsAreGreyAndNoAvatarChangesNothing) {
    HeadNode* head = MakeHead();
    head->SetHead(Avatar(1, 0, 12031, 601), false);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(head->m_HeadParent); }));
    // The grey material is an asset of its own and may arrive after the clone, hence a second wait
    // instead of a direct check.
    EXPECT_TRUE(StepUntil([&] { return Grey(head); }));
    // The null avatar comes with online set to true, so a head that took over only the flag would
    // turn coloured here and fail both checks.
    head->SetHead(nullptr, true);
    EXPECT_FALSE(head->m_isOnline) << "no avatar keeps the online state too";
    EXPECT_TRUE(Grey(head));
    head->SetHead(Avatar(1, 0, 12031, 601), true);
    EXPECT_FALSE(Grey(head));

    // The player's own head is always in colour.
    auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
    // The player's own avatar is a profile head, 501 giving 4601, while the head currently shows
    // picture 4602. The check below therefore proves that the avatar was replaced as well as the
    // colour.
    role->avatar = Avatar(233, 501, 0, 601);
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    // Puts the head back to grey first, otherwise SetMyHead would have nothing to undo.
    head->SetHead(Avatar(1, 0, 12031, 601), false);
    ASSERT_TRUE(StepUntil([&] { return Grey(head); }));
    // Drops earlier output so that the loop at the end judges only SetMyHead and the two
    // SetUserHead calls.
    ClearConsole();
    HeadNode::SetMyHead(head->gameObject());
    EXPECT_FALSE(Grey(head));
    EXPECT_EQ(Shown(Node(head, "PortraitImage")), 4601);
    // A scene object without a head node, and none, are left alone.
    HeadNode::SetUserHead(GameObject::Create("Plain"), Avatar(233, 501, 0, 601), true);
    HeadNode::SetUserHead(nullptr, Avatar(233, 501, 0, 601), true);
    for (const auto& line : Console()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

TEST_F(HeadNodeTest, TheDisplaySettingsScaleTheHeadAndHideTheFrameAndRedDot) {
    HeadNode* head = MakeHead();
    // The settings are changed before the first SetHead and are read when the head is drawn, so
    // they take effect on the clone as soon as it appears.
    head->m_Param.IconScale = 0.5f;
    head->m_Param.ShowFrame = false;
    head->m_Param.ShowRedDot = false;
    head->SetHead(Avatar(1, 0, 12031, 601), true);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(head->m_HeadParent); }));
    EXPECT_FALSE(Node(head, "Frame")->activeSelf());
    // Hiding the frame only deactivates its node. The sprite is still assigned, so showing it
    // again needs no different path.
    EXPECT_EQ(Shown(Node(head, "Frame")), 4604) << "the frame is still loaded";
    EXPECT_FALSE(Node(head, "FriendChatRedDot")->activeSelf());
    EXPECT_FLOAT_EQ(head->m_HeadParent->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(head->m_HeadParent->localScale().z, 0.5f);
    auto* rect = dynamic_cast<engine::RectTransform*>(head->m_HeadParent.get());
    ASSERT_NE(rect, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);

    // Assigning fresh defaults changes nothing on screen by itself. The next SetHead applies them
    // and must reactivate both nodes that the earlier settings had hidden.
    head->m_Param = ExternHeadParam{};
    EXPECT_FLOAT_EQ(head->m_Param.IconScale, 1.0f);
    head->SetHead(Avatar(1, 0, 12031, 601), true);
    EXPECT_TRUE(Node(head, "Frame")->activeSelf());
    EXPECT_TRUE(Node(head, "FriendChatRedDot")->activeSelf());
}

TEST_F(HeadNodeTest, EarlyHeadsMakeOneCloneAndDrawTheLastAvatar) {
    HeadNode* head = MakeHead();
    // Two calls before the template arrives, differing in type, frame and online state, so that
    // any value kept from the first one would show up below.
    head->SetHead(Avatar(233, 501, 0, 601), false);
    head->SetHead(Avatar(1, 0, 12031, 602), true);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(head->m_HeadParent); }));
    // A condition that is never true runs the full number of steps, which gives a second clone
    // from the first request time to appear.
    StepUntil([] { return false; }, 5);
    EXPECT_EQ(Clones(head), 1);
    EXPECT_EQ(Shown(Node(head, "PortraitImage")), 4602) << "the avatar set last";
    EXPECT_FALSE(Grey(head));
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(HeadNode::HEAD_TEMPLATE_ASSET), 1)
        << "one reference while the clone lives";

    // A second head node shares the loaded template.
    HeadNode* other = MakeHead("Other");
    other->SetHead(Avatar(233, 501, 0, 601), true);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(other->m_HeadParent); }));
    // References are counted per living clone, not per loaded asset: the second head raises the
    // count from 1 to 2 and its destruction lowers it to 1 again.
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(HeadNode::HEAD_TEMPLATE_ASSET), 2);
    engine::Destroy(other->gameObject());
    // Destroy takes effect later, so a few steps pass before the count is read.
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(HeadNode::HEAD_TEMPLATE_ASSET), 1);
}

TEST_F(HeadNodeTest, MissingRowsClearTheirPictures) {
    HeadNode* head = MakeHead();
    head->SetHead(Avatar(1, 0, 12031, 601), true);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(head->m_HeadParent); }));
    // Each row breaks one lookup and lists the asset ids expected afterwards, with -1 for a
    // picture that must be cleared.
    struct Case {
        const char* what;
        std::shared_ptr<pb::PBAvatar> avatar;
        int32_t portrait, bg, frame;
    } cases[] = {
        {"no PICTURE row", Avatar(1, 0, 99, 601), -1, -1, 4604},
        {"no PROFILE row", Avatar(233, 99, 12031, 601), -1, -1, 4604},
        {"no FRAME row", Avatar(1, 0, 12031, 99), 4602, 4603, -1},
    };
    for (const Case& c : cases) {
        // Draws a complete head first (4602, 4603, 4604), so a -1 afterwards means the old picture
        // was removed and not that it was never set.
        head->SetHead(Avatar(1, 0, 12031, 601), true);
        head->SetHead(c.avatar, true);
        EXPECT_EQ(Shown(Node(head, "PortraitImage")), c.portrait) << c.what;
        // A profile head hides its background node, so whatever picture that node holds does not
        // matter and is not compared.
        if (c.avatar->type != 233) {
            EXPECT_EQ(Shown(Node(head, "PortraitBg")), c.bg) << c.what;
        }
        EXPECT_EQ(Shown(Node(head, "Frame")), c.frame) << c.what;
    }
}

TEST_F(HeadNodeTest, AHeadGoneBeforeTheAnswerLeavesNoReferenceBehind) {
    HeadNode* head = MakeHead();
    head->SetHead(Avatar(233, 501, 0, 601), true);
    // Immediate destruction guarantees that the head is gone while its template request is still
    // open. The late answer must then give back its reference, leaving the count at 0.
    engine::DestroyImmediate(head->gameObject());
    StepUntil([] { return false; }, 6);
    EXPECT_EQ(ResourceManager::GetInstance()->GetAssetRefCount(HeadNode::HEAD_TEMPLATE_ASSET), 0);
}

TEST_F(HeadNodeTest, AnAnswerWithoutTheTemplateMakesNoClone) {
    HeadNode* head = MakeHead();
    ResourceManager* res = ResourceManager::GetInstance();
    // An answer without an asset, as for an id without a bundle record.
    head->OnLoadAsset(HeadNode::HEAD_TEMPLATE_ASSET, nullptr, {});
    // An empty answer leaves the head without a clone but still usable: the SetHead that follows
    // loads normally and ends with exactly one reference.
    EXPECT_FALSE(head->m_HeadParent);
    head->SetHead(Avatar(233, 501, 0, 601), true);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(head->m_HeadParent); }));
    EXPECT_EQ(res->GetAssetRefCount(HeadNode::HEAD_TEMPLATE_ASSET), 1);
}

}  // namespace
