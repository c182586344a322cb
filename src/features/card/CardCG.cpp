#include "features/card/CardCG.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

CardCG::CardCG() { HOTFIX_CTOR(CardCG, 0); }

void CardCG::SetAssetID(uint32_t pictureId, LoadAssetByIDCallBack callback, bool alpha) {
    HOTFIX_VOID(CardCG, SetAssetID, 0, pictureId, callback, alpha);
    StandIn::Record("CardCG.SetAssetID(" + std::to_string(pictureId) + ", " + (alpha ? "true" : "false") + ")");
    mPictureID = pictureId;
    tvrtemplate::PICTURE* row = TemplateManager::GetInstance()->GetPictureByID(pictureId);
    if (!row) {
        UIAssetSpecify::ClearAsset(gameObject());
        if (callback)
            Global::SafelyInvoke(callback, 0, std::shared_ptr<AssetBundleLoadAssetOperation>(), std::any());
        return;
    }
    const auto asset = static_cast<int32_t>(row->cg);
    if (alpha) {
        UIAssetSpecify::LoadAndSetSpriteWithAlpha(gameObject(), asset, false, callback);
    } else {
        UIAssetSpecify::LoadAndSetSprite(gameObject(), asset, false, callback);
    }
}

uint32_t CardCG::GetPictureID() {
    HOTFIX_FN(CardCG, GetPictureID, 0);
    return mPictureID;
}

}  // namespace client
