#include "features/player/IconFactory.h"

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/ResourceManager.h"
#include "core/Log.h"
#include "core/global/TemplateConst.h"
#include "core/standin/StandIn.h"
#include "engine/Instantiate.h"
#include "features/player/IconWidgets.h"
#include "ui/ItemNode.h"

namespace client::Icon {

namespace {

constexpr int32_t kTemplates[] = {IconFactory::CARD_ICON_300, IconFactory::CARD_ICON, IconFactory::ITEM_ICON_300,
                                  IconFactory::ITEM_ICON};

bool IsCard(uint32_t type) { return type == TemplateConst::CHARACTER || type == TemplateConst::CHARACTER_PIECE; }

}  // namespace

std::map<int32_t, engine::Ref<engine::GameObject>>& IconFactory::Templates() {
    static std::map<int32_t, engine::Ref<engine::GameObject>> templates;
    return templates;
}

void IconFactory::Init() {
    StandIn::Record("IconFactory.Init");
    for (int32_t assetId : kTemplates) {
        ResourceManager::GetInstance()->LoadAssetAsync(
            assetId,
            LoadAssetByIDCallBack([](int32_t id, std::shared_ptr<AssetBundleLoadAssetOperation> op, std::any) {
                auto* proto = op ? dynamic_cast<engine::GameObject*>(op->GetAsset()) : nullptr;
                if (proto) Templates()[id] = engine::Ref<engine::GameObject>(proto);
            }),
            {}, engine::AssetKind::Template);
    }
}

void IconFactory::Release() {
    StandIn::Record("IconFactory.Release");
    for (const auto& [assetId, proto] : Templates())
        if (proto && ResourceManager::HasInstance()) ResourceManager::GetInstance()->UnloadAssetByID(assetId);
    Templates().clear();
}

int32_t IconFactory::ProtoAssetID(uint32_t type, uint32_t /*id*/, EIconSize size) {
    const bool large = size == EIconSize::ICON_300;
    if (IsCard(type)) return large ? CARD_ICON_300 : CARD_ICON;
    return large ? ITEM_ICON_300 : ITEM_ICON;
}

std::shared_ptr<IconBase> IconFactory::CreateIconBase(uint32_t type, uint32_t id, EIconSize size) {
    const int32_t assetId = ProtoAssetID(type, id, size);
    std::shared_ptr<IconBase> icon;
    std::shared_ptr<IconCard> card;
    std::shared_ptr<IconItem> item;
    if (IsCard(type))
        icon = card = std::make_shared<IconCard>();
    else
        icon = item = std::make_shared<IconItem>();
    icon->AssetId = assetId;
    auto it = Templates().find(assetId);
    engine::GameObject* proto = it != Templates().end() ? it->second.get() : nullptr;
    if (!proto) {
        Log::LogError("can not find the component by type: " + std::to_string(assetId));
        return icon;
    }
    engine::GameObject* widget = engine::Instantiate(proto, nullptr, false);
    if (card) card->m_Gobj = engine::Ref<IconCardGobj>(widget->GetComponent<IconCardGobj>());
    if (item) item->m_Gobj = engine::Ref<IconItemGobj>(widget->GetComponent<IconItemGobj>());
    if (!icon->GetGobjTransform()) {
        Log::LogError("can not find the component by type: " + std::to_string(assetId));
        engine::Destroy(widget);
    }
    return icon;
}

void IconFactory::InstallHooks() {
    IconCardGobj::RegisterComponent();
    IconItemGobj::RegisterComponent();
    ItemNode::sProtoAssetIDHook.Install(&IconFactory::ProtoAssetID);
    ItemNode::sCreateIconBaseHook.Install(&IconFactory::CreateIconBase);
}

}  // namespace client::Icon
