/*
 * Picks config rows for an avatar and puts their pictures on the portrait, background and frame
 * nodes. SetAvatar finds the nodes, chooses between a PROFILE row and a PICTURE row by the
 * avatar's type, and lets Draw load the sprite or clear the node. GetAvatarAssetID makes the same
 * choice without touching a node, so a change to the rule has to be made in both.
 */
#include "features/player/PlayerAvatar.h"

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

namespace {

constexpr int32_t kProfileType = 233;

// The row's picture into the node, or the node cleared without a row.
void Draw(engine::GameObject* node, bool hasRow, uint32_t asset) {
    // The asset counts only when there is a row; callers pass 0 otherwise. Clearing keeps a node
    // from showing the picture of an earlier avatar.
    if (hasRow) {
        UIAssetSpecify::LoadAndSetSprite(node, static_cast<int32_t>(asset), false, nullptr);
    } else if (node) {
        UIAssetSpecify::ClearAsset(node);
    }
}

}  // namespace

PlayerAvatar::PlayerAvatar() { HOTFIX_CTOR(PlayerAvatar, 0); }

void PlayerAvatar::RegisterComponent() {
    HOTFIX_STATIC_VOID(PlayerAvatar, RegisterComponent, 0);
    engine::ComponentFactory::Register<PlayerAvatar>("PlayerAvatar");
}

void PlayerAvatar::Awake() {
    HOTFIX_VOID(PlayerAvatar, Awake, 0);
    FindNodes();
}

void PlayerAvatar::FindNodes() {
    HOTFIX_VOID(PlayerAvatar, FindNodes, 0);
    mRoot = gameObject();
    mPortraitBg = Global::GetGameObjectNoErrorLog(mRoot.get(), "PortraitBg");
    mPortraitImage = Global::GetGameObjectNoErrorLog(mRoot.get(), "PortraitImage");
    mFrame = Global::GetGameObjectNoErrorLog(mRoot.get(), "Frame");
}

void PlayerAvatar::SetAvatar(std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_VOID(PlayerAvatar, SetAvatar, 0, avatar);
    // Returning here leaves the earlier avatar, both the stored one and the drawn one, as it was.
    if (!avatar) return;
    // Looked up again so that SetAvatar does not rely on Awake having run before it.
    FindNodes();
    playerAvatar = avatar;
    TemplateManager* tables = TemplateManager::GetInstance();
    // The type also decides which field is the key: id for a PROFILE row, cgId for a PICTURE row.
    if (avatar->type == kProfileType) {
        tvrtemplate::PROFILE* row = tables->GetProfileByID(static_cast<uint32_t>(avatar->id));
        Draw(mPortraitImage.get(), row != nullptr, row ? row->icon : 0);
        Global::ShowItem(mPortraitBg.get(), false);
    } else {
        tvrtemplate::PICTURE* row = tables->GetPictureByID(static_cast<uint32_t>(avatar->cgId));
        Draw(mPortraitImage.get(), row != nullptr, row ? row->icon : 0);
        Draw(mPortraitBg.get(), row != nullptr, row ? row->icon_bkg : 0);
        // Needed when the same component showed a profile picture before, because that branch
        // hides the background.
        Global::ShowItem(mPortraitBg.get(), true);
    }
    // The frame has its own id and is drawn after either branch, so a missing portrait row does
    // not affect it.
    tvrtemplate::FRAME* frame = tables->GetFrameByID(static_cast<uint32_t>(avatar->frameId));
    Draw(mFrame.get(), frame != nullptr, frame ? frame->icon : 0);
}

int32_t PlayerAvatar::GetAvatarAssetID(std::shared_ptr<tvrprotocol::PBAvatar> avatar) {
    HOTFIX_STATIC_FN(PlayerAvatar, GetAvatarAssetID, 0, avatar);
    if (!avatar) return 0;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (avatar->type == kProfileType) {
        tvrtemplate::PROFILE* row = tables->GetProfileByID(static_cast<uint32_t>(avatar->id));
        return row ? static_cast<int32_t>(row->icon) : 0;
    }
    // The background is left out of the result; only the portrait's icon is returned.
    tvrtemplate::PICTURE* row = tables->GetPictureByID(static_cast<uint32_t>(avatar->cgId));
    return row ? static_cast<int32_t>(row->icon) : 0;
}

void PlayerAvatar::Init() { HOTFIX_VOID(PlayerAvatar, Init, 0); }

}  // namespace client
