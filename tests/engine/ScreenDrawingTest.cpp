// The screen drawn from the UI: small canvases on the 1280 x 720 screen, probed at chosen pixels
// and compared within a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/UIFixture.h"
#include "engine/base/ScreenPixels.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ScreenDrawing;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

::testing::AssertionResult Near(const Color& got, const Color& want, float tolerance = 0.02f) {
    // Alpha is left out of the comparison, so the fourth number of a wanted colour has no effect.
    if (std::fabs(got.r - want.r) <= tolerance && std::fabs(got.g - want.g) <= tolerance &&
        std::fabs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

class ScreenDrawingTest : public uitest::UITest {
protected:
    // Centre and size are in screen pixels, with y counted from the lower edge: centre 640 and
    // width 200 cover x 540 to 740. The Image fetched here comes from Box; where a test passes
    // false as the last argument, it adds its own component to the rectangle or uses it as a mere
    // parent.
    engine::Image* Paint(GameObject* parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                         const Color& color) {
        GameObject* go = Box(parent, name, centre, size);
        auto* image = go->GetComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }
    struct Probe {
        int x, y;
        Color want;
        const char* why;
    };
    // The trace puts the probe's reason into a failure message; without it the failures of this
    // loop would share one source position.
    void Expect(std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(p.why);
            EXPECT_TRUE(Near(ScreenDrawing::Pixel(p.x, p.y), p.want));
        }
    }
};

TEST_F(ScreenDrawingTest, ALaterImageCoversAnEarlierOneAndSortingOrderReversesIt) {
    // Red sorts above Blue through the canvases' orders 0 and 1. Raising the lower one to 2
    // reverses them, and since the blue square covers the whole of the red one, no red is left.
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* high = MakeCanvas("High", 1);
    Paint(low, "Blue", {640, 360}, {200, 200}, kBlue);  // x 540..740, y 260..460
    Paint(high, "Red", {640, 360}, {100, 100}, kRed);   // x 590..690, y 310..410
    Frames(1);
    Expect({{640, 360, kRed, "inside the red rectangle"},
            {591, 311, kRed, "the red rectangle's lower left corner"},
            {580, 360, kBlue, "in the blue rectangle, left of the red one"},
            {640, 450, kBlue, "in the blue rectangle, above the red one"},
            {530, 360, kBlack, "outside both"}});

    low->GetComponent<engine::Canvas>()->SetSortingOrder(2);
    // The picture is drawn at most once per frame, so the new order is seen after another step.
    Frames(1);
    Expect({{640, 360, kBlue, "the blue canvas sorts above now"}, {580, 360, kBlue, "blue around it"}});
}

TEST_F(ScreenDrawingTest, WithinOneCanvasTheHierarchyOrderDecides) {
    GameObject* canvas = MakeCanvas("Canvas");
    // Both images fill the same square of one canvas, so nothing but the sibling order can decide
    // the colour.
    Paint(canvas, "Red", {640, 360}, {100, 100}, kRed);
    engine::Image* blue = Paint(canvas, "Blue", {640, 360}, {100, 100}, kBlue);
    Frames(1);
    Expect({{640, 360, kBlue, "the later sibling is on top"}});
    blue->transform()->SetAsFirstSibling();
    Frames(1);
    Expect({{640, 360, kRed, "moved first, it is drawn first"}});
}

TEST_F(ScreenDrawingTest, ARectMask2DClipsItsChildAtItsEdge) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* mask = Box(canvas, "Mask", {640, 360}, {100, 100}, false);  // x 590..690
    // The child reaches from x 490 to 790, but just the part within 590 to 690 may show. The
    // probes stay 2 or 3 pixels off the edges, so rounding at an edge does not matter.
    mask->AddComponent<engine::RectMask2D>();
    Paint(mask, "Wide", {640, 360}, {300, 60}, kGreen);  // x 490..790, y 330..390
    Frames(1);
    Expect({{640, 360, kGreen, "inside the mask"},
            {592, 360, kGreen, "just inside the mask's left edge"},
            {687, 360, kGreen, "just inside its right edge"},
            {587, 360, kBlack, "just outside its left edge"},
            {693, 360, kBlack, "just outside its right edge"},
            {640, 395, kBlack, "above the child"}});
}

TEST_F(ScreenDrawingTest, CanvasGroupAlphaBlendsOverWhatIsBelow) {
    GameObject* canvas = MakeCanvas("Canvas");
    Paint(canvas, "Blue", {640, 360}, {200, 200}, kBlue);
    GameObject* group = Box(canvas, "Group", {640, 360}, {100, 100}, false);
    // The group's alpha applies to its child: 0.5 x (1, 0, 0) + 0.5 x (0, 0, 1) gives (0.5, 0,
    // 0.5). Outside the group's square the blue stays as it was.
    group->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    Paint(group, "Red", {640, 360}, {100, 100}, kRed);
    Frames(1);
    Expect({{640, 360, {0.5f, 0, 0.5f, 1}, "half red over blue"}, {560, 360, kBlue, "blue outside the group"}});
}

TEST_F(ScreenDrawingTest, ATextLabelPutsDarkPixelsInsideItsRectangleOnly) {
    GameObject* canvas = MakeCanvas("Canvas");
    Paint(canvas, "Paper", {640, 360}, {400, 200}, kWhite);  // x 440..840, y 260..460
    GameObject* label = Box(canvas, "Label", {640, 360}, {200, 50}, false);  // x 540..740, y 335..385
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("Hello World");
    text->SetFontSize(30);
    text->SetColor(kBlack);
    Frames(1);
    int inside = 0, outside = 0;
    // The scan keeps 2 pixels inside the paper, because the screen around it is black and would
    // count as dark.
    for (int y = 262; y < 458; ++y)
        for (int x = 442; x < 838; ++x) {
            const Color c = ScreenDrawing::Pixel(x, y);
            // Dark means less than half of white's channel sum of 3, so the faint edges of glyphs
            // are passed over.
            if (c.r + c.g + c.b >= 1.5f) continue;
            const bool in = x >= 540 && x < 740 && y >= 335 && y < 385;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 50) << "the glyphs' dark pixels";
    EXPECT_EQ(outside, 0) << "nothing dark outside the label's rectangle";
}

TEST_F(ScreenDrawingTest, ACharacterTheFontLacksDrawsItsBox) {
    GameObject* canvas = MakeCanvas("Canvas");
    Paint(canvas, "Paper", {640, 360}, {400, 200}, kWhite);
    GameObject* label = Box(canvas, "Label", {640, 360}, {200, 50}, false);
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("\xF3\xB0\x80\x80");  // U+F0000, private use: no glyph in the font
    text->SetFontSize(40);
    text->SetColor(kBlack);
    // Centring both ways puts the box over (640, 360), at x 630 to 650 and y 340 to 380; the scan
    // below leaves a margin around it.
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    Frames(1);
    // Its advance is half the font size: a box of 20 x 40 around the rectangle's centre, its
    // outline dark and its middle untouched.
    int dark = 0;
    for (int y = 335; y < 385; ++y)
        for (int x = 620; x < 660; ++x)
            if (ScreenDrawing::Pixel(x, y).r < 0.5f) ++dark;
    // A solid box would pass this count too; the check of the middle pixel tells an outline from
    // it.
    EXPECT_GT(dark, 40);
    EXPECT_TRUE(Near(ScreenDrawing::Pixel(640, 360), kWhite)) << "the box's inside";
}

TEST_F(ScreenDrawingTest, AGreyMaterialDrawsAnImageInGreyLevels) {
    GameObject* canvas = MakeCanvas("Canvas");
    engine::Image* red = Paint(canvas, "Red", {640, 360}, {100, 100}, kRed);
    // The material sets no value for _GrayAmount, so the default of 1 applies and red (1, 0, 0)
    // comes out as 0.299 in the three channels.
    auto shader = engine::Shader::Register("QVN/UI/Gray", {{"_GrayAmount", engine::ShaderPropertyType::Float, {1, 0, 0, 0}}});
    red->SetMaterial(engine::Material::Create(shader));
    Frames(1);
    const float level = 0.299f;  // the red channel's share of the brightness
    Expect({{640, 360, {level, level, level, 1}, "red in grey"}});
}

TEST_F(ScreenDrawingTest, AnImageIsItsColourTimesItsSpritesPixels) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto texture = engine::Texture2D::Create(2, 1, engine::TextureFormat::RGBA32, false);
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(1, 0, kWhite);
    // Two texels are stretched over 200 pixels; point filtering keeps the change at x 640 sharp,
    // so a probe reads one texel. Multiplied by yellow (1, 1, 0), red stays red because its green
    // and blue are 0, and white loses its blue.
    texture->SetFilterMode(engine::FilterMode::Point);
    engine::Image* image = Paint(canvas, "Pic", {640, 360}, {200, 100}, {1, 1, 0, 1});  // x 540..740
    image->SetSprite(engine::Sprite::Create(texture, {0, 0, 2, 1}, {0.5f, 0.5f}));
    Frames(1);
    Expect({{560, 360, kRed, "the red texel times yellow"},
            {720, 360, {1, 1, 0, 1}, "the white texel times yellow"}});
}

TEST_F(ScreenDrawingTest, FilledAndSlicedImagesDrawAsTheirMeshes) {
    GameObject* canvas = MakeCanvas("Canvas");
    engine::Image* filled = Paint(canvas, "Filled", {340, 360}, {200, 100}, kRed);  // x 240..440
    filled->SetType(engine::Image::Type::Filled);
    filled->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Fills half of x 240 to 440 from the left, up to x 340.
    filled->SetFillAmount(0.5f);
    // A white 4 x 4 sprite with a border of 1 texel each side, 10 texels per unit: a frame 10
    // units wide around a 100 x 100 image, the centre left out.
    auto texture = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kWhite);
    engine::Image* sliced = Paint(canvas, "Sliced", {840, 360}, {100, 100}, kGreen);  // x 790..890
    sliced->SetSprite(engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 10, {1, 1, 1, 1}));
    sliced->SetType(engine::Image::Type::Sliced);
    sliced->SetFillCenter(false);
    Frames(1);
    // The frame's left side covers x 790 to 800 and its top side y 400 to 410, so the probes at
    // 795 and 405 stand in their middles.
    Expect({{300, 360, kRed, "the filled half, from the left"},
            {400, 360, kBlack, "the half not filled"},
            {795, 360, kGreen, "the sliced frame's left side"},
            {840, 405, kGreen, "its top side"},
            {840, 360, kBlack, "its centre, left out"}});
}

TEST_F(ScreenDrawingTest, ASpriteWhoseBordersTakeItsWholeHeightStillDrawsAndSoDoesWhatComesAfterIt) {
    // A pill: 4 x 2 texels with a border of 1 texel on every side, so its middle row of texels
    // has no height; the image is taller than the two borders, so that row stretches over 40 units.
    GameObject* canvas = MakeCanvas("Canvas");
    auto texture = engine::Texture2D::Create(4, 2, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kWhite);
    engine::Image* pill = Paint(canvas, "Pill", {440, 360}, {200, 100}, kGreen);  // x 340..540, y 310..410
    // At 100 / 30 texels per unit a border texel becomes 30 units, so the borders take 60 of the
    // height of 100 and leave y 340 to 380 to the row without height.
    pill->SetSprite(engine::Sprite::Create(texture, {0, 0, 4, 2}, {0.5f, 0.5f}, 100.0f / 30, {1, 1, 1, 1}));
    pill->SetType(engine::Image::Type::Sliced);
    // Comes after the pill in the hierarchy, so it shows that the row without height does not stop
    // the rest of the drawing.
    Paint(canvas, "After", {840, 360}, {100, 100}, kBlue);
    Frames(1);
    Expect({{440, 360, kGreen, "the pill's stretched middle"},
            {360, 360, kGreen, "its left side's stretched middle"},
            {840, 360, kBlue, "the image drawn after it"}});
}

TEST_F(ScreenDrawingTest, ACameraClearsItsViewportToItsColourBehindItsCanvases) {
    GameObject* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0.5f, 0, 1});
    // The rectangle is in fractions of the screen: x 0.5 and width 0.5 give pixels 640 to 1280.
    // The part left of it belongs to no camera and stays black.
    camera->SetRect({0.5f, 0, 0.5f, 1});  // the right half of the screen
    GameObject* canvas = MakeCanvas("Canvas");
    Paint(canvas, "Red", {1000, 360}, {100, 100}, kRed);
    Frames(1);
    Expect({{100, 360, kBlack, "the left half: no camera"},
            {800, 360, {0, 0.5f, 0, 1}, "the camera's colour"},
            {1000, 360, kRed, "an overlay canvas on top"}});
}

TEST_F(ScreenDrawingTest, ACameraDrawsItsCanvasesIntoItsRenderTexture) {
    GameObject* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBlue);
    auto target = engine::RenderTexture::Create(64, 32);
    camera->SetTargetTexture(target);
    GameObject* canvasGo = MakeCanvas("Canvas");
    auto* canvas = canvasGo->GetComponent<engine::Canvas>();
    // A canvas bound to a camera goes where that camera draws, here into the 64 x 32 target and
    // not onto the screen.
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Fills the canvas, which fills the camera's view.
    GameObject* red = GameObject::Create("Red");
    auto* r = red->AddComponent<engine::RectTransform>();
    r->SetParent(canvasGo->transform(), false);
    r->SetAnchorMin({0, 0});
    // Anchors from 0 to 0.5 with a size delta of 0 stretch the image over the left half, columns 0
    // to 31 of the target.
    r->SetAnchorMax({0.5f, 1});
    r->SetSizeDelta({0, 0});
    red->AddComponent<engine::Image>()->SetColor(kRed);
    Frames(1);
    auto copy = engine::Texture2D::Create(64, 32, engine::TextureFormat::RGBA32, false);
    // ReadPixels reads the active target, or the screen when none is active. It has to be unset
    // again, or later reads would come from this texture.
    engine::RenderTexture::SetActive(target);
    copy->ReadPixels({0, 0, 64, 32}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(copy->GetPixel(8, 16), kRed)) << "the image on the left half";
    EXPECT_TRUE(Near(copy->GetPixel(56, 16), kBlue)) << "the clear colour on the right";
    EXPECT_TRUE(Near(ScreenDrawing::Pixel(8, 16), kBlack)) << "nothing of it on the screen";
}

TEST_F(ScreenDrawingTest, ARenderTextureShownInItsOwnDrawingShowsWhatItHeldBefore) {
    GameObject* camGo = GameObject::Create("Camera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBlue);
    auto target = engine::RenderTexture::Create(32, 32);
    camera->SetTargetTexture(target);
    GameObject* canvasGo = MakeCanvas("Canvas");
    canvasGo->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvasGo->GetComponent<engine::Canvas>()->SetWorldCamera(camera);
    GameObject* mirror = GameObject::Create("Mirror");
    auto* r = mirror->AddComponent<engine::RectTransform>();
    r->SetParent(canvasGo->transform(), false);
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetSizeDelta({0, 0});
    // The camera's target is also the picture on its canvas. The image shows what the target held
    // before this drawing, which is transparent, so the blue clear colour remains visible.
    mirror->AddComponent<engine::RawImage>()->SetTexture(target);
    Frames(1);
    auto copy = engine::Texture2D::Create(32, 32, engine::TextureFormat::RGBA32, false);
    engine::RenderTexture::SetActive(target);
    copy->ReadPixels({0, 0, 32, 32}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(copy->GetPixel(16, 16), kBlue)) << "its clear colour under a transparent picture of itself";
    EXPECT_EQ(ScreenDrawing::drawCount(), 1);
}

TEST_F(ScreenDrawingTest, ABlurMaterialBlursTheCopiedScreen) {
    engine::Screen::SetResolution(40, 20);
    engine::ScreenPixels::Fill(kBlack);
    engine::ScreenPixels::Fill(20, 0, 20, 20, kWhite);  // right half white
    auto copy = engine::Texture2D::Create(40, 20, engine::TextureFormat::RGB24, false);
    // No target is active here, so this copies the screen as filled by hand: black in columns 0 to
    // 19, white in 20 to 39.
    copy->ReadPixels({0, 0, 40, 20}, 0, 0);
    auto blurShader = engine::Shader::Register("QVN/UI/Blur", {});
    auto target = engine::RenderTexture::GetTemporary(40, 20);
    // Blit leaves its target active, which is why ReadPixels below gets the blurred picture
    // without a SetActive. The target is unset before it is handed back as a temporary.
    engine::Graphics::Blit(copy, target, engine::Material::Create(blurShader), 0);
    auto out = engine::Texture2D::Create(40, 20, engine::TextureFormat::RGBA32, false);
    out->ReadPixels({0, 0, 40, 20}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    EXPECT_TRUE(Near(out->GetPixel(5, 10), kBlack)) << "far from the edge: as it was";
    EXPECT_TRUE(Near(out->GetPixel(35, 10), kWhite));
    // Column 20 is the first white one: unblurred it would be 1, and mixing with the black beside
    // it brings it below 0.9.
    const Color edge = out->GetPixel(20, 10);
    EXPECT_GT(edge.r, 0.2f) << "next to the edge: between the two";
    EXPECT_LT(edge.r, 0.9f);
}

// A slider's value is seen: its fill runs from the start edge to the value (by its anchors, or by
// the fill amount of a filled image) and its handle stands at the value. The track is 400 wide at
// x 440..840; the fill and the handle areas cover it.
TEST_F(ScreenDrawingTest, ASliderDrawsItsFillUpToItsValueAndItsHandleAtIt) {
    struct Case {
        float value;
        bool filledImage;
    };
    for (const Case c : {Case{0.25f, false}, Case{0.5f, false}, Case{0.8f, false}, Case{0.3f, true}, Case{0.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value << (c.filledImage ? ", filled image" : ""));
        GameObject* canvas = MakeCanvas("Canvas");
        engine::Image* track = Paint(canvas, "Slider", {640, 360}, {400, 40}, kBlue);
        auto* slider = track->gameObject()->AddComponent<engine::Slider>();
        GameObject* fillArea = Box(track->gameObject(), "Fill Area", {640, 360}, {400, 40}, false);
        // The size of 0 is added to the span of the anchors, so the fill is as large as its
        // anchors make it and follows when the slider moves them.
        engine::Image* fill = Paint(fillArea, "Fill", {640, 360}, {0, 0}, kRed);
        fill->rectTransform()->SetAnchorMin({0, 0});
        fill->rectTransform()->SetAnchorMax({1, 1});
        if (c.filledImage) {
            fill->SetType(engine::Image::Type::Filled);
            fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
        }
        GameObject* handleArea = Box(track->gameObject(), "Handle Slide Area", {640, 360}, {400, 40}, false);
        engine::Image* handle = Paint(handleArea, "Handle", {640, 360}, {20, 0}, kGreen);
        slider->SetFillRect(fill->rectTransform());
        slider->SetHandleRect(handle->rectTransform());
        slider->SetValue(c.value);
        Frames(1);
        // A value of 0.25 gives 440 + 100 = 540. Rounding keeps a product just under a whole
        // number from losing a pixel.
        const int at = 440 + static_cast<int>(std::lround(400 * c.value));
        // The handle reaches 10 pixels to either side of the value, so a probe 15 away is past it.
        Expect({{at, 360, kGreen, "the handle at the value"}, {at + 15, 360, kBlue, "the bare track beyond it"},
                {835, 360, kBlue, "the track's far end"}});
        // At value 0 there is no fill, and the probe 15 short of the value would lie left of the
        // track.
        if (c.value > 0.1f) Expect({{at - 15, 360, kRed, "the fill short of the value"}, {445, 360, kRed, "the fill's start"}});
        // The cases share one test, so the canvas must go at once, or its images would still stand
        // behind those of the next case.
        engine::DestroyImmediate(canvas);
    }
}

// A toggle's check graphic shows while it is on and is hidden while it is off, fading over 0.1 s
// of real time (at once with the transition None): on and off are told apart on the screen.
TEST_F(ScreenDrawingTest, AToggleShowsItsCheckGraphicOnlyWhileOn) {
    GameObject* canvas = MakeCanvas("Canvas");
    engine::Image* box = Paint(canvas, "Toggle", {640, 360}, {100, 100}, kBlue);
    // The check covers x 610 to 670, so the probe at x 600 sees the box and the one at the centre
    // sees the check.
    engine::Image* check = Paint(box->gameObject(), "Checkmark", {640, 360}, {60, 60}, kRed);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(check);
    Frames(1);
    Expect({{640, 360, kBlue, "off: the box alone"}});

    // Two steps of 0.05 s make up the fade of 0.1 s; after the first the check lies at alpha 0.5
    // over blue, hence (0.5, 0, 0.5).
    finger.SetFrameSeconds(0.05f);
    toggle->SetIsOn(true);
    finger.Step(1);
    Expect({{640, 360, {0.5f, 0, 0.5f, 1}, "half way through the fade"}, {600, 360, kBlue, "the box around the check"}});
    finger.Step(1);
    Expect({{640, 360, kRed, "on: the check shown"}});

    toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
    toggle->SetIsOn(false);
    Frames(1);
    Expect({{640, 360, kBlue, "off again, at once"}});
    // Skipping the listeners must not skip the graphic, which still has to follow the value.
    toggle->SetIsOnWithoutNotify(true);
    Frames(1);
    Expect({{640, 360, kRed, "set without listeners, still shown"}});
}

TEST_F(ScreenDrawingTest, NothingIsDrawnUntilThePixelsAreAskedForAndOnceAFrame) {
    GameObject* canvas = MakeCanvas("Canvas");
    Paint(canvas, "Red", {640, 360}, {100, 100}, kRed);
    Frames(3);
    EXPECT_EQ(ScreenDrawing::drawCount(), 0) << "frames that nobody reads";
    auto tex = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGB24, false);
    tex->ReadPixels({638, 358, 4, 4}, 0, 0);
    // Overwrites the first read with the screen's lower left corner, which no image covers, so the
    // pixel checked below is black.
    tex->ReadPixels({0, 0, 4, 4}, 0, 0);
    EXPECT_EQ(ScreenDrawing::drawCount(), 1) << "two reads of one frame";
    EXPECT_TRUE(Near(tex->GetPixel(0, 0), kBlack));
    Frames(1);
    // Texel (1, 1) of this read is screen pixel (639, 359), inside the red square.
    tex->ReadPixels({638, 358, 4, 4}, 0, 0);
    EXPECT_EQ(ScreenDrawing::drawCount(), 2) << "a new frame is drawn again";
    EXPECT_TRUE(Near(tex->GetPixel(1, 1), kRed));
}

TEST_F(ScreenDrawingTest, APictureGivenByHandStandsUntilTheNextEndOfFrame) {
    GameObject* canvas = MakeCanvas("Canvas");
    Paint(canvas, "Red", {640, 360}, {100, 100}, kRed);
    Frames(1);
    // Filling after the frame has ended takes the place of that frame's drawing, so the count
    // stays 0. The next frame drops the picture: (100, 100) turns from green to black.
    engine::ScreenPixels::Fill(kGreen);
    Expect({{640, 360, kGreen, "the given picture, not the canvases"}});
    EXPECT_EQ(ScreenDrawing::drawCount(), 0);
    Frames(1);
    Expect({{640, 360, kRed, "the next frame is drawn"}, {100, 100, kBlack, "over the whole screen"}});
}

}  // namespace
