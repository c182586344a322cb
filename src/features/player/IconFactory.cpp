/*
 * Keeps the root records of four icon templates and clones them on request. Init starts the loads,
 * OnLoadAssetForImage files each answer in s_Dict, and CreateIconBase looks up the id that
 * ProtoAssetID picks. Every load carries the generation it started in, and Release raises that
 * number, so late answers cannot refill the emptied dictionary. InstallHooks registers the widget
 * types and connects the item nodes to this factory.
 */
#include "features/player/IconFactory.h"

#include "config/assets/AssetBundleLoadAssetOperation.h"
#include "config/assets/ResourceManager.h"
#include "core/Log.h"
#include "core/global/TemplateConst.h"
#include "engine/assets/Instantiate.h"
#include "features/player/HugeCard.h"
#include "features/player/IconWidgets.h"
#include "features/player/PrivilegeLabel.h"
#include "ui/widgets/ItemNode.h"

namespace client::Icon {

namespace {

constexpr int32_t kTemplates[] = {IconFactory::CARD_ICON_300, IconFactory::CARD_ICON, IconFactory::ITEM_ICON_300,
                                  IconFactory::ITEM_ICON};

// Template choice and icon class both rest on this test; if they disagreed, an IconCard would be
// handed an item widget.
bool IsCard(uint32_t type) { return type == TemplateConst::CHARACTER || type == TemplateConst::CHARACTER_PIECE; }

// Counts the releases: a load started before the latest one answers into a factory that has
// forgotten it.
uint32_t& Generation() {
    static uint32_t generation = 0;
    return generation;
}

}  // namespace

std::map<int32_t, engine::Ref<IconGobj>>& IconFactory::s_Dict() {
    static std::map<int32_t, engine::Ref<IconGobj>> dict;
    return dict;
}

// The current generation is copied into the parameter. A load started at generation 0 still
// carries 0 after a Release has made it 1, and its answer is then turned away.
void IconFactory::Init() {
    for (int32_t assetId : kTemplates)
        ResourceManager::GetInstance()->LoadAssetAsync(assetId, LoadAssetByIDCallBack(&IconFactory::OnLoadAssetForImage),
                                                       std::any(Generation()), engine::AssetKind::Template);
}

void IconFactory::OnLoadAssetForImage(int32_t aid, std::shared_ptr<AssetBundleLoadAssetOperation> request, std::any param) {
    // The answer of a load that was in flight at a Release: its reference goes back, nothing is kept.
    if (const uint32_t* started = std::any_cast<uint32_t>(&param); started && *started != Generation()) {
        if (request) ResourceManager::GetInstance()->UnloadAssetByID(aid);
        return;
    }
    if (!request || !request->GetAsset() || s_Dict().count(aid)) return;
    auto* proto = dynamic_cast<engine::GameObject*>(request->GetAsset());
    if (!proto) return;
    IconGobj* record = proto->GetComponent<IconGobj>();
    if (!record) {
        // Every icon template carries one; a clone of this one could show nothing.
        Log::LogError("icon template without an IconGobj: " + std::to_string(aid));
        return;
    }
    s_Dict()[aid] = engine::Ref<IconGobj>(record);
}

void IconFactory::Release() {
    s_Dict().clear();
    ++Generation();
}

int32_t IconFactory::ProtoAssetID(uint32_t type, uint32_t /*id*/, EIconSize size) {
    // Only ICON_300 selects the large template; any other size gets the normal one. A large
    // character icon gives 4500, a normal item 4499.
    const bool large = size == EIconSize::ICON_300;
    if (IsCard(type)) return large ? CARD_ICON_300 : CARD_ICON;
    return large ? ITEM_ICON_300 : ITEM_ICON;
}

std::shared_ptr<IconBase> IconFactory::CreateIconBase(uint32_t type, uint32_t id, EIconSize size) {
    const int32_t assetId = ProtoAssetID(type, id, size);
    std::shared_ptr<IconShown> icon;
    if (IsCard(type))
        icon = std::make_shared<IconCard>();
    else
        icon = std::make_shared<IconItem>();
    auto it = s_Dict().find(assetId);
    // An id never filed and a record that has since gone both end as null, and take the same
    // logged path.
    IconGobj* proto = it != s_Dict().end() ? it->second.get() : nullptr;
    if (!proto) {
        Log::LogError("can not find the component by type: " + std::to_string(assetId));
        return icon;
    }
    // The clone starts without a parent; placing it is left to the user of the icon.
    engine::GameObject* clone = engine::Instantiate(proto->gameObject(), nullptr, false);
    // InitGobj also receives null when cloning fails, so it must accept that.
    icon->InitGobj(clone ? clone->GetComponent<IconGobj>() : nullptr);
    icon->AssetId = assetId;
    return icon;
}

void IconFactory::InstallHooks() {
    PrivilegeLabel::RegisterComponentType();
    IconGobj::RegisterComponent();
    IconCardGobj::RegisterComponent();
    IconItemGobj::RegisterComponent();
    HugeCardGobj::RegisterComponent();
    HugeCard::RegisterComponent();
    ItemNode::sProtoAssetIDHook.Install(&IconFactory::ProtoAssetID);
    ItemNode::sCreateIconBaseHook.Install(&IconFactory::CreateIconBase);
}

}  // namespace client::Icon
