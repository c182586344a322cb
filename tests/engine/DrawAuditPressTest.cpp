// Where a press lands and how a player gets back, on the drawn screen (1280 x 720 here, 1 dp 2
// pixels): a press at a control's middle reaches it, its press area is a finger's, a control that
// takes no press does not look as one that does, a pop-up has a way back and lies over its dim
// and over the views it was opened over; and the exemptions the game declares hold only for what
// they name. Each rule with a planted case that fails it and a near case that passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawAuditFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using namespace drawaudittest;
using Rule = DrawAudit::Rule;
using DeclaredKind = DrawAudit::Declared::Kind;

const Color kCream{1, 0.98f, 0.94f, 1};
const Color kTaupe{0xD9 / 255.0f, 0xD0 / 255.0f, 0xC6 / 255.0f, 1};  // the palette's disabled tint
const Color kDim{0.12f, 0.08f, 0.05f, 0.6f};

// Adds to the base fixture the buttons and the pop-up scene these tests share, and a second case
// runner for checks on a stack of views. Cases given to Run expect "name: rule: detail"; those
// given to RunStacked name the rule in a field and expect "name: detail".
class DrawAuditPressTest : public DrawAuditTest {
protected:
    // A button whose label takes no press: its face alone is where presses land.
    engine::Button* Plus(Vector2 size, engine::Vector4 padding = {}) {
        // The "+" is needed for more than looks: MakeButton then has a child "Text", which the
        // lookup two lines down dereferences without a test for null.
        engine::Button* b = MakeButton(canvas, "Plus", {640, 360}, size, kWalnut, "+");
        // Padding moves the edges of the press area inwards and leaves the drawn face as it is; a
        // negative padding moves them outwards.
        b->image()->SetRaycastPadding(padding);
        b->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->SetRaycastTarget(false);
        return b;
    }
    // A "Use" button, not interactable when `disabled` (its disabled colour that one).
    engine::Button* Use(const std::string& name, Vector2 centre, const Color* disabled = nullptr) {
        engine::Button* b = MakeButton(canvas, name, centre, {240, 90}, kCoral, "Use");
        if (disabled) {
            // The local is a copy, so the changes take effect only once SetColors hands the block
            // back. The disabled colour is a tint over the face: white leaves the coral as it is,
            // taupe dulls it. With no fade the tint is whole by the first frame, and the check
            // does not catch it halfway.
            engine::ColorBlock colours = b->colors();
            colours.disabledColor = *disabled;
            colours.fadeDuration = 0;
            b->SetColors(colours);
            b->SetInteractable(false);
        }
        return b;
    }
    // The lobby with a pop-up opened over it: the pop-up's dim over the screen, then its panel
    // with a question.
    void PopUpOverLobby(bool dim = true) {
        // Siblings are drawn in the order they are made, so the lobby comes first, then the
        // pop-up, and within the pop-up the dim before the panel. The panel spans x 340 to 940 and
        // y 210 to 510; what a case places by hand is measured against that.
        lobby = Box(canvas, "Lobby", {640, 360}, {1280, 720}, false);
        Label(lobby, "Title", {640, 650}, "Spring fair")->SetColor(kInk);
        popup = Box(canvas, "Popup", {640, 360}, {1280, 720}, false);
        // Left out for the cases that bring a backdrop of their own as a button, or that want a
        // view with no dim at all.
        if (dim) Cover(popup, "Backdrop", {640, 360}, {1280, 720})->SetColor(kDim);
        panel = Face(popup, "Panel", {640, 360}, {600, 300}, kCream);
        Label(panel->gameObject(), "Question", {640, 400}, "Buy 60 stamina?")->SetColor(kInk);
    }
    // The first list in the views is the stack, its top view first; the second holds layers that
    // are judged apart from any stack. A frame is run first, because the check reads what was
    // drawn and the scene has only just been built.
    DrawAudit::Report CheckStack(const DrawAudit::Views& views) {
        Frames(1);
        return DrawAudit::Check(views);
    }
    // Each case's findings by one rule, as "name: detail" (the object's own name); "" for none.
    struct StackCase {
        const char* name;
        // Builds the scene and returns the views to check. The views hold pointers into that
        // scene, so they are put together after the building, inside the same call.
        std::function<DrawAudit::Views()> build;
        Rule rule;
        // The start of what is expected, not the whole of it, so a case may stop before figures it
        // does not care for. An empty string means that the rule must find nothing.
        const char* why;
    };
    // Findings by other rules are passed over, so a scene built to break one rule need not keep
    // the rest.
    void RunStacked(const std::vector<StackCase>& cases) {
        for (const StackCase& c : cases) {
            SCOPED_TRACE(c.name);
            // gtest has already run SetUp when a test's body starts, so the scene is torn down
            // before it is built again. The SetUp of the last case is left for gtest's own
            // TearDown, which keeps the calls in pairs.
            TearDown();
            SetUp();
            const DrawAudit::Report r = CheckStack(c.build());
            std::string got;
            // The name is what follows the last slash: "View/Popup/Backdrop" gives "Backdrop". For
            // a path with no slash rfind gives npos, and adding 1 wraps it to 0, so the whole path
            // is kept.
            for (const DrawAudit::Finding& f : r.faults)
                if (f.rule == c.rule) got += (got.empty() ? "" : " | ") + f.path.substr(f.path.rfind('/') + 1) + ": " + f.detail;
            if (std::string(c.why).empty()) EXPECT_EQ(got, "");
            else EXPECT_EQ(got.substr(0, std::string(c.why).size()), c.why) << got;
        }
    }

    // Set by PopUpOverLobby and good for the scene it built. After a TearDown they still point at
    // the old scene, so a case calls PopUpOverLobby before it uses them.
    GameObject* lobby = nullptr;
    GameObject* popup = nullptr;
    engine::Image* panel = nullptr;
};

TEST_F(DrawAuditPressTest, APressAtAControlsMiddleReachesIt) {
    // Returns the builder of a scene instead of building it, since Run wants something to call
    // once its own fresh scene is up. The flag is captured by value because the builder outlives
    // this call.
    auto clearOver = [this](bool takes) {
        return [this, takes] {
            Switch("Mute", {640, 360}, kForest, kWhiteInk);
            engine::Image* clear = Cover(canvas, "Clear", {640, 360}, {1280, 720});
            // 3/255 is 0.0118, reported as 0.012: not quite zero, yet too little for a player to
            // see that something lies over the switch.
            clear->SetColor(Color{1, 1, 1, 3.0f / 255});
            clear->SetRaycastTarget(takes);
        };
    };
    // The pairs turn on who owns what lies over the middle. An icon that is a child of the button
    // passes the press up to it; a note that is a child of the canvas keeps the press for itself.
    Run({
        {"a picture over the view at alpha 3/255 that takes presses", clearOver(true),
         "Mute: press-lands: a press at its middle (640,360) lands on View/Clear, drawn clear (alpha 0.012), which takes presses over it"},
        {"the same picture taking none", clearOver(false), ""},
        {"an icon of its own over its middle",
         [this] { Cover(MakeButton(canvas, "Gear", {640, 360}, {100, 100}, kWalnut, "", false)->gameObject(), "Icon", {640, 360}, {60, 60})->SetSprite(Picture(8, 8, false)); },
         ""},
        {"a note of the view laid over a button's middle",
         [this] {
             // The button spans x 520 to 760. Its icon, 530 to 590, stands in for a label, and the
             // note, 620 to 660, covers the middle without touching the icon, so the press is the
             // one thing at stake.
             engine::Button* b = MakeButton(canvas, "Buy", {640, 360}, {240, 90}, kWalnut, "", false);
             Cover(b->gameObject(), "Icon", {560, 360}, {60, 60})->SetSprite(Picture(8, 8, false));
             Cover(canvas, "Note", {640, 360}, {40, 40});
         },
         "Buy: press-lands: a press at its middle (640,360) lands on View/Note, which takes presses over it"},
        {"a backdrop over the screen, pressed beside the panel over it",
         [this] {
             // The panel takes the presses over the middle, but the backdrop still shows on all
             // four sides of it and can be pressed there. In the next case the panel is as large
             // as the backdrop and leaves no such place.
             MakeButton(canvas, "Backdrop", {640, 360}, {1280, 720}, kDim, "", false);
             Face(canvas, "Panel", {640, 360}, {600, 300}, kCream);
         },
         ""},
        {"a backdrop wholly under a panel",
         [this] {
             MakeButton(canvas, "Backdrop", {640, 360}, {1280, 720}, kDim, "", false);
             Face(canvas, "Panel", {640, 360}, {1280, 720}, kCream);
         },
         "Backdrop: press-lands: a press anywhere over it lands on View/Panel, which takes presses over it"},
    });
    // What another view lays over it takes its presses: the lobby's button under a pop-up's dim
    // is counted under that view, not failed.
    TearDown();
    // The Mail button lies beside the pop-up's panel but under its dim, and the dim is what takes
    // the press. Both views go in as layers apart, so the rules for a stack play no part.
    SetUp();
    PopUpOverLobby();
    MakeButton(lobby, "Mail", {200, 600}, {240, 90}, kCoral, "Mail");
    const DrawAudit::Report under = CheckStack({{}, {popup, lobby}});
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(under.faults.empty()) << under.faults.front().path << ": " << under.faults.front().detail;
    EXPECT_GE(under.underViews, 1);
}

TEST_F(DrawAuditPressTest, APressAreaSmallerThanAFingersIsNamed) {
    // At 2 pixels to a dp the least is 48 pixels. 47.6 still passes, as it rounds to 48. A padding
    // of 41 on each side leaves 90 - 82 = 8; one of -4 above and below makes 40 + 8 = 48. Both
    // sides must be large enough: 200 x 40 fails on its height.
    Run({
        {"46 x 46 pixels", [this] { Plus({46, 46}); }, "Plus: press-size: its press area is 46x46 pixels (23x23 dp), under the least of 48x48 (24 dp): a finger misses it"},
        {"48 x 48", [this] { Plus({48, 48}); }, ""},
        {"47.6 x 47.6, a design size through the canvas's scale", [this] { Plus({47.6f, 47.6f}); }, ""},
        {"a face of 90 padded in to an 8 x 8 spot", [this] { Plus({90, 90}, {41, 41, 41, 41}); }, "Plus: press-size: its press area is 8x8 pixels"},
        {"as wide as a finger but 40 high", [this] { Plus({200, 40}); }, "Plus: press-size: its press area is 200x40 pixels"},
        {"40 high, its face padded out to 48", [this] { Plus({200, 40}, {0, -4, 0, -4}); }, ""},
        {"declared by its game", [this] {
             // The declaration names the object and one rule, so this button of 46 pixels is still
             // held to the other rules.
             Declare(DeclaredKind::Exempt, "Plus", Rule::PressSize);
             Plus({46, 46});
         }, ""},
        {"one that takes no input", [this] { Plus({46, 46})->SetInteractable(false); }, ""},
    });
    // In a list that scrolls sideways a row half scrolled out is pressed whole once scrolled in;
    // across the list's axis its viewport cuts what a press reaches.
    auto row = [this](float viewportHeight, float x) {
        // The list scrolls sideways, its window 600 wide from x 340 to 940. The icon gives the
        // button something to show in place of the label it is made without.
        return [this, viewportHeight, x] {
            List list = MakeList({640, 360}, {600, viewportHeight}, 1200, false);
            engine::Button* b = MakeButton(list.content, "Tab", {x, 360}, {100, 60}, kWalnut, "", false);
            Cover(b->gameObject(), "Icon", {x, 360}, {40, 40})->SetSprite(Picture(8, 8, false));
        };
    };
    // Centred on x 350 the tab runs from 300 to 400, with 40 pixels beyond the window's left edge;
    // scrolling brings those in, so its full size counts. In the window 40 high no scrolling
    // helps, and the tab's 60 are cut to 40.
    Run({
        {"a tab half out of the list's window along its axis", row(60, 340 + 10), ""},
        {"a tab of 60 in a window 40 high", row(40, 640), "Tab: press-size: its press area is 100x40 pixels"},
    });
}

TEST_F(DrawAuditPressTest, AControlThatTakesNoPressDoesNotLookAsOneThatDoes) {
    const Color white{1, 1, 1, 1};
    // The button is judged in two ways: against a like button that does take a press, or, when it
    // stands alone, against its own look when pressable. The taupe tint is enough to tell it apart
    // in both.
    Run({
        {"a Use button not interactable, its disabled colour its face, beside one that is",
         [&] {
             Use("Use1", {400, 360});
             Use("Use2", {880, 360}, &white);
         },
         "Use2: looks-pressable: takes no press (not interactable), and it looks as View/Use1, which takes one: nothing tells it apart"},
        {"the same in the palette's taupe",
         [&] {
             Use("Use1", {400, 360});
             Use("Use2", {880, 360}, &kTaupe);
         },
         ""},
        {"alone, its disabled colour its face", [&] { Use("Use2", {640, 360}, &white); },
         "Use2: looks-pressable: not interactable, and it looks as it does when it takes a press: its disabled tint (FFFFFFFF) is its normal one (FFFFFFFF)"},
        {"alone, in taupe", [&] { Use("Use2", {640, 360}, &kTaupe); }, ""},
        {"one without a raycast target beside one that takes presses",
         [&] {
             // The second button stays interactable, so no tint is laid on it and the two look the
             // same. Face and label both give up their presses, because either one would still
             // take them for the button.
             Use("Use1", {400, 360});
             engine::Button* b = Use("Use2", {880, 360});
             b->image()->SetRaycastTarget(false);
             b->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->SetRaycastTarget(false);
         },
         "Use2: looks-pressable: takes no press (it has no raycast target of its own), and it looks as View/Use1"},
    });
}

TEST_F(DrawAuditPressTest, APopUpHasAWayBack) {
    // A lambda and not a value: the pointers are set by PopUpOverLobby inside each case, so they
    // have to be read after it.
    auto stacked = [this] { return DrawAudit::Views{{popup, lobby}, {}}; };
    RunStacked({
        {"no close control and no backdrop tap",
         [&] {
             PopUpOverLobby();
             return stacked();
         },
         Rule::WayBack, "Popup: no way back: it shows no close or back control, and binds no backdrop tap"},
        {"a close control its game declares",
         [&] {
             PopUpOverLobby();
             // A declaration goes by name, so it can come before the control exists. The control
             // itself sits inside the panel's upper right corner.
             Declare(DeclaredKind::WayBack, "Close");
             MakeButton(panel->gameObject(), "Close", {900, 470}, {60, 60}, kCoral, "X");
             return stacked();
         },
         Rule::WayBack, ""},
        {"that close control taking no press",
         [&] {
             PopUpOverLobby();
             Declare(DeclaredKind::WayBack, "Close");
             // Declaring a control is not enough: it is looked up and must take a press now, and
             // the finding then names it in place of the missing close control.
             MakeButton(panel->gameObject(), "Close", {900, 470}, {60, 60}, kCoral, "X")->SetInteractable(false);
             return stacked();
         },
         Rule::WayBack, "Popup: no way back: its View/Popup/Panel/Close takes no press"},
        {"a backdrop its view binds a tap on",
         [&] {
             PopUpOverLobby(false);
             engine::Button* backdrop = MakeButton(popup, "Backdrop", {640, 360}, {1280, 720}, kDim, "", false);
             // Made after the panel, the backdrop would be drawn over it and take its presses; as
             // first sibling it lies behind.
             backdrop->transform()->SetAsFirstSibling();
             // An empty listener will do, since what is asked is whether anything is bound to the
             // tap. The next case is the same scene without it.
             backdrop->onClick.AddListener([] {});
             return stacked();
         },
         Rule::WayBack, ""},
        {"a backdrop button that nothing listens to",
         [&] {
             PopUpOverLobby(false);
             MakeButton(popup, "Backdrop", {640, 360}, {1280, 720}, kDim, "", false)->transform()->SetAsFirstSibling();
             return stacked();
         },
         Rule::WayBack, "Popup: no way back: it shows no close"},
        {"a pop-up its game declares goes by itself",
         [&] {
             PopUpOverLobby();
             Declare(DeclaredKind::Exempt, "Popup", Rule::WayBack);
             return stacked();
         },
         Rule::WayBack, ""},
        {"a screen over the lobby: no pop-up",
         [&] {
             PopUpOverLobby(false);
             // Sized to the whole screen and with no dim behind it, the panel makes the view a
             // screen of its own, and the player needs no way back from it as from a pop-up.
             panel->rectTransform()->SetSizeDelta({1280, 720});
             return stacked();
         },
         Rule::WayBack, ""},
        {"the pop-up as a layer apart",
         [&] {
             PopUpOverLobby();
             // In the second list the pop-up is not stacked over the lobby, so the rule has no
             // view to lead back to.
             return DrawAudit::Views{{lobby}, {popup}};
         },
         Rule::WayBack, ""},
    });
}

TEST_F(DrawAuditPressTest, WhatLooksDisabledIsNotTheTopViewsOnlyWayOn) {
    // The rule is asked of the top view alone. The same page is therefore built once and given
    // either first in the stack, where a dead end counts, or second, where it does not.
    auto page = [this](bool other, bool top) {
        return [this, other, top] {
            PopUpOverLobby(false);
            panel->rectTransform()->SetSizeDelta({1280, 720});
            engine::Button* go = MakeButton(panel->gameObject(), "Go", {640, 200}, {240, 90}, kCoral, "Go");
            // The button is both tinted taupe and made not interactable, so it looks disabled as
            // well as being so.
            engine::ColorBlock colours = go->colors();
            colours.disabledColor = kTaupe;
            go->SetColors(colours);
            go->SetInteractable(false);
            if (other) MakeButton(panel->gameObject(), "Later", {640, 500}, {240, 90}, kCoral, "Later");
            return top ? DrawAudit::Views{{popup, lobby}, {}} : DrawAudit::Views{{lobby, popup}, {}};
        };
    };
    RunStacked({
        {"its one button disabled", page(false, true), Rule::OnlyWayOn,
         "Go: looks disabled, and nothing else in its view takes a press: it is the only way on"},
        {"another button beside it", page(true, true), Rule::OnlyWayOn, ""},
        {"the view under another", page(false, false), Rule::OnlyWayOn, ""},
    });
}

TEST_F(DrawAuditPressTest, APopUpLiesOverItsDimAndOverTheViewsItWasOpenedOver) {
    // Gives the pop-up a declared way back, so that the scenes below differ from a sound pop-up in
    // their drawing order alone.
    auto withClose = [this] {
        Declare(DeclaredKind::WayBack, "Close");
        MakeButton(panel->gameObject(), "Close", {900, 470}, {60, 60}, kCoral, "X");
    };
    RunStacked({
        {"its panel on a canvas sorted beneath its dim",
         [&] {
             PopUpOverLobby();
             withClose();
             // A canvas of its own with overridden sorting takes the panel out of sibling order.
             // At -1 it is drawn before the dim, although it comes after it in the hierarchy.
             auto* sunk = panel->gameObject()->AddComponent<engine::Canvas>();
             sunk->SetOverrideSorting(true);
             sunk->SetSortingOrder(-1);
             return DrawAudit::Views{{popup, lobby}, {}};
         },
         Rule::Beneath, "Panel: drawn beneath its own view's dim View/Popup/Backdrop, which lies over it"},
        {"drawn before the lobby it was opened over",
         [&] {
             PopUpOverLobby();
             withClose();
             // Puts the whole pop-up before the lobby in drawing order, while the stack still
             // gives it as the top view. The banner gives the lobby something that lies over the
             // pop-up; first among its siblings, it stays behind the lobby's title.
             popup->transform()->SetAsFirstSibling();
             Cover(lobby, "Banner", {640, 360}, {800, 200})->transform()->SetAsFirstSibling();
             return DrawAudit::Views{{popup, lobby}, {}};
         },
         Rule::Beneath, "Backdrop: drawn beneath View/Lobby/Banner, of the view Lobby it was opened over"},
        {"over its dim and the lobby",
         [&] {
             PopUpOverLobby();
             withClose();
             return DrawAudit::Views{{popup, lobby}, {}};
         },
         Rule::Beneath, ""},
    });
}

// Each exemption holds for what its declaration names, and no more.
TEST_F(DrawAuditPressTest, AnExemptionHoldsOnlyForWhatItNames) {
    // A tag bubble its view mirrors to point the other way: the bubble's own picture, not the
    // texts under it, which its code mirrors back.
    auto bubble = [this](bool named, bool textBack) {
        // The picture is flipped by a scale of -1 along x, which its child inherits. A second -1
        // on the text makes +1, so the text reads the right way round; without it the text stays
        // mirrored, and the declaration for the picture does not excuse that.
        return [this, named, textBack] {
            if (named) Declare(DeclaredKind::Mirrored, "Bubble/TipsBg");
            GameObject* holder = Box(canvas, "Bubble", {640, 360}, {300, 120}, false);
            engine::Image* tips = Cover(holder, "TipsBg", {640, 360}, {300, 120});
            tips->SetColor(kCream);
            tips->SetSprite(Picture(8, 8, false));
            tips->transform()->SetLocalScale({-1, 1, 1});
            engine::Text* name = Label(tips->gameObject(), "Name", {640, 360}, "Sweet");
            name->SetColor(kInk);
            if (textBack) name->transform()->SetLocalScale({-1, 1, 1});
        };
    };
    Run({
        {"the bubble's picture, declared, its text mirrored back", bubble(true, true), ""},
        {"the same, its text left mirrored", bubble(true, false), "Name: distorted: mirrored by the negative scale of View/Bubble/TipsBg"},
        {"the bubble's picture undeclared", bubble(false, true), "TipsBg: distorted: mirrored"},
    });
    // A control's blank label wants its data; a blank count in its corner is no label.
    auto button = [this](bool labelBlank) {
        // The flag decides whether the button gets a blank label over its middle. The count is
        // there in both cases, 30 x 30 about (745, 400), at the corner of a button that runs to x
        // 760 and y 405.
        return [this, labelBlank] {
            // Texts never written: their blank is the template's, as a label waiting for its data.
            engine::Button* b = MakeButton(canvas, "Buy", {640, 360}, {240, 90}, kWalnut, "", labelBlank);
            Box(b->gameObject(), "Count", {745, 400}, {30, 30}, false)->AddComponent<engine::Text>();
        };
    };
    Run({
        {"a blank count in a corner, and no label", button(false), "Buy: unlabelled: pressable, with neither a label nor an icon"},
        {"a blank label over its middle", button(true), "Buy: unlabelled: pressable, its label blank and no icon"},
    });
    TearDown();
    SetUp();
    // The first call makes the builder and the second runs it. The scene is built again because
    // the flag checked below is not part of the text that Run compares.
    button(false)();
    const DrawAudit::Report count = Check();
    ASSERT_EQ(count.faults.size(), 1u);
    EXPECT_FALSE(count.faults[0].wantsData) << "a count is not the label its data brings";
    // A backdrop: stretched over the screen, or the first child of a pop-up; a plain dim strip
    // elsewhere is an unlabelled button.
    auto strip = [this](bool first, bool stacked) {
        // The strip covers y 600 to 720, clear of the panel. Being first child excuses it only
        // within a stack: in a view apart there is no pop-up for it to be the backdrop of.
        return [this, first, stacked] {
            PopUpOverLobby(false);
            Declare(DeclaredKind::WayBack, "Close");
            MakeButton(panel->gameObject(), "Close", {900, 470}, {60, 60}, kCoral, "X");
            engine::Button* dim = MakeButton(popup, "DimTop", {640, 660}, {1280, 120}, kDim, "", false);
            if (first) dim->transform()->SetAsFirstSibling();
            return stacked ? DrawAudit::Views{{popup, lobby}, {}} : DrawAudit::Views{{}, {popup, lobby}};
        };
    };
    RunStacked({
        {"a dim strip, the pop-up's first child", strip(true, true), Rule::Unlabelled, ""},
        {"a dim strip after the pop-up's panel", strip(false, true), Rule::Unlabelled, "DimTop: pressable, with neither a label nor an icon"},
        {"a dim strip first in a view apart", strip(true, false), Rule::Unlabelled, "DimTop: pressable, with neither a label nor an icon"},
    });
}

// A picture's share under covers from beyond its outline is of all it draws: what another view
// lays over it neither counts as covered nor shrinks the whole the share is of.
TEST_F(DrawAuditPressTest, APicturesCoverCountsOnlyWhatCoversItFromOutside) {
    // The frame spans x 540 to 740. The tick's left edge is at 740 - markWidth and its right edge
    // at 780, so it hides markWidth of the frame's 200 pixels and reaches 40 past its outline,
    // which makes it a cover from outside.
    auto cell = [this](float markWidth, bool note) {
        return [this, markWidth, note] {
            GameObject* sign = Box(canvas, "SignIn", {640, 360}, {1280, 720}, false);
            engine::Image* frame = Cover(sign, "Frame", {640, 360}, {200, 200});
            frame->SetColor(kWhiteInk);
            frame->SetSprite(Picture(8, 8, false));
            // The cell's tick, laid over the frame's right side from beside it.
            Cover(sign, "Collected", {740 - markWidth / 2 + 20, 360}, {markWidth + 40, 240});
            if (note) {
                GameObject* over = Box(canvas, "Note", {640, 360}, {1280, 720}, false);
                // Covers the frame from x 540 to 660 and leaves 80 pixels in sight, 40 of them
                // under the tick. Measured against what is left, the tick would hide a half;
                // measured against the whole frame it hides a fifth, and passes.
                Cover(over, "Panel", {580, 360}, {160, 300})->SetColor(kCream);
            }
        };
    };
    // Gives the first finding about the frame, with its rule, or an empty string. What is found
    // about the tick or the note is left aside.
    auto check = [this, &cell](float markWidth, bool note) {
        TearDown();
        SetUp();
        cell(markWidth, note)();
        Frames(1);
        const GameObject* sign = canvas->transform()->Find("SignIn")->gameObject();
        const engine::Transform* over = canvas->transform()->Find("Note");
        DrawAudit::Report r = over ? DrawAudit::Check({over->gameObject(), sign}) : DrawAudit::Check({sign});
        for (const DrawAudit::Finding& f : r.faults)
            if (f.path == "View/SignIn/Frame") return DrawAudit::RuleName(f.rule) + std::string(": ") + f.detail;
        // Spelt as a std::string because the lambda's other return gives one, and the two must
        // agree for its return type to be deduced.
        return std::string();
    };
    // The limit lies between these cases: 40 of 200 pixels hidden is let pass, and 60 of 200 is
    // named.
    EXPECT_EQ(check(40, false), "") << "a fifth of it under the tick";
    EXPECT_EQ(check(40, true), "") << "the same, half of the rest under another view's note";
    EXPECT_EQ(check(60, false).substr(0, 45), "covered: part covered by View/SignIn/Collecte") << "three tenths of it under the tick";
}

}  // namespace
