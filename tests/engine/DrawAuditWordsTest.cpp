// The draw check's rules of what a view's words say and its pictures show: letters a font has, no
// format placeholder left unfilled, a control's label on its control, a picture in its sprite's
// shape, contrast where the letters are, rows a player can scroll to. Each rule's failing case
// beside the near case that passes.
#include <cmath>

#include "engine/DrawAuditFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Toggle.h"

namespace drawaudittest {

namespace {

const Color kOrange{0.93f, 0.55f, 0.25f, 1};
const Color kDark{0.23f, 0.16f, 0.13f, 1};
const Color kCream{0.97f, 0.92f, 0.85f, 1};

// A picture of w x h texels, each the colour `at` gives it.
template <typename F>
std::shared_ptr<engine::Sprite> Texels(int w, int h, F at) {
    auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
    std::vector<Color> texels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = at(x, y);
    texture->SetPixels(texels);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
}

// A disc on a clear ground, n x n texels.
std::shared_ptr<engine::Sprite> Disc(int n) {
    return Texels(n, n, [n](int x, int y) {
        const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(n) / 2, dy = static_cast<float>(y) + 0.5f - static_cast<float>(n) / 2;
        return std::hypot(dx, dy) < static_cast<float>(n) / 2 - 1 ? kOrange : Color{0, 0, 0, 0};
    });
}

// Dark and cream blocks of `block` texels.
std::shared_ptr<engine::Sprite> Blocks(int w, int h, int block) {
    return Texels(w, h, [block](int x, int y) { return ((x / block) + (y / block)) % 2 ? kCream : kDark; });
}

}  // namespace

class DrawAuditWordsTest : public DrawAuditTest {};

TEST_F(DrawAuditWordsTest, ATextIsDrawnInLettersAFontHasWithItsPlaceholdersFilled) {
    Run({
        // None of the client's fonts has Thai: each letter is drawn as the outline of its box.
        {"a label in Thai", [this] { Label(canvas, "Voice", {640, 360}, "\u0E40\u0E2A\u0E35\u0E22\u0E07"); },
         "Voice: missing-glyph: 5 of its 5 letters drawn as empty boxes, which no font has"},
        {"one Thai letter in a Latin word", [this] { Label(canvas, "Voice", {640, 360}, "Voice \u0E01"); },
         "Voice: missing-glyph: 1 of its 6 letters drawn as empty boxes, which no font has"},
        // The fallback face has what the text's face lacks.
        {"a label in Chinese", [this] { Label(canvas, "Voice", {640, 360}, "\u58F0\u97F3"); }, ""},
        {"spaces of every width", [this] { Label(canvas, "Voice", {640, 360}, "Voice\u00A0\u2009on\u3000"); }, ""},
        {"a count's format written unformatted", [this] { Label(canvas, "Speed", {640, 360}, "{0} / {1}"); },
         "Speed: placeholder: shows the format placeholder \"{0}\" unfilled: its view's code wrote it so"},
        {"a placeholder with a format", [this] { Label(canvas, "Speed", {640, 360}, "Gold {1:N0}"); },
         "Speed: placeholder: shows the format placeholder \"{1:N0}\" unfilled"},
        {"the count formatted", [this] { Label(canvas, "Speed", {640, 360}, "3 / 10"); }, ""},
        {"braces round a word", [this] { Label(canvas, "Speed", {640, 360}, "{name} {} {x1}"); }, ""},
    });
    // A placeholder of the template's own text is the place of the view's data.
    TearDown();
    SetUp();
    engine::Text* text = Label(canvas, "Speed", {640, 360}, "");
    text->SetText("{0} / {1}");
    const DrawAudit::Report written = Check();
    ASSERT_EQ(written.faults.size(), 1u);
    EXPECT_FALSE(written.faults[0].wantsData);
}

TEST_F(DrawAuditWordsTest, AControlsLabelLiesWithinTheControlItNames) {
    auto button = [this](Vector2 labelAt, Color ink) {
        GameObject* face = Box(canvas, "Buy", {500, 360}, {240, 90});
        face->GetComponent<engine::Image>()->SetColor(kDark);
        face->AddComponent<engine::Button>()->SetTargetGraphic(face->GetComponent<engine::Image>());
        Label(face, "Text", labelAt, "Buy", {200, 60})->SetColor(ink);
    };
    Run({
        {"on its button", [&] { button({500, 360}, Color{1, 1, 1, 1}); }, ""},
        // In the page's dark ink beside the button, the label lies on the page: nothing spills.
        {"moved 420 off its button", [&] { button({920, 360}, kDark); },
         "Text: label-off: lies outside the button it names, View/Buy (at 380,315 to 620,405), 280 pixels (9.3 em) from it: \"Buy\" beyond it"},
        // An app's name under its icon, a line's gap below it; and one laid farther off.
        {"a caption under its icon", [&] { button({500, 290}, kDark); }, ""},
        {"a caption two lines under it", [&] { button({500, 250}, kDark); }, "Text: label-off: lies outside the button it names"},
        {"its last letter over the button's edge", [&] { button({610, 360}, Color{1, 1, 1, 1}); }, "Text: spill: runs outside View/Buy"},
        // A toggle's label beside its box, within the toggle.
        {"a switch's label beside its box",
         [this] {
             GameObject* row = Box(canvas, "Music", {640, 360}, {600, 90}, false);
             auto* toggle = row->AddComponent<engine::Toggle>();
             engine::Image* box = Box(row, "Box", {900, 360}, {70, 70})->GetComponent<engine::Image>();
             box->SetColor(kDark);
             toggle->SetTargetGraphic(box);
             engine::Image* check = Box(box->gameObject(), "Check", {900, 360}, {40, 40})->GetComponent<engine::Image>();
             check->SetColor(kCream);
             toggle->SetGraphic(check);
             toggle->SetIsOn(true);
             Label(row, "Label", {500, 360}, "Music");
         },
         ""},
    });
}

TEST_F(DrawAuditWordsTest, ASimplePictureKeepsItsSpritesShape) {
    auto icon = [this](Vector2 size, engine::Image::Type type, bool keep) {
        auto* image = Box(canvas, "Stamina", {640, 360}, size)->GetComponent<engine::Image>();
        image->SetSprite(Disc(64));
        image->SetType(type);
        image->SetPreserveAspect(keep);
    };
    Run({
        {"a round icon laid out 4:1", [&] { icon({400, 100}, engine::Image::Type::Simple, false); },
         "Stamina: aspect: drawn 400x100 (4.00:1) from a picture of 64x64 (1.00:1): stretched wide 4.00 times, its aspect not kept"},
        {"laid out 1:2", [&] { icon({100, 200}, engine::Image::Type::Simple, false); }, "Stamina: aspect: drawn 100x200"},
        {"within a tenth of its shape", [&] { icon({110, 100}, engine::Image::Type::Simple, false); }, ""},
        {"at the tolerance's edge", [&] { icon({119, 100}, engine::Image::Type::Simple, false); }, ""},
        {"its aspect kept", [&] { icon({400, 100}, engine::Image::Type::Simple, true); }, ""},
        // Sliced without a border, the quad is the rectangle all the same.
        {"sliced without a border", [&] { icon({400, 100}, engine::Image::Type::Sliced, false); }, "Stamina: aspect: drawn 400x100"},
        // A face sliced by its border keeps its corners and stretches its middle by design.
        {"sliced by its border",
         [this] {
             auto* image = Box(canvas, "Stamina", {640, 360}, {400, 100})->GetComponent<engine::Image>();
             const std::shared_ptr<engine::Sprite> disc = Disc(64);
             image->SetSprite(engine::Sprite::Create(disc->texture(), disc->rect(), {0.5f, 0.5f}, 100, engine::Vector4{16, 16, 16, 16}));
             image->SetType(engine::Image::Type::Sliced);
         },
         ""},
        // A press area drawn clear shows no shape.
        {"a clear press area",
         [&] {
             icon({400, 100}, engine::Image::Type::Simple, false);
             GameObject* area = canvas->transform()->children().back()->gameObject();
             area->GetComponent<engine::Image>()->SetColor(Color{1, 1, 1, 0});
             area->AddComponent<engine::Button>();
         },
         ""},
        // A picture of one colour has no shape to lose.
        {"a plain face stretched",
         [this] { Box(canvas, "Stamina", {640, 360}, {400, 100})->GetComponent<engine::Image>()->SetSprite(Texels(8, 8, [](int, int) { return kCream; })); },
         ""},
    });
}

TEST_F(DrawAuditWordsTest, ContrastIsTakenBesideTheStrokesSoABusyPictureUnderTheLettersFails) {
    auto onPicture = [this](std::shared_ptr<engine::Sprite> picture, Color ink, bool outline) {
        auto* image = Box(canvas, "Blocks", {640, 360}, {480, 96})->GetComponent<engine::Image>();
        image->SetSprite(std::move(picture));
        engine::Text* text = Label(image->gameObject(), "Music", {640, 360}, "Music volume", {480, 96});
        text->SetColor(ink);
        if (outline) {
            auto* o = text->gameObject()->AddComponent<engine::Outline>();
            o->SetEffectColor(kDark);
            o->SetEffectDistance({2, -2});
        }
    };
    Run({
        // Dark and cream blocks about as large as the strokes: half the letters' edge on the dark.
        {"dark letters on 8-pixel blocks", [&] { onPicture(Blocks(480, 96, 8), kDark, false); },
         "Music: text-contrast: too little contrast: 1."},
        {"cream letters on them", [&] { onPicture(Blocks(480, 96, 8), kCream, false); }, "Music: text-contrast: too little contrast: 1."},
        {"the same letters on a plain cream face", [&] { onPicture(Texels(48, 48, [](int, int) { return kCream; }), kDark, false); }, ""},
        // An outline sets the letters off from whatever lies under them.
        {"cream letters outlined in dark on the blocks", [&] { onPicture(Blocks(480, 96, 8), kCream, true); }, ""},
    });
}

TEST_F(DrawAuditWordsTest, RowsThatNoScrollingBringsInFailAsReach) {
    // A list cut to a row and a half (500 x 165), its rows' labels every 100 from its top: the
    // third lies wholly below the viewport.
    auto tasks = [this](bool enabled, bool vertical) {
        List list = MakeList({640, 360}, {500, 165}, 330);
        for (int i = 0; i < 3; ++i) Label(list.content, "Task" + std::to_string(i), {640, 400.0f - 100.0f * static_cast<float>(i)}, "Task " + std::to_string(i));
        auto* scroll = list.view->GetComponent<engine::ScrollRect>();
        scroll->SetVertical(vertical);
        scroll->SetEnabled(enabled);
    };
    Run({
        {"scrolling on", [&] { tasks(true, true); }, ""},
        {"its scroll view off", [&] { tasks(false, true); }, "Task2: reach: beyond its list's reach: no scrolling brings it"},
        {"neither axis on", [&] { tasks(true, false); }, "Task2: reach: beyond its list's reach: no scrolling brings it"},
    });
    TearDown();
    SetUp();
    tasks(true, true);
    const DrawAudit::Report r = Check();
    EXPECT_EQ(r.scrolledOut, 1);
}

}  // namespace drawaudittest
