// The one-line widget helpers of the views on the engine's widgets and the client's own input
// components, with the grey material through a real asset manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/ConfigHooks.h"
#include "config/assets/AssetFixture.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Thread.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/BundlePackage.h"
#include "support/TempDir.h"
#include "ui/UIHooks.h"
#include "ui/input/CircleOutline.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/EventTriggerListener.h"
#include "ui/input/Gradient.h"
#include "ui/input/ToggleComp.h"
#include "ui/widgets/TextLocalize.h"

namespace {

using namespace client;
using engine::GameObject;

using testsupport::SourceFile;

// Sets the stage for the helpers: a bundle package holding the grey material and its shader, a
// running asset manager, the UI hooks and the log. Most tests need just the hooks and the log; the
// grey image test is the one that loads from the package.
class WidgetHelpersTest : public testsupport::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        Write("ui/materials/UIGray.json", SourceFile("data/Assets/ui/materials/UIGray.json"));
        Write("shaders/UIGray.json", SourceFile("data/Assets/shaders/UIGray.json"));
        // The material is known by its asset id and the shader by its resource path. The grey
        // image test relies on both: it reads the reference count of asset 147 and expects a
        // shader named QVN/UI/Gray.
        Write("manifest.json", R"({"assets": [
            {"id": 147, "type": "material", "file": "ui/materials/UIGray.json", "path": "assets/allresources/ui/materials/uigray.mat"}],
          "resources": [{"path": "QVN/UI/Gray", "type": "shader", "file": "shaders/UIGray.json"}]})");
        // The package is made from the manifest, so the two source files and the manifest have to
        // be written before this step, and the manager is started on the finished package.
        testsupport::BundlePackage(mPackaged).FromManifest().Write();
        StartManager();
        UIHooks::Install();
        Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
    }
    // Closes in the reverse order of SetUp: the log was opened last, so it ends first, while the
    // base fixture's environment is still standing.
    void TearDown() override {
        Log::Final();
        AssetTest::TearDown();
    }
    // Holding the material's file keeps its load from finishing, which lets a test act in the gap
    // between asking for the grey and getting it. Pass false to let the load go on, then step some
    // frames for it to arrive.
    void HoldGray(bool hold) { engine::AssetStore::Hold("ui/materials/UIGray.json", hold); }
    int Errors(const std::string& text) { return ConsoleCount(engine::LogType::Error, text); }
    // GameObject::Create alone gives an object without a RectTransform, as the "Plain" cases below
    // show. Helpers that read or write a rectangle need an object made here.
    static GameObject* UIObject(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        return go;
    }
};

// Runs the helpers' failure paths from one table. A case with nullptr stops at the check on the
// object, while a case with the plain object gets past it and fails on the missing widget. Return
// values are checked inside the calls: an empty string, a zero size, a null field or 0.
TEST_F(WidgetHelpersTest, AMissingObjectOrWidgetIsLoggedAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* error;
    };
    GameObject* plain = GameObject::Create("Plain");
    // SetItemText is overloaded for an object and for a Text, so the casts on nullptr choose the
    // overload; each has its own message. The texts are compared as they are written in the
    // helpers, odd spaces included, so a change of wording there has to be made here too.
    const Case cases[] = {
        {"SetItemText", [] { Global::SetItemText(static_cast<GameObject*>(nullptr), "x"); }, "SetItemText param obj is NULL!!!"},
        {"SetItemText widget", [] { Global::SetItemText(static_cast<engine::Text*>(nullptr), "x"); },
         "Global SetItemText param uiText is NULL!!!"},
        {"GetItemText", [] { EXPECT_EQ(Global::GetItemText(nullptr), ""); }, "@@@GetItemText err: obj == null"},
        {"GetItemText plain", [plain] { EXPECT_EQ(Global::GetItemText(plain), ""); }, "@@@GetItemText err: textCom == null"},
        {"SetImgColor", [] { Global::SetImgColor(nullptr, engine::Color::black()); }, "Global SetImgColor param obj is NULL!!!"},
        {"SetImageAlpha", [] { Global::SetImageAlpha(nullptr, 0.5f); }, "SetImageAlpha obj is NULL!!"},
        {"SetImageAlpha plain", [plain] { Global::SetImageAlpha(plain, 0.5f); }, "Image can not be found. "},
        {"SetItemSlider", [] { Global::SetItemSlider(nullptr, 0.5f); }, " Global SetItemSlider param slider is NULL!!! "},
        {"GetRectSize", [] { EXPECT_EQ(Global::GetRectSize(nullptr), (engine::Vector2{0, 0})); }, "GetSize obj is NULL!!"},
        {"GetRectSize plain", [plain] { EXPECT_EQ(Global::GetRectSize(plain), (engine::Vector2{0, 0})); },
         "Plain GetRectSize error, has no RectTransform!"},
        {"SetItemSizeDelta plain", [plain] { Global::SetItemSizeDelta(plain, 3); },
         "Plain SetItemSizeDelta error, has no RectTransform!"},
        {"SetToggleEnable", [] { Global::SetToggleEnable(nullptr, true); }, "obj is NULL!!!"},
        {"SetToggleEnable plain", [plain] { Global::SetToggleEnable(plain, true); }, "Toggle can not Find in the Obj!!!"},
        {"RegisterToggleValueChanged", [] { Global::RegisterToggleValueChanged(nullptr, DelegateUtils::BoolDelegate()); },
         "RegisterToggleValueChange:  obj is Null"},
        {"UnRegisterToggleValueChanged", [] { Global::UnRegisterToggleValueChanged(nullptr); },
         "RegisterToggleValueChange:  obj is Null"},
        {"RegisterLongPress", [] { Global::RegisterLongPress(nullptr, {}, {}); }, "@@@RegisterLongPress err:  obj is Null"},
        {"GetInputField", [] { EXPECT_EQ(Global::GetInputField(nullptr), nullptr); }, "GetInputField param is NULL!"},
        {"GetInputField plain", [plain] { EXPECT_EQ(Global::GetInputField(plain), nullptr); }, "Can not Find Component!!"},
        {"GetInputField<int>", [] { EXPECT_EQ(Global::GetInputField<int>(nullptr), 0); }, "Global GetInputField param is NULL!"},
        {"SetInputField", [] { Global::SetInputField<int>(nullptr, 3); }, "Global SetInputField param is NULL!"},
    };
    for (const Case& c : cases) {
        // The console is emptied for each case, so the two counts below belong to this call alone.
        // The first finds the expected message once and the second finds one error in total, so an
        // extra message fails the case as well.
        ClearConsole();
        c.call();
        EXPECT_EQ(Errors(c.error), 1) << c.name;
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << c.name;
    }
    // The toggle setter ran on this object in the table. It has to report the missing Toggle and
    // not add one, unlike RegisterToggleValueChanged, which adds the widget when it is absent.
    EXPECT_EQ(plain->GetComponent<engine::Toggle>(), nullptr);
}

// A TextLocalize with isUseDefaultValue set would put its own text back over the label.
// SetItemText therefore clears the flag, through the object and through the Text alike. The flag
// is raised again before each call so that the result can't be left over from the call before.
TEST_F(WidgetHelpersTest, TextsAreSetAndTheLocalizedLabelStopsOverwriting) {
    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    auto* localize = label->AddComponent<TextLocalize>();
    localize->isUseDefaultValue = true;
    Global::SetItemText(label, "one");
    EXPECT_EQ(Global::GetItemText(label), "one");
    EXPECT_FALSE(localize->isUseDefaultValue);

    localize->isUseDefaultValue = true;
    Global::SetItemText(text, "two");
    EXPECT_EQ(text->text(), "two");
    EXPECT_FALSE(localize->isUseDefaultValue);

    localize->isUseDefaultValue = true;
    ClientExtensions::ExSetText(text, "three");
    EXPECT_EQ(text->text(), "three");
    EXPECT_TRUE(localize->isUseDefaultValue) << "the extension only sets the text";

    // With no Text on the object the call logs an error, yet the flag still drops. Clearing the
    // flag must therefore not depend on finding a text widget.
    GameObject* notText = GameObject::Create("Icon");
    auto* iconLocalize = notText->AddComponent<TextLocalize>();
    iconLocalize->isUseDefaultValue = true;
    Global::SetItemText(notText, "x");
    EXPECT_EQ(Errors("Icon is not text!!!"), 1);
    EXPECT_FALSE(iconLocalize->isUseDefaultValue) << "cleared without a text widget too";
}

TEST_F(WidgetHelpersTest, ImagesSlidersAndRectangles) {
    GameObject* both = GameObject::Create("Both");
    auto* image = both->AddComponent<engine::Image>();
    GameObject* rawOnly = GameObject::Create("Raw");
    auto* raw = rawOnly->AddComponent<engine::RawImage>();
    // The colour call writes all four channels and the alpha call then replaces just the last one:
    // {1, 0, 0, 1} becomes {1, 0, 0, 0.25}.
    Global::SetImgColor(both, engine::Color{1, 0, 0, 1});
    Global::SetImageAlpha(both, 0.25f);
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0.25f}));
    Global::SetImgColor(rawOnly, engine::Color{1, 0, 0, 1});
    EXPECT_EQ(raw->color(), engine::Color::white()) << "only an image takes the colour";
    // The alpha helper does reach a RawImage, unlike the colour helper above. The colour is still
    // white here, so the result is {1, 1, 1, 0.5}.
    Global::SetImageAlpha(rawOnly, 0.5f);
    EXPECT_EQ(raw->color(), (engine::Color{1, 1, 1, 0.5f}));

    auto* slider = GameObject::Create("Slider")->AddComponent<engine::Slider>();
    Global::SetItemSlider(slider, 0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);

    GameObject* box = UIObject("Box");
    auto* rect = dynamic_cast<engine::RectTransform*>(box->transform());
    rect->SetSizeDelta({40, 30});
    EXPECT_EQ(Global::GetRectSize(box), (engine::Vector2{40, 30}));
    // The helper takes one number and applies it to the height; the width stays. A box of 40 by 30
    // given 12 becomes 40 by 12.
    Global::SetItemSizeDelta(box, 12);
    EXPECT_EQ(Global::GetRectSize(box), (engine::Vector2{40, 12}));
    Global::SetItemLocalPosition(box, {1, 2, 3});
    EXPECT_EQ(rect->localPosition(), (engine::Vector3{1, 2, 3}));
    // The parent's offset tells the two position helpers apart. SetItemLocalPosition wrote its
    // vector straight into the local position, while SetItemPosition takes a world position: 110
    // under a parent at 100 gives a local x of 10.
    GameObject* parent = UIObject("Parent");
    parent->transform()->SetLocalPosition({100, 0, 0});
    box->transform()->SetParent(parent->transform(), false);
    Global::SetItemPosition(box, {110, 5, 0});
    EXPECT_EQ(rect->localPosition(), (engine::Vector3{10, 5, 0}));
}

TEST_F(WidgetHelpersTest, ButtonsTakeTheClickComponentsFlagFirst) {
    GameObject* both = GameObject::Create("Both");
    auto* button = both->AddComponent<engine::Button>();
    // Registering a click adds the EventTriggerClick component when the object has none, which is
    // why it can be fetched on the next line.
    Global::RegisterButtonClick(both, DelegateUtils::GameObjectDelegate([](GameObject*) {}), true);
    auto* click = both->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    // The click component speaks for its button: its flag is the button's.
    Global::SetButtonInteractable(both, false);
    EXPECT_FALSE(click->interactable());
    EXPECT_FALSE(button->interactable());
    GameObject* clickOnly = GameObject::Create("Click");
    // This overload takes a number in place of the bool, and the object has no Button. The helper
    // must then still find the click component and switch it off.
    Global::RegisterButtonClick(clickOnly, DelegateUtils::GameObjectDelegate([](GameObject*) {}), 0.5f);
    Global::SetButtonInteractable(clickOnly, false);
    EXPECT_FALSE(clickOnly->GetComponent<EventTriggerClick>()->interactable());
    // With no click component on the object, the helper falls back to the Button's own flag.
    GameObject* buttonOnly = GameObject::Create("Button");
    auto* plainButton = buttonOnly->AddComponent<engine::Button>();
    Global::SetButtonInteractable(buttonOnly, false);
    EXPECT_FALSE(plainButton->interactable());
}

// Registers twice on one object. The first call sets a hold time of 2 seconds, and the second,
// which gives none, must leave that value alone while it replaces both callbacks.
TEST_F(WidgetHelpersTest, ALongPressWithoutAHoldTimeKeepsTheListenersOwn) {
    GameObject* go = GameObject::Create("Hold");
    std::vector<std::string> calls;
    // The vector is captured by reference and the label by value. The labels are string literals,
    // so the stored pointers stay valid when the delegates run later.
    auto note = [&](const char* what) {
        return DelegateUtils::GameObjectDelegate([&calls, what](GameObject*) { calls.push_back(what); });
    };
    Global::RegisterLongPress(go, 2.0f, note("first press"), note("first release"));
    Global::RegisterLongPress(go, note("press"), note("release"));
    auto* listener = go->GetComponent<EventTriggerListener>();
    ASSERT_NE(listener, nullptr);
    EXPECT_FLOAT_EQ(listener->mInternal, 2.0f);
    // The callbacks are invoked directly, so no input or waiting for the hold time is involved.
    // Two entries in the list prove that the first pair was replaced and not added to.
    Global::SafelyInvoke(listener->onPress, go);
    Global::SafelyInvoke(listener->onPressRelease, go);
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
}

TEST_F(WidgetHelpersTest, ATogglesLatestRegistrationIsItsOnlyCallback) {
    GameObject* go = GameObject::Create("Toggle");
    std::vector<std::string> calls;
    // The object starts empty: registering adds both the Toggle and its ToggleComp companion, with
    // the colour effect off and the audio effect on.
    Global::RegisterToggleValueChanged(go, DelegateUtils::BoolDelegate([&](bool on) { calls.push_back(on ? "first on" : "first off"); }));
    auto* toggle = go->GetComponent<engine::Toggle>();
    auto* comp = go->GetComponent<ToggleComp>();
    ASSERT_NE(toggle, nullptr) << "added when absent";
    ASSERT_NE(comp, nullptr);
    EXPECT_FALSE(comp->m_EnableColorEffect);
    EXPECT_TRUE(comp->m_EnableAudioEffect);
    // The second delegate is of another kind, taking the object as well as the state. It must
    // still push out the first one, so the two kinds can't be kept side by side.
    Global::RegisterToggleValueChanged(go, DelegateUtils::ObjboolDelegate([&](GameObject* obj, bool on) {
                                           calls.push_back(obj->name() + (on ? " on" : " off"));
                                       }));
    // Flipping the current state makes this a real change, so the listener fires. The expected
    // "Toggle on" also shows that a newly added toggle starts off. A leftover first callback would
    // add "first on" to the list.
    Global::SetToggleEnable(go, !toggle->isOn());
    EXPECT_EQ(calls, std::vector<std::string>{"Toggle on"});

    Global::UnRegisterToggleValueChanged(go);
    Global::SetToggleEnable(go, false);
    EXPECT_EQ(calls.size(), 1u) << "every listener went";

    // Without the companion nothing is removed, not even listeners added elsewhere.
    GameObject* bare = GameObject::Create("Bare");
    auto* bareToggle = bare->AddComponent<engine::Toggle>();
    // This toggle was added by hand and so has no ToggleComp. Unregistering goes through that
    // companion, and the listener added here must survive the call and hear the flip once.
    int heard = 0;
    bareToggle->onValueChanged.AddListener([&](bool) { ++heard; });
    Global::UnRegisterToggleValueChanged(bare);
    bareToggle->SetIsOn(!bareToggle->isOn());
    EXPECT_EQ(heard, 1);
}

TEST_F(WidgetHelpersTest, InputFieldsReadAsTheAskedType) {
    GameObject* go = GameObject::Create("Input");
    auto* field = go->AddComponent<engine::InputField>();
    struct Case {
        const char* text;
        int asInt;
        uint32_t asUInt;
        float asFloat;
    };
    // A number counts when the whole text parses, apart from spaces around it. So " -7 " gives -7
    // as an int but 0 as unsigned, "4x" gives 0 and not 4, and "2.5" read as an int gives 0 and
    // not 2.
    const Case cases[] = {
        {"42", 42, 42, 42}, {" -7 ", -7, 0, -7}, {"4x", 0, 0, 0}, {"", 0, 0, 0}, {"2.5", 0, 0, 2.5f},
    };
    for (const Case& c : cases) {
        field->SetText(c.text);
        EXPECT_EQ(Global::GetInputField<int>(go), c.asInt) << c.text;
        EXPECT_EQ(Global::GetInputField<uint32_t>(go), c.asUInt) << c.text;
        EXPECT_FLOAT_EQ(Global::GetInputField<float>(go), c.asFloat) << c.text;
        // The string form hands back the text as typed: " -7 " keeps the spaces that the number
        // forms skip.
        EXPECT_EQ(Global::GetInputField<std::string>(go), c.text);
    }
    // The typed read treats a missing field as 0 and stays silent. The untyped GetInputField logs
    // an error for the same object, and the typed one does so for a null object, as the first test
    // shows.
    ClearConsole();
    EXPECT_EQ(Global::GetInputField<int>(GameObject::Create("NoField")), 0);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0) << "no field is not an error";
    Global::SetInputField(go, 17);
    EXPECT_EQ(field->text(), "17");
    Global::SetInputField(go, std::string("name"));
    EXPECT_EQ(Global::GetInputField(go), field);
    EXPECT_EQ(field->text(), "name");
}

// Follows a grey image through its whole path: the request, the load some frames later, the shared
// material, the restore, and the two cases where the material arrives too late to be wanted.
TEST_F(WidgetHelpersTest, GreyImagesShareOneMaterialAndARestoreDropsAPendingGrey) {
    GameObject* a = GameObject::Create("A");
    auto* imageA = a->AddComponent<engine::Image>();
    GameObject* b = GameObject::Create("B");
    auto* rawB = b->AddComponent<engine::RawImage>();
    Global::SetImageGray(true, a);
    Global::SetImageGray(true, b);
    // The material is loaded asynchronously, so frames have to pass before the images show it.
    Frames(4);
    ASSERT_NE(imageA->material(), imageA->defaultMaterial());
    EXPECT_EQ(imageA->material()->shader()->name(), "QVN/UI/Gray");
    EXPECT_EQ(imageA->material(), rawB->material()) << "one grey material";
    EXPECT_EQ(mRes->GetAssetRefCount(147), 0) << "the loaded asset is given back";
    Global::SetImageGray(false, a);
    EXPECT_EQ(imageA->material(), imageA->defaultMaterial());

    // Grey, then restore before the material arrives: the image stays normal.
    Global::SetImageGray(false, b);
    // From here the load is held, so both calls on the new image happen while the material is
    // still on its way. The restore has to cancel the waiting grey; otherwise the late arrival
    // would turn the image grey after it was set back to normal.
    HoldGray(true);
    GameObject* c = GameObject::Create("C");
    auto* imageC = c->AddComponent<engine::Image>();
    Global::SetImageGray(true, c);
    Global::SetImageGray(false, c);
    HoldGray(false);
    Frames(4);
    EXPECT_EQ(imageC->material(), imageC->defaultMaterial());
    // A grey whose image went before the material came: nothing breaks.
    HoldGray(true);
    Global::SetImageGray(true, c);
    // DestroyImmediate removes the object at once, so the image is already gone when the held load
    // is let through. The delivery has to notice this and not touch the dead image.
    engine::DestroyImmediate(c);
    HoldGray(false);
    Frames(4);
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(WidgetHelpersTest, LabelColoursGoToTheOutlineOrTheGradient) {
    GameObject* outlined = GameObject::Create("Outlined");
    outlined->AddComponent<engine::Text>()->SetText("hi");
    auto* outline = outlined->AddComponent<CircleOutline>();
    // The hex string reads as red, green, blue, alpha: FF000080 is red 255 and alpha 80 hex, which
    // is 128. With a CircleOutline on the label the colour goes to the outline, and the comparison
    // is made in whole bytes to avoid float rounding.
    Global::SetTextColor(outlined, "FF000080");
    EXPECT_EQ(outlined->GetComponent<engine::Text>()->text(), "hi");
    EXPECT_EQ(engine::Color32::FromColor(outline->effectColor()), (engine::Color32{255, 0, 0, 128}));

    struct Case {
        uint32_t attribute;
        const char* bottom;  // null: no gradient change
    };
    // The attributes are picked at the edges of the colour ranges. 12 and 13 lie on either side of
    // one change and 20 and 21 on either side of another, while 8, 25, 108 and 121 lie just
    // outside and must leave the label without a Gradient.
    const Case cases[] = {{9, "D7D7D7FF"},   {12, "D7D7D7FF"},  {13, "D3F3FFFF"},  {20, "D3F3FFFF"}, {21, "F5FF84FF"},
                          {24, "F5FF84FF"},  {109, "D7D7D7FF"}, {113, "BACECDFF"}, {120, "BACECDFF"}, {8, nullptr},
                          {25, nullptr},     {108, nullptr},    {121, nullptr}};
    for (const Case& c : cases) {
        // A new label for each attribute, so that a Gradient added for an earlier case can't be
        // mistaken for this one's result.
        GameObject* label = GameObject::Create("Label");
        label->AddComponent<engine::Text>();
        Global::SetTextColor(label, 3, c.attribute);
        auto* gradient = label->GetComponent<Gradient>();
        if (!c.bottom) {
            EXPECT_EQ(gradient, nullptr) << c.attribute;
            continue;
        }
        ASSERT_NE(gradient, nullptr) << c.attribute;
        EXPECT_EQ(gradient->topColor, (engine::Color32{255, 255, 255, 255}));
        EXPECT_EQ(gradient->bottomColor, Global::ToColor(c.bottom)) << c.attribute;
    }
    GameObject* noText = GameObject::Create("NoText");
    // Attribute 9 gave a gradient in the table above, so its absence here comes from the missing
    // Text alone.
    Global::SetTextColor(noText, 0, 9);
    EXPECT_EQ(noText->GetComponent<Gradient>(), nullptr);
}

// Feeds one triangle through the outline. ModifyMesh extends the same helper in place: 3 corners
// times 8 copies plus the original make 27 vertices. The original takes indices 24 to 26, so it is
// drawn over the copies.
TEST_F(WidgetHelpersTest, CircleOutlineDrawsItsCopiesRoundTheLabel) {
    GameObject* go = GameObject::Create("Label");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Text>();
    auto* outline = go->AddComponent<CircleOutline>();
    outline->SetEffectDistance({2, 2});
    engine::VertexHelper vh;
    vh.AddVert({0, 0, 0}, {255, 255, 255, 255}, {});
    vh.AddVert({1, 0, 0}, {255, 255, 255, 255}, {});
    vh.AddVert({1, 1, 0}, {255, 255, 255, 255}, {});
    vh.AddTriangle(0, 1, 2);
    outline->ModifyMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 3 * 9) << "eight copies and the original";
    // The first copy is moved by the effect distance straight along x, so the corner at 0, 0 lands
    // at 2, 0.
    EXPECT_EQ(vh.vertices()[0].position, (engine::Vector3{2, 0, 0})) << "the first copy on the right";
    EXPECT_EQ(vh.vertices()[24].position, (engine::Vector3{0, 0, 0})) << "the original last, on top";
    // The number of copies has an upper limit: a request for 100 is cut to 22.
    outline->SetCircleCount(100);
    EXPECT_EQ(outline->circleCount(), 22);
}

}  // namespace
