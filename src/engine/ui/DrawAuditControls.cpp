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
    // Where a press lands on it: its raycast targets, within their masks and the screen.
    const Camera* camera = CanvasDrawing::CameraOf(s->gameObject());
    Bounds press;
    for (Graphic* g : OwnGraphics(*s)) {
        if (!g->raycastTarget()) continue;
        Rect r = Intersect(ObjectRect(camera, g->gameObject()), mScreen.screen());
        for (const CanvasDrawing::MaskClip& m : CanvasDrawing::MasksAbove(g, camera)) r = Intersect(r, m.rect);
        if (!Empty(r)) press.Add(r);
    }
    bool presses = true;
    ZeroGroup(s->transform(), &presses);
    c.press = press.rect();
    c.pressable = press.valid() && !Empty(c.press) && presses;
    const Rect own = ObjectRect(camera, s->gameObject());
    c.through = mScreen.TopOver(Middle(own), 0, root).through;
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
            if (!s || !s->painted || s->tint.a <= 0.05f) continue;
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

// What a toggle looks like, as drawn: the screen's pixels on a grid over it, its texts' glyphs
// aside (their words are their own), and its texts' colours.
struct Look {
    std::vector<std::optional<Color>> grid;
    std::vector<Color> inks;
};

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
    auto lookOf = [&](const Toggle& t) {
        Look look;
        const Camera* camera = CanvasDrawing::CameraOf(t.gameObject());
        const Rect r = Intersect(ObjectRect(camera, t.gameObject()), mScreen.screen());
        // Its texts' glyph boxes, with the ring round them their soft edges paint.
        std::vector<Rect> letters;
        for (size_t k = 0; k < mScreen.steps().size(); ++k)
            if (mScreen.IsText(k) && IsUnder(mScreen.steps()[k].graphic->transform(), t.transform())) {
                bool first = true;
                for (const Glyph& g : mScreen.steps()[k].glyphs) {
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
                look.grid.push_back(letter ? std::nullopt : std::optional<Color>(ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y))));
            }
        return look;
    };
    for (const auto& [key, members] : sets) {
        if (members.size() < 2) continue;
        std::vector<const Toggle*> on, off;
        for (const Toggle* t : members) (t->isOn() ? on : off).push_back(t);
        if (on.empty() || off.empty()) continue;
        std::map<const Toggle*, Look> looks;
        for (const Toggle* t : members) looks[t] = lookOf(*t);
        for (const Toggle* chosen : on) {
            if (Faulted(chosen->gameObject())) continue;
            std::vector<const Toggle*> alike;
            for (const Toggle* o : off)
                if (Alike(looks[chosen], looks[o])) alike.push_back(o);
            if (alike.empty()) continue;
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

}  // namespace

// A control stands out from what lies round it: named by a readable label, or one of its parts
// (its face, track, knob or icon) at the non-text ratio against what lies round that part.
Judged Audit::ControlContrast(const Control& c, bool& taken) {
    taken = false;
    const std::vector<Graphic*> own = OwnGraphics(*c.selectable);
    // Its label names it (how well it reads is the label's own rule); a blank one is the place of
    // the name its data brings, as for a button without a label.
    bool blankLabel = false;
    for (const Graphic* g : own) {
        if (Says(mScreen, g)) return std::nullopt;
        if (const auto* text = dynamic_cast<const Text*>(g); text && text->isActiveAndEnabled() && BlankWords(*text)) blankLabel = true;
    }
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
    if (c.what != "button" || !c.pressable || !c.selectable->IsInteractable()) return std::nullopt;
    const Rect& screen = mScreen.screen();
    if (c.press.width >= kTol.backdropShare * screen.width && c.press.height >= kTol.backdropShare * screen.height) return std::nullopt;
    // A press area of its own, drawn by nothing, shows no button.
    if (!Painted(c.selectable->gameObject(), true)) return std::nullopt;
    // A bar a player presses for its detail shows what it is by its value.
    if (!c.selectable->gameObject()->GetComponentsInChildren<Slider>().empty()) return std::nullopt;
    const Graphic* face = nullptr;
    bool blankLabel = false, dimOnly = true;
    for (const Graphic* g : c.selectable->gameObject()->GetComponentsInChildren<Graphic>()) {
        if (!g->isActiveAndEnabled() || FoldedBy(g->transform())) continue;
        if (Says(mScreen, g) || IconPicture(mScreen, g)) return std::nullopt;
        if (dynamic_cast<const Text*>(g)) {
            blankLabel = true;
            continue;
        }
        const Step* s = mScreen.StepOf(g);
        if (!s || !s->painted) continue;
        if (!face) face = g;
        // A backdrop's piece: a plain dim laid round what it frames, a tap on which closes it.
        const auto* image = dynamic_cast<const Image*>(g);
        if (!image || image->activeSprite() || ColourOf(*s).a >= kTol.opaque) dimOnly = false;
    }
    if (dimOnly && face) return std::nullopt;
    // A label left blank is the place of words its data brings.
    return Fails(Rule::Unlabelled,
                 std::string(blankLabel ? "pressable, its label blank and no icon" : "pressable, with neither a label nor an icon") + ": its face" +
                     (face ? " (" + AuditPath(face->gameObject()) + ")" : std::string()) + " says nothing",
                 blankLabel);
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
