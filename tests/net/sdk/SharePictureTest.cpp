// The share picture composer on a share card of its own: the picture's fit in the frame, the
// player's lines, the code or search hint by channel, and the capture of the card's screen area
// into a PNG file of that size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SdkFixture.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "net/sdk/CaptureScreenUtil.h"
#include "net/sdk/CombineTextureLogic.h"
#include "net/sdk/UIShareAttr.h"

namespace {

using namespace client;
using engine::GameObject;
namespace fs = std::filesystem;

// Builds a small share view by hand, with the node names UIShareAttr uses: a root, the card that
// holds picture and composer, and on the card the logo, player lines, code and search hint. The
// composer knows none of these parts until a test calls SetUIShareAttrParam.
class SharePictureTest : public testsupport::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Dropped here and again in TearDown, so no capture state passes from one test to another.
        CaptureScreenUtil::DeleteSelf();
        // Reads mChannel at each call, so a test can change the channel while it runs.
        Global::sPackageChannelNameHook.Install([this] { return mChannel; });
        SetRole("u-9", "Mia", 12);
        // The same size as the root below, so one unit of the root is one screen pixel.
        engine::Screen::SetResolution(1000, 2000);
        root = Node("UIShare", nullptr, {1000, 2000});
        card = Node(UIShareAttr::kPicture, root, {600, 600});
        card->AddComponent<engine::RawImage>();
        composer = card->AddComponent<CombineTextureLogic>();
        Node(UIShareAttr::kLogo, card);
        GameObject* info = Node(UIShareAttr::kPlayerInfo, card);
        for (const char* line : {"InfoNodeName", "InfoNodeLevel", "InfoNodeUID", "InfoNodeServer"})
            Node("Text", Node(line, info))->AddComponent<engine::Text>();
        Node(UIShareAttr::kCode, card);
        Node(UIShareAttr::kSearch, card);
        // Built from the root alone, so the whole tree has to stand first.
        attr = std::make_shared<UIShareAttr>(root);
    }
    void TearDown() override {
        // Undoes the phone platform a test may have chosen.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        CaptureScreenUtil::DeleteSelf();
        SdkTest::TearDown();
    }
    static GameObject* Node(const std::string& name, GameObject* parent, engine::Vector2 size = {10, 10}) {
        GameObject* go = GameObject::Create(name);
        auto* rect = go->AddComponent<engine::RectTransform>();
        if (parent) rect->SetParent(parent->transform(), false);
        rect->SetSizeDelta(size);
        return go;
    }
    std::string Line(const char* node) {
        // The first child is the Text node that SetUp puts under each line.
        return Global::GetGameObject(root, node)->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text();
    }
    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Width and height from the file's header chunk: after the 8-byte signature, the chunk's
    // length and type, then two big-endian 32-bit numbers.
    static std::pair<uint32_t, uint32_t> PngSize(const std::vector<uint8_t>& png) {
        // The height ends at byte 16 + 4 + 4 = 24, so anything shorter can't be read. Data that is
        // no PNG gives {0, 0}.
        if (png.size() < 24 || png[1] != 'P' || std::string(png.begin() + 12, png.begin() + 16) != "IHDR") return {0, 0};
        auto be = [&](size_t at) {
            // Each shifted byte is widened to uint32_t first; as a plain int, a byte of 128 or
            // more moved up by 24 would reach the sign bit.
            return (uint32_t{png[at]} << 24) | (uint32_t{png[at + 1]} << 16) | (uint32_t{png[at + 2]} << 8) | png[at + 3];
        };
        return {be(16), be(20)};
    }
    engine::Rect LastRead() {
        // The last read wins, and a rectangle of -1 means that no pixels were read at all.
        engine::Rect r{-1, -1, -1, -1};
        for (const auto& c : engine::Graphics::log())
            if (c.kind == engine::GraphicsCommand::Kind::ReadPixels) r = c.rect;
        return r;
    }
    // Runs the composer for one frame and returns how often its callback was called: 1 for a
    // finished capture, 0 for one that stopped early.
    int Capture() {
        int calls = 0;
        composer->StartCoroutine(composer->Combinetexture2D([&calls] { ++calls; }));
        Frames(1);
        return calls;
    }

    std::string mChannel = "win";
    GameObject* root = nullptr;
    GameObject* card = nullptr;
    CombineTextureLogic* composer = nullptr;
    std::shared_ptr<UIShareAttr> attr;
};

TEST_F(SharePictureTest, ThePictureFitsInsideTheFrameKeepingItsAspect) {
    struct Case {
        int w, h;
        engine::Vector2 frame;
    };
    // The smaller of 600 / w and 600 / h is the scale: 2000 x 1000 takes 0.3 and gives 600 x 300,
    // while 500 x 500 takes 1.2, so small pictures grow to fill the frame.
    const Case cases[] = {{2000, 1000, {600, 300}}, {1000, 2000, {300, 600}}, {500, 500, {600, 600}}};
    composer->SetUIShareAttrParam(attr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // SetTexture2D changes the card's own size, so the full frame is put back; otherwise the
        // second picture would be fitted into 600 x 300.
        card->rectTransform()->SetSizeDelta({600, 600});
        // Set beforehand to show that a new picture withdraws the mark of a finished capture.
        composer->isExistCaptureScreen = true;
        composer->SetTexture2D(engine::Texture2D::Create(c.w, c.h));
        EXPECT_EQ(card->rectTransform()->rect().size(), c.frame);
        EXPECT_FALSE(composer->isExistCaptureScreen);
        EXPECT_EQ(card->GetComponent<engine::RawImage>()->texture()->width(), c.w);
    }
}

TEST_F(SharePictureTest, PlayerLinesAndTheServerLineOnlyWithALastServer) {
    composer->SetUIShareAttrParam(attr);
    EXPECT_EQ(Line("InfoNodeName"), "Mia");
    EXPECT_EQ(Line("InfoNodeLevel"), "等级：12");
    EXPECT_EQ(Line("InfoNodeUID"), "UID：u-9");
    // No server has been chosen yet, so the line stays empty, without even its label.
    EXPECT_EQ(Line("InfoNodeServer"), "");
    SetServer(3, "Harbour", 1);
    composer->RefreshPlayerInfo();
    EXPECT_EQ(Line("InfoNodeServer"), "服务器：Harbour");
    EXPECT_TRUE(attr->image_logo->activeSelf());
    EXPECT_TRUE(attr->playerInfo->activeSelf());
    // Code and search hint stay hidden until SetCodeStatus or a capture shows one of them.
    EXPECT_FALSE(attr->image_code->activeSelf());
    EXPECT_FALSE(attr->search->activeSelf());
    composer->SetInfoStatus(false);
    EXPECT_FALSE(attr->image_logo->activeSelf());
    EXPECT_FALSE(attr->playerInfo->activeSelf());
}

TEST_F(SharePictureTest, TheChannelChoosesTheCodeOrTheSearchHint) {
    struct Case {
        const char* channel;
        bool code;
    };
    // Three of these channels show the code; the others, the empty name included, get the search
    // hint in its place.
    const Case cases[] = {{"win", true}, {"ios", true}, {"velmo", true}, {"android_cn", false}, {"", false}};
    composer->SetUIShareAttrParam(attr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        mChannel = c.channel;
        composer->SetCodeStatus(true);
        EXPECT_EQ(attr->image_code->activeSelf(), c.code);
        EXPECT_EQ(attr->search->activeSelf(), !c.code);
        // Switching off hides both, whichever of the two was showing.
        composer->SetCodeStatus(false);
        EXPECT_FALSE(attr->image_code->activeSelf());
        EXPECT_FALSE(attr->search->activeSelf());
    }
}

TEST_F(SharePictureTest, TheCardsScreenAreaBecomesAPngOfThatSizeReplacingTheLastOne) {
    // Screen 1000 x 2000 over a root of 1000 x 2000; the card 600 x 300 (then scaled by half)
    // 100 up from the centre: x = 1000 (500 - 300 k) / 1000, y = 2000 (1000 - 150 k + 100) / 2000.
    struct Case {
        float scale;
        engine::Rect read;
    };
    // With k = 1: x = 500 - 300 = 200 and y = 1000 - 150 + 100 = 950. With k = 0.5: x = 500 - 150
    // = 350 and y = 1000 - 75 + 100 = 1025, and the area shrinks to 300 x 150.
    const Case cases[] = {{1, {200, 950, 600, 300}}, {0.5f, {350, 1025, 300, 150}}};
    composer->SetUIShareAttrParam(attr);
    const std::string path = engine::Application::persistentDataPath() + "/CaptureScreen.png";
    // Leaves 16 bytes that are no PNG, so PngSize would report {0, 0} if the capture did not
    // replace them. The unnamed stream closes at the end of the statement, before the capture
    // writes.
    std::ofstream(path) << "an older picture";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        card->rectTransform()->SetSizeDelta({600, 300});
        card->rectTransform()->SetAnchoredPosition({0, 100});
        card->transform()->SetLocalScale({c.scale, c.scale, 1});
        // The picture has the card's 2:1 shape, so fitting it leaves the 600 x 300 just set
        // unchanged.
        composer->SetTexture2D(engine::Texture2D::Create(60, 30));
        EXPECT_EQ(Capture(), 1);
        // SetTexture2D cleared this flag; the finished capture sets it again.
        EXPECT_TRUE(composer->isExistCaptureScreen);
        EXPECT_EQ(LastRead(), c.read);
        const auto [w, h] = PngSize(Bytes(path));
        EXPECT_EQ(w, static_cast<uint32_t>(c.read.width));
        EXPECT_EQ(h, static_cast<uint32_t>(c.read.height));
        EXPECT_TRUE(attr->image_code->activeSelf()) << "the code stays shown";
    }
}

TEST_F(SharePictureTest, OnAPhoneThePictureGoesToTheCapturePath) {
    // The platform decides the target file, so it is set before the capture starts.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    composer->SetUIShareAttrParam(attr);
    composer->SetTexture2D(engine::Texture2D::Create(60, 30));
    EXPECT_EQ(Capture(), 1);
    const std::string expected = engine::Application::persistentDataPath() + "/mirelda_cap_screen/qvn_share.png";
    EXPECT_EQ(composer->GetCombinedPath(), expected);
    // A width other than 0 means that the file begins with a readable PNG header.
    EXPECT_NE(PngSize(Bytes(expected)).first, 0u);
    EXPECT_FALSE(fs::exists(engine::Application::persistentDataPath() + "/CaptureScreen.png"));
}

TEST_F(SharePictureTest, WithoutTheViewsPartsNothingIsCapturedOrCalled) {
    // SetUIShareAttrParam is left out on purpose: without the view's parts the coroutine logs one
    // error and ends, with neither the callback run nor the flag set.
    composer->SetTexture2D(engine::Texture2D::Create(60, 30));
    EXPECT_EQ(Capture(), 0);
    EXPECT_FALSE(composer->isExistCaptureScreen);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "no card to capture"), 1);
}

}  // namespace
