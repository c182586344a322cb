/*
 * Switches a hair material between its authored texture and a recoloured copy. SetHairHSB picks
 * the branch: the default look, bad text and missing textures all end in UseDefault, while valid
 * input builds a new texture, has the hook fill it and hands it to the material and the optional
 * skeleton. Whichever branch runs, the object is shown and the callback follows. newTex holds the
 * current copy between calls.
 */
#include "ui/effects/SpineMaterialControl.h"

#include <charconv>

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace client {

SpineMaterialControl::SpineMaterialControl() { HOTFIX_CTOR(SpineMaterialControl, 0); }

void SpineMaterialControl::RegisterComponent() {
    HOTFIX_STATIC_VOID(SpineMaterialControl, RegisterComponent, 0);
    engine::ComponentFactory::Register<SpineMaterialControl>("SpineMaterialControl")
        .Field("SpineHairMaterial", &SpineMaterialControl::SpineHairMaterial)
        .Field("SpineHairSrcTex", &SpineMaterialControl::SpineHairSrcTex)
        .Field("SpineMaskTex", &SpineMaterialControl::SpineMaskTex);
}

// Splits at the first two semicolons and takes the rest as the third number, so "10;-20;5" gives
// 10, -20 and 5. In "1;2;3;4" the last part is "3;4", which fails because parsing stops before its
// end. The outputs are written as parsing goes, so after a failure some may already be changed.
bool SpineMaterialControl::ParseHSB(const std::string& text, int& h, int& s, int& b) {
    HOTFIX_STATIC_FN(SpineMaterialControl, ParseHSB, 0, text, h, s, b);
    int* out[3] = {&h, &s, &b};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find(';', start) : text.size();
        if (end == std::string::npos) return false;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, *out[i]);
        // Rejects an empty part, a number too large for int and trailing characters. from_chars
        // also refuses leading spaces and a plus sign.
        if (ec != std::errc() || ptr != last || first == last) return false;
        start = end + 1;
    }
    return true;
}

void SpineMaterialControl::UseDefault() {
    HOTFIX_VOID(SpineMaterialControl, UseDefault, 0);
    if (SpineHairMaterial) SpineHairMaterial->SetMainTexture(SpineHairSrcTex);
}

void SpineMaterialControl::ReleaseNewTex() {
    HOTFIX_VOID(SpineMaterialControl, ReleaseNewTex, 0);
    // The component owns the recoloured copy: nothing else keeps it once it is replaced.
    newTex.reset();
}

void SpineMaterialControl::SetHairHSB(const std::string& HSBValue, bool isDefault, bool BrightCut,
                                      platform::SkeletonGraphic* skGraphic, DelegateUtils::VoidDelegate callback) {
    HOTFIX_VOID(SpineMaterialControl, SetHairHSB, 0, HSBValue, isDefault, BrightCut, skGraphic, callback);
    int h = 0, s = 0, b = 0;
    if (isDefault) {
        UseDefault();
    } else if (!ParseHSB(HSBValue, h, s, b)) {
        Log::LogError("=== SpineMaterialControl:SetHairHSB error, not a hue;saturation;brightness value: " + HSBValue +
                      "! The default hair is shown.");
        UseDefault();
    } else if (!SpineHairSrcTex || !SpineMaskTex) {
        // Both textures are dereferenced in the last branch, so they have to be checked before it.
        Log::LogError("=== SpineMaterialControl:SetHairHSB error, the hair texture or its mask is missing!");
        UseDefault();
    } else {
        ReleaseNewTex();
        newTex = engine::Texture2D::Create(SpineHairSrcTex->width(), SpineHairSrcTex->height());
        newTex->SetFilterMode(SpineHairSrcTex->filterMode());
        // Only the upper end is limited: 25 becomes 18, while -5 stays as it is.
        if (BrightCut && b >= kBrightCut) b = kBrightCut;
        sTexColorBlendHSBHook(*SpineHairSrcTex, *SpineMaskTex, *newTex, h, s, b);
        if (SpineHairMaterial) SpineHairMaterial->SetMainTexture(newTex);
        if (skGraphic) skGraphic->SetOverrideTexture(newTex);
    }
    Global::ShowItem(gameObject(), true);
    if (callback) Global::SafelyInvoke(callback);
}

void SpineMaterialControl::OnDestroy() {
    HOTFIX_VOID(SpineMaterialControl, OnDestroy, 0);
    // The material gets its authored texture back before the component lets go of the copy it may
    // be drawing.
    UseDefault();
    ReleaseNewTex();
}

}  // namespace client
