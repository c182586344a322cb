// The social-share SDK stand-in: installed targets, recorded shares and their answers, which come
// on a later frame through the result handler.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/share/SocialShareSDK.h"
#include "support/EngineFixture.h"

namespace {

using platform::SharePlatformType;
using platform::ShareResponseState;
using platform::SocialShareSDK;

class SocialShareSDKTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mSdk = engine::GameObject::Create(SocialShareSDK::OBJECT_NAME)->AddComponent<SocialShareSDK>();
        // The handler writes into the fixture, so it captures this; answers are kept in the order
        // they arrive.
        mSdk->shareHandler = [this](int32_t id, ShareResponseState state, SharePlatformType platform) {
            mAnswers.emplace_back(id, state, platform);
        };
    }
    SocialShareSDK* mSdk = nullptr;
    std::vector<std::tuple<int32_t, ShareResponseState, SharePlatformType>> mAnswers;
};

TEST_F(SocialShareSDKTest, SharesAreRecordedAndAnsweredOnALaterFrame) {
    // The component marks its own object to outlive scene changes, as the fixture does nothing for
    // this.
    EXPECT_TRUE(mSdk->gameObject()->dontDestroyOnLoad());
    EXPECT_FALSE(mSdk->IsClientValid(SharePlatformType::WeChat)) << "a desktop has no share application";
    // Installation is tracked per target: marking WeChat leaves SinaWeibo not valid.
    mSdk->SetClientInstalled(SharePlatformType::WeChat, true);
    EXPECT_TRUE(mSdk->IsClientValid(SharePlatformType::WeChat));
    EXPECT_FALSE(mSdk->IsClientValid(SharePlatformType::SinaWeibo));

    platform::ShareContent content;
    content.title = "t";
    content.imagePath = "/p.png";
    content.type = platform::ShareContentType::Image;
    const int32_t first = mSdk->ShareContentTo(SharePlatformType::WeChat, content);
    // Holds for the next share only: the second is answered Cancel, while the first, made before
    // this line, keeps Success.
    mSdk->SetNextResult(ShareResponseState::Cancel);
    const int32_t second = mSdk->ShareContentTo(SharePlatformType::WeChatMoments, content);
    // An unknown target is still recorded as the third request and gets an id; its failure arrives
    // later like the other answers.
    const int32_t third = mSdk->ShareContentTo(SharePlatformType::Unknown, content);
    EXPECT_TRUE(mAnswers.empty()) << "no answer inside the call";
    ASSERT_EQ(mSdk->Requests().size(), 3u);
    EXPECT_EQ(mSdk->Requests()[0].content.imagePath, "/p.png");
    EXPECT_EQ(mSdk->Requests()[1].platform, SharePlatformType::WeChatMoments);

    Frames(2);
    using A = std::tuple<int32_t, ShareResponseState, SharePlatformType>;
    // Each answer carries the id its call returned, so a caller can match it to the share.
    EXPECT_EQ(mAnswers, (std::vector<A>{{first, ShareResponseState::Success, SharePlatformType::WeChat},
                                        {second, ShareResponseState::Cancel, SharePlatformType::WeChatMoments},
                                        {third, ShareResponseState::Fail, SharePlatformType::Unknown}}))
        << "a set answer holds for one share; an unknown target fails";
    // More frames must bring nothing new, which shows that an answer is dropped from waiting once
    // it is given.
    Frames(2);
    EXPECT_EQ(mAnswers.size(), 3u) << "each share is answered once";

    mSdk->SetPlatformConfig(platform::ShareAppSettings{"wx", "s", "", ""});
    ASSERT_TRUE(mSdk->platformConfig());
    EXPECT_EQ(mSdk->platformConfig()->weChatAppId, "wx");
    // An empty optional takes the settings away again, so platformConfig goes back to holding
    // nothing.
    mSdk->SetPlatformConfig(std::nullopt);
    EXPECT_FALSE(mSdk->platformConfig());
}

}  // namespace
