// The texts' rules: a text read whole (not cut, no word broken), drawn in letters a font has, its
// placeholders filled, its letters uncovered and on what holds it, a control's label on its
// control, large enough, upright, its lines apart, and standing out from what lies beside its
// strokes; a text its view's code wrote is not blank.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/rendering/Camera.h"
#include "engine/rendering/FontMeasure.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAuditCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Toggle.h"

namespace engine::audit {

namespace {

bool WordLetter(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// The part of a text from the first to the last of some of its letters.
std::string LetterText(const Text& text, const std::vector<Letter>& letters, const std::vector<size_t>& which) {
    const std::u32string cps = TextGenerator::Decode(text.text());
    int first = -1, last = -1;
    for (size_t i : which) {
        const int index = letters[i].glyph->index;
        if (index < 0 || static_cast<size_t>(index) >= cps.size()) continue;
        first = first < 0 ? index : std::min(first, index);
        last = std::max(last, index);
    }
    if (first < 0) return Quoted("");
    return Quoted(TextGenerator::Encode(cps.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1))));
}

float MedianEm(const std::vector<Letter>& letters) {
    std::vector<float> ems;
    for (const Letter& l : letters) ems.push_back(EmOf(*l.glyph));
    if (ems.empty()) return 0;
    std::nth_element(ems.begin(), ems.begin() + static_cast<ptrdiff_t>(ems.size() / 2), ems.end());
    return ems[ems.size() / 2];
}

}  // namespace

bool BlankWords(const Text& text) {
    const std::u32string cps = TextGenerator::Decode(text.text());
    for (size_t i = 0; i < cps.size(); ++i) {
        // A rich text's tag ("<color=#454545FF>", "</b>") shows nothing; a lone "<" is a letter.
        if (text.supportRichText() && cps[i] == '<' && i + 1 < cps.size() && (cps[i + 1] == '/' || (cps[i + 1] >= 'a' && cps[i + 1] <= 'z'))) {
            const size_t end = cps.find('>', i);
            if (end != std::u32string::npos) {
                i = end;
                continue;
            }
        }
        const char32_t c = cps[i];
        if (c > 0x20 && c != 0x7F && c != 0x3000 && c != 0xA0) return false;
    }
    return true;
}

void Audit::CheckText(Part& part) {
    const Text& text = *part.text;
    const Step& step = *part.step;
    std::vector<Letter> letters;
    std::vector<Rect> inks;
    for (const Glyph& glyph : step.glyphs)
        if (glyph.own) {
            letters.push_back({&glyph, InkRect(glyph)});
            inks.push_back(letters.back().ink);
        }
    if (step.unlanded > 0) {
        // Through a camera, letters with a corner not beyond its near plane are not drawn.
        Fault(text.gameObject(), part.root, part.what,
              *Fails(Rule::NotDrawn, std::string(letters.empty() ? "behind" : "part behind") + " the near plane of camera " +
                                         AuditPath(step.camera->gameObject()) + ": " + std::to_string(step.unlanded) + " of its letters not drawn"));
        return;
    }
    if (letters.empty()) {
        Fault(text.gameObject(), part.root, part.what, *Fails(Rule::NotDrawn, "nothing laid out (its rectangle may be too small)"));
        return;
    }
    bool scrolledOut = false;
    const Judged placed = Placement(part, inks, scrolledOut);
    if (scrolledOut) {
        ++mReport.scrolledOut;
        return;
    }
    // Where it shows: each letter's sample points within its clips and the screen.
    const Rect& screen = mScreen.screen();
    bool anyShown = false, anyPoint = false;
    for (Letter& l : letters) {
        for (const Vector2& p : InkPoints(*l.glyph)) {
            if (!InsideClips(step.clips, p) || p.x < 0 || p.y < 0 || p.x >= screen.width || p.y >= screen.height) continue;
            ++l.points;
            anyPoint = true;
            const OverAt over = mScreen.TopOver(p, part.index, part.root);
            l.through |= over.through;
            l.laid |= over.laid;
            if (over.over == Over::View) {
                l.underView = true;
            } else if (over.over == Over::Cover) {
                if (l.covered == 0 || over.by > l.by) l.by = over.by;
                ++l.covered;
            }
        }
        if (l.points > 0 && !l.underView) anyShown = true;
    }
    if (anyPoint && !anyShown) {
        ++mReport.underViews;
        return;
    }
    // The rules in their order; the first a text fails is its finding.
    bool taken = false;
    const std::function<Judged()> rules[] = {
        [&] { return placed; },
        [&] { return Distorted(part); },
        [&] { return TextCut(text); },
        [&] { return MissingGlyphs(part, letters); },
        [&] { return Placeholder(text); },
        [&] { return LettersCovered(part, letters); },
        [&] { return Spill(part, letters); },
        [&] { return LabelOff(part, letters); },
        [&] { return TextContrast(part, letters, taken); },
        [&] { return TextSize(letters); },
        [&] { return LinesOver(part, letters); },
    };
    for (const std::function<Judged()>& rule : rules) {
        const Judged j = rule();
        if (taken) {
            ++mReport.underViews;
            return;
        }
        if (j) {
            Fault(text.gameObject(), part.root, part.what, *j);
            return;
        }
    }
}

// A text the generator did not lay out whole, or laid out with a word broken across lines.
Judged Audit::TextCut(const Text& text) const {
    const TextGenerator& gen = text.cachedTextGenerator();
    const std::u32string cps = TextGenerator::Decode(text.text());
    const int shown = gen.characterCountVisible();
    if (shown < static_cast<int>(cps.size())) {
        std::u32string head = cps.substr(0, static_cast<size_t>(std::max(0, shown)));
        while (!head.empty() && (head.back() == '\n' || head.back() == ' ')) head.pop_back();
        return Fails(Rule::TextCut, "cut by its rectangle: " + Quoted(TextGenerator::Encode(head)) + " of it shown");
    }
    const std::vector<UILineInfo>& lines = gen.lines();
    for (size_t i = 1; i < lines.size(); ++i) {
        const int at = lines[i].startCharIdx;
        if (at <= 0 || at >= static_cast<int>(cps.size())) continue;
        if (WordLetter(cps[static_cast<size_t>(at) - 1]) && WordLetter(cps[static_cast<size_t>(at)]))
            return Fails(Rule::TextCut, "a word broken across lines: " + Quoted(TextGenerator::Encode(cps.substr(0, static_cast<size_t>(at)))) + " / " +
                                            Quoted(TextGenerator::Encode(cps.substr(static_cast<size_t>(at)))));
    }
    return std::nullopt;
}

namespace {

// A character that draws no ink by design: a space of any width, a joiner, a mark of direction.
bool Inkless(char32_t c) {
    return FontMeasure::IsZeroWidth(c) || c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
           (c >= 0x205F && c <= 0x2064) || c == 0x3000;
}

}  // namespace

// Drawn in letters: every character a font of the client has (the text's face or the fallback);
// one none has is drawn as the outline of its box, which is no letter.
Judged Audit::MissingGlyphs(const Part& part, const std::vector<Letter>& letters) const {
    // Without a face at all every text is boxes: the font library says so once, and no view mends it.
    const FontFace* face = part.step->face;
    if (!face) return std::nullopt;
    std::vector<size_t> boxes;
    size_t inked = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i].glyph->codePoint;
        if (Inkless(c)) continue;
        ++inked;
        if (FontMeasure::GlyphIndex(FontMeasure::FaceFor(face, c), c) == 0) boxes.push_back(i);
    }
    if (boxes.empty()) return std::nullopt;
    std::string fonts = FontMeasure::FamilyOf(face);
    if (const FontFace* fallback = FontMeasure::Fallback(); fallback && fallback != face) fonts += ", " + FontMeasure::FamilyOf(fallback);
    return Fails(Rule::MissingGlyph, std::to_string(boxes.size()) + " of its " + std::to_string(inked) +
                                         " letters drawn as empty boxes, which no font has (" + fonts + "): " +
                                         LetterText(*part.text, letters, boxes));
}

namespace {

// The first format placeholder in a text ("{0}", "{1:N0}"), or "" for none.
std::string PlaceholderIn(const std::string& s) {
    for (size_t open = s.find('{'); open != std::string::npos; open = s.find('{', open + 1)) {
        size_t i = open + 1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == open + 1 || i >= s.size()) continue;
        if (s[i] == ':' || s[i] == ',') {
            const size_t close = s.find_first_of("{}", i);
            if (close == std::string::npos || s[close] != '}') continue;
            i = close;
        }
        if (s[i] == '}') return s.substr(open, i - open + 1);
    }
    return {};
}

}  // namespace

// Its placeholders filled: a shown text does not hold a format's "{0}". In the template's own text
// it is the place of the view's data (the view fills it once its data is in); written so by the
// view's code it is a format left unformatted.
Judged Audit::Placeholder(const Text& text) const {
    const std::string found = PlaceholderIn(text.text());
    if (found.empty()) return std::nullopt;
    return Fails(Rule::Placeholder, "shows the format placeholder " + Quoted(found) + " unfilled" +
                                        (text.written() ? std::string(": its view's code wrote it so") : std::string()),
                 !text.written());
}

// A letter lost under a text or an opaque graphic drawn after it.
Judged Audit::LettersCovered(const Part& part, const std::vector<Letter>& letters) {
    std::vector<size_t> lost;
    std::map<size_t, int> byCount;
    for (size_t i = 0; i < letters.size(); ++i)
        if (!letters[i].underView && letters[i].covered >= kTol.coveredPoints) {
            lost.push_back(i);
            ++byCount[letters[i].by];
        }
    if (lost.empty()) return std::nullopt;
    size_t top = byCount.begin()->first;
    for (const auto& [k, n] : byCount)
        if (n > byCount[top]) top = k;
    size_t shownLetters = 0;
    for (const Letter& l : letters) shownLetters += !l.underView && l.points > 0;
    const std::string how = lost.size() >= shownLetters ? "covered by " : "part covered by ";
    return Fails(Rule::Covered, how + mScreen.NameOf(top) + " (drawn after it): " + LetterText(*part.text, letters, lost) + " of it hidden");
}

namespace {

// The graphic that holds a text: of the graphics drawn before it on its own parents, or on the
// siblings laid before it or before one of its parents (a box laid first, the text on it), the
// one drawn last that lies under the middle of its letters and could hold a letter (at least an
// em across both ways, and not a line standing across its letters). A graphic is known as its
// holder by both: the hierarchy says what it may lie on, and the geometry which of those it lies
// on. So a caption laid beside its icon (the icon its parent) is not held by the icon, whose
// pixels are not under it, but by what holds them both; and a label laid across a thin track lies
// on what lies round the track.
const Step* HolderOf(DrawnScreen& screen, const Step& text, size_t index, const Rect& letters, float em, int root, const Transform* top) {
    const Vector2 middle = Middle(letters);
    const Step* best = nullptr;
    size_t bestIndex = 0;
    auto consider = [&](const GameObject* go) {
        for (Graphic* g : go->GetComponents<Graphic>()) {
            if (dynamic_cast<const Text*>(g)) continue;
            size_t k = 0;
            const Step* s = screen.StepOf(g, &k);
            if (!s || !s->painted || k >= index || (best && k < bestIndex)) continue;
            if (screen.drawn(k).root != root) continue;
            if (MeshAlpha(*s, middle, screen.texels()) < 0.3f) continue;
            // A line the letters cross does not hold them: thinner than a letter, or standing
            // across their line and narrower than they run (a bar's track, a divider).
            const Rect box = screen.drawn(k).bounds.rect();
            if (std::min(box.width, box.height) < kTol.holderLeastEm * em) continue;
            if (box.height > box.width && box.width < letters.width) continue;
            best = s;
            bestIndex = k;
        }
    };
    for (const Transform* t = text.graphic->transform(); t != top && t->parent(); t = t->parent()) {
        const Transform* parent = t->parent();
        for (const Transform* sibling : parent->children()) {
            if (sibling == t) break;
            if (sibling->gameObject()->activeInHierarchy()) consider(sibling->gameObject());
        }
        consider(parent->gameObject());
    }
    return best;
}

}  // namespace

// Held: its letters stay on the graphic it lies on.
Judged Audit::Spill(const Part& part, const std::vector<Letter>& letters) {
    Bounds inkHull;
    for (const Letter& l : letters) inkHull.Add(l.ink);
    // What holds a text that scrolls moves with it: it is looked for within the list's content
    // (or the carousel's page), not on the view round the list.
    const Transform* top = !part.scrollers.empty() ? part.scrollers.front().moved : mRoots[static_cast<size_t>(part.root)]->transform();
    const Step* holder = HolderOf(mScreen, *part.step, part.index, inkHull.rect(), MedianEm(letters), part.root, top);
    if (!holder) return std::nullopt;
    size_t k = 0;
    mScreen.StepOf(holder->graphic, &k);
    const Rect box = mScreen.drawn(k).bounds.rect();
    std::vector<size_t> out;
    for (size_t i = 0; i < letters.size(); ++i) {
        const Rect& ink = letters[i].ink;
        const float slack = std::max(2.0f, kTol.spillSlack * ink.height);
        if (!WithinBoth(ink, box, slack)) out.push_back(i);
    }
    if (out.empty()) return std::nullopt;
    return Fails(Rule::Spill, "runs outside " + AuditPath(holder->graphic->gameObject()) + ", which holds it (" + Where(box) +
                                  "): " + LetterText(*part.text, letters, out) + " beyond it");
}

namespace {

// The control a text names: the nearest selectable on it or above it within its view.
const Selectable* NamedControl(const Text& text, const Transform* top) {
    for (const Transform* t = text.transform(); t; t = t->parent()) {
        for (const Selectable* s : t->gameObject()->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
        if (t == top) break;
    }
    return nullptr;
}

const char* KindOf(const Selectable& s) {
    if (dynamic_cast<const Toggle*>(&s)) return "toggle";
    if (dynamic_cast<const Slider*>(&s)) return "slider";
    if (dynamic_cast<const InputField*>(&s)) return "input";
    if (dynamic_cast<const Button*>(&s)) return "button";
    return "control";
}

}  // namespace

// On what it names: a control's label lies within the control, its rectangle or what it draws (its
// face, its icon, a toggle's box), or beside it as its caption, so that a player reads it as the
// control's. A label laid off its button leaves an empty button and a word apart that names
// nothing.
Judged Audit::LabelOff(const Part& part, const std::vector<Letter>& letters) {
    const Transform* top = mRoots[static_cast<size_t>(part.root)]->transform();
    const Selectable* control = NamedControl(*part.text, top);
    if (!control) return std::nullopt;
    const Camera* camera = part.step->camera;
    Bounds area;
    area.Add(ObjectRect(camera, control->gameObject()));
    for (const Graphic* g : control->gameObject()->GetComponentsInChildren<Graphic>()) {
        if (dynamic_cast<const Text*>(g) || !g->isActiveAndEnabled()) continue;
        size_t k = 0;
        if (const Step* s = mScreen.StepOf(g, &k); s && s->painted && mScreen.drawn(k).bounds.valid()) area.Add(mScreen.drawn(k).bounds.rect());
    }
    const Rect box = area.rect();
    std::vector<size_t> out;
    Bounds hull;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].points == 0) continue;
        const Rect& ink = letters[i].ink;
        hull.Add(ink);
        if (!WithinBoth(ink, box, std::max(2.0f, kTol.labelSlack * ink.height))) out.push_back(i);
    }
    if (out.empty()) return std::nullopt;
    // A caption beside what it names: across from it along one axis, near it along the other.
    const Rect words = hull.rect();
    const float em = MedianEm(letters);
    float gap = 0;
    bool across = false;
    for (int axis = 0; axis < 2; ++axis) {
        const float apart = std::max({0.0f, Lo(box, axis) - Hi(words, axis), Lo(words, axis) - Hi(box, axis)});
        gap = std::max(gap, apart);
        across |= apart <= 0;
    }
    if (across && gap <= kTol.captionGapEm * em) return std::nullopt;
    char far[64];
    std::snprintf(far, sizeof far, "%s pixels (%.1f em)", Pixels(gap).c_str(), static_cast<double>(em > 0 ? gap / em : 0));
    const std::string kind = KindOf(*control);
    return Fails(Rule::LabelOff, "lies outside the " + kind + " it names, " + AuditPath(control->gameObject()) + " (" + Where(box) + "), " + far +
                                     " from it: " + LetterText(*part.text, letters, out) + " beyond it");
}

// Large enough: its em on the screen no smaller than a phone's least legible size.
Judged Audit::TextSize(const std::vector<Letter>& letters) const {
    const float em = MedianEm(letters), least = kTol.leastTextDp * mScreen.dp();
    if (em >= least - kTol.textSizeSlack) return std::nullopt;
    char dp[32];
    std::snprintf(dp, sizeof dp, "%.1f", std::floor(static_cast<double>(em / mScreen.dp()) * 10) / 10);
    return Fails(Rule::TextSize, "its letters " + Pixels(em) + " pixels (" + dp + " dp) high on the screen, under the least of " + Pixels(least) +
                                     " (" + Pixels(kTol.leastTextDp) + " dp)");
}

// Its lines apart: the ink of each line clear of the next one's.
Judged Audit::LinesOver(const Part& part, const std::vector<Letter>& letters) const {
    const std::vector<UILineInfo>& lines = part.text->cachedTextGenerator().lines();
    if (lines.size() < 2) return std::nullopt;
    // Each letter's line by its character's place.
    std::vector<Bounds> ink(lines.size());
    for (const Letter& l : letters) {
        size_t line = 0;
        while (line + 1 < lines.size() && lines[line + 1].startCharIdx <= l.glyph->index) ++line;
        ink[line].Add(l.ink);
    }
    const float em = MedianEm(letters);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!ink[i].valid()) continue;
        size_t next = i + 1;
        while (next < lines.size() && !ink[next].valid()) ++next;
        if (next >= lines.size()) break;
        const Rect a = ink[i].rect(), b = ink[next].rect();
        if (Apart(a, b, 0)) continue;
        // Line by line down the screen (y up): the next line's ink top over this one's ink bottom.
        const float over = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
        if (over > kTol.linesOverEm * em)
            return Fails(Rule::LinesOver, "its lines " + std::to_string(i + 1) + " and " + std::to_string(next + 1) + " lie over each other by " +
                                              Pixels(over) + " of a letter's " + Pixels(em) + " pixels");
    }
    return std::nullopt;
}

// Readable: its strokes stand out from what lies beside them, letter by letter: the pixels its own
// glyphs paint (drawn again alone) against those within the ring round them that they do not (the
// page under it, or its outline), taken along the strokes' edge, so that a letter is lost where
// enough of its edge is lost on the picture under it.
Judged Audit::TextContrast(const Part& part, const std::vector<Letter>& letters, bool& taken) {
    taken = false;
    if (part.inactiveControl) return std::nullopt;
    Bounds all;
    for (const Letter& l : letters)
        if (!l.underView && l.points > 0) all.Add(l.glyph->bounds);
    if (!all.valid()) return std::nullopt;
    const Rect area = Intersect(Rect{std::floor(all.x0) - kRing, std::floor(all.y0) - kRing, std::ceil(all.x1 - all.x0) + 2 * kRing + 1,
                                     std::ceil(all.y1 - all.y0) + 2 * kRing + 1},
                                mScreen.screen());
    const Coverage coverage = CoverageOf(*part.step, area);
    if (!coverage.valid()) return std::nullopt;
    // The letters of the texts of its view drawn before it over the same pixels.
    Coverage under;
    for (size_t k = 0; k < part.index; ++k) {
        if (!mScreen.IsText(k) || mScreen.drawn(k).root != part.root || !mScreen.steps()[k].painted) continue;
        const Rect other = mScreen.drawn(k).bounds.rect();
        if (Empty(Intersect(other, area))) continue;
        const Coverage c = CoverageOf(mScreen.steps()[k], area);
        if (!c.valid() || c.w != coverage.w || c.h != coverage.h) continue;
        if (!under.valid()) under = c;
        else
            for (size_t i = 0; i < under.a.size(); ++i) under.a[i] = std::max(under.a[i], c.a[i]);
    }
    const Letter* worst = nullptr;
    float worstRatio = 0, worstWanted = 0;
    for (const Letter& l : letters) {
        if (l.underView || l.points == 0 || l.covered >= kTol.coveredPoints) continue;
        // An opaque ink with nothing laid over it is the strokes' colour (a grey material draws it
        // in grey levels).
        const float ink = !l.laid && l.glyph->color.a >= kTol.opaque && part.step->grey <= 0 ? DrawAudit::RelativeLuminance(l.glyph->color) : -1;
        const float ratio = EdgeContrast(coverage, part.step->clips, l.glyph->bounds, kTol.textEdgeShare, under.valid() ? &under : nullptr, ink);
        if (ratio <= 0) continue;
        // A colour its view is given that cannot meet the ratio (declared, with why).
        const bool held = DrawAudit::DeclaredFor(part.graphic->gameObject(), DrawAudit::Declared::Kind::HeldColour, Rule::TextContrast, &l.glyph->color);
        const float wanted = held ? kTol.exceptedContrast : kTol.textContrast;
        // The letter that falls shortest of what it is held to.
        if (!worst || ratio / wanted < worstRatio / worstWanted) {
            worst = &l;
            worstRatio = ratio;
            worstWanted = wanted;
        }
    }
    if (!worst || worstRatio >= worstWanted) return std::nullopt;
    // Under another view's translucent graphic (a pop-up's backdrop) it is that view that dims it.
    if (worst->through) {
        taken = true;
        return std::nullopt;
    }
    const std::vector<Letter> one{*worst};
    char share[16];
    std::snprintf(share, sizeof share, "%.0f%%", static_cast<double>(kTol.textEdgeShare) * 100);
    return Fails(Rule::TextContrast, "too little contrast: " + Ratio(worstRatio) + " against what lies under " + LetterText(*part.text, one, {0}) +
                                         " along " + share + " of its strokes' edge (" + Ratio(worstWanted) + " wanted)");
}

namespace {

std::string BlankExempt(const Text& text) {
    // What a player types is theirs to write: an input field's text is blank until they do, and
    // its placeholder shows meanwhile.
    for (Transform* t = text.transform(); t; t = t->parent())
        for (InputField* field : t->gameObject()->GetComponents<InputField>())
            if (field->textComponent() == &text) return "an input field's text";
    // What its view's code writes blank by design (declared, with why).
    const DrawAudit::Declared* d = DrawAudit::DeclaredFor(text.gameObject(), DrawAudit::Declared::Kind::Exempt, Rule::Blank);
    return d ? d->why : std::string();
}

}  // namespace

// A text its view's code wrote blank: the place of words its data brings.
Judged Audit::Blank(const Text& text, int root) {
    if (!text.written() || !BlankWords(text) || text.canvasRenderer().GetInheritedAlpha() <= 0 || !BlankExempt(text).empty()) return std::nullopt;
    if (UnderViewAt(text.gameObject(), root)) return std::nullopt;
    return Fails(Rule::Blank, "its view's code wrote it so", true);
}

}  // namespace engine::audit
