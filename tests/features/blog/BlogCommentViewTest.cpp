// The comment choice view with its packaged template, on a client logged into a game server on
// 127.0.0.1: which options it lists and marks, what a tap sends, the confirmation before an
// option chosen before, and the server's answer that closes it. Then the comment cell.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/blog/BlogCommentItem.h"
#include "features/blog/BlogCommentItemGO.h"
#include "features/blog/BlogCommentView.h"
#include "features/blog/BlogFixture.h"
#include "features/blog/BlogItem.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/widgets/MsgBoxView.h"

namespace uitest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;

// Drives the comment choice dialog end to end: a post reaches the model through the loopback
// server, a test opens the dialog for it, taps an entry and reads the resulting requests back from
// the server's recorded frames. SetUp must finish the login and see post 10 in the model before a
// test can look it up. Wait keeps engine, timers and network moving together, so anything that
// depends on the server goes through it. The cell tests at the end reuse this fixture but build
// their own cell by hand and check its stacked heights.
class BlogCommentViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(BlogCommentView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<BlogCommentView>(); });
        AddDialog(297, BlogCommentView::VIEW_NAME);
        blogtest::AddBlogTables(*mTables);
        Start();
        // The login helper asserts inside itself, and a fatal failure there returns from the
        // helper alone. The macro carries it out here, so SetUp stops instead of going on without
        // a login.
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                // The handshake request is the one message answered here. Other frames get no
                // reply from this handler, so a test that needs an answer sends it itself.
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        // Ren's post, refreshed, option 1 chosen before.
        auto record = blogtest::Npc(10, 100, true, 1);
        record->optionList = {1};
        pb::PBWeiBoNOTIFY list;
        list.weibo = {record};
        // The list travels over the connection, so it is not in the model when SendFrame returns.
        // The wait below gives it up to 5 simulated seconds, because the tests pass the result of
        // GetBlogByID(10) straight to the dialog.
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(list)));
        ASSERT_TRUE(Wait([] { return ModelManager::GetRequired<BlogModel>()->GetBlogByID(10) != nullptr; }, 5));
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(BlogCommentView::VIEW_NAME, nullptr);
        // The frame handler installed at login captures this fixture. Empty handlers take its
        // place before the proxies, models and user are cleared, so a late frame does not run test
        // code during the teardown.
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }
    // Advances the client until the condition holds or the simulated time is used up. One turn is
    // 0.05 s, so a limit of 5 means about 100 turns. A condition that is always false simply runs
    // the whole time, which the tests use to let something unwanted show itself.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        auto deadline = std::chrono::steady_clock::now() + 20s;
        // Two limits apply: simulated time decides normally, and the 20 s of real time end a run
        // whose steps have become very slow.
        for (float t = 0; t < simSeconds && std::chrono::steady_clock::now() < deadline; t += 0.05f) {
            if (pred()) return true;
            engine::Engine::Step(0.05f);
            TimerManager::GetInstance()->Update();
            // Simulated time can run far ahead of the clock. The short sleep gives the server and
            // the connection real time to work between steps.
            std::this_thread::sleep_for(1ms);
        }
        // Checks once more after the loop, since the last step may have made the condition true.
        return pred();
    }
    BlogCommentView* OpenFor(std::shared_ptr<BlogItem> post) {
        auto bundle = std::make_shared<Bundle>();
        // The key and the stored type both belong to the contract with the view. The std::any
        // below holds a shared_ptr to the Bundle, and an any_cast matches just the exact type, so
        // passing a plain Bundle would not be equivalent.
        bundle->SetValue<std::shared_ptr<BlogItem>>("BlogItem", post);
        ui()->Show(BlogCommentView::VIEW_NAME, std::any(bundle));
        return Open<BlogCommentView>(BlogCommentView::VIEW_NAME);
    }
    // Collects the visible entries in child order, which is the order the tests index by. Hidden
    // children are left out, and a view without its layout node gives an empty list.
    std::vector<engine::GameObject*> Entries(BlogCommentView* view) {
        std::vector<engine::GameObject*> out;
        engine::Transform* layout = view->CommentNodeLayout ? view->CommentNodeLayout->transform() : nullptr;
        for (int c = 0; layout && c < layout->childCount(); ++c)
            if (layout->GetChild(c)->gameObject()->activeSelf()) out.push_back(layout->GetChild(c)->gameObject());
        return out;
    }
    void Tap(engine::GameObject* entry) {
        // The condition never holds, so this uses up its full limit of 12 and gives a freshly
        // opened dialog time to settle before the click.
        StepUntil([] { return false; }, 12);
        auto* click = entry->GetComponent<EventTriggerClick>();
        // A failure here leaves Tap but not the calling test, which goes on and then also fails on
        // what the tap should have caused.
        ASSERT_NE(click, nullptr);
        engine::PointerEventData data;
        // The click goes directly to the handler, so neither hit testing nor an object lying over
        // the entry plays a part.
        click->OnPointerClick(data);
    }
    // Decodes the comment requests out of the frames the server has recorded so far. The result is
    // cumulative: a request from an earlier step of the same test is still counted later.
    std::vector<std::shared_ptr<pb::PBWeiBoCommentPostREQ>> Sent() {
        std::vector<std::shared_ptr<pb::PBWeiBoCommentPostREQ>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            // The name is compared before the payload is decoded, because the payload's type is
            // known from the envelope alone. Broken envelopes and those without a payload are
            // skipped, not reported.
            if (!env.Ok() || env.value->proto != "PBWeiBoCommentPostREQ" || !env.value->payload) continue;
            if (auto r = pb::Decode<pb::PBWeiBoCommentPostREQ>(*env.value->payload); r.Ok()) out.push_back(r.value);
        }
        return out;
    }
    static std::string Label(engine::GameObject* entry) {
        engine::Transform* text = entry->transform()->Find("Text");
        auto* label = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing label apart from one whose text is empty.
        return label ? label->text() : "<none>";
    }
    // False covers both a hidden mark and a missing one, so the test also expects true for one
    // entry to show that the lookup works.
    static bool Loved(engine::GameObject* entry) {
        engine::Transform* mark = entry->transform()->Find("Image_Loved");
        return mark && mark->gameObject()->activeSelf();
    }

    int Errors(const std::string& part) {
        int n = 0;
        for (const auto& line : Console())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    testsupport::LoopbackServer mServer;
};

TEST_F(BlogCommentViewTest, AnOptionNotChosenBeforeIsSentAtOnceAndTheAnswerCloses) {
    BlogCommentView* view = OpenFor(ModelManager::GetRequired<BlogModel>()->GetBlogByID(10));
    ASSERT_NE(view, nullptr);
    const auto entries = Entries(view);
    // The size is asserted before indexing. Position and option number differ: the third entry is
    // option 4.
    ASSERT_EQ(entries.size(), 3u) << "options 1, 2 and 4";
    EXPECT_EQ(Label(entries[0]), "Agree");
    EXPECT_EQ(Label(entries[1]), "Doubt");
    EXPECT_EQ(Label(entries[2]), "Laugh");
    EXPECT_TRUE(Loved(entries[0]));
    EXPECT_FALSE(Loved(entries[1]));

    Tap(entries[1]);
    // The result is not checked here. The count after the fence decides, and it would also fail if
    // one tap had sent two requests.
    Wait([&] { return Sent().size() == 1; }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front()->comment->weiboId, 10);
    EXPECT_EQ(Sent().front()->comment->option, 2);
    EXPECT_TRUE(IsOpen(BlogCommentView::VIEW_NAME)) << "open until the server answers";

    // The tap alone must leave the dialog open. This answer for post 10 is what closes it.
    pb::PBWeiBoCommentPostACK ack;
    ack.comment = blogtest::Npc(10, 100, true, 2);
    ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(ack)));
    EXPECT_TRUE(Wait([&] { return !IsOpen(BlogCommentView::VIEW_NAME); }, 5));
}

TEST_F(BlogCommentViewTest, AnOptionChosenBeforeAsksFirstAndARefusalSendsNothing) {
    BlogCommentView* view = OpenFor(ModelManager::GetRequired<BlogModel>()->GetBlogByID(10));
    ASSERT_NE(view, nullptr);
    // The first entry is option 1, the one SetUp put into the post's optionList, so this tap has
    // to raise the question.
    Tap(Entries(view).front());
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    std::any param = ui()->FindView(MsgBoxView::VIEW_NAME)->externParam;
    // The pointer form of any_cast gives null when the box was opened with another parameter type.
    // The result points into param, so param has to stay alive while box is read.
    const auto* box = std::any_cast<MsgBoxView::ParamData>(&param);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "Choose this again?");
    EXPECT_TRUE(AnswerQueuedBox<MsgBoxView>(false));
    // Nothing signals that a request was not sent, so half a second, about 10 turns, passes before
    // the list is checked for being empty.
    Wait([] { return false; }, 0.5f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(IsOpen(BlogCommentView::VIEW_NAME));
    // A yes sends it again.
    Tap(Entries(view).front());
    ASSERT_TRUE(StepUntil([&] { return IsOpen(MsgBoxView::VIEW_NAME); }));
    EXPECT_TRUE(AnswerQueuedBox<MsgBoxView>(true));
    Wait([&] { return Sent().size() == 1; }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Sent counts from the start of the test, so exactly one request means that the yes sent one
    // and the refusal none.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(BlogCommentViewTest, WithoutAPostTheDialogStaysEmpty) {
    // An empty std::any stands where OpenFor passes a bundle. The dialog still opens, logs the
    // problem once and keeps a null post.
    ui()->Show(BlogCommentView::VIEW_NAME, std::any());
    BlogCommentView* view = Open<BlogCommentView>(BlogCommentView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Errors("@@@RefreshCommentOptionList err: (bundle == null)"), 1);
    EXPECT_EQ(view->mBlogItem, nullptr);
}

// A comment cell: name row 40, text 60, the space under it 10, the reply block (head 10, text
// 50, foot 10) and the bottom 20.
class BlogCommentCellTest : public BlogCommentViewTest {
protected:
    // Adds a child 400 wide with the given height. Passing false to SetParent keeps the child's
    // local values instead of preserving its world placement.
    engine::GameObject* Part(engine::GameObject* parent, const std::string& name, float height) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(parent->transform(), false);
        rect->SetSizeDelta({400, height});
        return go;
    }
    engine::GameObject* Cell() {
        engine::GameObject* cell = engine::GameObject::Create("0");
        cell->AddComponent<engine::RectTransform>();
        Part(cell, "NodeName", 40);
        Part(cell, "HeadIcon", 40);
        Part(cell, "PlayerIcon", 40)->AddComponent<engine::RawImage>();
        Part(cell, "CommentText", 60);
        Part(cell, "NodeCommentFoot", 10);
        // The block itself has height 0. Its 70 come from the children: 10 + 50 + 10.
        engine::GameObject* reply = Part(cell, "NodeReply", 0);
        Part(reply, "NodeReplyHead", 10);
        Part(reply, "ReplyContent", 50);
        Part(reply, "NodeReplyFoot", 10);
        Part(cell, "NodeFoot", 20);
        return cell;
    }
};

TEST_F(BlogCommentCellTest, AReplyShowsOnlyOnceThePostIsRefreshed) {
    // The player's answer 1 has Ren's reply; the post not yet refreshed by the server.
    auto post = std::make_shared<BlogItem>(blogtest::Npc(10, 100, false, 1));
    auto answer = post->GetBlogCommentListAllComment().front();
    // A precondition: the reply is already in the data, so its absence from the cell below can be
    // put down to the post not being refreshed.
    ASSERT_TRUE(answer->IsCommentHaveReply());
    engine::GameObject* cell = Cell();
    BlogCommentItemGO go(cell);
    go.SetItemData(answer, nullptr);
    EXPECT_FALSE(cell->transform()->Find("NodeReply")->gameObject()->activeSelf());
    // 40 + 60 + 20 = 120. The space of 10 under the text goes away together with the reply, so the
    // foot starts at -(40 + 60) = -100.
    EXPECT_FLOAT_EQ(answer->GetNodeHeight(), 120) << "name, text and bottom only";
    EXPECT_FLOAT_EQ(cell->transform()->Find("NodeFoot")->localPosition().y, -100);
    // The player's own answer shows the portrait, not an icon sprite.
    EXPECT_TRUE(cell->transform()->Find("PlayerIcon")->gameObject()->activeSelf());
    EXPECT_FALSE(cell->transform()->Find("HeadIcon")->gameObject()->activeSelf());

    auto refreshed = std::make_shared<BlogItem>(blogtest::Npc(10, 100, true, 1));
    auto shown = refreshed->GetBlogCommentListAllComment().front();
    // The same cell object takes a second item, so this also checks that the state left by the
    // first one is undone.
    go.SetItemData(shown, nullptr);
    EXPECT_TRUE(cell->transform()->Find("NodeReply")->gameObject()->activeSelf());
    // 40 + 60 + 10 + 70 + 20 = 200, with the reply block starting below the first three parts at
    // -110. The cell's own rect must take the same height as the item reports.
    EXPECT_FLOAT_EQ(shown->GetNodeHeight(), 200);
    EXPECT_FLOAT_EQ(cell->transform()->Find("NodeReply")->localPosition().y, -110);
    EXPECT_FLOAT_EQ(cell->rectTransform()->rect().height, 200);

    // A character's comment shows the icon.
    go.SetItemData(refreshed->GetBlogCommentListAllComment()[1], nullptr);
    EXPECT_TRUE(cell->transform()->Find("HeadIcon")->gameObject()->activeSelf());
    EXPECT_FALSE(cell->transform()->Find("PlayerIcon")->gameObject()->activeSelf());

    // Errors counts over the whole console, so it is emptied first to make the expected 1 belong
    // to the null item.
    ClearConsole();
    go.SetItemData(nullptr, nullptr);
    EXPECT_EQ(Errors("@@@BlogCommentItemGO verr: SetItemData() item == null"), 1);
}

}  // namespace
}  // namespace uitest
