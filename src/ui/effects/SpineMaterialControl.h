#pragma once
// The hair of a skeletal animation template in the player's colour: the hair material draws either
// the hair texture as authored (the default look) or a copy recoloured by hue, saturation and
// brightness where the mask marks hair. The component owns the copy; a new recolouring releases
// the one before, and so does its destruction, which gives the material its own texture back.
#include <memory>
#include <string>

#include "core/Hook.h"
#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/Component.h"

namespace platform {
class SkeletonGraphic;
}

namespace client {

class SpineMaterialControl : public engine::Behaviour {
public:
    // The dress-up's recolouring (src, mask, dest, hue, saturation, brightness).
    using TexColorBlendHSBHook = Hook<void(const engine::Texture2D&, const engine::Texture2D&, engine::Texture2D&,
                                           int, int, int)>;
    static inline TexColorBlendHSBHook sTexColorBlendHSBHook{"SpineMaterialControl:TexColorBlendHSB"};

    // The brightness cap of BrightCut.
    static constexpr int kBrightCut = 18;

    SpineMaterialControl();
    // Makes the type known to templates ("SpineMaterialControl", fields SpineHairMaterial,
    // SpineHairSrcTex, SpineMaskTex).
    static void RegisterComponent();

    // `HSBValue` "hue;saturation;brightness" (whole numbers). The default look, or a value that is
    // not three whole numbers (logged), draws the authored texture; otherwise a recoloured copy,
    // brightness capped at 18 with BrightCut, drawn by the hair material and, when given, by the
    // skeleton as its texture override. Then the object is shown and the callback called.
    void SetHairHSB(const std::string& HSBValue, bool isDefault, bool BrightCut, platform::SkeletonGraphic* skGraphic,
                    DelegateUtils::VoidDelegate callback);

    std::shared_ptr<engine::Material> SpineHairMaterial;
    std::shared_ptr<engine::Texture2D> SpineHairSrcTex;
    std::shared_ptr<engine::Texture2D> SpineMaskTex;
    std::shared_ptr<engine::Texture2D> newTex;

protected:
    void OnDestroy() override;

private:
    // Parses three whole numbers; false for anything else.
    static bool ParseHSB(const std::string& text, int& h, int& s, int& b);
    void UseDefault();
    void ReleaseNewTex();
};

}  // namespace client
