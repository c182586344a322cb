#pragma once
// A card picture: a front picture over a background picture, both from one PICTURE row, in the
// large form (cg, cg_bkg) or the icon form (icon, icon_bkg), optionally fading in. Without nodes
// set in the layout the front is the component's own node and there is no background.
#include <cstdint>

#include "config/assets/ResourceManager.h"
#include "core/MonoBase.h"

namespace client {

class CardCG : public MonoBase {
public:
    CardCG();

    // Without a row the callback (when given) hears once of a failed load (bundle id 0) and both
    // pictures are cleared. The plain form hands the callback to both loads, so it is called
    // once per picture; the fading form does not call it.
    void SetAssetID(uint32_t id, LoadAssetByIDCallBack callback, bool isWithAlpha);
    void SetAssetIcon(uint32_t id, bool isWithAlpha);
    // The node goes fully transparent at once and fades to opaque over 0.5 s once its picture is in.
    void ChangeBG(engine::GameObject* node, int32_t assetID);
    void RemoveAsset();
    void SpecifyGobjs(engine::GameObject* bkg, engine::GameObject* cg);
    // The picture id last asked for.
    uint32_t GetPictureID();

    static void RegisterComponent();

    engine::Ref<engine::GameObject> m_BkgGobj;
    engine::Ref<engine::GameObject> m_CGGobj;

private:
    engine::GameObject* Front();

    uint32_t mPictureID = 0;
};

}  // namespace client
