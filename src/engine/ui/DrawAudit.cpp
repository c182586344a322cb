/*
 * Examines the drawn UI and reports parts that are hidden, badly drawn or hard to use. A Check
 * builds an Audit over a list of view roots, and its Run gathers the faults of graphics, controls
 * and stacked views into one report. Carousel sources and declarations live outside the audits in
 * shared sets addressed by handle, so they have to be registered before the audit that should heed
 * them. The remaining functions answer narrower questions from the same drawing data: what lies
 * over a part, why a part isn't shown, whether the painted screen changed and how far two colours
 * contrast.
 */
#include "engine/ui/DrawAudit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Application.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/DrawAuditCheck.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace audit {

// The stacked views are the first entries of the roots, and the clamp keeps the stacking loop in
// Run within the list. Carousels are collected here, once per audit, so a source added later has
// no effect on this one.
Audit::Audit(const std::vector<const GameObject*>& roots, size_t stacked) : mRoots(roots), mStacked(std::min(stacked, roots.size())), mScreen(roots) {
    for (const GameObject* root : roots)
        for (const auto& [handle, source] : Carousels().sources)
            if (root && source) source(root, mCarousels);
}

// Built at the first call and shared from then on, so a declaration outlives the audits that read
// it and lasts until it is withdrawn by its handle.
DeclaredSet& Declarations() {
    static DeclaredSet set;
    return set;
}

// One matching declaration without data makes the answer false whatever the others say, and so
// does having no matching declaration at all.
bool WaysBackWithData(const GameObject* root) {
    bool any = false;
    for (const auto& [handle, d] : Declarations().declared)
        if (d.kind == DrawAudit::Declared::Kind::WayBack && d.view == root->name()) {
            if (!d.withData) return false;
            any = true;
        }
    return any;
}

// The stages in order: the screen is read (the constructor); then each text and picture under
// the roots, then each view's controls, then how the stacked views lie over each other.
DrawAudit::Report Audit::Run() {
    for (Graphic* g : Graphic::allGraphics()) {
        if (!g->IsAlive() || !g->isActiveAndEnabled()) continue;
        const int root = mScreen.RootOf(g->transform());
        // A negative index means the graphic lies under none of the audited roots.
        if (root < 0) continue;
        CheckGraphic(g, root);
    }
    // Null roots are skipped but keep their place, because the index r is what ties a fault to its
    // view.
    for (size_t r = 0; r < mRoots.size(); ++r)
        if (mRoots[r]) CheckControls(static_cast<int>(r));
    for (size_t r = 0; r < mStacked; ++r)
        if (mRoots[r]) CheckStacking(static_cast<int>(r));
    // The report is moved out, so an Audit serves for a single Run.
    return std::move(mReport);
}

void Audit::Fault(const GameObject* go, int root, const std::string& what, const Verdict& v) {
    DrawAudit::Finding f;
    f.object = go;
    // A negative root leaves the finding without a view instead of indexing the list with it.
    f.root = root >= 0 ? mRoots[static_cast<size_t>(root)] : nullptr;
    f.path = AuditPath(go);
    f.what = what;
    f.rule = v.rule;
    f.detail = v.detail;
    f.wantsData = v.wantsData;
    mReport.faults.push_back(std::move(f));
    mFaulted.insert(go);
}

// Judges by one point, the middle of the rectangle on the screen: a view that covers only a corner
// doesn't count. An object without a RectTransform gives false.
bool Audit::UnderViewAt(const GameObject* go, int root) {
    const RectTransform* r = go->rectTransform();
    if (!r) return false;
    const Rect rect = CanvasDrawing::ScreenRect(CanvasDrawing::CameraOf(go), r, r->rect());
    return mScreen.TopOver(Middle(rect), 0, root).over == Over::View;
}

namespace {

// Null stands both for an Image or RawImage without a texture and for other kinds of graphic;
// CheckGraphic then treats the graphic as a plain box. The name is written only when a texture is
// returned, and a sprite without a name takes its texture's.
std::shared_ptr<Texture> PictureOf(const Graphic* g, std::string& name) {
    if (const auto* image = dynamic_cast<const Image*>(g)) {
        std::shared_ptr<Sprite> sprite = image->activeSprite();
        if (!sprite || !sprite->texture()) return nullptr;
        name = sprite->name().empty() ? sprite->texture()->name() : sprite->name();
        return sprite->texture();
    }
    if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
        if (!raw->texture()) return nullptr;
        name = raw->texture()->name();
        return raw->texture();
    }
    return nullptr;
}

}  // namespace

// A text or picture its view shows: judged by where it shows, then by its kind's rules.
void Audit::CheckGraphic(Graphic* g, int root) {
    // A mask that hides its own graphic only shapes what is below it, so that graphic is neither
    // counted nor judged.
    if (const Mask* own = g->GetComponent<Mask>(); own && own->MaskEnabled() && !own->showMaskGraphic()) return;
    if (FoldedBy(g->transform())) {
        ++mReport.hidden;
        return;
    }
    auto* text = dynamic_cast<Text*>(g);
    std::string what;
    if (text) {
        // A text with nothing to read shows nothing: judged only when its view's code wrote it so.
        if (BlankWords(*text)) {
            if (const Judged blank = Blank(*text, root)) Fault(g->gameObject(), root, Quoted(text->text()), *blank);
            return;
        }
        what = Quoted(text->text());
    } else {
        std::string name;
        if (!PictureOf(g, name)) {
            CheckBox(g, root);
            return;
        }
        what = "picture " + (name.empty() ? std::string("(unnamed)") : name);
    }
    Part part;
    part.graphic = g;
    part.text = text;
    part.root = root;
    part.what = what;
    // Null when the drawing holds no step for this graphic. The checks that need a step come after
    // the test for null further down.
    part.step = mScreen.StepOf(g, &part.index);
    if (const Judged alpha = AlphaZero(g, part.step)) {
        // A transparent part beneath another view is expected, so it is tallied apart and raises
        // no fault.
        if (UnderViewAt(g->gameObject(), root)) {
            ++mReport.underViews;
            return;
        }
        // Counted before the fault is raised, as in the other branches: WhyNotShown reads a sum of
        // zero as a part that was not judged.
        text ? ++mReport.texts : ++mReport.pictures;
        Fault(g->gameObject(), root, what, *alpha);
        return;
    }
    if (!part.step) {
        const Judged why = NotDrawn(g);
        if (!why) return;  // nothing its own state draws (a bar's fill at 0, a switch's check faded out)
        text ? ++mReport.texts : ++mReport.pictures;
        Fault(g->gameObject(), root, what, *why);
        return;
    }
    part.scrollers = ScrollersOf(g, part.step->camera, mCarousels);
    // The nearest enabled control on the object or above it decides; a disabled one is passed over
    // and the climb goes on.
    for (const Transform* t = g->transform(); t; t = t->parent())
        if (const Selectable* s = t->gameObject()->GetComponent<Selectable>(); s && s->enabled()) {
            part.inactiveControl = !s->IsInteractable();
            break;
        }
    if (text) {
        ++mReport.texts;
        CheckText(part);
    } else {
        ++mReport.pictures;
        CheckPicture(part);
    }
}

}  // namespace audit

const char* DrawAudit::RuleName(Rule rule) {
    switch (rule) {
        case Rule::NotDrawn: return "not-drawn";
        case Rule::AlphaZero: return "alpha-zero";
        case Rule::Masked: return "masked";
        case Rule::OffScreen: return "off-screen";
        case Rule::Reach: return "reach";
        case Rule::EdgeCut: return "edge-cut";
        case Rule::Distorted: return "distorted";
        case Rule::Aspect: return "aspect";
        case Rule::TextCut: return "text-cut";
        case Rule::MissingGlyph: return "missing-glyph";
        case Rule::Placeholder: return "placeholder";
        case Rule::Covered: return "covered";
        case Rule::Spill: return "spill";
        case Rule::LabelOff: return "label-off";
        case Rule::TextContrast: return "text-contrast";
        case Rule::TextSize: return "text-size";
        case Rule::LinesOver: return "lines-over";
        case Rule::Blank: return "blank";
        case Rule::NothingOpaque: return "nothing-opaque";
        case Rule::IconEmpty: return "icon-empty";
        case Rule::ListStrip: return "list-strip";
        case Rule::SliderState: return "slider-state";
        case Rule::ToggleState: return "toggle-state";
        case Rule::ToggleGroup: return "toggle-group";
        case Rule::SliderSize: return "slider-size";
        case Rule::PressLands: return "press-lands";
        case Rule::PressSize: return "press-size";
        case Rule::PressOverlap: return "press-overlap";
        case Rule::ControlContrast: return "control-contrast";
        case Rule::Unlabelled: return "unlabelled";
        case Rule::LooksPressable: return "looks-pressable";
        case Rule::OnlyWayOn: return "only-way-on";
        case Rule::WayBack: return "way-back";
        case Rule::Beneath: return "beneath";
    }
    return "?";
}

// Separates faults that explain why a part can't be seen properly from those about use or looks.
// WhyNotShown passes over the rules listed here, and a rule missing from the list counts as a
// reason for not being shown.
bool DrawAudit::ShownRule(Rule rule) {
    switch (rule) {
        case Rule::TextSize:
        case Rule::Distorted:
        case Rule::Aspect:
        case Rule::LinesOver:
        case Rule::IconEmpty:
        case Rule::SliderSize:
        case Rule::PressLands:
        case Rule::PressSize:
        case Rule::PressOverlap:
        case Rule::ControlContrast:
        case Rule::Unlabelled:
        case Rule::LooksPressable:
        case Rule::OnlyWayOn:
        case Rule::WayBack:
        case Rule::Beneath:
            return false;
        default:
            return true;
    }
}

// With no stacked views the stacking stage has nothing to go through.
DrawAudit::Report DrawAudit::Check(const std::vector<const GameObject*>& roots) {
    audit::Audit audit(roots, 0);
    return audit.Run();
}

DrawAudit::Report DrawAudit::Check(const Views& views) {
    std::vector<const GameObject*> roots = views.stacked;
    // The stacked views have to come first, since the audit is told only how many there are.
    roots.insert(roots.end(), views.apart.begin(), views.apart.end());
    audit::Audit audit(roots, views.stacked.size());
    return audit.Run();
}

// Samples points where the part itself paints, then collects the later steps that paint visibly on
// any of them. Text is sampled on the ink of its own glyphs, other graphics on a grid over their
// bounds.
std::vector<std::string> DrawAudit::DrawnOver(const GameObject* part, const GameObject* by) {
    const Graphic* g = part ? part->GetComponent<Graphic>() : nullptr;
    if (!g) return {};
    const std::vector<const GameObject*> roots;
    audit::DrawnScreen screen(roots);
    size_t index = 0;
    const audit::Step* step = screen.StepOf(g, &index);
    if (!step) return {};
    std::vector<Vector2> points;
    if (step->isText) {
        for (const audit::Glyph& glyph : step->glyphs)
            if (glyph.own)
                for (const Vector2& p : audit::InkPoints(glyph)) points.push_back(p);
    } else {
        const Rect whole = screen.drawn(index).bounds.rect();
        constexpr int n = 16;
        for (int iy = 0; iy < n; ++iy)
            for (int ix = 0; ix < n; ++ix) {
                // Points sit at the centres of 16 by 16 cells: a width of 160 gives offsets 5, 15
                // and so on up to 155, so none falls on the border.
                const Vector2 p{whole.x + whole.width * (static_cast<float>(ix) + 0.5f) / n, whole.y + whole.height * (static_cast<float>(iy) + 0.5f) / n};
                // Transparent places in a picture are left out, as something drawn there hides
                // nothing of it.
                if (audit::MeshAlpha(*step, p, screen.texels()) > 0.1f) points.push_back(p);
            }
    }
    std::vector<size_t> over;
    for (const Vector2& p : points) {
        // A point clipped away isn't visible to begin with, so nothing can cover it.
        if (!audit::InsideClips(step->clips, p)) continue;
        // Steps are in painting order, so only those after the part's own can lie over it. A null
        // filter accepts graphics from anywhere.
        for (size_t k = index + 1; k < screen.steps().size(); ++k)
            if (screen.steps()[k].kind == audit::Step::Kind::Graphic && (!by || audit::IsUnder(screen.steps()[k].graphic->transform(), by->transform())) &&
                screen.AlphaOf(k, p) > kTolerances.seen && std::find(over.begin(), over.end(), k) == over.end())
                over.push_back(k);
    }
    // Steps were found point by point; sorting brings the paths back into drawing order, lowest
    // first.
    std::sort(over.begin(), over.end());
    std::vector<std::string> paths;
    for (size_t k : over) paths.push_back(audit::AuditPath(screen.steps()[k].graphic->gameObject()));
    return paths;
}

// Settles the simple causes first, then audits the part as if it were a view of its own. An empty
// answer means no reason was found.
std::string DrawAudit::WhyNotShown(const GameObject* part) {
    const Graphic* g = part ? part->GetComponent<Graphic>() : nullptr;
    if (!g) return "no graphic";
    if (!g->isActiveAndEnabled()) return "not active";
    if (const GameObject* away = audit::FoldedBy(g->transform())) return "folded away by " + audit::AuditPath(away);
    const Report r = Check({part});
    for (const Finding& f : r.faults)
        if (f.object == part && ShownRule(f.rule)) return f.detail;
    // Catches a part the audit passed over without a fault, such as a bar's fill at 0, when its
    // renderer also holds no vertices.
    if (r.texts + r.pictures == 0 && g->canvasRenderer().vertexCount() == 0) return "nothing drawn";
    return {};
}

int DrawAudit::AddCarouselSource(CarouselSource source) {
    audit::CarouselSources& s = audit::Carousels();
    // The counter only goes up, so a handle kept after its removal can't remove a source added
    // later.
    const int handle = s.next++;
    s.sources[handle] = std::move(source);
    return handle;
}

void DrawAudit::RemoveCarouselSource(int handle) { audit::Carousels().sources.erase(handle); }

int DrawAudit::Declare(Declared declared) {
    audit::DeclaredSet& s = audit::Declarations();
    const int handle = s.next++;
    s.declared[handle] = std::move(declared);
    return handle;
}

void DrawAudit::Undeclare(int handle) { audit::Declarations().declared.erase(handle); }

std::vector<const GameObject*> DrawAudit::WaysBack(const GameObject* root) {
    if (!root) return {};
    return audit::WaysBackOf(root, Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

namespace {

std::string FoldedCase(std::string s) {
    // The characters pass as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The part itself counts, so a view's root is under its own name.
bool UnderNamed(const GameObject* part, const std::string& view) {
    for (const Transform* t = part->transform(); t; t = t->parent())
        if (t->gameObject()->name() == view) return true;
    return false;
}

bool SameColour(uint32_t rgb, const Color& c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF), b = static_cast<int>(rgb & 0xFF);
    // Two steps of 255 are allowed per channel to absorb rounding: a declared 128 accepts 126 to
    // 130. Alpha isn't compared.
    return std::abs(byte(c.r) - r) <= 2 && std::abs(byte(c.g) - g) <= 2 && std::abs(byte(c.b) - b) <= 2;
}

}  // namespace

// Returns the first declaration that passes every filter it sets; an empty view sets none. The
// pointer leads into the shared set, so it must not be used once that declaration is withdrawn.
const DrawAudit::Declared* DrawAudit::DeclaredFor(const GameObject* part, Declared::Kind kind, Rule rule, const Color* colour) {
    if (!part) return nullptr;
    std::string path, name;
    for (const auto& [handle, d] : audit::Declarations().declared) {
        if (d.kind != kind || (kind == Declared::Kind::Exempt && d.rule != rule)) continue;
        if (kind == Declared::Kind::HeldColour && (!colour || !SameColour(d.rgb, *colour))) continue;
        if (!d.view.empty() && !UnderNamed(part, d.view)) continue;
        if (!d.pathEnd.empty()) {
            // The path and the folded name are built when a declaration first needs them, then
            // reused for the rest of the loop.
            if (path.empty()) path = audit::AuditPath(part);
            if (!audit::PathEndsWith(path, d.pathEnd)) continue;
        }
        if (!d.nameHas.empty()) {
            if (name.empty()) name = FoldedCase(part->name());
            if (name.find(FoldedCase(d.nameHas)) == std::string::npos) continue;
        }
        // A declaration with only a view would otherwise match everything under that view.
        if (d.pathEnd.empty() && d.nameHas.empty()) continue;  // names no part
        return &d;
    }
    return nullptr;
}

// Addresses of cameras, graphics, faces and textures go into the digest, so it can be compared
// only with others from the same run of the program.
uint64_t DrawAudit::Signature(bool linesBeingTyped) {
    // Over the drawing's own steps, so that whatever changes what is painted changes the digest: a
    // mesh that moves its vertices with nothing else (a chart that grows), a colour of a vertex, a
    // texture's window (uv), a clip, the order of drawing. Places to the pixel, colours to 1/64,
    // texture coordinates to 1/4096.
    // A glyph or triangle fainter than this paints nothing a digest of colours to 1/64 tells.
    constexpr float kUnseen = 1.0f / 128;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        // Each value is folded into the result of those before it, which is what makes the order
        // of drawing count.
        h ^= v;
        h *= 1099511628211ull;
    };
    // Rounds to whole units, so small jitter disappears: at unit 1 both 9.6 and 10.4 become 10,
    // and at 1/64 a channel of 0.5 becomes 32.
    auto mixFloat = [&](float f, float unit) { mix(static_cast<uint64_t>(static_cast<int64_t>(std::lround(f / unit)))); };
    auto mixColor = [&](const Color& c) {
        for (float v : {c.r, c.g, c.b, c.a}) mixFloat(v, 1.0f / 64);
    };
    auto mixRect = [&](const Rect& r) {
        for (float v : {r.x, r.y, r.width, r.height}) mixFloat(v, 1);
    };
    for (const CanvasDrawing::ScreenStep& step : CanvasDrawing::ScreenOrder()) {
        mix(static_cast<uint64_t>(step.kind));
        mix(reinterpret_cast<uintptr_t>(step.camera));
        mixColor(step.tint);
        for (const Rect& clip : step.clips) mixRect(clip);
        if (step.kind != CanvasDrawing::ScreenStep::Kind::Graphic) continue;
        mix(reinterpret_cast<uintptr_t>(step.graphic));
        mix(step.painted ? 1 : 0);
        if (step.isText) {
            mix(reinterpret_cast<uintptr_t>(step.face));
            // Leaves out the letters of a line still being typed, so that their appearing one by
            // one doesn't change the digest. Its camera, tint, clips and face have already been
            // mixed in.
            if (!linesBeingTyped && step.graphic && ScreenCapture::IsTyping(step.graphic->gameObject())) continue;
            for (const CanvasDrawing::Glyph& glyph : step.glyphs) {
                if (glyph.color.a < kUnseen) continue;
                mix(glyph.codePoint);
                mix(glyph.own ? 1 : 0);
                mixRect(glyph.bounds);
                mixColor(glyph.color);
            }
        } else {
            mix(reinterpret_cast<uintptr_t>(step.texture.get()));
            mixFloat(step.grey, 1.0f / 64);
            for (const CanvasDrawing::Triangle& tri : step.triangles) {
                if (tri.color.a < kUnseen) continue;
                for (int k = 0; k < 3; ++k) {
                    mixFloat(tri.points[k].x, 1);
                    mixFloat(tri.points[k].y, 1);
                    // Without a texture the coordinates have no effect on what is painted.
                    if (step.texture) {
                        mixFloat(tri.uvs[k].x, 1.0f / 4096);
                        mixFloat(tri.uvs[k].y, 1.0f / 4096);
                    }
                }
                mixColor(tri.color);
            }
        }
        mix(static_cast<uint64_t>(step.unlanded));
    }
    return h;
}

// Undoes the sRGB curve on each channel before weighting, as the weights hold for linear light: a
// channel of 0.5 becomes about 0.21. Black gives 0 and white 1. Alpha is ignored, so a translucent
// colour has to be blended with its background beforehand.
float DrawAudit::RelativeLuminance(const Color& c) {
    auto lin = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float DrawAudit::ContrastRatio(const Color& a, const Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. White against
    // black gives 1.05 / 0.05 = 21, equal colours give 1, and the added 0.05 keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace engine
