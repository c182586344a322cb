// The controls' rules: a list shows a cell, a slider its value and on a bar a player reads, a
// toggle its state and a group of toggles which one is chosen; controls lie apart where they are
// pressed, stand out from what lies round them, and a button says what it does.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/EventData.h"
#include "engine/input/EventSystem.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAuditCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::audit {

namespace {

// The control nearest above an object (itself included).
const Selectable* ControlOf(const Transform* t) {
    for (; t; t = t->parent())
        if (const Selectable* s = t->gameObject()->GetComponent<Selectable>(); s && s->enabled()) return s;
    return nullptr;
}

// The graphics of a control that are its own: under it, not under a control within it.
std::vector<Graphic*> OwnGraphics(const Selectable& s) {
    std::vector<Graphic*> out;
    for (Graphic* g : s.gameObject()->GetComponentsInChildren<Graphic>())
        if (g->isActiveAndEnabled() && ControlOf(g->transform()) == &s && !FoldedBy(g->transform())) out.push_back(g);
    return out;
}

}  // namespace

void Audit::CheckControls(int root) {
    const GameObject* top = mRoots[static_cast<size_t>(root)];
    std::vector<Control> controls;
    for (Selectable* s : top->GetComponentsInChildren<Selectable>()) {
        if (!s->isActiveAndEnabled() || FoldedBy(s->transform()) || UnderViewAt(s->gameObject(), root)) continue;
        Control c = ReadControl(s, root);
        // What the screen shows of it none (a carousel's waiting page, a row scrolled out, a
        // control drawn by nothing) is not judged here.
        if (!c.shown) continue;
        ++mReport.controls;
        controls.push_back(c);
        bool taken = false;
        const auto* slider = dynamic_cast<const Slider*>(s);
        const auto* toggle = dynamic_cast<const Toggle*>(s);
        const std::function<Judged()> rules[] = {
            [&] { return slider ? SliderState(*slider) : std::nullopt; },
            [&] { return toggle ? ToggleState(*toggle) : std::nullopt; },
            [&] { return slider ? SliderSize(*slider) : std::nullopt; },
            [&] { return PressLands(c, taken); },
            [&] { return PressSize(c); },
            [&] { return ControlContrast(c, taken); },
            [&] { return Unlabelled(c); },
        };
        for (const std::function<Judged()>& rule : rules) {
            const Judged j = rule();
            if (taken) {
                ++mReport.underViews;
                break;
            }
            if (j) {
                Fault(s->gameObject(), root, c.what, *j);
                break;
            }
        }
    }
    CheckToggleGroups(root, controls);
    CheckPressOverlap(controls);
    for (const Control& c : controls)
        if (!Faulted(c.selectable->gameObject()))
            if (const Judged j = LooksPressable(c, controls)) Fault(c.selectable->gameObject(), root, c.what, *j);
    CheckWays(root, controls);
    for (ScrollRect* s : top->GetComponentsInChildren<ScrollRect>())
        if (s->isActiveAndEnabled() && !FoldedBy(s->transform()) && !UnderViewAt(s->gameObject(), root))
            if (const Judged j = ListStrip(*s)) Fault(s->gameObject(), root, "list", *j);
}

Control Audit::ReadControl(Selectable* s, int root) {
    Control c;
    c.selectable = s;
    c.root = root;
    c.what = dynamic_cast<Button*>(s) ? "button" : dynamic_cast<Toggle*>(s) ? "toggle" : dynamic_cast<Slider*>(s) ? "slider"
           : dynamic_cast<InputField*>(s) ? "input" : "control";
    c.interactable = s->IsInteractable();
    // Where a press lands on it: its raycast targets less their raycast padding (as the raycaster
    // takes them), within their masks and the screen.
    const Camera* camera = CanvasDrawing::CameraOf(s->gameObject());
    Bounds press, area;
    const Graphic* first = nullptr;
    for (Graphic* g : OwnGraphics(*s)) {
        if (!first) first = g;
        const RectTransform* rt = g->rectTransform();
        if (!g->raycastTarget() || !rt) continue;
        const Rect local = rt->rect();
        const Vector4 pad = g->raycastPadding();
        const Rect inner{local.x + pad.x, local.y + pad.y, local.width - pad.x - pad.z, local.height - pad.y - pad.w};
        if (inner.width <= 0 || inner.height <= 0) continue;
        const Rect whole = CanvasDrawing::ScreenRect(camera, rt, inner);
        Rect r = Intersect(whole, mScreen.screen());
        // Its press area is what its masks let presses through to, but along a list's axis: a row
        // half scrolled out is pressed whole once scrolled in.
        Rect reach = r;
        const std::vector<Scroller> scrollers = ScrollersOf(g, camera, mCarousels);
        for (const CanvasDrawing::MaskClip& m : CanvasDrawing::MasksAbove(g, camera)) {
            r = Intersect(r, m.rect);
            bool along[2] = {false, false};
            for (const Scroller& sc : scrollers)
                if (IsWindow(m.object, sc))
                    for (int axis = 0; axis < 2; ++axis) along[axis] |= sc.along[axis];
            const Rect across = Intersect(reach, m.rect);
            reach = Rect{along[0] ? reach.x : across.x, along[1] ? reach.y : across.y, along[0] ? reach.width : across.width,
                         along[1] ? reach.height : across.height};
        }
        if (!Empty(reach)) area.Add(reach);
        if (!Empty(r)) press.Add(r);
    }
    bool presses = true;
    ZeroGroup(s->transform(), &presses);
    c.press = press.rect();
    c.area = area.rect();
    c.pressable = press.valid() && !Empty(c.press) && presses;
    const Rect own = ObjectRect(camera, s->gameObject());
    c.through = mScreen.TopOver(Middle(own), 0, root).through;
    // What a player sees of it, and presses the middle of (as the console's press does).
    c.visible = Intersect(own, mScreen.screen());
    if (first)
        for (const CanvasDrawing::MaskClip& m : CanvasDrawing::MasksAbove(first, camera)) c.visible = Intersect(c.visible, m.rect);
    if (Empty(c.visible)) c.visible = c.press;
    for (Graphic* g : OwnGraphics(*s)) {
        size_t k = 0;
        const Step* step = mScreen.StepOf(g, &k);
        if (!step || !step->painted) continue;
        Rect drawn = Intersect(mScreen.drawn(k).bounds.rect(), mScreen.screen());
        for (const Rect& clip : step->clips) drawn = Intersect(drawn, clip);
        c.shown |= drawn.width >= 1 && drawn.height >= 1;
    }
    return c;
}

bool Audit::Painted(const GameObject* go, bool withChildren) {
    auto painted = [&](const GameObject* o) {
        for (Graphic* g : o->GetComponents<Graphic>()) {
            if (!g->isActiveAndEnabled()) continue;
            size_t k = 0;
            const Step* s = mScreen.StepOf(g, &k);
            if (!s || !s->painted || s->tint.a <= 0.05f || ColourOf(*s).a <= kTol.seen) continue;
            const Rect b = mScreen.drawn(k).bounds.rect();
            if (b.width >= 1 && b.height >= 1) return true;
        }
        return false;
    };
    if (!go || !go->activeInHierarchy()) return false;
    if (painted(go)) return true;
    if (withChildren) {
        bool found = false;
        go->VisitDepthFirst([&](GameObject* o) {
            if (!o->activeInHierarchy()) return false;
            found = painted(o);
            return found;
        });
        return found;
    }
    return false;
}

// A slider shows its value by its fill or its handle.
Judged Audit::SliderState(const Slider& slider) {
    const GameObject* fill = slider.fillRect() ? slider.fillRect()->gameObject() : nullptr;
    const GameObject* handle = slider.handleRect() ? slider.handleRect()->gameObject() : nullptr;
    if (Painted(fill, true) || Painted(handle, true)) return std::nullopt;
    // A bar at its start shows its value by its empty track: its fill is there, laid out to nothing.
    if (fill && fill->activeInHierarchy() && slider.normalizedValue() <= 0.001f) {
        for (Graphic* g : fill->GetComponentsInChildren<Graphic>())
            if (g->isActiveAndEnabled() && g->color().a > 0) return std::nullopt;
    }
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(slider.value()));
    return Fails(Rule::SliderState, std::string("its value (") + value + ") cannot be seen: " +
                                        (!fill && !handle ? "it has neither fill nor handle" : "neither its fill nor its handle is drawn"));
}

// A bar a player reads: thick enough across its axis and long enough along it. The bar is what
// the slider draws, its handle aside (a knob on a hairline shows where, not against what).
Judged Audit::SliderSize(const Slider& slider) const {
    const int axis = slider.direction() == Slider::Direction::LeftToRight || slider.direction() == Slider::Direction::RightToLeft ? 0 : 1;
    const Transform* handle = slider.handleRect();
    Bounds bar;
    for (Graphic* g : slider.gameObject()->GetComponentsInChildren<Graphic>()) {
        if (!g->isActiveAndEnabled() || dynamic_cast<const Text*>(g) || (handle && IsUnder(g->transform(), handle))) continue;
        size_t k = 0;
        const Step* s = mScreen.StepOf(g, &k);
        if (!s || !s->painted || s->tint.a <= 0.05f) continue;
        bar.Add(mScreen.drawn(k).bounds.rect());
    }
    if (!bar.valid()) return std::nullopt;
    const Rect r = bar.rect();
    const float dp = mScreen.dp(), thick = Extent(r, 1 - axis), length = Extent(r, axis);
    // A slider drawn as a star or a dial (not twice as long as it is thick) shows its value by
    // what of its picture fills, not along a bar.
    if (length < 2 * thick) return std::nullopt;
    if (thick < kTol.sliderThickDp * dp)
        return Fails(Rule::SliderSize, "too thin to read: " + Pixels(thick) + " pixels across its track, under the least of " +
                                           Pixels(kTol.sliderThickDp * dp) + " (" + Pixels(kTol.sliderThickDp) + " dp)");
    if (length < kTol.sliderLongDp * dp)
        return Fails(Rule::SliderSize, "too short to read: " + Pixels(length) + " pixels along its track, under the least of " +
                                           Pixels(kTol.sliderLongDp * dp) + " (" + Pixels(kTol.sliderLongDp) + " dp)");
    return std::nullopt;
}

namespace {

// The toggles beside a toggle that show a state with it: its group's, or without a group its
// siblings'.
std::vector<const Toggle*> PeersOf(const Toggle& toggle) {
    std::vector<const Toggle*> peers;
    if (toggle.group()) {
        for (Toggle* t : toggle.group()->toggles())
            if (t != &toggle && t->isActiveAndEnabled() && !FoldedBy(t->transform())) peers.push_back(t);
        return peers;
    }
    if (const Transform* parent = toggle.transform()->parent())
        for (const Transform* sibling : parent->children())
            if (const Toggle* t = sibling->gameObject()->GetComponent<Toggle>(); t && t != &toggle && t->isActiveAndEnabled() && !t->group() &&
                                                                               !FoldedBy(t->transform()))
                peers.push_back(t);
    return peers;
}

}  // namespace

// A toggle shows its state: its check graphic shown while on and hidden while off; without one,
// a toggle beside it in the other state to tell it from (their looks are the group's rule).
Judged Audit::ToggleState(const Toggle& toggle) {
    const std::string state = toggle.isOn() ? "on" : "off";
    if (const Graphic* check = toggle.graphic()) {
        bool shown = false;
        size_t k = 0;
        if (check->isActiveAndEnabled())
            if (const Step* s = mScreen.StepOf(check, &k); s && s->painted && s->tint.a > 0.05f) {
                const Rect b = mScreen.drawn(k).bounds.rect();
                shown = b.width >= 1 && b.height >= 1;
            }
        if (toggle.isOn() && !shown)
            return Fails(Rule::ToggleState, "on, but its check graphic " + AuditPath(check->gameObject()) + " is not drawn: its on and off look the same");
        if (!toggle.isOn() && shown && check->canvasRenderer().GetColor().a > 0.5f)
            return Fails(Rule::ToggleState, "off, but its check graphic " + AuditPath(check->gameObject()) + " is drawn: its on and off look the same");
        return std::nullopt;
    }
    const std::vector<const Toggle*> peers = PeersOf(toggle);
    // The one toggle of a group that keeps one on never changes: there is nothing to tell apart.
    if (toggle.group() && !toggle.group()->allowSwitchOff() && toggle.isOn() && peers.empty()) return std::nullopt;
    for (const Toggle* p : peers)
        if (p->isOn() != toggle.isOn()) return std::nullopt;
    // Only the on one is judged among toggles all of one state; a lone one always.
    if (!peers.empty() && !toggle.isOn()) return std::nullopt;
    return Fails(Rule::ToggleState, state + ", with no check graphic and no toggle beside it in the other state: its on and off look the same");
}

namespace {

using Look = ControlLook;

// Fine enough to catch a chosen tab's underline of 2 pixels.
constexpr int kLookColumns = 16, kLookRows = 32;

bool Alike(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) <= kTol.toggleAlike && std::fabs(a.g - b.g) <= kTol.toggleAlike && std::fabs(a.b - b.b) <= kTol.toggleAlike;
}

bool Alike(const Look& a, const Look& b) {
    if (a.inks.size() != b.inks.size()) return false;
    for (size_t i = 0; i < a.inks.size(); ++i)
        if (!Alike(a.inks[i], b.inks[i])) return false;
    int compared = 0;
    for (size_t i = 0; i < a.grid.size() && i < b.grid.size(); ++i) {
        if (!a.grid[i] || !b.grid[i]) continue;
        ++compared;
        if (!Alike(*a.grid[i], *b.grid[i])) return false;
    }
    return compared > 0;
}

}  // namespace

// What a control looks like, as drawn: the screen's pixels on a grid over it, its texts' glyphs
// aside (their words are their own) and what another view hides of it (that view's to show), and
// its texts' colours. Read once a check.
const ControlLook& Audit::LookOf(const Selectable& control) {
    if (auto it = mLooks.find(&control); it != mLooks.end()) return it->second;
    DrawnScreen& screen = mScreen;
    Look& look = mLooks[&control];
    const int root = screen.RootOf(control.transform());
    size_t own = screen.steps().size();
    for (const Graphic* g : OwnGraphics(control)) {
        size_t k = 0;
        if (screen.StepOf(g, &k)) own = std::min(own, k);
    }
    const Camera* camera = CanvasDrawing::CameraOf(control.gameObject());
    const Rect r = Intersect(ObjectRect(camera, control.gameObject()), screen.screen());
    // Its texts' glyph boxes, with the ring round them their soft edges paint.
    std::vector<Rect> letters;
    for (size_t k = 0; k < screen.steps().size(); ++k)
        if (screen.IsText(k) && IsUnder(screen.steps()[k].graphic->transform(), control.transform())) {
            bool first = true;
            for (const Glyph& g : screen.steps()[k].glyphs) {
                if (g.own && first) {
                    look.inks.push_back(g.color);
                    first = false;
                }
                letters.push_back(Rect{g.bounds.x - kRing, g.bounds.y - kRing, g.bounds.width + 2 * kRing, g.bounds.height + 2 * kRing});
            }
        }
    for (int row = 0; row < kLookRows; ++row)
        for (int col = 0; col < kLookColumns; ++col) {
            const Vector2 p{r.x + r.width * (static_cast<float>(col) + 0.5f) / kLookColumns, r.y + r.height * (static_cast<float>(row) + 0.5f) / kLookRows};
            bool letter = Empty(r);
            for (const Rect& box : letters) letter |= p.x >= box.x && p.x <= box.xMax() && p.y >= box.y && p.y <= box.yMax();
            if (!letter && own < screen.steps().size() && screen.TopOver(p, own, root, false).over == Over::View) {
                letter = true;
                ++look.hidden;
            }
            look.grid.push_back(letter ? std::nullopt : std::optional<Color>(ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y))));
        }
    return look;
}

// A group of toggles shows which one is chosen: the chosen one looks unlike each of the others,
// compared by what the screen draws of them.
void Audit::CheckToggleGroups(int root, const std::vector<Control>& controls) {
    // The sets: each toggle group, and the toggles of one parent without a group or a check
    // graphic (their view's code shows their state).
    std::map<const void*, std::vector<const Toggle*>> sets;
    for (const Control& c : controls)
        if (const auto* t = dynamic_cast<const Toggle*>(c.selectable)) {
            if (t->group()) sets[t->group()].push_back(t);
            else if (!t->graphic() && t->transform()->parent()) sets[t->transform()->parent()].push_back(t);
        }
    for (const auto& [key, members] : sets) {
        if (members.size() < 2) continue;
        std::vector<const Toggle*> on, off;
        for (const Toggle* t : members) (t->isOn() ? on : off).push_back(t);
        if (on.empty() || off.empty()) continue;
        std::map<const Toggle*, Look> looks;
        for (const Toggle* t : members) looks[t] = LookOf(*t);
        for (const Toggle* chosen : on) {
            if (Faulted(chosen->gameObject())) continue;
            std::vector<const Toggle*> alike;
            for (const Toggle* o : off)
                if (Alike(looks[chosen], looks[o])) alike.push_back(o);
            if (alike.empty()) continue;
            // What tells them apart may lie under another view: that one's to show.
            if (looks[chosen].hidden > 0 || std::any_of(alike.begin(), alike.end(), [&](const Toggle* o) { return looks[o].hidden > 0; })) {
                ++mReport.underViews;
                continue;
            }
            if (alike.size() == off.size())
                Fault(chosen->gameObject(), root, "toggle",
                      *Fails(Rule::ToggleGroup, "chosen, and it looks as the others (" + AuditPath(off.front()->gameObject()) +
                                                    (off.size() > 1 ? " and " + std::to_string(off.size() - 1) + " more" : std::string()) +
                                                    ", off): nothing tells which is chosen"));
            else
                Fault(chosen->gameObject(), root, "toggle",
                      *Fails(Rule::ToggleGroup, "more than one looks chosen: " + AuditPath(alike.front()->gameObject()) +
                                                    (alike.size() > 1 ? " and " + std::to_string(alike.size() - 1) + " more" : std::string()) +
                                                    ", off, look as it"));
        }
    }
}

// Controls apart where they are pressed: two whose pressable areas lie over each other in part
// (neither held inside the other) take a press there for either.
void Audit::CheckPressOverlap(const std::vector<Control>& controls) {
    const float slack = kTol.pressOverlapDp * mScreen.dp();
    for (size_t j = 0; j < controls.size(); ++j) {
        const Control& b = controls[j];
        if (!b.pressable || Faulted(b.selectable->gameObject())) continue;
        for (size_t i = 0; i < j; ++i) {
            const Control& a = controls[i];
            if (!a.pressable) continue;
            const Rect over = Intersect(a.press, b.press);
            if (over.width <= slack || over.height <= slack) continue;
            if (WithinBoth(a.press, b.press, slack) || WithinBoth(b.press, a.press, slack)) continue;
            if (IsUnder(a.selectable->transform(), b.selectable->transform()) || IsUnder(b.selectable->transform(), a.selectable->transform())) continue;
            Fault(b.selectable->gameObject(), b.root, b.what,
                  *Fails(Rule::PressOverlap, "its pressable area (" + Where(b.press) + ") lies over that of " + AuditPath(a.selectable->gameObject()) + " (" +
                                                 Where(a.press) + ") by " + Size(over) + ": a press there could land on either"));
            break;
        }
    }
}

namespace {

// Whether a text under a control has letters drawn: it names the control.
bool Says(DrawnScreen& screen, const Graphic* g) {
    const auto* text = dynamic_cast<const Text*>(g);
    if (!text || BlankWords(*text)) return false;
    const Step* s = screen.StepOf(g);
    if (!s || !s->painted) return false;
    for (const Glyph& glyph : s->glyphs)
        if (glyph.own && glyph.color.a > kTol.seen) return true;
    return false;
}

// Whether a graphic is a picture of something that is not a face: a plain-rectangle or sliced
// image is a face (the shapes of the palette are sliced), a simple or filled picture an icon.
bool IconPicture(DrawnScreen& screen, const Graphic* g) {
    const Step* s = screen.StepOf(g);
    if (!s || !s->painted || s->tint.a <= 0.05f || s->triangles.empty()) return false;
    if (const auto* image = dynamic_cast<const Image*>(g))
        return image->activeSprite() && (image->type() == Image::Type::Simple || image->type() == Image::Type::Filled);
    if (const auto* raw = dynamic_cast<const RawImage*>(g)) return raw->texture() != nullptr;
    return false;
}

// A control's label: of its own texts, the one laid over its middle (the largest of them), not
// a count or a mark in a corner of it.
const Text* LabelOf(const Control& c) {
    const Camera* camera = CanvasDrawing::CameraOf(c.selectable->gameObject());
    const Vector2 middle = Middle(c.visible);
    const Text* label = nullptr;
    float largest = -1;
    for (const Graphic* g : OwnGraphics(*c.selectable)) {
        const auto* text = dynamic_cast<const Text*>(g);
        if (!text) continue;
        const Rect r = ObjectRect(camera, text->gameObject());
        if (middle.x < r.x || middle.x > r.xMax() || middle.y < r.y || middle.y > r.yMax() || r.width * r.height <= largest) continue;
        label = text;
        largest = r.width * r.height;
    }
    return label;
}

bool BlankLabel(const Control& c) {
    const Text* label = LabelOf(c);
    return label && BlankWords(*label);
}

}  // namespace

// A control stands out from what lies round it: named by a readable label, or one of its parts
// (its face, track, knob or icon) at the non-text ratio against what lies round that part.
Judged Audit::ControlContrast(const Control& c, bool& taken) {
    taken = false;
    // The accessibility rules hold no control that takes no input to contrast: an inactive one
    // may fade.
    if (!c.interactable) return std::nullopt;
    const std::vector<Graphic*> own = OwnGraphics(*c.selectable);
    // Its label names it (how well it reads is the label's own rule); a blank one is the place of
    // the name its data brings, as for a button without a label.
    for (const Graphic* g : own)
        if (Says(mScreen, g)) return std::nullopt;
    const bool blankLabel = BlankLabel(c);
    float best = 0;
    const Graphic* bestPart = nullptr;
    bool measured = false;
    for (const Graphic* g : own) {
        if (dynamic_cast<const Text*>(g)) continue;
        size_t k = 0;
        const Step* s = mScreen.StepOf(g, &k);
        if (!s || !s->painted || s->triangles.empty() || ColourOf(*s).a <= kTol.seen) continue;
        const Rect b = mScreen.drawn(k).bounds.rect();
        if (b.width < 2 || b.height < 2) continue;
        const Rect area = Intersect(Rect{b.x - kRing - 1, b.y - kRing - 1, b.width + 2 * kRing + 2, b.height + 2 * kRing + 2}, mScreen.screen());
        const float ratio = CoreContrast(CoverageOf(*s, area), s->clips, nullptr, true);
        if (ratio <= 0) continue;
        measured = true;
        if (ratio > best) {
            best = ratio;
            bestPart = g;
        }
    }
    if (!measured || best >= kTol.nonTextContrast) return std::nullopt;
    if (c.through) {
        taken = true;
        return std::nullopt;
    }
    return Fails(Rule::ControlContrast,
                 "none of its parts stands out from what lies round it: the most, " + AuditPath(bestPart->gameObject()) + ", at " +
                     Ratio(best) + " (" + Ratio(kTol.nonTextContrast) + " wanted)" + (blankLabel ? ", its label blank" : ""),
                 blankLabel);
}

// A shown, pressable button says what it does: a label, or an icon.
Judged Audit::Unlabelled(const Control& c) {
    if (c.what != "button" || !c.pressable || !c.interactable || Backdrop(c)) return std::nullopt;
    if (DrawAudit::DeclaredFor(c.selectable->gameObject(), DrawAudit::Declared::Kind::Exempt, Rule::Unlabelled)) return std::nullopt;
    // A press area of its own, drawn by nothing, shows no button.
    if (!Painted(c.selectable->gameObject(), true)) return std::nullopt;
    // A bar a player presses for its detail shows what it is by its value.
    if (!c.selectable->gameObject()->GetComponentsInChildren<Slider>().empty()) return std::nullopt;
    const Graphic* face = nullptr;
    for (const Graphic* g : c.selectable->gameObject()->GetComponentsInChildren<Graphic>()) {
        if (!g->isActiveAndEnabled() || FoldedBy(g->transform())) continue;
        if (Says(mScreen, g) || IconPicture(mScreen, g)) return std::nullopt;
        if (dynamic_cast<const Text*>(g)) continue;
        const Step* s = mScreen.StepOf(g);
        if (!s || !s->painted) continue;
        if (!face) face = g;
    }
    // A label left blank is the place of words its data brings.
    const bool blankLabel = BlankLabel(c);
    return Fails(Rule::Unlabelled,
                 std::string(blankLabel ? "pressable, its label blank and no icon" : "pressable, with neither a label nor an icon") + ": its face" +
                     (face ? " (" + AuditPath(face->gameObject()) + ")" : std::string()) + " says nothing",
                 blankLabel);
}

Landing Audit::LandsAt(const GameObject* part, Vector2 p, int root) const {
    PointerEventData data;
    data.position = p;
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    Landing l;
    if (hits.empty() || !hits.front().gameObject) return l;
    l.hit = hits.front().gameObject.get();
    // What lies under it is its own (a control within it, a cell's state, answers for it).
    if (IsUnder(l.hit->transform(), part->transform())) {
        l.on = Landing::On::Part;
        return l;
    }
    l.on = mScreen.RootOf(l.hit->transform()) == root ? Landing::On::Other : Landing::On::OtherView;
    return l;
}

Landing Audit::Lands(const GameObject* part, const Rect& over, int root, bool beside) const {
    const Landing middle = LandsAt(part, Middle(over), root);
    if (!beside || middle.on == Landing::On::Part) return middle;
    // Beside what it frames: the points of a 9 x 9 grid over it, nearest its middle first.
    std::vector<std::pair<float, Vector2>> grid;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            const Vector2 f{0.05f + 0.1125f * static_cast<float>(i), 0.05f + 0.1125f * static_cast<float>(j)};
            grid.push_back({(f.x - 0.5f) * (f.x - 0.5f) + (f.y - 0.5f) * (f.y - 0.5f), Vector2{over.x + f.x * over.width, over.y + f.y * over.height}});
        }
    std::stable_sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Landing other = middle;
    for (const auto& [distance, p] : grid) {
        const Landing l = LandsAt(part, p, root);
        if (l.on == Landing::On::Part) return l;
        if (l.on == Landing::On::OtherView) other = l;
    }
    return other;
}

bool Audit::Backdrop(const Control& c) {
    const Rect& screen = mScreen.screen();
    if (c.press.width >= kTol.backdropShare * screen.width && c.press.height >= kTol.backdropShare * screen.height) return true;
    // What a pop-up lays first, under its panel: a tap on it beside the panel.
    const Transform* parent = c.selectable->transform()->parent();
    return parent && parent == mRoots[static_cast<size_t>(c.root)]->transform() && !parent->children().empty() &&
           parent->children().front() == c.selectable->transform() && PopUp(c.root);
}

namespace {

std::string At(Vector2 p) { return Pixels(p.x) + "," + Pixels(p.y); }

// What a press lands on instead of a part, with the alpha it is drawn at (a clear one takes
// presses unseen).
std::string Hit(const Landing& l) {
    if (!l.hit) return "nothing: no raycast target there";
    std::string out = AuditPath(l.hit);
    if (const Graphic* g = l.hit->GetComponent<Graphic>()) {
        const float a = g->color().a * g->canvasRenderer().GetInheritedAlpha();
        char alpha[48];
        std::snprintf(alpha, sizeof alpha, ", drawn clear (alpha %.3f)", static_cast<double>(a));
        if (a <= kTol.seen) out += alpha;
    }
    return out + (ControlOf(l.hit->transform()) ? "" : ", which takes presses over it");
}

}  // namespace

// A press at a control's middle, where a player (and the console's press) presses it, reaches it:
// not a graphic over it that takes presses, clear or not. A backdrop is pressed beside what it
// frames.
Judged Audit::PressLands(const Control& c, bool& taken) {
    taken = false;
    if (!c.pressable || !c.interactable) return std::nullopt;
    const bool beside = Backdrop(c);
    const Landing l = Lands(c.selectable->gameObject(), beside ? c.press : c.visible, c.root, beside);
    if (l.on == Landing::On::Part) return std::nullopt;
    if (l.on == Landing::On::OtherView) {
        taken = true;
        return std::nullopt;
    }
    // What its view lays over it a while by design (declared, with why): its presses wait.
    if (l.hit && DrawAudit::DeclaredFor(l.hit, DrawAudit::Declared::Kind::Blocker)) return std::nullopt;
    return Fails(Rule::PressLands, std::string(beside ? "a press anywhere over it" : "a press at its middle (" + At(Middle(c.visible)) + ")") +
                                       " lands on " + Hit(l));
}

// A press area a finger hits: at least the least target size both ways, its raycast padding
// applied.
Judged Audit::PressSize(const Control& c) {
    if (!c.pressable || !c.interactable || Backdrop(c)) return std::nullopt;
    if (DrawAudit::DeclaredFor(c.selectable->gameObject(), DrawAudit::Declared::Kind::Exempt, Rule::PressSize)) return std::nullopt;
    const float least = kTol.pressLeastDp * mScreen.dp();
    if (c.area.width + kTol.pressSlack >= least && c.area.height + kTol.pressSlack >= least) return std::nullopt;
    return Fails(Rule::PressSize, "its press area is " + Size(c.area) + " pixels (" + Pixels(c.area.width / mScreen.dp()) + "x" +
                                      Pixels(c.area.height / mScreen.dp()) + " dp), under the least of " + Pixels(least) + "x" + Pixels(least) +
                                      " (" + Pixels(kTol.pressLeastDp) + " dp): a finger misses it");
}

namespace {

bool AlikeTint(const Color& a, const Color& b) { return Alike(a, b) && std::fabs(a.a - b.a) <= kTol.toggleAlike; }

std::string HexOf(const Color& c) {
    const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

bool SameSize(const Rect& a, const Rect& b) { return std::fabs(a.width - b.width) <= 2 && std::fabs(a.height - b.height) <= 2; }

}  // namespace

// A control that takes no press (not interactable, or no raycast target of its own) does not
// look as the pressable ones of its view do: it is told from one of its kind and size that takes
// a press, or, with none beside it, from its own look when it takes one.
Judged Audit::LooksPressable(const Control& c, const std::vector<Control>& controls) {
    if ((c.what != "button" && c.what != "toggle") || (c.interactable && c.pressable)) return std::nullopt;
    const std::string why = c.interactable ? "it has no raycast target of its own" : "not interactable";
    const Look& look = LookOf(*c.selectable);
    bool peers = false;
    for (const Control& o : controls) {
        if (&o == &c || o.what != c.what || !o.interactable || !o.pressable || !SameSize(o.visible, c.visible)) continue;
        peers = true;
        const Look& other = LookOf(*o.selectable);
        // What another view hides of either is that one's to show.
        if (look.hidden == 0 && other.hidden == 0 && Alike(look, other))
            return Fails(Rule::LooksPressable, "takes no press (" + why + "), and it looks as " + AuditPath(o.selectable->gameObject()) +
                                                   ", which takes one: nothing tells it apart");
    }
    if (peers || c.interactable) return std::nullopt;
    const Selectable& s = *c.selectable;
    const ColorBlock& k = s.colors();
    if (s.transition() == Selectable::Transition::ColorTint) {
        const Color normal{k.normalColor.r * k.colorMultiplier, k.normalColor.g * k.colorMultiplier, k.normalColor.b * k.colorMultiplier, k.normalColor.a * k.colorMultiplier};
        const Color disabled{k.disabledColor.r * k.colorMultiplier, k.disabledColor.g * k.colorMultiplier, k.disabledColor.b * k.colorMultiplier,
                             k.disabledColor.a * k.colorMultiplier};
        const Step* face = s.targetGraphic() ? mScreen.StepOf(s.targetGraphic()) : nullptr;
        if (AlikeTint(normal, disabled) && (!face || face->grey <= kTol.toggleAlike))
            return Fails(Rule::LooksPressable, "not interactable, and it looks as it does when it takes a press: its disabled tint (" + HexOf(disabled) +
                                                   ") is its normal one (" + HexOf(normal) + ")");
    }
    if (s.transition() == Selectable::Transition::SpriteSwap && !s.spriteState().disabledSprite)
        return Fails(Rule::LooksPressable, "not interactable, and it looks as it does when it takes a press: it has no disabled picture to swap in");
    return std::nullopt;
}

namespace {

// Whether a control would take a press once nothing lies over it: interactable, a raycast target
// of its own, every canvas group above letting presses through.
bool TakesPresses(const Selectable& s) {
    if (!s.isActiveAndEnabled() || !s.IsInteractable() || FoldedBy(s.transform())) return false;
    bool presses = true;
    ZeroGroup(s.transform(), &presses);
    if (!presses) return false;
    for (const Graphic* g : OwnGraphics(s))
        if (g->raycastTarget()) return true;
    return false;
}

}  // namespace

// A pop-up has a way back: a close or back control its view shows (its game declares which), or
// the backdrop tap its view binds, that takes a press. And what looks disabled in the top view is
// not all it has that goes on: something in it takes a press.
void Audit::CheckWays(int root, const std::vector<Control>& controls) {
    if (!Stacked(root)) return;
    const GameObject* top = mRoots[static_cast<size_t>(root)];
    // A way a press takes: a control that takes one, or a tap area with its own raycast target,
    // where a press at it (beside what it frames, for a backdrop) lands on it, or on a view over
    // it, closed first.
    auto takes = [&](const GameObject* go) {
        if (!go->activeInHierarchy() || FoldedBy(go->transform())) return false;
        const Camera* camera = CanvasDrawing::CameraOf(go);
        const Rect over = Intersect(ObjectRect(camera, go), mScreen.screen());
        if (const Selectable* s = go->GetComponent<Selectable>(); s && s->enabled()) {
            if (!TakesPresses(*s)) return false;
        } else {
            bool presses = true, target = false;
            ZeroGroup(go->transform(), &presses);
            for (const Graphic* g : go->GetComponentsInChildren<Graphic>()) target |= g->isActiveAndEnabled() && g->raycastTarget();
            if (!target || !presses) return false;
        }
        if (Empty(over)) return false;
        const Landing l = Lands(go, over, root, StretchedOver(over, mScreen.screen()));
        return l.on == Landing::On::Part || l.on == Landing::On::OtherView;
    };
    bool wayOn = false;
    for (const Selectable* s : top->GetComponentsInChildren<Selectable>())
        if (TakesPresses(*s)) wayOn = true;
    // A pop-up its view leaves by itself or by the choice it asks (declared, with why) needs none.
    if (PopUp(root) && !DrawAudit::DeclaredFor(top, DrawAudit::Declared::Kind::Exempt, Rule::WayBack)) {
        const std::vector<const GameObject*> ways = WaysBackOf(top, mScreen.screen());
        bool back = false;
        for (const GameObject* go : ways) back |= takes(go);
        wayOn |= back;
        // A way back its game makes from the view's data (a picture tapped) is what a view shown
        // without it wants.
        if (!back)
            Fault(top, root, "pop-up",
                  *Fails(Rule::WayBack,
                         ways.empty() ? "no way back: it shows no close or back control, and binds no backdrop tap"
                                      : "no way back: its " + AuditPath(ways.front()) +
                                            (ways.size() > 1 ? " and " + std::to_string(ways.size() - 1) + " more take" : std::string(" takes")) +
                                            " no press",
                         ways.empty() && WaysBackWithData(top)));
    }
    // What lies under another view goes on by that one first.
    if (wayOn || root != 0) return;
    for (const Control& c : controls)
        if ((c.what == "button" || c.what == "toggle") && !c.interactable && !Faulted(c.selectable->gameObject())) {
            Fault(c.selectable->gameObject(), root, c.what,
                  *Fails(Rule::OnlyWayOn, "looks disabled, and nothing else in its view takes a press: it is the only way on"));
            return;
        }
}

bool StretchedOver(const Rect& r, const Rect& screen) {
    return r.width >= kTol.backdropShare * screen.width && r.height >= kTol.backdropShare * screen.height;
}

namespace {

// Whether a press on an object is bound to something: a pointer handler on it that is not a
// control's own (a click or release listener its view's code added), or a button with listeners.
bool TapBound(const GameObject* go) {
    for (const std::unique_ptr<Component>& c : go->components()) {
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        if (b && !b->enabled()) continue;
        if (const auto* button = dynamic_cast<const Button*>(c.get())) {
            if (button->onClick.listenerCount() > 0) return true;
            continue;
        }
        if (dynamic_cast<const Selectable*>(c.get())) continue;
        if (dynamic_cast<const IPointerClickHandler*>(c.get()) || dynamic_cast<const IPointerUpHandler*>(c.get())) return true;
    }
    return false;
}

}  // namespace

std::vector<const GameObject*> WaysBackOf(const GameObject* root, const Rect& screen) {
    std::vector<const GameObject*> ways;
    const Transform* first = root->transform()->children().empty() ? nullptr : root->transform()->children().front();
    root->VisitDepthFirst([&](GameObject* go) {
        if (!go->activeInHierarchy()) return false;
        // Declared by its game (a close or back control, a tap area its view binds), or a backdrop
        // (the pop-up's first child, or what is stretched over the screen) a tap on which its
        // view's code binds.
        bool way = DrawAudit::DeclaredFor(go, DrawAudit::Declared::Kind::WayBack) != nullptr;
        if (!way && TapBound(go) && go->rectTransform())
            way = go == root || go->transform() == first || StretchedOver(ObjectRect(CanvasDrawing::CameraOf(go), go), screen);
        if (way) ways.push_back(go);
        return false;
    });
    return ways;
}

// A list's viewport shows at least one of its cells along its axis (a cell too wide across it is
// cut across, which its texts' rule names).
Judged Audit::ListStrip(const ScrollRect& scroll) {
    const RectTransform* view = scroll.viewRect();
    const RectTransform* content = scroll.content();
    if (!view || !content || !content->gameObject()->activeInHierarchy()) return std::nullopt;
    const Camera* camera = CanvasDrawing::CameraOf(scroll.gameObject());
    const Rect viewport = CanvasDrawing::ScreenRect(camera, view, view->rect());
    // Its cells: the content's children that show something.
    Rect smallest{0, 0, 1e30f, 1e30f};
    bool any = false;
    for (const Transform* child : content->children()) {
        const GameObject* cell = child->gameObject();
        if (!cell->activeInHierarchy() || !Painted(cell, true)) continue;
        const Rect r = ObjectRect(camera, cell);
        if (r.width < 1 || r.height < 1) continue;
        any = true;
        smallest.width = std::min(smallest.width, r.width);
        smallest.height = std::min(smallest.height, r.height);
    }
    if (!any) return std::nullopt;
    ++mReport.controls;
    if ((scroll.horizontal() && viewport.width + kTol.listSlack < smallest.width) || (scroll.vertical() && viewport.height + kTol.listSlack < smallest.height))
        return Fails(Rule::ListStrip, "its viewport (" + Size(viewport) + ") shows less than one of its cells (" + Size(smallest) + ")");
    return std::nullopt;
}

}  // namespace engine::audit
