// Sharing on the real road: the share picture's file, the share text, the share view's opening
// rules, and the reward asked for after a success, sent to and answered by a game server on
// 127.0.0.1 through the share proxy.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "engine/rendering/Texture2D.h"
#include "features/FeatureHooks.h"
#include "features/share/ShareMsgProxy.h"
#include "features/tutorial/TutorialModel.h"
#include "net/MsgProxyManager.h"
#include "net/NetFixture.h"
#include "net/sdk/CaptureScreenUtil.h"
#include "net/sdk/ShareInfo.h"
#include "net/sdk/ShareKestrelSDKManager.h"
#include "net/sdk/ShareModel.h"
#include "protocol/Codec.h"
#include "protocol/messages/ShopMessages.h"
#include "support/TableFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace client;
namespace fs = std::filesystem;

const char* kShareView = "UIShare";
const char* kShareCollectionView = "uicommon_collectionconfirm";
const char* kUrl = "https://share.test/page";

// Runs the share feature against the test server of NetTest, with a packaged configuration and
// error table written for it. The share view is observed through the UIManager queue, not through
// its elements.
class ShareTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        FeatureHooks::Install();
        // Drops a capture helper left by an earlier test. The first test relies on this, as it
        // expects an empty image path.
        CaptureScreenUtil::DeleteSelf();
        // The URL becomes the third field of the share text. InitPackCfg reads the file, so it has
        // to be written before that call.
        std::ofstream(fs::path(mPackaged) / "Resources" / "Configs" / "pack_cfg.txt")
            << "language_type = Simplified_Chinese\r\nis_enable_gm = false\r\nis_skip_download = true\r\nshare_title_url = "
            << kUrl;
        GameCore::InitPackCfg();
        testsupport::TableFixture tables(mPackaged);
        // A result code whose row would restart the game: the share reward shows it as a tip.
        tables.Table("error_code.bytes").AddRow({{1, 1u}, {2, 2u}, {3, 7u}, {4, 2u}, {5, 3700u}});
        tables.Text(3700, "Already rewarded today");
        // Code 7 in the row above points to text 3700, which is the tip expected for a refused
        // reward. The tables must load before a reply can be looked up.
        ASSERT_TRUE(tables.Load());
        // Without this registration the reward request has no proxy to send it and the replies
        // have no handler.
        MsgProxyManager::GetRequired<ShareMsgProxy>()->Register();
    }
    void TearDown() override {
        MsgProxyManager::UnRegister();
        CaptureScreenUtil::DeleteSelf();
        NetTest::TearDown();
    }

    std::shared_ptr<ShareModel> Model() { return ModelManager::GetRequired<ShareModel>(); }
    // Runs a frame before looking, because opening and closing take effect on a later frame. A
    // check for the current frame must ask the UIManager directly.
    bool ViewOpen() {
        Frames(1);
        return UIManager::GetInstance()->IsInQueue(kShareView);
    }
    void CloseView() {
        UIManager::GetInstance()->Close(kShareView);
        Frames(1);
    }
    static std::shared_ptr<ShareModel::InputParam> Param(uint32_t contentId) {
        auto param = std::make_shared<ShareModel::InputParam>();
        param->texture2D = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGB24, false);
        param->contentId = contentId;
        return param;
    }
};

TEST_F(ShareTest, OneSharePictureFileAndTheShareText) {
    CaptureScreenUtil* capture = CaptureScreenUtil::GetInstance();
    EXPECT_EQ(capture->GetImagePath(), "");
    // The text is five fields joined by "#,#": target code, title, URL, picture text and picture
    // path. Nothing has created a path yet, so it ends with the separator.
    EXPECT_EQ(ShareInfo(ShareType::WeChatFriend).GetShareSendStr(),
              std::string("2#,#Title 标题#,#") + kUrl + "#,#分享图片#,#")
        << "before any picture the share carries an empty path";

    const std::string path = capture->CreateImagePath();
    EXPECT_EQ(path, mPersistent + "/mirelda_cap_screen/qvn_share.png");
    EXPECT_EQ(capture->GetImagePath(), path);
    // CreateImagePath only hands out the path and clears the place, so the test writes the file
    // itself to have something for the next call to delete.
    std::ofstream(path) << "first";
    ASSERT_EQ(capture->CreateImagePath(), path);
    EXPECT_FALSE(fs::exists(path)) << "the older picture is deleted before a new one is written";
    std::ofstream(path) << "second";
    // The distance from the first entry to the end iterator is the number of files in the folder,
    // so a picture left under another name would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(mPersistent + "/mirelda_cap_screen"), fs::directory_iterator()), 1);

    ShareInfo friendShare(ShareType::WeChatFriend);
    EXPECT_EQ(friendShare.GetShareSendStr(), std::string("2#,#Title 标题#,#") + kUrl + "#,#分享图片#,#" + path);
    EXPECT_EQ(friendShare.GetSharePicUrl(), path);
    EXPECT_EQ(friendShare.GetShareLink(), kUrl);
    // Four characters cover the one-digit code and the separator: 0 for WeiBo, 1 for moments, 2
    // for a friend.
    EXPECT_EQ(ShareInfo(ShareType::WeiBo).GetShareSendStr().substr(0, 4), "0#,#");
    EXPECT_EQ(ShareInfo(ShareType::WechatMoments).GetShareSendStr().substr(0, 4), "1#,#");
    // A title holding the separator goes out as it is, so splitting this text gives six parts
    // instead of five. The separator is reserved for the format.
    friendShare.shareTitle = "a#,#b";
    EXPECT_EQ(friendShare.GetShareSendStr(), std::string("2#,#a#,#b#,#") + kUrl + "#,#分享图片#,#" + path)
        << "fields are not escaped";
}

TEST_F(ShareTest, TheViewOpensOnceAndNotForANewPlayer) {
    // Value 1 puts the player in the tutorial state that blocks sharing, and 0 lifts it again
    // below.
    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    Model()->Enter(Param(9));
    EXPECT_FALSE(ViewOpen()) << "a new player shares nothing";
    // The refusal comes before the content id is stored, so 9 never becomes the current share.
    EXPECT_EQ(Model()->GetCurrentShareID(), 0u);

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
    auto param = Param(9);
    Model()->Enter(param);
    ASSERT_TRUE(ViewOpen());
    EXPECT_EQ(Model()->GetCurrentShareID(), 9u);
    std::any held = UIManager::GetInstance()->FindView(kShareView)->externParam;
    auto* given = std::any_cast<std::shared_ptr<ShareModel::InputParam>>(&held);
    ASSERT_TRUE(given);
    // Compares the pointers, not the contents: the view gets the very object that was passed to
    // Enter.
    EXPECT_EQ(*given, param);

    // A bare texture carries no content id and would reset it to 0, so the 9 that remains shows
    // the call was refused altogether.
    Model()->Enter(engine::Texture2D::Create(4, 4, engine::TextureFormat::RGB24, false));
    EXPECT_EQ(Model()->GetCurrentShareID(), 9u) << "the open view is not opened again";
    CloseView();

    // A picture the platform SDK asked for earns no reward: its success sends nothing.
    Model()->Enter(engine::Texture2D::Create(4, 4, engine::TextureFormat::RGB24, false));
    ASSERT_TRUE(ViewOpen());
    EXPECT_EQ(Model()->GetCurrentShareID(), 0u);
    Model()->OnShareSuccess();
    EXPECT_FALSE(ViewOpen()) << "a success closes the view";
    // Logging in after the success and then stepping gives a request that was held back while
    // offline the chance to be sent and noticed.
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    StepFor(0.3f);
    EXPECT_TRUE(SentOf("PBShareAwardACK").empty());
}

TEST_F(ShareTest, TheSdksCaptureRequestOpensTheViewWithAPictureOfTheScreen) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // A small size that differs from the usual screen proves that the picture takes its dimensions
    // from the screen at capture time.
    engine::Screen::SetResolution(64, 32);
    ShareKestrelSDKManager* manager = ShareKestrelSDKManager::GetInstance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->gameObject()->dontDestroyOnLoad());
    engine::GameObject::Create("second")->AddComponent<ShareKestrelSDKManager>();
    EXPECT_EQ(ShareKestrelSDKManager::GetInstance(), manager) << "a second manager is not used";
    EXPECT_TRUE(ConsoleHas("an instance exists already"));

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    manager->OnCapPictureCallback("cap");
    EXPECT_FALSE(ViewOpen());

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
    // Sets a leftover id on purpose. The capture must replace it with 0, or its success would
    // claim the reward of share 4.
    Model()->SetCurrentShareID(4);
    manager->OnCapPictureCallback("cap");
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(kShareView)) << "the picture is taken at the end of the frame";
    // ViewOpen steps the one frame at whose end the screen is read, and the view is queued as a
    // result.
    ASSERT_TRUE(ViewOpen());
    EXPECT_EQ(Model()->GetCurrentShareID(), 0u) << "a capture earns no reward";
    std::any held = UIManager::GetInstance()->FindView(kShareView)->externParam;
    auto* texture = std::any_cast<std::shared_ptr<engine::Texture2D>>(&held);
    ASSERT_TRUE(texture && *texture);
    EXPECT_EQ((*texture)->width(), 64);
    EXPECT_EQ((*texture)->height(), 32);
    EXPECT_EQ((*texture)->format(), engine::TextureFormat::RGB24);
    EXPECT_FALSE((*texture)->mipChain());
    engine::Screen::SetResolution(width, height);
}

TEST_F(ShareTest, ASuccessAsksForTheRewardAndTheReplyIsShown) {
    ASSERT_NO_FATAL_FAILURE(LoginToConnecting());
    Model()->Enter(Param(12));
    ASSERT_TRUE(ViewOpen());
    Model()->OnShareSuccess();
    EXPECT_FALSE(ViewOpen());
    ASSERT_TRUE(StepUntilEvent([&] { return !SentOf("PBShareAwardACK").empty(); }));
    // Steps on after the first request so that a duplicate would also arrive before the count is
    // taken.
    StepFor(0.2f);
    auto sent = SentOf("PBShareAwardACK");
    ASSERT_EQ(sent.size(), 1u) << "the request travels under the reply's type name";
    EXPECT_TRUE(SentOf("PBShareAwardREQ").empty());
    auto req = tvrprotocol::Decode<tvrprotocol::PBShareAwardACK>(*sent[0].env->payload);
    ASSERT_TRUE(req.Ok());
    // The id is the content id given to Enter. The other fields stay at their defaults, as the
    // message type is shared with the reply.
    EXPECT_EQ(req.value->id, 12u);
    EXPECT_EQ(req.value->ret, 0u);
    EXPECT_TRUE(req.value->items.empty());

    tvrprotocol::PBShareAwardACK refused;
    // Result 7 leads to the error row and from there to text 3700. The collection window must stay
    // closed, since nothing was granted.
    refused.ret = 7;
    refused.id = 12;
    ASSERT_TRUE(ServerSend(refused));
    ASSERT_TRUE(Settle());
    auto tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "Already rewarded today");
    EXPECT_EQ(OkNoteText(), "") << "a refused reward never restarts the game";
    EXPECT_FALSE(UIManager::GetInstance()->IsInQueue(kShareCollectionView));

    tvrprotocol::PBShareAwardACK granted;
    granted.ret = 0;
    granted.id = 12;
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = 6;
    item->id = 5;
    item->num = 50;
    granted.items = {item};
    ASSERT_TRUE(ServerSend(granted));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(UIManager::GetInstance()->IsInQueue(kShareCollectionView));
    // Kept in a local variable because the pointer form of any_cast points into it. That form
    // gives null for another type, which the assertion below reports.
    std::any param = UIManager::GetInstance()->FindView(kShareCollectionView)->externParam;
    auto* bundle = std::any_cast<std::shared_ptr<Bundle>>(&param);
    ASSERT_TRUE(bundle && *bundle);
    // The granted items travel to the window in a Bundle under this key, so sender and window must
    // agree on both the key and the exact vector type.
    auto items = (*bundle)->GetValue<std::vector<std::shared_ptr<tvrprotocol::PBItemDis>>>("list_pbitemdis");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->num, 50u);

    // The handler checks the message itself: one of another type and a null one are both ignored
    // with a result of 0.
    EXPECT_EQ(ShareMsgProxy::OnShareAwardACK(std::make_shared<tvrprotocol::PBShareAwardREQ>(), false, {}), 0.0f);
    EXPECT_EQ(ShareMsgProxy::OnShareAwardACK(nullptr, false, {}), 0.0f);
}

}  // namespace
