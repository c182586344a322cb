/*
 * Exercises the help dialog from the style strings of its table rows to the fitted panel, using
 * the packaged uihelp.json layout. HelpModel::ParseFormat turns a style into fields of a HelpText,
 * a Bundle carries the title and content records to UIHelp, and UIHelp applies them to its two
 * text controls. Most tests build that bundle by hand; the last one starts from a HelpComponent
 * click and a row of help.bytes. The fixture fills the tables, starts the client and then installs
 * the template and dialog factory, so the dialog has to be opened after SetUp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/ModelManager.h"
#include "engine/base/ColorUtility.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Outline.h"
#include "features/help/HelpComponent.h"
#include "features/help/HelpModel.h"
#include "features/help/UIHelp.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/Gradient.h"

namespace uitest {
namespace {

using namespace client;
using testsupport::Strings;

// Gives RRGGBB without a leading hash or alpha, so two colours that differ just in alpha compare
// equal here.
std::string Html(engine::Color c) { return engine::ColorUtility::ToHtmlStringRGB(c); }
// Goes through Color so that both colour types end in the same string form and can be compared
// with each other.
std::string Html(engine::Color32 c) { return Html(c.ToColor()); }

class UIHelpTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Column 2 is the help id, 3 and 5 are the text ids of title and content, 4 and 6 their
        // styles. Id 3 therefore shows text 720 at size 36 and text 721 with a green outline.
        mTables->Table("help.bytes").AddRow({{1, 1u}, {2, 3u}, {3, 720u}, {4, Strings{R"({"font_size": 36})"}}, {5, 721u},
                                             {6, Strings{R"({"outline": "#00FF00"})"}}});
        mTables->Table("help.bytes").AddRow({{1, 1u}, {2, 4u}, {3, 720u}, {5, 721u}});  // no styles
        mTables->Text(720, "Title").Text(721, "Body text");
        Start();
        // The view framework's own "uihelp" row stays; its template becomes the packaged one.
        std::ifstream in(std::filesystem::path(std::getenv("QVN_SOURCE_DIR")) / "data" / "Assets" / "ui" / "uihelp.json");
        std::stringstream json;
        json << in.rdbuf();
        // A file that cannot be opened yields an empty string, not an exception. Failing here ends
        // SetUp and keeps the test body from running on a dialog without its layout.
        ASSERT_FALSE(json.str().empty());
        mViews->Template(508, UIPaths::UIHelp, json.str());
        UIPaths::SetDialogFactory(UIPaths::UIHelp, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UIHelp>(); });
    }
    // The result may be null when the dialog did not open, so callers assert on it before using
    // its controls.
    UIHelp* OpenWith(std::any param) {
        ui()->Show(UIPaths::UIHelp, std::move(param));
        UIHelp* help = Open<UIHelp>(UIPaths::UIHelp);
        // The condition is never true, which makes the call run through all three steps and leaves
        // the panel at its final height.
        StepUntil([] { return false; }, 3);  // the panel fits itself one and two frames later
        return help;
    }
    // Runs the style through the real parser, so the dialog tests depend on the same field values
    // that a table row would give. An empty style leaves the record at its defaults.
    static std::shared_ptr<HelpText> Styled(const std::string& text, const std::string& style) {
        auto record = std::make_shared<HelpText>();
        record->text = text;
        HelpModel().ParseFormat(*record, style);
        return record;
    }
    // The keys "title" and "content" are the ones UIHelp reads, and the values are stored as
    // shared pointers to HelpText.
    static std::shared_ptr<Bundle> Texts(std::shared_ptr<HelpText> title, std::shared_ptr<HelpText> content) {
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue("title", title).SetValue("content", content);
        return bundle;
    }
    static float PanelHeight(UIHelp* help) { return help->GetItem("PanelNode")->GetComponent<engine::RectTransform>()->rect().height; }
};

// One style string with the complete record expected after parsing it, including the fields the
// style does not mention.
struct StyleRow {
    const char* style;
    int32_t fontSize, lineSpacing;
    const char *top, *bottom, *outline;
    const char* error;  // the one error logged, or none
};

// The record starts from a font size of 7 and an outline of "red", to show what a style leaves.
TEST_F(UIHelpTest, AStyleObjectFillsOnlyTheKeysItHas) {
    // Numbers may come as 40.0 or as the string "3". A value that fails to convert still
    // overwrites its field: 1.5 turns the starting 7 into 0. Text that is no JSON object, such as
    // "[40]" or an empty string, changes nothing and logs nothing.
    const StyleRow rows[] = {
        {R"({"font_size": 40})", 40, 0, "", "", "red", nullptr},
        {R"({"gradient_top": "#FF0000"})", 7, 0, "#FF0000", "", "red", nullptr},
        {R"({"font_size": 40.0, "line_spacing": "3", "outline": "#000", "gradient_bottom": "white"})", 40, 3, "", "white",
         "#000", nullptr},
        {R"({"font_size": 1.5})", 0, 0, "", "", "red", "Failed to convert to int: 1.5"},
        {R"({"line_spacing": "x"})", 7, 0, "", "", "red", "Failed to convert to int: x"},
        {"not a style", 7, 0, "", "", "red", nullptr},
        {"[40]", 7, 0, "", "", "red", nullptr},
        {"", 7, 0, "", "", "red", nullptr},
    };
    HelpModel model;
    for (const StyleRow& row : rows) {
        SCOPED_TRACE(row.style);
        HelpText text;
        text.fontSize = 7;
        text.outlineColor = "red";
        // The counts below are per row, so the error of an earlier row must not remain in the
        // console.
        ClearConsole();
        model.ParseFormat(text, row.style);
        // The total count and the count by message together show that the expected error is the
        // sole one.
        EXPECT_EQ(ConsoleCount(engine::LogType::Error), row.error ? 1 : 0);
        if (row.error) {
            EXPECT_EQ(ConsoleCount(engine::LogType::Error, row.error), 1);
        }
        EXPECT_EQ(text.fontSize, row.fontSize);
        EXPECT_EQ(text.lineSpacing, row.lineSpacing);
        EXPECT_EQ(text.gradientTopColor, row.top);
        EXPECT_EQ(text.gradientBtmColor, row.bottom);
        EXPECT_EQ(text.outlineColor, row.outline);
    }
}

TEST_F(UIHelpTest, AFontSizeStyleLeavesTheSpacingAndSwitchesTheColourEffectsOff) {
    // The content record has a font size but no spacing, gradient or outline. Its spacing stays 0,
    // which must not reach the control, where it would replace the template's 1.0.
    UIHelp* help = OpenWith(Texts(Styled("T", ""), Styled("Body", R"({"font_size": 40})")));
    ASSERT_NE(help, nullptr);
    engine::Text* body = help->m_ContentText.get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->text(), "Body");
    EXPECT_EQ(body->fontSize(), 40);
    EXPECT_FLOAT_EQ(body->lineSpacing(), 1.0f) << "the template's";
    EXPECT_FALSE(body->GetComponent<Gradient>()->enabled());
    EXPECT_FALSE(body->GetComponent<engine::Outline>()->enabled());
    EXPECT_EQ(help->m_TitleText->fontSize(), 32) << "no style: the template's size";
}

// One end that parses is enough to switch the gradient on. The title gives a valid top and no
// bottom; the body gives a valid bottom and a top that does not parse, and both gaps are filled
// the same way.
TEST_F(UIHelpTest, OneGradientEndTakesTheControlsColourAtTheOther) {
    UIHelp* help = OpenWith(Texts(Styled("T", R"({"gradient_top": "#FF0000", "outline": "#0000FF"})"),
                                  Styled("B", R"({"gradient_bottom": "#00FF00", "gradient_top": "not a colour"})")));
    ASSERT_NE(help, nullptr);
    engine::Text* title = help->m_TitleText.get();
    auto* gradient = title->GetComponent<Gradient>();
    EXPECT_TRUE(gradient->enabled());
    EXPECT_EQ(Html(gradient->topColor), "FF0000");
    EXPECT_EQ(Html(gradient->bottomColor), Html(title->color())) << "the control's colour";
    EXPECT_TRUE(title->GetComponent<engine::Outline>()->enabled());
    EXPECT_EQ(Html(title->GetComponent<engine::Outline>()->effectColor()), "0000FF");

    engine::Text* body = help->m_ContentText.get();
    auto* bodyGradient = body->GetComponent<Gradient>();
    EXPECT_TRUE(bodyGradient->enabled());
    EXPECT_EQ(Html(bodyGradient->bottomColor), "00FF00");
    EXPECT_EQ(Html(bodyGradient->topColor), Html(body->color())) << "an end that does not parse keeps the control's colour";
}

// The rows fit limit = parent height - 520, but at least 300, and panel = min(body, limit) + 140.
// A parent of 1000 gives 480, so a body of 600 is cut to 480 and the panel is 620 high; a parent
// of 700 would give 180 and is raised to 300.
struct PanelRow {
    float parentHeight;  // 0: no rectangle parent
    float bodyHeight;
    float limit;
    float panel;
};

TEST_F(UIHelpTest, ThePanelFollowsTheBodyWithinTheLimitTheParentGives) {
    UIHelp* help = OpenWith(Texts(Styled("T", ""), Styled("B", "")));
    ASSERT_NE(help, nullptr);
    const PanelRow rows[] = {
        {1920, 2000, 1400, 1540}, {1920, 100, 1400, 240}, {700, 500, 300, 440}, {1000, 600, 480, 620}, {0, 2000, 1400, 1540},
    };
    for (const PanelRow& row : rows) {
        SCOPED_TRACE(row.parentHeight);
        // A new parent for each row shows that the limit is worked out from the current parent and
        // not remembered from the last one. Without a rectangle the limit is 1400.
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        if (row.parentHeight > 0) parent->AddComponent<engine::RectTransform>()->SetSizeDelta({1080, row.parentHeight});
        help->transform()->SetParent(parent->transform(), false);
        EXPECT_FLOAT_EQ(help->maxHeight(), row.limit);
        help->m_ContentText->rectTransform()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, row.bodyHeight);
        // Fits the panel at once, so the loop needs no frames between setting the body height and
        // reading the result.
        help->AdjustUI();
        EXPECT_FLOAT_EQ(PanelHeight(help), row.panel);
    }
}

TEST_F(UIHelpTest, ThePanelFitsItselfAfterOpeningAndTheMaskCloses) {
    UIHelp* help = OpenWith(Texts(Styled("T", ""), Styled("B", "")));
    ASSERT_NE(help, nullptr);
    EXPECT_FLOAT_EQ(PanelHeight(help), 200 + 140) << "the template's body is 200 high";
    Click(help, "image_mask");
    // Closing may take some frames after the click, hence the wait instead of a direct check.
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UIPaths::UIHelp); }));
}

TEST_F(UIHelpTest, AMissingTitleClearsItAndAParameterThatIsNoBundleSetsNothing) {
    auto bundle = std::make_shared<Bundle>();
    bundle->SetValue("content", Styled("Only the body", ""));
    UIHelp* help = OpenWith(bundle);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_TitleText->text(), "");
    EXPECT_EQ(help->m_ContentText->text(), "Only the body");
    // The title is already empty at this point, so a marker text is needed to tell "left alone"
    // from "cleared again".
    help->m_TitleText->SetText("kept");
    help->Init(std::string("not a bundle"));
    EXPECT_EQ(help->m_TitleText->text(), "kept");
}

TEST_F(UIHelpTest, AHelpButtonOpensItsRowAndIdZeroOrAMissingRowOpensNothing) {
    engine::GameObject* button = engine::GameObject::Create("HelpButton");
    // Keeps the object inactive while the component is added, so that m_HelpId is in place before
    // activation.
    button->SetActive(false);
    auto* comp = button->AddComponent<HelpComponent>();
    comp->m_HelpId = 3;
    button->SetActive(true);
    ASSERT_NE(button->GetComponent<EventTriggerClick>(), nullptr) << "the click is registered on creation";
    engine::PointerEventData data;
    button->GetComponent<EventTriggerClick>()->OnPointerClick(data);
    UIHelp* help = Open<UIHelp>(UIPaths::UIHelp);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_TitleText->text(), "Title");
    EXPECT_EQ(help->m_TitleText->fontSize(), 36);
    EXPECT_EQ(help->m_ContentText->text(), "Body text");
    EXPECT_EQ(Html(help->m_ContentText->GetComponent<engine::Outline>()->effectColor()), "00FF00");
    ui()->Close(UIPaths::UIHelp);
    // The old dialog has to be gone first, or the later check that nothing opens would find it
    // still there.
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(UIPaths::UIHelp); }));

    ClearConsole();
    auto model = ModelManager::GetRequired<HelpModel>();
    // Neither 0 nor 99 has a row. Both are ignored silently, which the error and warning count
    // below confirms.
    model->ShowTemplate(0);
    model->ShowTemplate(99);
    comp->m_HelpId = 0;
    comp->OnClickButton(button);
    // Gives a delayed opening the chance to show up before the dialog is declared closed.
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UIPaths::UIHelp));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error) + ConsoleCount(engine::LogType::Warning), 0);

    model->ShowTemplate(4);  // a row without styles: the texts alone
    help = Open<UIHelp>(UIPaths::UIHelp);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->m_ContentText->text(), "Body text");
}

}  // namespace
}  // namespace uitest
