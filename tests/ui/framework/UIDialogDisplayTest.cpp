// The dialog's display setters and geometry: what each changes, the fixed text it logs for a
// missing object or control, and the screen-space mappings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "engine/base/Application.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/ViewFixture.h"
#include "ui/widgets/TextLocalize.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::Vector2;

// Gives each test the tree uihelp > Panel > Label, Picture and Plain, with the dialog on the root.
// Panel has a rectangle but no control, Label has a Text, Picture an Image, and Plain an ordinary
// transform, so a test can choose exactly what is absent.
class UIDialogDisplayTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Start();
        root = GameObject::Create("uihelp");
        // Added explicitly, because an object from Create has no RectTransform; Child does the
        // same for the UI objects, and Plain is built without it on purpose.
        root->AddComponent<engine::RectTransform>();
        panel = Child(root, "Panel");
        label = Child(panel, "Label");
        label->AddComponent<engine::Text>();
        picture = Child(panel, "Picture");
        picture->AddComponent<engine::Image>();
        plain = GameObject::Create("Plain");
        plain->transform()->SetParent(panel->transform(), false);
        dialog = root->AddComponent<ProbeDialog>();
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        // The parent is set on the new RectTransform after it is added, and false keeps the local
        // values instead of preserving the world position.
        go->AddComponent<engine::RectTransform>()->SetParent(parent->transform(), false);
        return go;
    }

    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GameObject* label = nullptr;
    GameObject* picture = nullptr;
    GameObject* plain = nullptr;  // a scene object without a rectangle
    ProbeDialog* dialog = nullptr;
};

// One call and the error it must log. The callable receives the dialog, Panel and Plain, and can
// check the returned fallback value itself.
struct ErrorRow {
    const char* what;
    std::function<void(UIDialog*, GameObject* panel, GameObject* plain)> call;
    const char* error;
};

TEST_F(UIDialogDisplayTest, EachSetterOnAnAbsentObjectOrControlLogsItsOwnText) {
    // A typed null selects the GameObject overloads; a bare nullptr could also match the overloads
    // that take a name.
    GameObject* none = nullptr;
    // The texts are part of the behaviour under test, odd wording and spelling included:
    // SetTextColor on a panel speaks of an image, and the rotation getter names the setter.
    // Getters must also return a neutral value after logging: 0, null, a zero vector, or (1, 1, 1)
    // for scale and rotation.
    const ErrorRow rows[] = {
        {"text", [&](UIDialog* d, GameObject*, GameObject*) { d->SetItemText(none, "x"); }, "SetItemText param obj is NULL!!!"},
        {"text on a panel", [&](UIDialog* d, GameObject* p, GameObject*) { d->SetItemText(p, 5); }, "Panel is not text!!!"},
        {"sprite", [&](UIDialog* d, GameObject*, GameObject*) { d->SetItemImage("Picture", nullptr, true); },
         "SetItemImage Param sprite is null"},
        {"image", [&](UIDialog* d, GameObject*, GameObject*) { EXPECT_FALSE(d->SetImage(none, nullptr, false)); },
         "* UIDialog:SetImage error, obj is null!"},
        {"image request", [&](UIDialog* d, GameObject* p, GameObject*) { EXPECT_FALSE(d->SetImage(p, nullptr, false)); },
         "* UIDialog:SetImage error, request is null!"},
        {"raw image control",
         [&](UIDialog* d, GameObject* p, GameObject*) {
             // The request exists but holds no asset. A null request would end in a different
             // error, so this one lets the call get as far as the missing RawImage.
             EXPECT_FALSE(d->SetRawImage(p, std::make_shared<AssetBundleLoadAssetOperation>(nullptr), false));
         },
         "* UIDialog:SetRawImage error, not has RawImage component!"},
        {"native size", [&](UIDialog* d, GameObject*, GameObject*) { d->SetNativeSize(none); }, "SetNativeSize Can not find NativeSize!!"},
        {"native size on a panel", [&](UIDialog* d, GameObject* p, GameObject*) { d->SetNativeSize(p); },
         "Panel can not find Image or RawImage!!!"},
        {"raw clear", [&](UIDialog* d, GameObject* p, GameObject*) { d->ClearRawImg(p); }, "Imag is not find in the paramer!!!"},
        {"text colour names the image", [&](UIDialog* d, GameObject* p, GameObject*) { d->SetTextColor(p, 1, 1, 1, 1); },
         "Imag is not find in the paramer!!!"},
        {"text colour by an empty name", [&](UIDialog* d, GameObject*, GameObject*) { d->SetTextColor(std::string(), 1, 1, 1, 1); },
         "Text Name is NULL!!!"},
        {"alpha", [&](UIDialog* d, GameObject*, GameObject*) { d->SetImagAlpha(none, 1); }, "pass paramer is NULL!!"},
        {"fill", [&](UIDialog* d, GameObject* p, GameObject*) { EXPECT_EQ(d->GetFillAmount(p), 0); }, "Panel can not find Image!!"},
        {"image slider", [&](UIDialog* d, GameObject* p, GameObject*) { d->SetImageSlider(p, 1); }, "Panel is not Image Slider!!!!"},
        {"slider", [&](UIDialog* d, GameObject* p, GameObject*) { d->SetItemSliderMaxValue(p, 1); }, "Panel is not Slider!!!!"},
        {"input field", [&](UIDialog* d, GameObject*, GameObject*) { EXPECT_EQ(d->GetInputField(none), nullptr); },
         "GetInputField param is NULL!"},
        {"shader on a panel", [&](UIDialog* d, GameObject* p, GameObject*) { EXPECT_EQ(d->GetImageShaderValue(p, "_Size"), 0); },
         "RawImage Can not Find!!!!!!!"},
        {"shader property", [&](UIDialog* d, GameObject*, GameObject*) { d->SetImageShaderValue(d->GetItem("Picture"), "_Size", 1); },
         "Material not have _Size"},
        {"particles", [&](UIDialog* d, GameObject* p, GameObject*) { d->PlayParticleSystem(p); },
         "Panel Can not Have ScaleParticleInfo!!!!"},
        {"children", [&](UIDialog* d, GameObject*, GameObject*) { d->DeleteAllChildren(none); }, "Delete Parent is NULL!!"},
        {"scale getter", [&](UIDialog* d, GameObject*, GameObject*) { EXPECT_EQ(d->GetLocalScale(none), engine::Vector3(1, 1, 1)); },
         "Pass Param is NULL!!!"},
        {"rotation getter",
         [&](UIDialog* d, GameObject*, GameObject*) { EXPECT_EQ(d->GetRotation(none), engine::Vector3(1, 1, 1)); },
         "SetRotation obj is NULL!!"},
        {"rotation of a scene object", [&](UIDialog* d, GameObject*, GameObject* q) { d->SetRotation(q, 0, 0, 9); },
         "Can not find RectTransform in the Plain"},
        {"anchored position", [&](UIDialog* d, GameObject*, GameObject* q) { EXPECT_EQ(d->GetAnchoredPosition(q), Vector2()); },
         "Plain not has RectTransform Component!!!!"},
        {"anchored position by an empty name",
         [&](UIDialog* d, GameObject*, GameObject*) { EXPECT_EQ(d->GetAnchoredPosition(std::string()), Vector2()); },
         "GetAnchoredPosition name Empty or NULL!!!!"},
        {"distance", [&](UIDialog* d, GameObject* p, GameObject*) { EXPECT_EQ(d->Distance(p, none), 0); },
         "BetweenObjectDistance paramer obj1 or obj2 is NULL!!"},
        {"drop size", [&](UIDialog* d, GameObject* p, GameObject*) { EXPECT_EQ(d->GetDropSize(p), Vector2()); },
         "Can not find Compoent in the GameObject!!!"},
        {"rect size", [&](UIDialog* d, GameObject*, GameObject* q) { d->SetRectWidth(q, 3); }, "Plain can not find RectTransform!!"},
        {"mouse in rect", [&](UIDialog* d, GameObject*, GameObject*) { EXPECT_FALSE(d->IsMouseInRect(none, 0, 0, 0)); },
         "IsInRectContains object is NULL!!!"},
        {"mouse in a scene object", [&](UIDialog* d, GameObject*, GameObject* q) { EXPECT_FALSE(d->IsMouseInRect(q, 0, 0, 0)); },
         "Plain or parent can not find RectTransform!!"},
    };
    // All rows share one dialog and one tree, so a row must not change anything a later row
    // depends on.
    for (const ErrorRow& row : rows) {
        // Leftover messages would spoil the count, as several rows expect the same text, such as
        // the two that name "Imag".
        ClearConsole();
        row.call(dialog, panel, plain);
        // Exactly one: a call that stays silent fails, and so does one that reports the same
        // problem twice.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, row.error), 1) << row.what;
    }
}

TEST_F(UIDialogDisplayTest, TextsGoToTheControlAndStopTheLocalizerEvenWithoutAControl) {
    // Both objects get a localizer, but just Label has a Text, which separates clearing the flag
    // from showing the text.
    auto* panelLabel = panel->AddComponent<TextLocalize>();
    auto* labelLocalizer = label->AddComponent<TextLocalize>();
    dialog->SetItemText(panel, "x");
    EXPECT_FALSE(panelLabel->isUseDefaultValue) << "the flag is cleared though the panel shows no text";
    // Label sits two levels below the dialog's object, so the search by name goes deeper than
    // direct children. The whole number 40.0f shows without a decimal part.
    dialog->SetItemText(std::string("Label"), 40.0f);
    EXPECT_EQ(dialog->GetItemText("Label"), "40");
    EXPECT_FALSE(labelLocalizer->isUseDefaultValue);
    dialog->SetItemText(std::string("Label"), 2.5f);
    EXPECT_EQ(dialog->GetItemText("Label"), "2.5");
    // The braces fix the argument type to a 64-bit integer, so this goes through the integer form
    // and not the float one used above.
    dialog->SetItemText(label, int64_t{-7});
    EXPECT_EQ(dialog->GetItemText("Label"), "-7");
    // Panel has no text control, and nullopt keeps that case apart from a control whose text is
    // empty.
    EXPECT_EQ(dialog->GetItemText("Panel"), std::nullopt);
}

TEST_F(UIDialogDisplayTest, PicturesColoursAndShaderValues) {
    auto* image = picture->GetComponent<engine::Image>();
    auto texture = engine::Texture2D::Create(8, 4);
    // The image starts with a real sprite, so that the null found after SetImage shows a change.
    image->SetSprite(engine::Sprite::Create(texture, {0, 0, 8, 4}, {0.5f, 0.5f}));
    // A request holding a texture, not a sprite: the image is cleared, and the call succeeds.
    auto request = std::make_shared<AssetBundleLoadAssetOperation>(texture.get());
    EXPECT_TRUE(dialog->SetImage(picture, request, false));
    EXPECT_EQ(image->sprite(), nullptr);

    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // Alpha alone changes; the red, green and blue set above must survive. SetTextColor below
    // replaces all four channels.
    dialog->SetImagAlpha(picture, 0.5f);
    EXPECT_EQ(image->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    dialog->SetTextColor(std::string("Label"), 1, 0, 0, 0.25f);
    EXPECT_EQ(label->GetComponent<engine::Text>()->color(), (engine::Color{1, 0, 0, 0.25f}));

    // _Size is the property that Blur writes and GetImageShaderValue reads. It has to be declared
    // by the shader, as the error table shows with "Material not have _Size".
    auto shader = engine::Shader::Register("Test/UIBlurSize", {{"_Size", engine::ShaderPropertyType::Float, {}}});
    image->SetMaterial(engine::Material::Create(shader));
    // The blur value passed in, whether the picture is then active, and the _Size the material
    // holds afterwards.
    struct BlurRow {
        float value;
        bool shown;
        float size;
    };
    // The picture shows from 0.001 upwards. Below that it is hidden and _Size stays as it was:
    // 0.0005 leaves the initial 0, 0.001 is written, and 0.0009 hides the picture but leaves 0.001
    // in place. The rows therefore depend on their order.
    for (const BlurRow& row : {BlurRow{0.0005f, false, 0}, BlurRow{0.001f, true, 0.001f}, BlurRow{0.0009f, false, 0.001f}}) {
        SCOPED_TRACE(row.value);
        dialog->Blur(picture, row.value);
        EXPECT_EQ(picture->activeSelf(), row.shown);
        EXPECT_FLOAT_EQ(dialog->GetImageShaderValue(picture, "_Size"), row.size);
    }
    dialog->Blur(nullptr, 1);  // nothing, silently
}

TEST_F(UIDialogDisplayTest, VisibilityAndMirroring) {
    GameObject* hidden = Child(panel, "Hidden");
    hidden->SetActive(false);
    panel->SetActive(false);
    // The result tells that there was an object to act on, not that it can now be seen: Panel is
    // still inactive, so IsItemShow, which takes the parents into account, says false.
    EXPECT_TRUE(dialog->ShowItem(hidden, true));
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(dialog->IsItemShow(hidden)) << "its parent is still hidden";
    // The cast picks the object overload; a null object gives false.
    EXPECT_FALSE(dialog->ShowItem(static_cast<GameObject*>(nullptr), true));
    // Shown again before the switching below, so that a hidden parent cannot affect what Label
    // reports.
    panel->SetActive(true);
    // The result is the new state: Label starts active, so the first switch hides it and the
    // second shows it. An unknown name gives false as well, the same answer as for an item just
    // hidden.
    EXPECT_FALSE(dialog->SwitchShowItem("Label"));
    EXPECT_TRUE(dialog->SwitchShowItem("Label"));
    EXPECT_FALSE(dialog->SwitchShowItem("Nowhere"));

    picture->transform()->SetLocalScale({2, 3, 1});
    dialog->SetReverse(picture, true);
    // Repeated on purpose: mirroring sets the sign of x and does not flip it, so the second call
    // leaves -2 instead of going back to 2.
    dialog->SetReverse(picture, true);
    EXPECT_EQ(picture->transform()->localScale(), engine::Vector3(-2, 3, 1));
    // Mirroring off restores a positive x of the same size; y and z keep their values throughout.
    dialog->SetReverse(picture, false);
    EXPECT_EQ(picture->transform()->localScale(), engine::Vector3(2, 3, 1));

    // Scales of scene objects are not UI scales.
    dialog->SetItemScale(plain, 5, 5, 5);
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(dialog->GetItemScale(plain), engine::Vector3(1, 1, 1));
    // The same call does take effect on Picture, which has a RectTransform.
    dialog->SetItemScale(picture, 5, 5, 5);
    EXPECT_EQ(dialog->GetItemScale(picture), engine::Vector3(5, 5, 5));
}

TEST_F(UIDialogDisplayTest, ScreenPointsMapOntoTheReferenceSize) {
    // A screen size, a point in pixels and the position expected from it, where -1 and 1 are
    // opposite edges and 0 is the centre.
    struct Row {
        int width, height;
        Vector2 point, expected;
    };
    // Each axis follows 2 * value / size - 1. On the 800 × 600 screen the size is 960 × 640, so x
    // = 480 gives 2 * 480 / 960 - 1 = 0, and x = 2000 is first cut to 960 and gives 1. On the 1920
    // × 1080 screen x = 960 gives 0 with the screen's own width.
    const Row rows[] = {
        {800, 600, {960, 640}, {1, 1}},    // smaller screens use 960 × 640
        {800, 600, {480, 320}, {0, 0}},
        {800, 600, {2000, 0}, {1, -1}},    // clamped to the reference size
        {1920, 1080, {1920, 0}, {1, -1}},  // larger ones their own size
        {1920, 1080, {960, 540}, {0, 0}},
    };
    for (const Row& row : rows) {
        engine::Screen::SetResolution(row.width, row.height);
        const Vector2 got = UIDialog::TransformationPercentage(row.point.x, row.point.y);
        EXPECT_FLOAT_EQ(got.x, row.expected.x) << row.width << " " << row.point.x;
        EXPECT_FLOAT_EQ(got.y, row.expected.y) << row.height << " " << row.point.y;
    }

    // A model at the centre of a 960 × 640 screen (a canvas drawn straight onto the screen: world
    // units are pixels), with no height: its own centre maps to (0, 0); the far right edge to
    // x' = 1, which lies outside and becomes 0.5; the top edge likewise 0.6666667.
    engine::Screen::SetResolution(960, 640);
    GameObject* model = GameObject::Create("Model");
    // The position is the centre in pixels of the resolution set just above; the loop had left the
    // screen at 1920 × 1080, whose centre is (960, 540).
    model->transform()->SetPosition({480, 320, 0});
    const Vector2 centre = UIDialog::TransformationPercentageCheck(480, 320, model);
    EXPECT_FLOAT_EQ(centre.x, 0);
    EXPECT_FLOAT_EQ(centre.y, 0);
    const Vector2 edge = UIDialog::TransformationPercentageCheck(960, 640, model);
    EXPECT_FLOAT_EQ(edge.x, 0.5f);
    EXPECT_FLOAT_EQ(edge.y, 0.6666667f);
    // A point inside the range comes back unchanged: 2 * 720 / 960 - 1 = 0.5 and 2 * 160 / 640 - 1
    // = -0.5. The 0.5 here is the true position, whereas the 0.5 at the edge replaces an x of 1.
    const Vector2 between = UIDialog::TransformationPercentageCheck(720, 160, model);
    EXPECT_FLOAT_EQ(between.x, 0.5f);
    EXPECT_FLOAT_EQ(between.y, -0.5f);
}

TEST_F(UIDialogDisplayTest, AnchorOffsetsAddUpToTheTopMostUIAncestorsCentre) {
    // root 400 × 200 > Panel (anchored at the root's top-left, 100 × 50, at (50, -25)) > Picture
    // (anchored at the panel's centre, at (10, 5)): the picture's anchor sits at (-150, 75) from
    // the root's centre.
    auto* rootRect = root->GetComponent<engine::RectTransform>();
    // Places the root's top-left corner at (-200, 100) from its centre, the starting point for the
    // sums below.
    rootRect->SetSizeDelta({400, 200});
    auto* panelRect = panel->GetComponent<engine::RectTransform>();
    // With both anchors on the same corner, the size delta is the panel's actual size and the
    // anchored position is measured from that corner.
    panelRect->SetAnchorMin({0, 1});
    panelRect->SetAnchorMax({0, 1});
    panelRect->SetSizeDelta({100, 50});
    // From the corner, (-200 + 50, 100 - 25) puts the panel's centre at (-150, 75).
    panelRect->SetAnchoredPosition({50, -25});
    auto* pictureRect = picture->GetComponent<engine::RectTransform>();
    // The offset asked for is that of the picture's anchor, so its own (10, 5) must not be added
    // in; with it the result would be (-140, 80).
    pictureRect->SetAnchoredPosition({10, 5});
    const Vector2 offset = UIDialog::GetOffsetFromAnchorToScreenCenter(pictureRect);
    EXPECT_FLOAT_EQ(offset.x, -150);
    EXPECT_FLOAT_EQ(offset.y, 75);
    // A null rectangle gives the zero vector, which is also what an anchor lying exactly on the
    // centre would give.
    EXPECT_EQ(UIDialog::GetOffsetFromAnchorToScreenCenter(nullptr), Vector2());
}

}  // namespace
}  // namespace uitest
