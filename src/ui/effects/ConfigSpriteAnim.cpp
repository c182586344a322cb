/*
 * Fills a sprite animation from a table row over several game frames and switches it on once its
 * sprites are in. PlayByCfg compares the requested number with _animID and either runs the Load
 * coroutine or just enables the component. OnDisable resets _animID, which makes the next request
 * load again.
 */
#include "ui/effects/ConfigSpriteAnim.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/base/Application.h"
#include "engine/base/AssetManifest.h"
#include "engine/rendering/Sprite.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Image.h"
#include "ui/widgets/SpriteTable.h"

namespace client {

namespace {

engine::Routine LoadFrames(engine::Ref<ConfigSpriteAnim> anim, int animID) {
    if (!anim) co_return;
    if (engine::Image* image = anim->Image()) image->SetEnabled(false);
    anim->SetEnabled(false);
    SpriteTable::Init();
    std::shared_ptr<SpriteTable::Item> item = SpriteTable::GetItem(animID);
    if (!item) co_return;
    anim->time = item->_time;
    anim->isLoop = item->_isLoop;
    anim->autoPlay = item->_autoPlay;
    if (!item->_spriteList.empty()) {
        const std::vector<std::string> names = item->_spriteList;
        anim->AllSprites.assign(names.size(), nullptr);
        for (size_t i = 0; i < names.size(); ++i) {
            engine::Object* asset = engine::Resources::Load("icons/" + names[i], engine::AssetKind::Sprite);
            // An asset that is not a sprite casts to null; its slot stays null and the other
            // frames keep their positions.
            anim->AllSprites[i] = std::dynamic_pointer_cast<engine::Sprite>(engine::AssetStore::Share(asset));
            co_await engine::NextFrame();
            // The component may be destroyed while the routine waits, so the reference is tested
            // after each resume, before the next access.
            if (!anim) co_return;
        }
    }
    anim->SetEnabled(true);
    if (engine::Image* image = anim->Image()) image->SetEnabled(true);
    // Set last: until loading has finished, _animID does not hold this number and PlayByCfg does
    // not take it as loaded.
    anim->_animID = animID;
}

}  // namespace

ConfigSpriteAnim::ConfigSpriteAnim() { HOTFIX_CTOR(ConfigSpriteAnim, 0); }

void ConfigSpriteAnim::RegisterComponent() {
    HOTFIX_STATIC_VOID(ConfigSpriteAnim, RegisterComponent, 0);
    engine::ComponentFactory::Register<ConfigSpriteAnim>("ConfigSpriteAnim").Base<SpriteAnim>();
}

void ConfigSpriteAnim::PlayByCfg(int animID) {
    HOTFIX_VOID(ConfigSpriteAnim, PlayByCfg, 0, animID);
    if (animID != _animID) StartCoroutine(Load(animID));
    else if (!enabled()) SetEnabled(true);
}

engine::Routine ConfigSpriteAnim::Load(int animID) {
    HOTFIX_FN(ConfigSpriteAnim, Load, 0, animID);
    return LoadFrames(engine::Ref<ConfigSpriteAnim>(this), animID);
}

void ConfigSpriteAnim::OnDisable() {
    HOTFIX_VOID(ConfigSpriteAnim, OnDisable, 0);
    _animID = -1;
}

}  // namespace client
