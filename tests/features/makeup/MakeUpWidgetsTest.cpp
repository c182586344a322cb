// The dress-up view's widgets: the node binder, the label panel's tags, description and
// placement beside a cell, and the glow pulse on the heroine's model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/makeup/MakeUpHints.h"
#include "features/makeup/MakeUpTips.h"
#include "features/makeup/MakeUpUIRoot.h"
#include "platform/model2d/Model2D.h"
#include "support/TableFixture.h"

namespace {

using namespace client;
using engine::GameObject;

// Exercises three widgets on node trees built by hand. The fixture writes two label rows and their
// names into the packaged tables. The panel's Init turns label ids into tag objects, ShowLabels
// then picks which tags are visible, and SetTagPosition hangs the panel under an anchor of a cell.
// The binder is checked for the nodes it looks up and for the brush's position. The hint test
// needs a live model: it steps frames and reads the glow from the opacity of the model's parts.
GameObject* WidgetNode(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

GameObject* WidgetText(const std::string& name, GameObject* parent) {
    GameObject* go = WidgetNode(name, parent);
    go->AddComponent<engine::Text>();
    return go;
}

class MakeUpWidgetsTest : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        // Row 1 carries a colour and row 2 leaves it out; no row exists for 7 or 9, which the
        // label test asks for as well. The rows and both names have to be in place before Load.
        testsupport::TableFixture tables(mPackaged);
        // LABEL: 2 id, 3 txt_name, 4 color.
        tables.Table("label.bytes").AddRow({{2, 1u}, {3, 901u}, {4, "FF000080"}});
        tables.Table("label.bytes").AddRow({{2, 2u}, {3, 902u}});
        tables.Text(901, "Sweet").Text(902, "Cool");
        ASSERT_TRUE(tables.Load());
        // The tests count console errors, so whatever the loading logged is dropped first.
        ClearConsole();
    }
    // Both managers are reached through static calls, so the tables they hold would outlast the
    // test if they were not deleted here, before the base fixture is taken down.
    void TearDown() override {
        TemplateManager::DeleteSelf();
        TextManager::DeleteSelf();
        CharacterModelTest::TearDown();
    }
    // The label panel as the view's template has it: a hidden tag template, the description
    // node and the decoration.
    MakeUpTips* Panel() {
        // The component is added last, when the children it works with already exist. Two nodes
        // are called "Text", one below Tag and one below TextNode, so a lookup has to start from
        // the right parent.
        GameObject* panel = WidgetNode("TipsPanel", nullptr);
        GameObject* tag = WidgetNode("Tag", panel);
        WidgetText("Text", tag);
        GameObject* textNode = WidgetNode("TextNode", panel);
        WidgetText("Text", textNode);
        WidgetNode("Pattern", panel);
        return panel->AddComponent<MakeUpTips>();
    }
    static GameObject* Cell() {
        GameObject* cell = WidgetNode("value_5_0", nullptr);
        WidgetNode("tagposition", cell);
        WidgetNode("tagposition_opposite", cell);
        return cell;
    }
    // A missing node and a hidden one both give false, so a false result alone does not prove that
    // the node exists.
    static bool Shown(MakeUpTips* tips, const std::string& name) {
        GameObject* go = Global::GetGameObject(tips->gameObject(), name);
        return go && go->activeSelf();
    }
};

TEST_F(MakeUpWidgetsTest, TagsCarryTheLabelNamesAndShowOnlyTheAskedLabels) {
    MakeUpTips* tips = Panel();
    // Four ids give three entries: 1, 2 and 7. Label 7 is logged for its missing row but still
    // counts in the dictionary.
    tips->Init({1, 2, 1, 7});
    EXPECT_EQ(tips->LabelDict().size(), 3u) << "the repeated 1 is not registered again";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "$$$ fail to get makeup label"), 1) << "label 7 has no row";
    GameObject* sweet = tips->LabelDict().at(1).get();
    EXPECT_EQ(sweet->name(), "Tag_1");
    auto* text = Global::GetGameObject(sweet, "Text")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "Sweet");
    // The last two hex digits of FF000080 are the alpha: 0x80 is 128, hence 128 / 255, about
    // 0.502.
    EXPECT_NEAR(text->color().a, 128 / 255.0f, 1e-4) << "RRGGBBAA";
    EXPECT_FALSE(sweet->activeSelf());

    // The cases run in order on one panel, and the third depends on the second. Two labels hide
    // the pattern, and three leave it hidden. The texts "0" and "0.0" hide the description node,
    // while "0.00" counts as a real description and shows it. Label 9 was never registered, and
    // asking for it must not disturb the other two.
    struct Case {
        std::vector<uint32_t> labels;
        std::string desc;
        bool sweetShown, coolShown, pattern, textNode;
    } cases[] = {
        {{1}, "Glossy", true, false, true, true},
        {{1, 2}, "0", true, true, false, false},
        {{1, 2, 9}, "0.0", true, true, false, false},  // three: the pattern as the last call left it
        {{2}, "0.00", false, true, true, true},
    };
    for (const Case& c : cases) {
        tips->ShowLabels(c.labels, c.desc);
        EXPECT_EQ(tips->LabelDict().at(1)->activeSelf(), c.sweetShown) << c.desc;
        EXPECT_EQ(tips->LabelDict().at(2)->activeSelf(), c.coolShown) << c.desc;
        EXPECT_EQ(Shown(tips, "Pattern"), c.pattern) << c.desc;
        EXPECT_EQ(Shown(tips, "TextNode"), c.textNode) << c.desc;
    }
    // The lookup goes through TextNode first because the tag objects have a child named "Text"
    // too.
    auto* desc = Global::GetGameObject(Global::GetGameObject(tips->gameObject(), "TextNode"), "Text")->GetComponent<engine::Text>();
    EXPECT_EQ(desc->text(), "0.00");
    tips->HideAllLabels();
    EXPECT_FALSE(Shown(tips, "TextNode"));
    EXPECT_FALSE(tips->LabelDict().at(2)->activeSelf());
}

TEST_F(MakeUpWidgetsTest, TheFirstCellOfARowTakesTheMirroredAnchor) {
    MakeUpTips* tips = Panel();
    tips->Init({1});
    // Five cells make a row, so 0, 5 and 10 start one and take the opposite anchor, while 1, 4, 6
    // and 14 do not. The same panel is moved from cell to cell, so a mirror left over from the
    // cell before would show up in the next pass.
    for (int index : {0, 1, 4, 5, 6, 10, 14}) {
        GameObject* cell = Cell();
        tips->SetTagPosition(cell, index);
        const bool opposite = index % 5 == 0;
        EXPECT_EQ(tips->transform()->parent()->gameObject()->name(), opposite ? "tagposition_opposite" : "tagposition")
            << index;
        const float panelScale = tips->transform()->localScale().x;
        const float textScale = Global::GetGameObject(tips->LabelDict().at(1).get(), "Text")->transform()->localScale().x;
        EXPECT_EQ(panelScale < 0, opposite) << index;
        // The panel's scale of -1 times a negative scale on the text gives a positive one, so the
        // letters are not reversed on screen.
        EXPECT_EQ(textScale < 0, opposite) << index << ": mirrored twice, the text reads normally";
        // The size must stay 1 through all seven moves; only the sign may change.
        EXPECT_FLOAT_EQ(std::abs(panelScale), 1) << index;
    }
}

TEST_F(MakeUpWidgetsTest, TheBinderFindsItsNodesByNameAndTheBrushStartsAtTheOrigin) {
    GameObject* root = WidgetNode("ui_exskin", nullptr);
    // Both scroll views have a child called Content, and this one is created first, so a plain
    // search by that name from the root could return the wrong node.
    GameObject* values = WidgetNode("ScrollViewValues", root);
    WidgetNode("Content", values);
    GameObject* types = WidgetNode("ScrollViewTypes", root);
    GameObject* typeContent = WidgetNode("Content", types);
    WidgetNode("btn_back", root);
    GameObject* brush = WidgetNode("Brush", root);
    // A position away from the origin lets the test tell the remembered value from the reset one:
    // the binder has to read {30, -40} before it moves the brush to {0, 0}.
    dynamic_cast<engine::RectTransform*>(brush->transform())->SetAnchoredPosition({30, -40});
    MakeUpUIRoot ui(root);
    MakeUpUIGameObjects* nodes = ui.GetMakeUpUIGameObjects();
    EXPECT_EQ(nodes->ButtonBackToPhone.get()->name(), "btn_back");
    EXPECT_EQ(nodes->ContentTypes.get(), typeContent) << "the Content below ScrollViewTypes";
    // The tree has no node for the save button. The binder leaves such a field null, so its users
    // have to allow for that.
    EXPECT_EQ(nodes->ButtonSave.get(), nullptr);
    EXPECT_EQ(ui.BrushDefaultPos(), (engine::Vector2{30, -40}));
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(brush->transform())->anchoredPosition(), (engine::Vector2{0, 0}));

    ClearConsole();
    MakeUpUIGameObjects none(nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "GameObject is null"), 1);
}

// A model with the eyeliner and lip glow parts.
const char* kMakeUpGlowModel = R"(model2d
{
  "canvas": {"width": 200, "height": 300},
  "parameters": [{"id": "PARAM_A", "min": -10, "max": 10}],
  "parts": [{"id": "PARTS_01_SHINING_EYELINE_L"}, {"id": "PARTS_01_SHINING_EYELINE_R"}, {"id": "PARTS_01_SHINING_MOUTH"}],
  "drawables": []
})";

TEST_F(MakeUpWidgetsTest, AHintPulsesAfterADarkSecondAndANewHintClearsTheOld) {
    GameObject* go = GameObject::Create("Heroine");
    // The object stays inactive until the model bytes are set, so the component is not activated
    // without them.
    go->SetActive(false);
    auto* comp = go->AddComponent<Live2DComponent>();
    comp->m_ModelMoc = Bytes("NvZhu.moc", kMakeUpGlowModel);
    go->SetActive(true);
    platform::Model2D* model = comp->GetLive2DModel();
    ASSERT_NE(model, nullptr);
    // All three parts start at 0.3, so a reading of 0 after ShowHint proves that the hint wrote
    // it.
    for (const char* part : {"PARTS_01_SHINING_EYELINE_L", "PARTS_01_SHINING_EYELINE_R", "PARTS_01_SHINING_MOUTH"})
        model->setPartsOpacity(part, 0.3f);
    MakeUpHints hints;
    hints.SetComponent(comp);
    hints.ShowHint(HintType::ChunSe);
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_SHINING_EYELINE_L"), 0) << "every glow cleared first";
    EXPECT_TRUE(hints.isPlaying());
    // 27 frames of 1/30 s are 0.9 s, just short of the full dark second.
    Frames(27, 1.0f / 30);  // within the dark second
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_SHINING_MOUTH"), 0);
    // The total is now 57 frames, or 1.9 s: 0.9 s into the rise, which may not pass 0.8.
    Frames(30, 1.0f / 30);  // into the rise
    EXPECT_GT(model->getPartsOpacity("PARTS_01_SHINING_MOUTH"), 0.1f);
    EXPECT_LE(model->getPartsOpacity("PARTS_01_SHINING_MOUTH"), 0.8f);

    // The second hint starts while the first is still glowing. It has to clear the lips and begin
    // its own cycle from the dark second.
    hints.ShowHint(HintType::YanXian_Both);
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_SHINING_MOUTH"), 0) << "the old glow is cleared";
    // 60 frames are 2 s, which brings the eyeliner close to its peak of 0.8; the check asks for
    // more than 0.6 to leave room for frame rounding.
    Frames(60, 1.0f / 30);  // the dark second and the rise to 0.8
    const float left = model->getPartsOpacity("PARTS_01_SHINING_EYELINE_L");
    EXPECT_GT(left, 0.6f);
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_SHINING_EYELINE_R"), left) << "both sides of a Both hint";
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_SHINING_MOUTH"), 0);
    Frames(90, 1.0f / 30);  // down, dark, and up again: the cycle runs on
    EXPECT_TRUE(hints.isPlaying());
    // Killing the hint stops the cycle and also sets the glow back to 0, so no half-lit part stays
    // on the model.
    hints.KillHint();
    EXPECT_FALSE(hints.isPlaying());
    EXPECT_FLOAT_EQ(model->getPartsOpacity("PARTS_01_SHINING_EYELINE_L"), 0);
}

}  // namespace
