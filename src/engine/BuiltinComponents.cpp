/*
 * Tells the component factory which engine components exist and which named values of theirs can
 * be read, copied and dumped. The codecs at the top translate value types that need a JSON form of
 * their own; the functions below then list the enum names and, per component, its keys. Register
 * is the entry point and runs these functions once, enums first. A key is tied to its component in
 * one of three ways: Field points at a data member, Property names a getter and setter, and
 * Accessor takes two lambdas. The codecs stand before the registrations because a template
 * specialization must be declared before its first use.
 */
#include "engine/BuiltinComponents.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/WaypointMover.h"
#include "engine/animation/WaypointPath.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/scene/Collider.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Button.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/input/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/ui/Mask.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Outline.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/animation/CurveFieldCodec.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// A value of a particle system: a number, [min, max], or a curve (or two) times a multiplier:
// {"multiplier": m, "curve": [[time, value, in, out], ...]} or {"multiplier": m, "min": [...], "max": [...]}.
template <>
struct FieldCodec<MinMaxCurve> {
    // Picks the form by JSON type: 5 gives a constant, an object goes to ReadCurves, and the rest
    // is tried as a pair, so [1, 3] gives the range from 1 to 3. In the failing paths out is not
    // assigned, so the target keeps its earlier value.
    static bool Read(const JsonView& v, MinMaxCurve& out, FieldReadContext& ctx) {
        if (v.isNumber()) {
            out = MinMaxCurve(static_cast<float>(v.asDouble()));
            return true;
        }
        if (v.isObject()) return ReadCurves(v, out, ctx);
        float f[2] = {0, 0};
        if (!field_detail::ReadFloats(v, f, 2, 2, ctx)) {
            // Drops the narrower message from ReadFloats, so that the one reported names the three
            // accepted forms.
            ctx.ClearError();
            return ctx.Fail("expects a number, [min, max] or {multiplier, curve}");
        }
        out = MinMaxCurve(f[0], f[1]);
        return true;
    }
    // Plain assignment; the remap goes unused here.
    static void Copy(const MinMaxCurve& src, MinMaxCurve& dst, const ObjectRemap&) { dst = src; }
    // Short text for people, not a full copy of the value: a pair comes out like [1, 3], but a
    // curve shows just its multiplier. Two curves with different keys and the same multiplier
    // therefore give the same text.
    static std::string Dump(const MinMaxCurve& v) {
        switch (v.mode) {
            case ParticleSystemCurveMode::TwoConstants:
                return "[" + field_detail::FormatNumber(v.constantMin) + ", " + field_detail::FormatNumber(v.constantMax) + "]";
            case ParticleSystemCurveMode::Curve:
                return "curve x " + field_detail::FormatNumber(v.curveMultiplier);
            case ParticleSystemCurveMode::TwoCurves:
                return "two curves x " + field_detail::FormatNumber(v.curveMultiplier);
            // Leaves the switch for the return below, which also covers a mode value outside the
            // listed ones. With no default label, a compiler can warn when a new mode is added and
            // not handled here.
            case ParticleSystemCurveMode::Constant:
                break;
        }
        return field_detail::FormatNumber(v.constant);
    }

private:
    // Hands over to the codec for AnimationCurve, so the keys of a particle curve are written like
    // those of any AnimationCurve field.
    static bool ReadCurve(const JsonView& v, AnimationCurve& out, FieldReadContext& ctx) {
        return FieldCodec<AnimationCurve>::Read(v, out, ctx);
    }
    // Reads the object form. For {"multiplier": 2, "min": [...], "max": [...]} it builds two
    // curves that share the multiplier 2; with "curve" it builds one. Both curves are read into
    // locals first, so out is assigned only once everything needed has been read.
    static bool ReadCurves(const JsonView& v, MinMaxCurve& out, FieldReadContext& ctx) {
        const std::optional<JsonView> m = v.find("multiplier");
        // A multiplier that is absent, or is not a number, counts as 1, which leaves the curve's
        // values as written.
        const float multiplier = m && m->isNumber() ? static_cast<float>(m->asDouble()) : 1.0f;
        AnimationCurve a, b;
        // "curve" is looked for first and ends the function either way, so "min" and "max" next to
        // it are not looked at.
        if (const std::optional<JsonView> c = v.find("curve")) {
            if (!ReadCurve(*c, a, ctx)) return false;
            out = MinMaxCurve(multiplier, std::move(a));
            return true;
        }
        const std::optional<JsonView> lo = v.find("min"), hi = v.find("max");
        if (!lo || !hi) return ctx.Fail("expects \"curve\", or \"min\" and \"max\"");
        // The || stops at the first failure: if "min" cannot be read, "max" is not tried, and the
        // error left in ctx is the one about "min".
        if (!ReadCurve(*lo, a, ctx) || !ReadCurve(*hi, b, ctx)) return false;
        out = MinMaxCurve(multiplier, std::move(a), std::move(b));
        return true;
    }
};

// Padding of a layout group: [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
    // Takes exactly four whole numbers. [4, 4, 10, 0] gives left 4, right 4, top 10 and bottom 0,
    // whereas [4, 4.5, 10, 0] stops at the second value and fails. Note the order: both horizontal
    // sides come first, then the vertical ones.
    static bool Read(const JsonView& v, RectOffset& out, FieldReadContext& ctx) {
        int f[4] = {0, 0, 0, 0};
        // ok is both the result and the loop condition, so the first bad element ends the loop,
        // and v[i] is not touched when the value is not an array of four.
        bool ok = v.isArray() && v.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) {
            ok = v[i].isNumber() && v[i].isInteger();
            if (ok) f[i] = static_cast<int>(v[i].asInt());
        }
        if (!ok) return ctx.Fail("expects [left, right, top, bottom] in whole numbers");
        // Reached only when the four values were good, so a failed read never leaves a padding
        // that is half old and half new.
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    static void Copy(const RectOffset& src, RectOffset& dst, const ObjectRemap&) { dst = src; }
    // Writes the sides in the order Read expects, so the dumped text is itself a valid value for
    // this field.
    static std::string Dump(const RectOffset& v) {
        return "[" + std::to_string(v.left) + ", " + std::to_string(v.right) + ", " + std::to_string(v.top) + ", " +
               std::to_string(v.bottom) + "]";
    }
};

namespace {

// The clips of a legacy animation: [{"name", "length", "wrapMode"}].
struct ClipList {
    // Wrapping the vector in a type of its own gives it its own codec, so clips can be described
    // in place by name, length and wrap mode. The pointers are shared: the getter of "clips" puts
    // the component's own clips in here, not duplicates of them.
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

}  // namespace

// ClipList sits in an unnamed namespace, so this codec can be used from this source file alone. It
// has to stay above RenderSide, where the "clips" accessor needs it.
template <>
struct FieldCodec<ClipList> {
    // Turns a list such as [{"name": "idle", "length": 1.5, "wrapMode": "Loop"}] into new clips.
    // Just the name is required. An empty list is valid and gives no clips.
    static bool Read(const JsonView& v, ClipList& out, FieldReadContext& ctx) {
        if (!v.isArray()) return ctx.Fail("expects a list of clips {\"name\", \"length\", \"wrapMode\"}");
        // Collected apart from out, so an error in the third clip does not leave the first two
        // behind in the target.
        ClipList list;
        for (size_t i = 0; i < v.size(); ++i) {
            const JsonView c = v[i];
            // find is called only when the element is an object; for anything else name stays
            // empty and the next line reports the clip by its index, counted from 0.
            auto name = c.isObject() ? c.find("name") : std::nullopt;
            if (!name || !name->isString()) return ctx.Fail("clip " + std::to_string(i) + " needs a \"name\"");
            // Rejects unknown keys so that a slip such as "wrapmode" is reported. Otherwise the
            // clip would quietly get the default mode. A new clip setting has to be added to this
            // test as well as read below.
            for (const std::string& key : c.keys())
                if (key != "name" && key != "length" && key != "wrapMode")
                    return ctx.Fail("clip " + std::to_string(i) + ": unknown key \"" + key + "\"");
            // A clip without "length" is 0 seconds long; a negative length is an error, while 0
            // written out is accepted.
            float length = 0;
            if (auto l = c.find("length")) {
                if (!l->isNumber() || l->asDouble() < 0) return ctx.Fail("clip " + std::to_string(i) + ": \"length\" expects seconds");
                length = static_cast<float>(l->asDouble());
            }
            WrapMode mode = WrapMode::Default;
            if (auto w = c.find("wrapMode")) {
                int64_t value = 0;
                // Looks the name up by the type WrapMode, so it depends on the table that Enums
                // registers. No text is added on failure: the message is left to ReadEnum, and
                // unlike the other errors here it gets no clip index from this function.
                if (!field_detail::ReadEnum(*w, typeid(WrapMode), value, ctx)) return false;
                mode = static_cast<WrapMode>(value);
            }
            auto clip = AnimationClip::Create(name->asString(), length, mode);
            // Marks the clip for the legacy Animation component, whose "clips" key is what this
            // list is read for.
            clip->SetLegacy(true);
            list.clips.push_back(clip);
        }
        out = std::move(list);
        return true;
    }
    // Copies the pointers, not the clips: after this both lists refer to the same AnimationClip
    // objects, so a change to a clip is seen through either one.
    static void Copy(const ClipList& src, ClipList& dst, const ObjectRemap&) { dst = src; }
    // Lists the names alone, so lists that differ just in lengths or wrap modes dump alike. It
    // also reads the name of every entry without a null test, which holds for the lists Read
    // builds.
    static std::string Dump(const ClipList& v) {
        std::string out = "[";
        for (size_t i = 0; i < v.clips.size(); ++i) out += (i ? ", " : "") + FieldCodec<std::string>::Dump(v.clips[i]->name());
        return out + "]";
    }
};

// Registers, per enum type, the names that data may use for its values. Tables are looked up by
// type, as ReadEnum shows with typeid(WrapMode), so names such as "None" or "Local" may recur in
// several enums with different values. The strings are what data contains: renaming a C++
// enumerator is harmless as long as its string stays, but changing a string breaks the data that
// uses it.
void BuiltinComponents::Enums() {
    ComponentFactory::RegisterEnum<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                {"WorldSpace", RenderMode::WorldSpace}});
    // For the "clearFlags" key of Camera, whose "backgroundColor" is registered beside it.
    ComponentFactory::RegisterEnum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                                      {"SolidColor", CameraClearFlags::SolidColor},
                                                      {"Depth", CameraClearFlags::Depth},
                                                      {"Nothing", CameraClearFlags::Nothing}});
    // Read through the key "uiScaleMode", not "scaleMode"; the key, the enum type and the member
    // are named separately.
    ComponentFactory::RegisterEnum<CanvasScaler::ScaleMode>(
        {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize},
         {"ConstantPhysicalSize", CanvasScaler::ScaleMode::ConstantPhysicalSize}});
    ComponentFactory::RegisterEnum<CanvasScaler::ScreenMatchMode>(
        {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
         {"Expand", CanvasScaler::ScreenMatchMode::Expand},
         {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    // The names are spelled out as "TwoD" and "ThreeD", since a C++ enumerator cannot begin with a
    // digit; "2D" and "3D" are not in the table.
    ComponentFactory::RegisterEnum<GraphicRaycaster::BlockingObjects>({{"None", GraphicRaycaster::BlockingObjects::None},
                                                                       {"TwoD", GraphicRaycaster::BlockingObjects::TwoD},
                                                                       {"ThreeD", GraphicRaycaster::BlockingObjects::ThreeD},
                                                                       {"All", GraphicRaycaster::BlockingObjects::All}});
    ComponentFactory::RegisterEnum<Image::Type>({{"Simple", Image::Type::Simple},
                                                 {"Sliced", Image::Type::Sliced},
                                                 {"Tiled", Image::Type::Tiled},
                                                 {"Filled", Image::Type::Filled}});
    // The value behind "fillMethod", which goes with "fillAmount", "fillClockwise" and
    // "fillOrigin" on Image.
    ComponentFactory::RegisterEnum<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                                       {"Vertical", Image::FillMethod::Vertical},
                                                       {"Radial90", Image::FillMethod::Radial90},
                                                       {"Radial180", Image::FillMethod::Radial180},
                                                       {"Radial360", Image::FillMethod::Radial360}});
    // Three rows by three columns: the first word of a name is the vertical place and the second
    // the horizontal one, so "LowerLeft" is the bottom left.
    ComponentFactory::RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                                {"UpperCenter", TextAnchor::UpperCenter},
                                                {"UpperRight", TextAnchor::UpperRight},
                                                {"MiddleLeft", TextAnchor::MiddleLeft},
                                                {"MiddleCenter", TextAnchor::MiddleCenter},
                                                {"MiddleRight", TextAnchor::MiddleRight},
                                                {"LowerLeft", TextAnchor::LowerLeft},
                                                {"LowerCenter", TextAnchor::LowerCenter},
                                                {"LowerRight", TextAnchor::LowerRight}});
    // This table and the next share the name "Overflow" but not the other one: "Wrap" is known
    // just for the horizontal direction and "Truncate" just for the vertical.
    ComponentFactory::RegisterEnum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    ComponentFactory::RegisterEnum<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    ComponentFactory::RegisterEnum<FontStyle>({{"Normal", FontStyle::Normal},
                                               {"Bold", FontStyle::Bold},
                                               {"Italic", FontStyle::Italic},
                                               {"BoldAndItalic", FontStyle::BoldAndItalic}});
    // Controls registers the values that go with these: colours for "ColorTint", sprites for
    // "SpriteSwap" and trigger names for "Animation".
    ComponentFactory::RegisterEnum<Selectable::Transition>({{"None", Selectable::Transition::None},
                                                            {"ColorTint", Selectable::Transition::ColorTint},
                                                            {"SpriteSwap", Selectable::Transition::SpriteSwap},
                                                            {"Animation", Selectable::Transition::Animation}});
    ComponentFactory::RegisterEnum<Navigation::Mode>({{"None", Navigation::Mode::None},
                                                      {"Horizontal", Navigation::Mode::Horizontal},
                                                      {"Vertical", Navigation::Mode::Vertical},
                                                      {"Automatic", Navigation::Mode::Automatic},
                                                      {"Explicit", Navigation::Mode::Explicit}});
    // A type apart from Selectable::Transition, although both have a "None". Toggle reads this one
    // under "toggleTransition" and the inherited one under "transition".
    ComponentFactory::RegisterEnum<Toggle::ToggleTransition>(
        {{"None", Toggle::ToggleTransition::None}, {"Fade", Toggle::ToggleTransition::Fade}});
    ComponentFactory::RegisterEnum<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                                       {"RightToLeft", Slider::Direction::RightToLeft},
                                                       {"BottomToTop", Slider::Direction::BottomToTop},
                                                       {"TopToBottom", Slider::Direction::TopToBottom}});
    ComponentFactory::RegisterEnum<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                              {"Elastic", ScrollRect::MovementType::Elastic},
                                                              {"Clamped", ScrollRect::MovementType::Clamped}});
    // Several names recur in the input type and validation tables below, but the spelling is not
    // always the same: it is "IntegerNumber" here and "Integer" for validation, "Autocorrected"
    // here and "AutoCorrect" for the input type.
    ComponentFactory::RegisterEnum<InputField::ContentType>({{"Standard", InputField::ContentType::Standard},
                                                             {"Autocorrected", InputField::ContentType::Autocorrected},
                                                             {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                                             {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                                             {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                                             {"Name", InputField::ContentType::Name},
                                                             {"EmailAddress", InputField::ContentType::EmailAddress},
                                                             {"Password", InputField::ContentType::Password},
                                                             {"Pin", InputField::ContentType::Pin},
                                                             {"Custom", InputField::ContentType::Custom}});
    ComponentFactory::RegisterEnum<InputField::LineType>({{"SingleLine", InputField::LineType::SingleLine},
                                                          {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                                                          {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
    ComponentFactory::RegisterEnum<InputField::InputType>({{"Standard", InputField::InputType::Standard},
                                                           {"AutoCorrect", InputField::InputType::AutoCorrect},
                                                           {"Password", InputField::InputType::Password}});
    // Belongs to the key "characterValidation", which is separate from "contentType":
    // "Alphanumeric", "Name" and "EmailAddress" exist in both tables as values of two different
    // enums.
    ComponentFactory::RegisterEnum<InputField::CharacterValidation>(
        {{"None", InputField::CharacterValidation::None},
         {"Integer", InputField::CharacterValidation::Integer},
         {"Decimal", InputField::CharacterValidation::Decimal},
         {"Alphanumeric", InputField::CharacterValidation::Alphanumeric},
         {"Name", InputField::CharacterValidation::Name},
         {"EmailAddress", InputField::CharacterValidation::EmailAddress}});
    ComponentFactory::RegisterEnum<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                             {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                             {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                             {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    ComponentFactory::RegisterEnum<GridLayoutGroup::Axis>(
        {{"Horizontal", GridLayoutGroup::Axis::Horizontal}, {"Vertical", GridLayoutGroup::Axis::Vertical}});
    // For the two fixed settings the number of columns or rows comes from "constraintCount",
    // registered with the grid in Layout.
    ComponentFactory::RegisterEnum<GridLayoutGroup::Constraint>(
        {{"Flexible", GridLayoutGroup::Constraint::Flexible},
         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    // One enum serves both directions of the fitter, through the keys "horizontalFit" and
    // "verticalFit".
    ComponentFactory::RegisterEnum<ContentSizeFitter::FitMode>(
        {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
         {"MinSize", ContentSizeFitter::FitMode::MinSize},
         {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    // This table and the next belong to Animator; Animation has its own culling enum further down,
    // under the key "cullingType" instead of "cullingMode".
    ComponentFactory::RegisterEnum<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal},
                                                        {"AnimatePhysics", AnimatorUpdateMode::AnimatePhysics},
                                                        {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    ComponentFactory::RegisterEnum<AnimatorCullingMode>({{"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate},
                                                         {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms},
                                                         {"CullCompletely", AnimatorCullingMode::CullCompletely}});
    // Used in two places: by the "wrapMode" of the Animation component and by the "wrapMode"
    // inside an entry of its "clips" list, which the ClipList codec reads.
    ComponentFactory::RegisterEnum<WrapMode>({{"Default", WrapMode::Default},
                                              {"Once", WrapMode::Once},
                                              {"Loop", WrapMode::Loop},
                                              {"PingPong", WrapMode::PingPong},
                                              {"ClampForever", WrapMode::ClampForever}});
    ComponentFactory::RegisterEnum<AnimationCullingType>({{"AlwaysAnimate", AnimationCullingType::AlwaysAnimate},
                                                          {"BasedOnRenderers", AnimationCullingType::BasedOnRenderers}});
    // "Local" is a value here and in the simulation space table that follows; which one is meant
    // depends on whether the key is "scalingMode" or "simulationSpace".
    ComponentFactory::RegisterEnum<ParticleSystemScalingMode>({{"Hierarchy", ParticleSystemScalingMode::Hierarchy},
                                                               {"Local", ParticleSystemScalingMode::Local},
                                                               {"Shape", ParticleSystemScalingMode::Shape}});
    ComponentFactory::RegisterEnum<ParticleSystemSimulationSpace>({{"Local", ParticleSystemSimulationSpace::Local},
                                                                   {"World", ParticleSystemSimulationSpace::World},
                                                                   {"Custom", ParticleSystemSimulationSpace::Custom}});
    // For the renderer component of a particle system, not for the "renderMode" of Canvas, which
    // is a different enum under the same key name.
    ComponentFactory::RegisterEnum<ParticleSystemRenderMode>({{"Billboard", ParticleSystemRenderMode::Billboard},
                                                              {"Stretch", ParticleSystemRenderMode::Stretch},
                                                              {"HorizontalBillboard", ParticleSystemRenderMode::HorizontalBillboard},
                                                              {"VerticalBillboard", ParticleSystemRenderMode::VerticalBillboard},
                                                              {"Mesh", ParticleSystemRenderMode::Mesh},
                                                              {"None", ParticleSystemRenderMode::None}});
}

// Registers cameras, sound, renderers, animation, colliders, waypoints and particle systems. Most
// simple values go through Property, so the component's own setter runs when a value is applied. A
// new value whose change must have an effect on the component should be added that way too, since
// Field writes the member and runs no code of the component.
void BuiltinComponents::RenderSide() {
    ComponentFactory::Register<Camera>("Camera")
        .Property("orthographic", &Camera::orthographic, &Camera::SetOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::SetOrthographicSize)
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane)
        .Property("depth", &Camera::depth, &Camera::SetDepth)
        .Property("cullingMask", &Camera::cullingMask, &Camera::SetCullingMask)
        .Property("rect", &Camera::rect, &Camera::SetRect)
        .Property("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);
    // Registered with no keys: data can name the component but has no values to give it here.
    ComponentFactory::Register<AudioListener>("AudioListener");

    // A common part for the three renderers below, which take it over with Base<Renderer>(). The
    // materials use an Accessor because the key "materials" stands for a whole list, handed to
    // SetSharedMaterials in one call.
    ComponentFactory::RegisterBase<Renderer>("Renderer")
        .Accessor<std::vector<std::shared_ptr<Material>>>(
            "materials", [](const Renderer& r) { return r.sharedMaterials(); },
            [](Renderer& r, std::vector<std::shared_ptr<Material>> m) { r.SetSharedMaterials(std::move(m)); })
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName);
    // Adds nothing of its own; its keys are the three of Renderer.
    ComponentFactory::Register<MeshRenderer>("MeshRenderer").Base<Renderer>();
    ComponentFactory::Register<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Base<Renderer>()
        .Field("renderMode", &ParticleSystemRenderer::renderMode);
    // The points go through SetPositions as one list, while the widths, colours and counts are
    // written straight to public members. Note that widths and colours are given for the start and
    // the end of the line, not per point.
    ComponentFactory::Register<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Accessor<std::vector<Vector3>>(
            "positions", [](const LineRenderer& l) { return l.GetPositions(); },
            [](LineRenderer& l, std::vector<Vector3> p) { l.SetPositions(p); })
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("numCornerVertices", &LineRenderer::numCornerVertices)
        .Field("numCapVertices", &LineRenderer::numCapVertices);

    // The key "controller" is shorter than the method names behind it, and the pointer is moved
    // into the setter to spare a change of the reference count.
    ComponentFactory::Register<Animator>("Animator")
        .Accessor<std::shared_ptr<RuntimeAnimatorController>>(
            "controller", [](const Animator& a) { return a.runtimeAnimatorController(); },
            [](Animator& a, std::shared_ptr<RuntimeAnimatorController> c) { a.SetRuntimeAnimatorController(std::move(c)); })
        .Property("speed", &Animator::speed, &Animator::SetSpeed)
        .Property("updateMode", &Animator::updateMode, &Animator::SetUpdateMode)
        .Property("cullingMode", &Animator::cullingMode, &Animator::SetCullingMode)
        .Property("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable,
                  &Animator::SetKeepAnimatorStateOnDisable);
    // Because "enabled" is registered on the base, BoxCollider accepts it without a line of its
    // own, and so would another collider registered with Base<Collider>().
    ComponentFactory::RegisterBase<Collider>("Collider").Property("enabled", &Collider::enabled, &Collider::SetEnabled);
    ComponentFactory::Register<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Property("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
    ComponentFactory::Register<PhysicsRaycaster>("PhysicsRaycaster").Field("maxDistance", &PhysicsRaycaster::maxDistance);
    // This enum is registered next to its user and not in Enums. It stands before WaypointMover,
    // so the names of "loopType" are known by the time that field is added.
    ComponentFactory::RegisterEnum<WaypointLoopType>({{"None", WaypointLoopType::None}, {"Loop", WaypointLoopType::Loop}});
    // Has no keys of its own here; a mover refers to a path through its "pathContainer" field.
    ComponentFactory::Register<WaypointPath>("WaypointPath");
    ComponentFactory::Register<WaypointMover>("WaypointMover")
        .Field("pathContainer", &WaypointMover::pathContainer)
        .Field("loopType", &WaypointMover::loopType)
        .Field("speed", &WaypointMover::speed)
        .Field("startOnLoad", &WaypointMover::startOnLoad);
    // The clips need an Accessor: reading wraps the component's vector in a ClipList, and writing
    // has to add the clips one by one instead of assigning a member.
    ComponentFactory::Register<Animation>("Animation")
        .Accessor<ClipList>(
            "clips",
            [](const Animation& a) { return ClipList{a.clips()}; },
            [](Animation& a, ClipList list) {
                // Each clip is added under its own name. The setter never removes one, so applying
                // a list adds to what the component already has.
                for (const auto& c : list.clips) a.AddClip(c, c->name());
                // Makes the first clip the default one, unless a default is already set. For
                // "idle" and "run" on a component without a clip, "idle" is chosen, so the order
                // of the list matters. The test for an empty list must come first, as front() of
                // an empty vector is undefined.
                if (!list.clips.empty() && !a.clip()) a.SetClip(list.clips.front());
            })
        .Property("playAutomatically", &Animation::playAutomatically, &Animation::SetPlayAutomatically)
        .Property("wrapMode", &Animation::wrapMode, &Animation::SetWrapMode)
        .Property("cullingType", &Animation::cullingType, &Animation::SetCullingType);
    // Every key here runs a setter of the source, the clip included, so the component can react to
    // a new value.
    ComponentFactory::Register<AudioSource>("AudioSource")
        .Accessor<std::shared_ptr<AudioClip>>(
            "clip", [](const AudioSource& s) { return s.clip(); },
            [](AudioSource& s, std::shared_ptr<AudioClip> c) { s.SetClip(std::move(c)); })
        .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
        .Property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::SetPlayOnAwake);

    // Builds the getter and setter for one value of the main module from a pointer to that member.
    // This spares writing two lambdas for each of the sixteen values below.
    auto main = [](auto member) {
        using V = std::remove_cvref_t<decltype(ParticleSystemMainModule{}.*member)>;
        // The lambdas keep the member pointer by value, which they must: they are stored and run
        // long after this call has returned. The value type V comes from a decltype, so no module
        // is created to find it; remove_cvref strips the reference that the expression's type
        // carries.
        return std::pair<std::function<V(const ParticleSystem&)>, std::function<void(ParticleSystem&, V)>>(
            [member](const ParticleSystem& p) { return p.main.*member; },
            [member](ParticleSystem& p, V v) { p.main.*member = v; });
    };
    // The builder is kept in a variable so that add and module can attach keys in separate calls
    // instead of one long chain. Both lambdas refer to it by reference and are used within this
    // function only.
    auto ps = ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    // Registers one main module value. The value type follows from the member, so changing the
    // type of a module member changes which codec reads its key, with no edit here.
    auto add = [&](const char* name, auto member) {
        auto [get, set] = main(member);
        using V = std::remove_cvref_t<decltype(ParticleSystemMainModule{}.*member)>;
        ps.template Accessor<V>(name, get, set);
    };
    // Main module values have no prefix: data writes "duration", not "main.duration". Values of
    // the other modules carry the module's name.
    add("duration", &ParticleSystemMainModule::duration);
    add("loop", &ParticleSystemMainModule::loop);
    add("prewarm", &ParticleSystemMainModule::prewarm);
    add("startDelay", &ParticleSystemMainModule::startDelay);
    // A member of type MinMaxCurve may be given in any form its codec knows. For such a value, 2
    // is a constant, [1, 2] a range, and an object with "curve" a curve.
    add("startLifetime", &ParticleSystemMainModule::startLifetime);
    add("startSpeed", &ParticleSystemMainModule::startSpeed);
    add("startSize", &ParticleSystemMainModule::startSize);
    add("startRotation", &ParticleSystemMainModule::startRotation);
    add("gravityModifier", &ParticleSystemMainModule::gravityModifier);
    add("startColor", &ParticleSystemMainModule::startColor);
    add("simulationSpeed", &ParticleSystemMainModule::simulationSpeed);
    add("useUnscaledTime", &ParticleSystemMainModule::useUnscaledTime);
    // This key and "simulationSpace" are enums, written by the names that Enums has registered for
    // their types.
    add("scalingMode", &ParticleSystemMainModule::scalingMode);
    add("simulationSpace", &ParticleSystemMainModule::simulationSpace);
    add("playOnAwake", &ParticleSystemMainModule::playOnAwake);
    add("maxParticles", &ParticleSystemMainModule::maxParticles);
    // The other modules' values, under "<module>.<value>".
    auto module = [&](const char* name, auto moduleMember, auto member) {
        using M = std::remove_cvref_t<decltype(ParticleSystem{}.*moduleMember)>;
        using V = std::remove_cvref_t<decltype(M{}.*member)>;
        // Reaches the value in two steps, first the module inside the system and then the member
        // inside the module. For "emission.rateOverTime" that is p.emission and then its
        // rateOverTime. Both member pointers are held by value, since the lambdas outlive this
        // call.
        ps.template Accessor<V>(
            name, [moduleMember, member](const ParticleSystem& p) { return (p.*moduleMember).*member; },
            [moduleMember, member](ParticleSystem& p, V v) { (p.*moduleMember).*member = v; });
    };
    using EM = ParticleSystemEmissionModule;
    using SM = ParticleSystemSizeOverLifetimeModule;
    using VM = ParticleSystemVelocityOverLifetimeModule;
    using LM = ParticleSystemLimitVelocityOverLifetimeModule;
    using TM = ParticleSystemTextureSheetAnimationModule;
    // The key text and the two member pointers are independent of each other. A copied line with
    // the wrong member still compiles as long as the member belongs to the module, so check all
    // three parts when adding one.
    module("emission.enabled", &ParticleSystem::emission, &EM::enabled);
    module("emission.rateOverTime", &ParticleSystem::emission, &EM::rateOverTime);
    module("emission.rateOverDistance", &ParticleSystem::emission, &EM::rateOverDistance);
    // Besides one "size" for the whole particle there are "x", "y" and "z"; "separateAxes" is the
    // switch between the two ways.
    module("sizeOverLifetime.enabled", &ParticleSystem::sizeOverLifetime, &SM::enabled);
    module("sizeOverLifetime.separateAxes", &ParticleSystem::sizeOverLifetime, &SM::separateAxes);
    module("sizeOverLifetime.size", &ParticleSystem::sizeOverLifetime, &SM::size);
    module("sizeOverLifetime.x", &ParticleSystem::sizeOverLifetime, &SM::x);
    module("sizeOverLifetime.y", &ParticleSystem::sizeOverLifetime, &SM::y);
    module("sizeOverLifetime.z", &ParticleSystem::sizeOverLifetime, &SM::z);
    // Velocity has no single value as size has: it is given per axis.
    module("velocityOverLifetime.enabled", &ParticleSystem::velocityOverLifetime, &VM::enabled);
    module("velocityOverLifetime.x", &ParticleSystem::velocityOverLifetime, &VM::x);
    module("velocityOverLifetime.y", &ParticleSystem::velocityOverLifetime, &VM::y);
    module("velocityOverLifetime.z", &ParticleSystem::velocityOverLifetime, &VM::z);
    module("limitVelocityOverLifetime.enabled", &ParticleSystem::limitVelocityOverLifetime, &LM::enabled);
    module("limitVelocityOverLifetime.limit", &ParticleSystem::limitVelocityOverLifetime, &LM::limit);
    module("limitVelocityOverLifetime.dampen", &ParticleSystem::limitVelocityOverLifetime, &LM::dampen);
    module("textureSheetAnimation.enabled", &ParticleSystem::textureSheetAnimation, &TM::enabled);
    // The two tile counts divide the sheet into columns and rows: 4 by 2 makes eight frames.
    module("textureSheetAnimation.numTilesX", &ParticleSystem::textureSheetAnimation, &TM::numTilesX);
    module("textureSheetAnimation.numTilesY", &ParticleSystem::textureSheetAnimation, &TM::numTilesY);
}

// From here on the registrations mostly use Field with the m-members of the components. The value
// is then written straight into the member and no setter runs, so a component has to pick up its
// loaded state by itself. The members must also be accessible to BuiltinComponents, or the
// pointers do not compile.
void BuiltinComponents::Canvases() {
    ComponentFactory::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::mRenderMode)
        .Field("worldCamera", &Canvas::mWorldCamera)
        .Field("planeDistance", &Canvas::mPlaneDistance)
        .Field("overrideSorting", &Canvas::mOverrideSorting)
        .Field("sortingOrder", &Canvas::mSortingOrder)
        .Field("sortingLayerName", &Canvas::mSortingLayerName)
        .Field("scaleFactor", &Canvas::mScaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::mReferencePixelsPerUnit)
        .Field("pixelPerfect", &Canvas::mPixelPerfect)
        .Field("targetDisplay", &Canvas::mTargetDisplay);
    // "scaleFactor" and "referencePixelsPerUnit" are keys of Canvas too. They are separate members
    // of separate components, so setting one through data does not write the other.
    ComponentFactory::Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::mScaleMode)
        .Field("scaleFactor", &CanvasScaler::mScaleFactor)
        .Field("referenceResolution", &CanvasScaler::mReferenceResolution)
        .Field("screenMatchMode", &CanvasScaler::mMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::mMatch)
        .Field("referencePixelsPerUnit", &CanvasScaler::mReferencePixelsPerUnit);
    // Four values of the group itself; what it holds for its children is not a key here.
    ComponentFactory::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::mAlpha)
        .Field("interactable", &CanvasGroup::mInteractable)
        .Field("blocksRaycasts", &CanvasGroup::mBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::mIgnoreParentGroups);
    ComponentFactory::Register<GraphicRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::mIgnoreReversedGraphics)
        .Field("blockingObjects", &GraphicRaycaster::mBlockingObjects);
    // The two kinds of mask share no base in this table, so "showMaskGraphic" is known to Mask
    // alone and "padding" to RectMask2D alone.
    ComponentFactory::Register<Mask>("Mask").Field("showMaskGraphic", &Mask::mShowMaskGraphic);
    ComponentFactory::Register<RectMask2D>("RectMask2D").Field("padding", &RectMask2D::mPadding);
}

// Builds a chain: Graphic, then MaskableGraphic, then Image, RawImage and Text. An Image therefore
// accepts "color" from the first, "maskable" from the second and "sprite" of its own. A value
// added to Graphic becomes available to the whole chain.
void BuiltinComponents::Graphics() {
    // Uses Register although others build on it, unlike Selectable or LayoutGroup, which use
    // RegisterBase.
    ComponentFactory::Register<Graphic>("Graphic")
        .Field("color", &Graphic::mColor)
        .Field("material", &Graphic::mMaterial)
        .Field("raycastTarget", &Graphic::mRaycastTarget)
        .Field("raycastPadding", &Graphic::mRaycastPadding);
    ComponentFactory::Register<MaskableGraphic>("MaskableGraphic").Base<Graphic>().Field("maskable", &MaskableGraphic::mMaskable);
    // Adds the sprite and its drawing values to the inherited keys. The fill keys go with the type
    // "Filled", and are stored whatever the type is, so their order in the data relative to "type"
    // does not matter here.
    ComponentFactory::Register<Image>("Image")
        .Base<MaskableGraphic>()
        .Field("sprite", &Image::mSprite)
        .Field("type", &Image::mType)
        .Field("preserveAspect", &Image::mPreserveAspect)
        .Field("fillCenter", &Image::mFillCenter)
        .Field("fillMethod", &Image::mFillMethod)
        .Field("fillAmount", &Image::mFillAmount)
        .Field("fillClockwise", &Image::mFillClockwise)
        .Field("fillOrigin", &Image::mFillOrigin)
        .Field("pixelsPerUnitMultiplier", &Image::mPixelsPerUnitMultiplier);
    // Takes a texture and a rectangle within it, where Image takes a sprite.
    ComponentFactory::Register<RawImage>("RawImage")
        .Base<MaskableGraphic>()
        .Field("texture", &RawImage::mTexture)
        .Field("uvRect", &RawImage::mUVRect);
    // "resizeTextMinSize" and "resizeTextMaxSize" bound the size chosen when
    // "resizeTextForBestFit" is on; "fontSize" is a key of its own beside them.
    ComponentFactory::Register<Text>("Text")
        .Base<MaskableGraphic>()
        .Field("text", &Text::mText)
        .Field("fontSize", &Text::mFontSize)
        .Field("fontStyle", &Text::mFontStyle)
        .Field("lineSpacing", &Text::mLineSpacing)
        .Field("richText", &Text::mRichText)
        .Field("alignment", &Text::mAlignment)
        .Field("alignByGeometry", &Text::mAlignByGeometry)
        .Field("horizontalOverflow", &Text::mHorizontalOverflow)
        .Field("verticalOverflow", &Text::mVerticalOverflow)
        .Field("resizeTextForBestFit", &Text::mResizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::mResizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::mResizeTextMaxSize);
    // An effect and not a graphic: it has no base here, so "color" is not one of its keys and its
    // colour is "effectColor".
    ComponentFactory::Register<Shadow>("Shadow")
        .Field("effectColor", &Shadow::mEffectColor)
        .Field("effectDistance", &Shadow::mEffectDistance)
        .Field("useGraphicAlpha", &Shadow::mUseGraphicAlpha);
    // Takes the three keys of Shadow and adds none.
    ComponentFactory::Register<Outline>("Outline").Base<Shadow>();
}

// Registers the interactive controls. Selectable comes first because Button, Toggle, Slider and
// InputField take over its keys.
void BuiltinComponents::Controls() {
    // Colours, sprites, triggers and the navigation mode lie inside nested structs, which a single
    // member pointer cannot reach, so each gets a pair of lambdas that lifts it to a flat key.
    // "pressedColor" writes mColors.pressedColor and leaves the other colours alone. There is a
    // "normalColor" and a "normalTrigger" but no "normalSprite". The key "navigation" sets the
    // mode and nothing else of mNavigation.
    ComponentFactory::RegisterBase<Selectable>("Selectable")
        .Field("interactable", &Selectable::mInteractable)
        .Field("transition", &Selectable::mTransition)
        .Accessor<Color>("normalColor", [](const Selectable& s) { return s.mColors.normalColor; },
                         [](Selectable& s, Color c) { s.mColors.normalColor = c; })
        .Accessor<Color>("highlightedColor", [](const Selectable& s) { return s.mColors.highlightedColor; },
                         [](Selectable& s, Color c) { s.mColors.highlightedColor = c; })
        .Accessor<Color>("pressedColor", [](const Selectable& s) { return s.mColors.pressedColor; },
                         [](Selectable& s, Color c) { s.mColors.pressedColor = c; })
        .Accessor<Color>("selectedColor", [](const Selectable& s) { return s.mColors.selectedColor; },
                         [](Selectable& s, Color c) { s.mColors.selectedColor = c; })
        .Accessor<Color>("disabledColor", [](const Selectable& s) { return s.mColors.disabledColor; },
                         [](Selectable& s, Color c) { s.mColors.disabledColor = c; })
        .Accessor<float>("colorMultiplier", [](const Selectable& s) { return s.mColors.colorMultiplier; },
                         [](Selectable& s, float v) { s.mColors.colorMultiplier = v; })
        .Accessor<float>("fadeDuration", [](const Selectable& s) { return s.mColors.fadeDuration; },
                         [](Selectable& s, float v) { s.mColors.fadeDuration = v; })
        .Accessor<std::shared_ptr<Sprite>>("highlightedSprite",
                                           [](const Selectable& s) { return s.mSpriteState.highlightedSprite; },
                                           [](Selectable& s, std::shared_ptr<Sprite> v) { s.mSpriteState.highlightedSprite = v; })
        .Accessor<std::shared_ptr<Sprite>>("pressedSprite", [](const Selectable& s) { return s.mSpriteState.pressedSprite; },
                                           [](Selectable& s, std::shared_ptr<Sprite> v) { s.mSpriteState.pressedSprite = v; })
        .Accessor<std::shared_ptr<Sprite>>("selectedSprite", [](const Selectable& s) { return s.mSpriteState.selectedSprite; },
                                           [](Selectable& s, std::shared_ptr<Sprite> v) { s.mSpriteState.selectedSprite = v; })
        .Accessor<std::shared_ptr<Sprite>>("disabledSprite", [](const Selectable& s) { return s.mSpriteState.disabledSprite; },
                                           [](Selectable& s, std::shared_ptr<Sprite> v) { s.mSpriteState.disabledSprite = v; })
        .Accessor<std::string>("normalTrigger", [](const Selectable& s) { return s.mTriggers.normalTrigger; },
                               [](Selectable& s, std::string v) { s.mTriggers.normalTrigger = v; })
        .Accessor<std::string>("highlightedTrigger", [](const Selectable& s) { return s.mTriggers.highlightedTrigger; },
                               [](Selectable& s, std::string v) { s.mTriggers.highlightedTrigger = v; })
        .Accessor<std::string>("pressedTrigger", [](const Selectable& s) { return s.mTriggers.pressedTrigger; },
                               [](Selectable& s, std::string v) { s.mTriggers.pressedTrigger = v; })
        .Accessor<std::string>("selectedTrigger", [](const Selectable& s) { return s.mTriggers.selectedTrigger; },
                               [](Selectable& s, std::string v) { s.mTriggers.selectedTrigger = v; })
        .Accessor<std::string>("disabledTrigger", [](const Selectable& s) { return s.mTriggers.disabledTrigger; },
                               [](Selectable& s, std::string v) { s.mTriggers.disabledTrigger = v; })
        .Accessor<Navigation::Mode>("navigation", [](const Selectable& s) { return s.mNavigation.mode; },
                                    [](Selectable& s, Navigation::Mode m) { s.mNavigation.mode = m; })
        .Field("targetGraphic", &Selectable::mTargetGraphic);
    // Adds no values: a Button in data is described by the keys of Selectable.
    ComponentFactory::Register<Button>("Button").Base<Selectable>();
    // "isOn" is stored directly in the member, so reading it does not go through a setter that
    // could inform listeners or the group. "graphic" is the toggle's own graphic, apart from the
    // inherited "targetGraphic".
    ComponentFactory::Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::mIsOn)
        .Field("group", &Toggle::mGroup)
        .Field("graphic", &Toggle::mGraphic)
        .Field("toggleTransition", &Toggle::mTransition);
    ComponentFactory::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::mAllowSwitchOff);
    // The limits, "wholeNumbers" and "value" are stored as four independent members. No clamping
    // or rounding takes place at this point, so their order in the data makes no difference.
    ComponentFactory::Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::mFillRect)
        .Field("handleRect", &Slider::mHandleRect)
        .Field("direction", &Slider::mDirection)
        .Field("minValue", &Slider::mMinValue)
        .Field("maxValue", &Slider::mMaxValue)
        .Field("wholeNumbers", &Slider::mWholeNumbers)
        .Field("value", &Slider::mValue);
    // Has no Selectable base in this table, so keys such as "interactable" do not apply to it. The
    // two scrollbars are held in fields, one per direction, beside the "content" and "viewport"
    // fields.
    ComponentFactory::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::mContent)
        .Field("viewport", &ScrollRect::mViewport)
        .Field("horizontal", &ScrollRect::mHorizontal)
        .Field("vertical", &ScrollRect::mVertical)
        .Field("movementType", &ScrollRect::mMovementType)
        .Field("elasticity", &ScrollRect::mElasticity)
        .Field("inertia", &ScrollRect::mInertia)
        .Field("decelerationRate", &ScrollRect::mDecelerationRate)
        .Field("scrollSensitivity", &ScrollRect::mScrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::mHorizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::mVerticalScrollbar);
    // Registered without a base, so it takes just these two keys.
    ComponentFactory::Register<Scrollbar>("Scrollbar").Field("value", &Scrollbar::mValue).Field("size", &Scrollbar::mSize);
    // "contentType", "lineType", "inputType" and "characterValidation" fill separate members. As
    // the members are written directly, giving a content type does not set the other three here;
    // data that needs them states them.
    ComponentFactory::Register<InputField>("InputField")
        .Base<Selectable>()
        .Field("textComponent", &InputField::mTextComponent)
        .Field("placeholder", &InputField::mPlaceholder)
        .Field("text", &InputField::mText)
        .Field("characterLimit", &InputField::mCharacterLimit)
        .Field("contentType", &InputField::mContentType)
        .Field("lineType", &InputField::mLineType)
        .Field("inputType", &InputField::mInputType)
        .Field("characterValidation", &InputField::mValidation)
        .Field("readOnly", &InputField::mReadOnly);
    // Has no keys, so its entries cannot be given through this table.
    ComponentFactory::Register<EventTrigger>("EventTrigger");
}

// Registers the layout groups in steps, the general before the special. Padding and child
// alignment come from LayoutGroup, the stretching and spacing values from the shared row and
// column base, and the concrete groups follow.
void BuiltinComponents::Layout() {
    ComponentFactory::RegisterBase<LayoutGroup>("LayoutGroup")
        .Field("padding", &LayoutGroup::mPadding)
        .Field("childAlignment", &LayoutGroup::mChildAlignment);
    // Both a base and derived: it takes the keys of LayoutGroup and passes them on with its own. A
    // horizontal group thus accepts "padding" from two levels up.
    ComponentFactory::RegisterBase<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::mSpacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::mForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::mForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::mControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::mControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::mScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::mScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::mReverse);
    // Row and column groups have the same keys; the direction lies in the component type, not in a
    // value.
    ComponentFactory::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    ComponentFactory::Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // Derives from LayoutGroup directly, so keys like "childControlWidth" are not known to a grid.
    // It therefore has its own "spacing", a different member from the one of the row and column
    // groups.
    ComponentFactory::Register<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::mStartCorner)
        .Field("startAxis", &GridLayoutGroup::mStartAxis)
        .Field("cellSize", &GridLayoutGroup::mCellSize)
        .Field("spacing", &GridLayoutGroup::mSpacing)
        .Field("constraint", &GridLayoutGroup::mConstraint)
        .Field("constraintCount", &GridLayoutGroup::mConstraintCount);
    // The keys "horizontalFit" and "verticalFit" are longer than the members, mHorizontal and
    // mVertical. Data depends on the keys, so the members may be renamed freely.
    ComponentFactory::Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::mHorizontal)
        .Field("verticalFit", &ContentSizeFitter::mVertical);
    // Minimum, preferred and flexible sizes are given per direction, six values in total, next to
    // the switch that takes the element out of layout and its priority.
    ComponentFactory::Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::mIgnoreLayout)
        .Field("minWidth", &LayoutElement::mMinWidth)
        .Field("minHeight", &LayoutElement::mMinHeight)
        .Field("preferredWidth", &LayoutElement::mPreferredWidth)
        .Field("preferredHeight", &LayoutElement::mPreferredHeight)
        .Field("flexibleWidth", &LayoutElement::mFlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::mFlexibleHeight)
        .Field("layoutPriority", &LayoutElement::mLayoutPriority);
}

// The one function to call from outside; it should run before data that names these components or
// enums is read. Further calls do nothing, so several callers may each make sure the registration
// has happened.
void BuiltinComponents::Register() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call that comes back here during registration returns at
    // once instead of registering everything twice.
    registered = true;
    // Goes first so that the enum names are in place before fields of those types are added. The
    // later functions do not take bases from one another, so a base has to be registered above its
    // users within the same function.
    Enums();
    RenderSide();
    Canvases();
    Graphics();
    Controls();
    Layout();
}

}  // namespace engine
