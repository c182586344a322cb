// What the screen shows of a view, held against what its scene holds: small scenes on the
// 1280 x 720 screen, each with one text or picture the screen does or does not show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::DrawAudit;
using engine::GameObject;

class DrawAuditTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("View");
        // A light page under everything: the screen starts black, as dark as the labels.
        Box(canvas, "Page", {640, 360}, {1280, 720})->GetComponent<engine::Image>()->SetColor(Color{0.95f, 0.92f, 0.85f, 1});
    }
    engine::Text* Label(GameObject* parent, const std::string& name, engine::Vector2 centre, const std::string& words,
                        engine::Vector2 size = {300, 60}) {
        GameObject* go = Box(parent, name, centre, size, false);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(words);
        text->SetFontSize(30);
        text->SetColor(Color{0, 0, 0, 1});
        return text;
    }
    engine::Image* Cover(GameObject* parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                         float alpha = 1) {
        auto* image = Box(parent, name, centre, size)->GetComponent<engine::Image>();
        image->SetColor(Color{0.5f, 0.2f, 0.2f, alpha});
        return image;
    }
    // A picture of w x h texels, opaque but for a transparent middle when `frame`.
    std::shared_ptr<engine::Sprite> Picture(int w, int h, bool frame) {
        auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
        std::vector<Color> texels(static_cast<size_t>(w * h), Color{0.2f, 0.6f, 0.2f, 1});
        if (frame)
            for (int y = h / 5; y < h - h / 5; ++y)
                for (int x = w / 5; x < w - w / 5; ++x) texels[static_cast<size_t>(y * w + x)].a = 0;
        texture->SetPixels(texels);
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    }
    DrawAudit::Report Check() {
        Frames(1);
        return DrawAudit::Check({canvas});
    }
    // The one finding of a report, as "name: why" (the object's own name), or "" for none.
    static std::string Only(const DrawAudit::Report& r) {
        if (r.faults.empty()) return "";
        if (r.faults.size() > 1) return "more than one: " + r.faults[0].path + ", " + r.faults[1].path;
        const std::string& path = r.faults[0].path;
        return path.substr(path.rfind('/') + 1) + ": " + r.faults[0].why;
    }

    GameObject* canvas = nullptr;
};

TEST_F(DrawAuditTest, ATextInPlainSightIsShownAndCounted) {
    Cover(canvas, "Panel", {640, 360}, {600, 200});  // drawn before it: behind it
    Label(canvas, "Title", {640, 360}, "Daily tasks");
    const DrawAudit::Report r = Check();
    EXPECT_EQ(r.texts, 1);
    EXPECT_EQ(Only(r), "");
}

TEST_F(DrawAuditTest, EachWayOfNotShowingATextIsNamed) {
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* why;  // the start of the finding's reason
    };
    const std::vector<Case> cases = {
        {"under a canvas group at 0",
         [this] {
             GameObject* group = Box(canvas, "Cell", {640, 360}, {300, 60}, false);
             group->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
             Label(group, "Name", {640, 360}, "Stamina drink");
         },
         "Name: alpha: the canvas group of View/Cell is at 0"},
        {"outside the mask above it",
         [this] {
             GameObject* mask = Box(canvas, "AlphaMask", {200, 200}, {50, 50}, false);
             mask->AddComponent<engine::RectMask2D>();
             Label(mask, "Stage", {640, 360}, "Opening");
         },
         "Stage: masked: wholly outside the mask of View/AlphaMask"},
        {"wholly under an opaque box drawn after it",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Frame", {640, 360}, {400, 100});
         },
         "Level: covered by View/Frame (drawn after it)"},
        {"wholly under a picture drawn after it",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             engine::Image* frame = Cover(canvas, "Frame", {640, 360}, {400, 100});
             frame->SetSprite(Picture(8, 8, false));
             frame->SetColor(Color{1, 1, 1, 1});
         },
         "Level: covered by View/Frame (drawn after it)"},
        {"in the colour of what lies under it",
         [this] {
             Cover(canvas, "Panel", {640, 360}, {400, 100})->SetColor(Color{1, 1, 1, 1});
             Label(canvas, "Level", {640, 360}, "Level 5")->SetColor(Color{1, 1, 1, 1});
         },
         "Level: no contrast: the screen shows its box in one colour"},
        {"off the screen",
         [this] { Label(canvas, "Back", {-400, 360}, "Back"); },
         "Back: off screen"},
        {"standing out of the screen's edge",
         [this] { Label(canvas, "Back", {20, 700}, "Back to the lobby", {400, 60}); },
         "Back: cut at the screen's edge"},
        {"cut by its own rectangle",
         [this] {
             engine::Text* text = Label(canvas, "Notices", {640, 360}, "Notices of the day", {120, 40});
             text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
             text->SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
         },
         "Notices: cut by its rectangle: \"Notices\" of it shown"},
        {"with a word broken across lines",
         [this] {
             engine::Text* text = Label(canvas, "Label", {640, 360}, "Achievements", {150, 200});
             text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
         },
         "Label: a word broken across lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build();
        const std::string got = Only(Check());
        EXPECT_EQ(got.substr(0, std::string(c.why).size()), c.why) << got;
    }
}

TEST_F(DrawAuditTest, WhatStillShowsThroughIsNoFault) {
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const std::vector<Case> cases = {
        {"under a half-transparent box",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Shade", {640, 360}, {400, 100}, 0.5f);
         }},
        {"inside a frame with a transparent middle",
         [this] {
             Label(canvas, "Level", {640, 360}, "5", {40, 40});
             Cover(canvas, "Frame", {640, 360}, {200, 200})->SetSprite(Picture(20, 20, true));
         }},
        {"half under a box",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Badge", {740, 360}, {200, 100});
         }},
        {"under a box that lets no colour through",
         [this] {
             Label(canvas, "Level", {640, 360}, "Level 5");
             Cover(canvas, "Catcher", {640, 360}, {400, 100}, 0);
         }},
        {"a text left empty, or of no colour, under a box",
         [this] {
             Label(canvas, "Empty", {640, 360}, " ");
             Label(canvas, "Clear", {640, 360}, "Hidden on purpose")->SetColor(Color{0, 0, 0, 0});
             Cover(canvas, "Panel", {640, 360}, {400, 100});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build();
        EXPECT_EQ(Only(Check()), "");
    }
}

TEST_F(DrawAuditTest, ARowScrolledOutOfItsViewportIsCountedNotFailed) {
    GameObject* view = Box(canvas, "ScrollView", {640, 360}, {400, 200});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    GameObject* viewport = Box(view, "Viewport", {640, 360}, {400, 200}, false);
    viewport->AddComponent<engine::RectMask2D>();
    GameObject* content = Box(viewport, "Content", {640, 360}, {400, 200}, false);
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    Label(content, "Row0", {640, 360}, "Shown");
    Label(content, "Row9", {640, 900}, "Below the fold");
    // A scroll view without a mask: its content beyond the screen is scrolled out too.
    GameObject* strip = Box(canvas, "Strip", {640, 600}, {1280, 100}, false);
    auto* carousel = strip->AddComponent<engine::ScrollRect>();
    GameObject* cards = Box(strip, "Cards", {640, 600}, {1280, 100}, false);
    carousel->SetContent(cards->rectTransform());
    Label(cards, "Card0", {640, 600}, "Middle card");
    Label(cards, "Card5", {1500, 600}, "Far card");
    Label(cards, "Card4", {1250, 600}, "Card at the edge");
    const DrawAudit::Report r = Check();
    EXPECT_EQ(Only(r), "");
    EXPECT_EQ(r.scrolledOut, 3);
    EXPECT_EQ(r.texts, 5);
}

TEST_F(DrawAuditTest, APictureWhollyCoveredIsNamedAndAPlainBoxIsNotAPicture) {
    auto* icon = Cover(canvas, "Icon", {640, 360}, {100, 100});
    icon->SetSprite(Picture(8, 8, false));
    icon->SetColor(Color{1, 1, 1, 1});
    Cover(canvas, "Box", {640, 360}, {80, 80});  // a plain box: not counted as a picture
    Cover(canvas, "Panel", {640, 360}, {300, 300});
    const DrawAudit::Report r = Check();
    EXPECT_EQ(r.pictures, 1);
    EXPECT_EQ(Only(r), "Icon: covered by View/Panel (drawn after it)");
}

TEST_F(DrawAuditTest, ALaterCameraThatClearsItsViewHidesWhatCameBefore) {
    Label(canvas, "Lobby", {640, 360}, "Lobby button");
    GameObject* eye = GameObject::Create("MapCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color{0.2f, 0.2f, 0.3f, 1});
    canvas->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    GameObject* uiEye = GameObject::Create("UICamera");
    auto* uiCamera = uiEye->AddComponent<engine::Camera>();
    uiCamera->SetClearFlags(engine::CameraClearFlags::Depth);
    uiCamera->SetDepth(0);
    camera->SetDepth(5);
    canvas->GetComponent<engine::Canvas>()->SetWorldCamera(uiCamera);
    const std::string got = Only(Check());
    EXPECT_EQ(got, "Lobby: covered by the clear of camera MapCamera (drawn after it)");
}

TEST_F(DrawAuditTest, TheSignatureChangesWithWhatIsDrawnOnly) {
    engine::Text* text = Label(canvas, "Clock", {640, 360}, "00:12");
    Frames(1);
    const uint64_t first = DrawAudit::Signature();
    Frames(3);
    EXPECT_EQ(DrawAudit::Signature(), first) << "nothing changed";
    text->SetText("00:11");
    Frames(1);
    const uint64_t ticked = DrawAudit::Signature();
    EXPECT_NE(ticked, first) << "a new text";
    text->rectTransform()->SetAnchoredPosition(text->rectTransform()->anchoredPosition() + engine::Vector2{5, 0});
    Frames(1);
    EXPECT_NE(DrawAudit::Signature(), ticked) << "moved on the screen";
}

}  // namespace
