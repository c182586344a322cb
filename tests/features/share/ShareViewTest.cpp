// The share view with its packaged template: what it shows, the share picture it writes (once per
// share, also when two SDKs take it), the share targets on Android and on a desktop, the
// social-share SDK's answer and the share button that opens the view.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/launch/ConfigManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "features/FeatureHooks.h"
#include "features/tutorial/TutorialModel.h"
#include "net/login/LoginModel.h"
#include "net/login/ServerChoice.h"
#include "net/sdk/CaptureScreenUtil.h"
#include "net/sdk/CombineTextureLogic.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "net/sdk/ShareButton.h"
#include "net/sdk/ShareModel.h"
#include "net/sdk/ShareView.h"
#include "net/sdk/UIShareAttr.h"
#include "platform/share/SocialShareSDK.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/layers/BubbleTipsModel.h"

namespace uitest {
namespace {

using namespace client;
namespace fs = std::filesystem;
using platform::SharePlatformType;

// Hosts the packaged share view with its surroundings replaced by values the test controls: hooks
// supply the channel and the role, rewards are collected in a list, and a SocialShareSDK object
// records its requests.
class ShareViewTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        CaptureScreenUtil::DeleteSelf();
        // Takes the place of sending the request, so a test reads the content ids that asked for a
        // reward without needing a server. Installed after the general hooks, so this one is in
        // force.
        ShareModel::sSendShareAwardHook.Install([this](uint32_t id) { mRewards.push_back(id); });
        // Reads mChannel at the time of each call, so a test can still set the channel after
        // SetUp.
        Global::sPackageChannelNameHook.Install([this] { return mChannel; });
        KestrelSDKAgent::sRoleInfoHook.Install([] {
            auto role = std::make_shared<tvrprotocol::PBRoleInfoNOTIFY>();
            role->uid = "u-9";
            role->name = "Mia";
            role->level = 12;
            return role;
        });
        auto server = std::make_shared<ServerNode>();
        server->mServerName = "Harbour";
        testsupport::ChooseServer(*server);
        UIPaths::SetDialogFactory(ShareView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<ShareView>(); });
        AddDialog(46, ShareView::VIEW_NAME);
        // The SDK lives on an object with its fixed name, created before Start. Tests set the
        // installed applications and the next answer on it.
        mSdk = engine::GameObject::Create(platform::SocialShareSDK::OBJECT_NAME)->AddComponent<platform::SocialShareSDK>();
        Start();
    }
    void TearDown() override {
        UIPaths::SetDialogFactory(ShareView::VIEW_NAME, nullptr);
        // The platform is a process-wide setting. A test that switched to Android would otherwise
        // change the behaviour of later ones.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        CaptureScreenUtil::DeleteSelf();
        // Installs the feature hooks again once the test is over, as the ones set in SetUp capture
        // this fixture.
        FeatureHooks::Install();
        DialogTest::TearDown();
    }

    static std::shared_ptr<engine::Texture2D> Picture(int w = 40, int h = 20) {
        return engine::Texture2D::Create(w, h, engine::TextureFormat::RGB24, false);
    }
    // Shows the view directly, past ShareModel::Enter, so any parameter can be tried. The current
    // share id is not set on this way.
    ShareView* OpenWith(std::any param) {
        ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
        ui()->Show(ShareView::VIEW_NAME, std::move(param));
        return Open<ShareView>(ShareView::VIEW_NAME);
    }
    // Opens the view as the game does, through the model, which also stores the content id that a
    // later success is rewarded for.
    ShareView* OpenShare(uint32_t contentId) {
        auto param = std::make_shared<ShareModel::InputParam>();
        param->texture2D = Picture();
        param->contentId = contentId;
        ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
        ModelManager::GetRequired<ShareModel>()->Enter(param);
        return Open<ShareView>(ShareView::VIEW_NAME);
    }
    // Reading the screen is the step every composition needs, so counting these commands counts
    // compositions. The log accumulates, and tests clear it before the action they measure.
    static int ScreenReads() {
        int n = 0;
        for (const auto& c : engine::Graphics::log())
            if (c.kind == engine::GraphicsCommand::Kind::ReadPixels) ++n;
        return n;
    }
    static std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    // A PNG file starts with an eight-byte signature whose second to fourth bytes spell the name.
    // A missing file, or one shorter than eight bytes, fails the stream check and counts as no
    // PNG.
    static bool IsPng(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        char head[8] = {};
        in.read(head, 8);
        return in && std::string(head + 1, 3) == "PNG";
    }
    std::string SharePicture() { return mPersistent + "/mirelda_cap_screen/qvn_share.png"; }

    platform::SocialShareSDK* mSdk = nullptr;
    std::vector<uint32_t> mRewards;
    std::string mChannel;
};

TEST_F(ShareViewTest, TheViewShowsThePictureWithThePlayersDataAndBindsEveryElement) {
    ShareView* view = OpenWith(std::make_shared<ShareModel::InputParam>(ShareModel::InputParam{Picture(40, 20), 5}));
    ASSERT_NE(view, nullptr);
    auto text = [&](const char* node) {
        engine::GameObject* go = Global::GetGameObject(view->GetItem(node), "Text");
        return go ? go->GetComponent<engine::Text>()->text() : std::string("<none>");
    };
    EXPECT_EQ(text("InfoNodeName"), "Mia");
    EXPECT_EQ(text("InfoNodeLevel"), "等级：12");
    EXPECT_EQ(text("InfoNodeUID"), "UID：u-9");
    EXPECT_EQ(text("InfoNodeServer"), "服务器：Harbour");
    EXPECT_TRUE(view->GetItem("ShareLogo")->activeSelf());
    // The code and search elements start hidden. Which of them appears is decided by the channel
    // when the picture is composed.
    EXPECT_FALSE(view->GetItem("ShareCode")->activeSelf());
    EXPECT_FALSE(view->GetItem("ShareSearch")->activeSelf());

    engine::GameObject* picture = view->GetItem("ShareImage");
    auto* composer = picture->GetComponent<CombineTextureLogic>();
    ASSERT_NE(composer, nullptr);
    EXPECT_FALSE(composer->isExistCaptureScreen);
    const auto& shown = picture->GetComponent<engine::RawImage>()->texture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 40);
    const engine::Rect r = picture->GetComponent<engine::RectTransform>()->rect();
    // The picture is 40 by 20, so the height must be half of whatever width the layout gave the
    // element.
    EXPECT_FLOAT_EQ(r.height, r.width / 2) << "the element takes the picture's aspect ratio";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "UIShareAttr"), 0) << "every element is in the template";

    // A bare texture (the SDK's capture) is a picture too; another parameter is refused.
    ASSERT_NE(OpenWith(Picture(10, 30)), nullptr);
    // Closes the view and waits until it is gone, so the next parameter reaches a new opening and
    // not the view still on screen.
    ui()->Close(ShareView::VIEW_NAME);
    StepUntil([&] { return !IsOpen(ShareView::VIEW_NAME); });
    ClearConsole();
    ASSERT_NE(OpenWith(std::string("not a picture")), nullptr);
    // A string is neither a texture nor an InputParam. The view still opens and logs the refusal
    // once.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ShareView  param is not Texture2D || param is InputParam"), 1);
}

TEST_F(ShareViewTest, OnADesktopTheViewSharesNothing) {
    ShareView* view = OpenShare(5);
    ASSERT_NE(view, nullptr);
    // The application counts as installed, so the missing request below is due to the platform and
    // not to a missing target.
    mSdk->SetClientInstalled(SharePlatformType::WeChat, true);
    engine::Graphics::ClearLog();
    Click(view, "Button_WeChat");
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(ScreenReads(), 1) << "the picture is still composed";
    EXPECT_TRUE(IsPng(mPersistent + "/CaptureScreen.png")) << "in the writable folder on a desktop";
    // The composed picture stays at its desktop path. The copy in the share folder belongs to
    // Android shares, so its absence shows that path was not taken.
    EXPECT_FALSE(fs::exists(SharePicture()));
    EXPECT_TRUE(mSdk->Requests().empty()) << "no social-share SDK off Android";
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(IsOpen(ShareView::VIEW_NAME));
    EXPECT_TRUE(mRewards.empty());
}

// On Android: which targets reach the social-share SDK, and the tip for a missing application.
struct AndroidRow {
    const char* button;
    SharePlatformType installed;  // Unknown: none
    const char* tip;              // "" for none
    SharePlatformType shared;     // Unknown: nothing shared
};

TEST_F(ShareViewTest, OnAndroidATargetWithoutItsApplicationOnlyShowsATip) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The first three rows have the wrong application or none, and the last three have the
    // matching one. The third and fifth differ only in that, for the same button.
    const std::vector<AndroidRow> rows = {
        {"Button_Weibo", SharePlatformType::WeChat, "测试，Invalid weibo", SharePlatformType::Unknown},
        {"Button_WeChat", SharePlatformType::SinaWeibo, "测试，Invalid wechat", SharePlatformType::Unknown},
        {"Button_WeChatMoments", SharePlatformType::Unknown, "测试，Invalid wechat", SharePlatformType::Unknown},
        {"Button_WeChat", SharePlatformType::WeChat, "", SharePlatformType::WeChat},
        {"Button_WeChatMoments", SharePlatformType::WeChatMoments, "", SharePlatformType::WeChatMoments},
        {"Button_Weibo", SharePlatformType::SinaWeibo, "", SharePlatformType::SinaWeibo},
    };
    for (const AndroidRow& row : rows) {
        SCOPED_TRACE(row.button);
        // A content id of 0 keeps rewards out of this test, as only the routing to the SDK matters
        // here.
        ShareView* view = OpenShare(0);
        ASSERT_NE(view, nullptr);
        // Sets all three flags for every row, because the SDK object outlives the view and would
        // keep the installation state of the row before.
        for (SharePlatformType t : {SharePlatformType::SinaWeibo, SharePlatformType::WeChat, SharePlatformType::WeChatMoments})
            mSdk->SetClientInstalled(t, t == row.installed);
        mSdk->ClearRequests();
        // Pending tips pile up over the rows, so each row compares with the number before its own
        // click.
        const size_t tips = Tips().size();
        Click(view, row.button);
        StepUntil([] { return false; }, 3);
        if (*row.tip) {
            ASSERT_EQ(Tips().size(), tips + 1);
            EXPECT_EQ(Tips().back(), row.tip);
        } else {
            EXPECT_EQ(Tips().size(), tips);
        }
        if (row.shared == SharePlatformType::Unknown) {
            EXPECT_TRUE(mSdk->Requests().empty());
        } else {
            ASSERT_EQ(mSdk->Requests().size(), 1u);
            EXPECT_EQ(mSdk->Requests()[0].platform, row.shared);
        }
        // Every row begins with a newly opened view. Enter refuses to open it while the old one is
        // still there.
        ui()->Close(ShareView::VIEW_NAME);
        StepUntil([&] { return !IsOpen(ShareView::VIEW_NAME); });
    }
}

TEST_F(ShareViewTest, OnAndroidAFirstShareWritesThePictureOnceForBothSdksAndItsSuccessAsksForTheReward) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // This channel has a QR code, so the composition shows ShareCode and leaves ShareSearch
    // hidden. Without a channel name it is the other way round.
    mChannel = "win";
    mSdk->SetClientInstalled(SharePlatformType::WeChatMoments, true);
    ShareView* view = OpenShare(5);
    ASSERT_NE(view, nullptr);
    // Forgets the drawing done while the view opened, so the count below belongs to the click
    // alone.
    engine::Graphics::ClearLog();
    Click(view, "Button_WeChatMoments");
    // The click only starts the composition. The request goes out when the file is written,
    // because the SDK is given a path and not the picture.
    EXPECT_TRUE(mSdk->Requests().empty()) << "the share waits for the picture";
    StepUntil([&] { return !mSdk->Requests().empty(); }, 3);
    // Two SDKs take the picture after one click, so a count of 2 would mean that each had composed
    // its own.
    EXPECT_EQ(ScreenReads(), 1) << "one composition serves the platform SDK and the social-share SDK";
    EXPECT_TRUE(view->GetItem("ShareCode")->activeSelf()) << "the QR code is in the picture of this channel";
    EXPECT_FALSE(view->GetItem("ShareSearch")->activeSelf());
    ASSERT_TRUE(IsPng(SharePicture()));
    EXPECT_EQ(std::distance(fs::directory_iterator(mPersistent + "/mirelda_cap_screen"), fs::directory_iterator()), 1);
    ASSERT_EQ(mSdk->Requests().size(), 1u);
    const platform::ShareContent& content = mSdk->Requests()[0].content;
    EXPECT_EQ(content.title, "Title 标题");
    EXPECT_EQ(content.text, "分享图片");
    // The SDK gets the file in the share folder, the same path that the share text of ShareInfo
    // carries.
    EXPECT_EQ(content.imagePath, SharePicture());
    EXPECT_EQ(content.type, platform::ShareContentType::Image);

    // The SDK's answer comes on a later frame: the view closes, then the reward is asked for.
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(ShareView::VIEW_NAME); }, 5));
    // One entry with the content id of OpenShare(5): the success is counted once and keeps the id
    // until the view has closed.
    EXPECT_EQ(mRewards, (std::vector<uint32_t>{5}));

    // A new picture is composed once; a second press shares the composed file again.
    view = OpenShare(5);
    ASSERT_NE(view, nullptr);
    // The first share already left a reward, a request and a screen read behind. All three are
    // cleared so the counts below start at 0.
    mRewards.clear();
    mSdk->ClearRequests();
    engine::Graphics::ClearLog();
    // The answer must be chosen before the click, as it applies to the next request.
    mSdk->SetNextResult(platform::ShareResponseState::Cancel);
    Click(view, "Button_WeChatMoments");
    ASSERT_TRUE(StepUntil([&] { return mSdk->Requests().size() == 1; }, 3));
    mSdk->SetNextResult(platform::ShareResponseState::Fail);
    // The view is still open after the cancelled share, and its composed file still exists. This
    // press reuses it, so there are two requests but only one screen read.
    Click(view, "Button_WeChatMoments");
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(ScreenReads(), 1);
    EXPECT_EQ(mSdk->Requests().size(), 2u) << "each press shares once";
    EXPECT_TRUE(IsOpen(ShareView::VIEW_NAME)) << "a share that did not succeed keeps the view";
    EXPECT_TRUE(mRewards.empty());
}

// Follows the button through one capture: it hides itself and its hint, the frame is read, both
// return and the view opens with the picture.
TEST_F(ShareViewTest, TheShareButtonOpensTheViewWithAPictureTakenWithoutIt) {
    engine::GameObject* go = engine::GameObject::Create("share_button");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    engine::GameObject* hint = engine::GameObject::Create("hint");
    auto* button = go->AddComponent<ShareButton>();
    // The hint is a separate object and not a child of the button, so it has to be hidden and
    // shown on its own.
    button->HintShareGobj = hint;
    button->ShareID = 7;
    auto* click = go->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr) << "the button registers its own click";
    // A tap after frames enough for the click component's repeat interval.
    auto tap = [&] {
        // The click component ignores taps that follow too closely. Without these steps a second
        // tap would be swallowed and the checks would say nothing about the button.
        StepUntil([] { return false; }, 12);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    };

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(1, {});
    tap();
    // The button was not hidden, so the refusal comes before any capture begins.
    EXPECT_TRUE(image->enabled()) << "a new player shares nothing";
    StepUntil([] { return false; }, 2);
    EXPECT_FALSE(IsOpen(ShareView::VIEW_NAME));

    ModelManager::GetRequired<TutorialModel>()->CheckTutorial(0, {});
    engine::Graphics::ClearLog();
    tap();
    // Checked right after the tap with no step in between: hiding has to happen before the frame
    // that is captured.
    EXPECT_FALSE(image->enabled()) << "hidden for the captured frame";
    EXPECT_FALSE(hint->activeSelf());
    ShareView* view = Open<ShareView>(ShareView::VIEW_NAME);
    ASSERT_NE(view, nullptr);
    // Open has stepped until the view was there, and by then the button and the hint are visible
    // again.
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(hint->activeSelf());
    // The log was cleared before the tap, so the single read is the button's own capture. Opening
    // the view composes nothing.
    EXPECT_EQ(ScreenReads(), 1);
    EXPECT_EQ(ModelManager::GetRequired<ShareModel>()->GetCurrentShareID(), 7u);
    const auto& shown = view->GetItem("ShareImage")->GetComponent<engine::RawImage>()->texture();
    ASSERT_TRUE(shown);
    // The button passes on the whole screen, unlike the small pictures the other tests hand in.
    EXPECT_EQ(shown->width(), engine::Screen::width());
    EXPECT_EQ(shown->height(), engine::Screen::height());

    // While the view is open a tap does nothing.
    tap();
    // An image still enabled directly after the tap shows that no capture was started, since
    // starting one hides it at once.
    EXPECT_TRUE(image->enabled());

    // A button without a share content id earns no reward.
    ui()->Close(ShareView::VIEW_NAME);
    StepUntil([&] { return !IsOpen(ShareView::VIEW_NAME); });
    // Changes the same button, whose last share had id 7, so the 0 read below also proves that the
    // old id was replaced.
    button->ShareID = 0;
    tap();
    ASSERT_TRUE(StepUntil([&] { return IsOpen(ShareView::VIEW_NAME); }));
    EXPECT_EQ(ModelManager::GetRequired<ShareModel>()->GetCurrentShareID(), 0u);
    // Reports the success directly, without a share. It closes the view all the same and only the
    // reward is left out.
    ModelManager::GetRequired<ShareModel>()->OnShareSuccess();
    EXPECT_FALSE(IsOpen(ShareView::VIEW_NAME));
    EXPECT_TRUE(mRewards.empty());
}

TEST_F(ShareViewTest, OneCompositionAtATimeAndAFileThatCannotBeWrittenSharesNothing) {
    ShareView* view = OpenShare(5);
    ASSERT_NE(view, nullptr);
    auto* composer = view->GetItem("ShareImage")->GetComponent<CombineTextureLogic>();
    ASSERT_NE(composer, nullptr);
    int a = 0, b = 0;
    engine::Graphics::ClearLog();
    // Both coroutines start in the same frame, before either can finish. Each passes its own
    // callback so that a lost or repeated call would show.
    composer->StartCoroutine(composer->Combinetexture2D([&a] { ++a; }));
    composer->StartCoroutine(composer->Combinetexture2D([&b] { ++b; }));
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(ScreenReads(), 1) << "the second request joins the running composition";
    // Joining the composition must not cost the second caller its notice: each callback runs
    // exactly once.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    // The flag means that a composed file exists for the current picture, and it is what lets a
    // later share skip the work.
    EXPECT_TRUE(composer->isExistCaptureScreen);
    EXPECT_EQ(composer->GetCombinedPath(), mPersistent + "/CaptureScreen.png");
    EXPECT_FALSE(view->GetItem("ShareCode")->activeSelf()) << "no QR code for a channel without one";
    EXPECT_TRUE(view->GetItem("ShareSearch")->activeSelf());

    // The file's place is taken by a folder: nobody is told of a picture that is not there.
    const std::string path = mPersistent + "/CaptureScreen.png";
    // The path must be free before a folder of the same name can be made. The inner folder keeps
    // it from being empty, so it cannot simply be removed as a file would be.
    fs::remove(path);
    fs::create_directories(path + "/inside");
    // A new picture makes the composed file out of date and resets the flag. Otherwise the next
    // request would be answered without any attempt to write.
    composer->SetTexture2D(Picture());
    EXPECT_FALSE(composer->isExistCaptureScreen);
    int c = 0;
    composer->StartCoroutine(composer->Combinetexture2D([&c] { ++c; }));
    StepUntil([] { return false; }, 2);
    // On a failed write the callback is not run at all, so whoever started the share must not
    // count on being called back.
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(composer->isExistCaptureScreen);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot write the share picture"), 1);
    // With the place free again the same request succeeds, which shows that the failure also ended
    // the running state. Had it remained, this request would wait for a composition that no longer
    // exists.
    fs::remove_all(path);
    composer->StartCoroutine(composer->Combinetexture2D([&c] { ++c; }));
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(c, 1) << "the composer is not left waiting";

    // A composition cut short by the view's closing is dropped; the next one runs.
    composer->SetTexture2D(Picture());
    int d = 0, e = 0;
    composer->StartCoroutine(composer->Combinetexture2D([&d] { ++d; }));
    // Deactivating the object stops the coroutine before it can finish, so nothing at its end gets
    // to clear the running state. The next composition has to start in spite of that.
    view->gameObject()->SetActive(false);
    StepUntil([] { return false; }, 2);
    view->gameObject()->SetActive(true);
    composer->StartCoroutine(composer->Combinetexture2D([&e] { ++e; }));
    StepUntil([] { return false; }, 2);
    // The callback of the interrupted request is dropped for good and is not run together with the
    // next one.
    EXPECT_EQ(d, 0);
    EXPECT_EQ(e, 1);
}

TEST_F(ShareViewTest, ASecondInitBindsNothingAgainAndABinderWithoutElementsSaysWhatIsMissing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    mSdk->SetClientInstalled(SharePlatformType::WeChat, true);
    ShareView* view = OpenShare(5);
    ASSERT_NE(view, nullptr);
    // A second Init with another picture stands for a view that is shown again. If it added its
    // click handlers again, the single click below would make two requests.
    view->Init(Picture(8, 8));
    Click(view, "Button_WeChat");
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(mSdk->Requests().size(), 1u) << "each press shares once";

    ClearConsole();
    // A null object is an accepted argument: the binder logs it once as a plain message and leaves
    // its members empty.
    UIShareAttr none(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "Create_Script_Name gameObject is null"), 1);
    EXPECT_FALSE(none.image_picture);
    UIShareAttr bare(engine::GameObject::Create("bare"));
    EXPECT_FALSE(bare.button_weibo);
    // An object without children gives one error for each missing element, so a broken template
    // names everything it lacks in one go.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot find ShareImage"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "cannot find ShareCode"), 1);
}

TEST_F(ShareViewTest, TheChannelsShareSettingsReachTheSocialShareSdk) {
    auto info = std::make_shared<ShareAppChannelInformation>();
    info->weChatAppId = "wx1";
    info->sinaWeiboAppId = "wb1";
    // The hook finds the SDK on the object it is given and returns true if there is one, whether
    // or not there are settings to pass on.
    EXPECT_TRUE(ConfigManager::sSharePlatformDataHook(mSdk->gameObject(), info));
    ASSERT_TRUE(mSdk->platformConfig());
    EXPECT_EQ(mSdk->platformConfig()->weChatAppId, "wx1");
    EXPECT_EQ(mSdk->platformConfig()->sinaWeiboAppId, "wb1");
    EXPECT_TRUE(ConfigManager::sSharePlatformDataHook(mSdk->gameObject(), nullptr)) << "a channel without settings";
    // Null settings remove the earlier ones, so the ids of one channel do not stay behind for the
    // next.
    EXPECT_FALSE(mSdk->platformConfig());
    // Without an SDK component on the object there is nobody to take the settings, and the hook
    // answers false.
    EXPECT_FALSE(ConfigManager::sSharePlatformDataHook(engine::GameObject::Create("bare"), info));
}

}  // namespace
}  // namespace uitest
