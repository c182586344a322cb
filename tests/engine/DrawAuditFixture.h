#pragma once
// The draw check's tests' fixture: small scenes on the 1280 x 720 screen (1 dp is 2 pixels), on a
// cream page, built case by case and checked, each case's one finding compared as "name: rule:
// detail".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAudit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace drawaudittest {

using engine::Color;
using engine::DrawAudit;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

const Color kPage{0.95f, 0.92f, 0.85f, 1};  // cream
const Color kInk{0.15f, 0.1f, 0.08f, 1};    // dark brown
const Color kWalnut{0.35f, 0.25f, 0.2f, 1};
const Color kForest{0.25f, 0.45f, 0.25f, 1};
const Color kCoral{0.8f, 0.36f, 0.26f, 1};
const Color kWhiteInk{1, 1, 1, 1};

class DrawAuditTest : public uitest::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas("View");
        // A light page under everything: the screen starts black, as dark as the labels.
        Box(canvas, "Page", {640, 360}, {1280, 720})->GetComponent<engine::Image>()->SetColor(kPage);
        // The scenes name an icon's slot as the game's templates do.
        DrawAudit::Declared icon;
        icon.kind = DrawAudit::Declared::Kind::IconSlot;
        icon.nameHas = "icon";
        declared.push_back(DrawAudit::Declare(icon));
    }
    void TearDown() override {
        for (int handle : declared) DrawAudit::Undeclare(handle);
        declared.clear();
        UITest::TearDown();
    }
    // A declaration for the case at hand, taken back at its end.
    void Declare(DrawAudit::Declared::Kind kind, const std::string& pathEnd, DrawAudit::Rule rule = DrawAudit::Rule::NotDrawn,
                 const std::string& view = "", uint32_t rgb = 0) {
        DrawAudit::Declared d;
        d.kind = kind;
        d.rule = rule;
        d.view = view;
        d.pathEnd = pathEnd;
        d.rgb = rgb;
        d.why = "the case's";
        declared.push_back(DrawAudit::Declare(d));
    }
    engine::Image* Face(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, Color colour) {
        auto* image = Box(parent, name, centre, size)->GetComponent<engine::Image>();
        image->SetColor(colour);
        return image;
    }
    // A button: a face with a white label (none for ""); `label` false leaves the label's text
    // component out altogether.
    engine::Button* MakeButton(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, Color colour, const std::string& words,
                               bool label = true) {
        engine::Image* face = Face(parent, name, centre, size, colour);
        auto* button = face->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        if (label && !words.empty()) Label(face->gameObject(), "Text", centre, words, size)->SetColor(kWhiteInk);
        else if (label) Box(face->gameObject(), "Text", centre, size, false)->AddComponent<engine::Text>();  // left blank
        return button;
    }
    // A switch: a body with a knob (its check graphic) to the right, on.
    engine::Toggle* Switch(const std::string& name, Vector2 centre, Color body, Color knob) {
        engine::Image* image = Face(canvas, name, centre, {140, 70}, body);
        auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
        toggle->SetTargetGraphic(image);
        toggle->SetToggleTransition(engine::Toggle::ToggleTransition::None);
        toggle->SetGraphic(Face(image->gameObject(), "Knob", {centre.x + 35, centre.y}, {56, 56}, knob));
        toggle->SetIsOn(true);
        return toggle;
    }
    engine::Text* Label(GameObject* parent, const std::string& name, Vector2 centre, const std::string& words,
                        Vector2 size = {300, 60}) {
        GameObject* go = Box(parent, name, centre, size, false);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(words);
        text->SetFontSize(30);
        text->SetColor(Color{0, 0, 0, 1});
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        return text;
    }
    engine::Image* Cover(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, float alpha = 1) {
        auto* image = Box(parent, name, centre, size)->GetComponent<engine::Image>();
        image->SetColor(Color{0.5f, 0.2f, 0.2f, alpha});
        return image;
    }
    // A picture of w x h texels, opaque but for a transparent middle when `frame` (a border a fifth
    // of its size), or clear all over when `clear`.
    std::shared_ptr<engine::Sprite> Picture(int w, int h, bool frame, bool clear = false) {
        auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::RGBA32, false);
        std::vector<Color> texels(static_cast<size_t>(w * h), Color{0.2f, 0.6f, 0.2f, clear ? 0.0f : 1.0f});
        if (frame)
            for (int y = h / 5; y < h - h / 5; ++y)
                for (int x = w / 5; x < w - w / 5; ++x) texels[static_cast<size_t>(y * w + x)].a = 0;
        texture->SetPixels(texels);
        texture->Apply();
        return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    }
    // A vertical (or horizontal) list: a scroll view with a masked viewport and a content of
    // `length` along its axis from the viewport's top (or left) edge.
    struct List {
        GameObject* view;
        GameObject* viewport;
        GameObject* content;
    };
    List MakeList(Vector2 centre, Vector2 size, float length, bool vertical = true) {
        GameObject* view = Box(canvas, "List", centre, size, false);
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        GameObject* viewport = Box(view, "Viewport", centre, size, false);
        viewport->AddComponent<engine::RectMask2D>();
        const Vector2 contentSize = vertical ? Vector2{size.x, length} : Vector2{length, size.y};
        const Vector2 contentCentre = vertical ? Vector2{centre.x, centre.y + size.y / 2 - length / 2}
                                               : Vector2{centre.x - size.x / 2 + length / 2, centre.y};
        GameObject* content = Box(viewport, "Content", contentCentre, contentSize, false);
        scroll->SetViewport(viewport->rectTransform());
        scroll->SetContent(content->rectTransform());
        return {view, viewport, content};
    }
    // The box of a text's last glyph on the screen, as the drawing lays it out.
    static engine::Rect LastGlyph(const engine::Text* text) {
        for (const engine::CanvasDrawing::ScreenStep& step : engine::CanvasDrawing::ScreenOrder())
            if (step.graphic == text && !step.glyphs.empty()) return step.glyphs.back().bounds;
        return {};
    }
    DrawAudit::Report Check() {
        Frames(1);
        return DrawAudit::Check({canvas});
    }
    // The one finding of a report, as "name: rule: detail" (the object's own name), or "" for none.
    static std::string Only(const DrawAudit::Report& r) {
        if (r.faults.empty()) return "";
        if (r.faults.size() > 1) return "more than one: " + r.faults[0].path + " (" + r.faults[0].detail + "), " + r.faults[1].path;
        const std::string& path = r.faults[0].path;
        return path.substr(path.rfind('/') + 1) + ": " + DrawAudit::RuleName(r.faults[0].rule) + ": " + r.faults[0].detail;
    }
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* why;  // the start of the one finding's "name: rule: detail", "" for none
    };
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            TearDown();
            SetUp();
            c.build();
            const std::string got = Only(Check());
            if (std::string(c.why).empty()) EXPECT_EQ(got, "");
            else EXPECT_EQ(got.substr(0, std::string(c.why).size()), c.why) << got;
        }
    }

    GameObject* canvas = nullptr;
    std::vector<int> declared;
};

}  // namespace drawaudittest
