#pragma once
// The item and card icons and the records at the root of their templates. An icon is a logic
// object bound to its own clone of a template; it fills the clone's nodes from an item
// description, a bag item or a reward record, and switches parts on and off by the holder's
// settings. Every node of a record is optional. These classes carry no patch slots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/player/CCardData.h"
#include "features/player/IconPrint.h"
#include "features/player/PrivilegeLabel.h"
#include "ui/widgets/IconBase.h"

namespace client::Icon {

// The record on every icon template's root: the name's root and the privilege line. It keeps the
// icon's print readable at the scale its slot gives it (IconPrint), once a frame after the views
// have placed it.
class IconGobj : public engine::Behaviour {
public:
    static void RegisterComponent();
    engine::Ref<engine::GameObject> GobjNameRoot;
    engine::Ref<PrivilegeLabel> privilege;

protected:
    void LateUpdate() override;
    // The texts whose print the icon holds readable, with where each grows and how far.
    virtual void CollectPrint(IconPrint& print);

private:
    IconPrint mPrint;
    bool mPrintCollected = false;
};

class IconItemGobj : public IconGobj {
public:
    static void RegisterComponent();
    engine::Ref<engine::GameObject> gobjIcon;
    engine::Ref<engine::GameObject> GobjFrame;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextCount;
    engine::Ref<engine::GameObject> Ornament;

protected:
    void CollectPrint(IconPrint& print) override;
};

class IconCardGobj : public IconGobj {
public:
    static void RegisterComponent();
    engine::Ref<engine::GameObject> m_GobjBkg;  // also the tap target
    engine::Ref<engine::GameObject> m_GobjIcon;
    engine::Ref<engine::GameObject> m_GobjFrame;
    engine::Ref<engine::GameObject> m_GobjQuality;
    engine::Ref<engine::GameObject> m_GobjLock;
    engine::Ref<engine::Transform> m_TransStar;  // its children are the stars, in child order
    engine::Ref<engine::GameObject> m_AttrProperty;
    engine::Ref<engine::GameObject> m_GobjPiece;
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<engine::Text> m_TextLevel;
    engine::Ref<engine::Text> m_TextName;
    engine::Ref<engine::Text> m_TextCount;

protected:
    void CollectPrint(IconPrint& print) override;
};

// What both kinds share: the bound record, the asset and text helpers, the record lookups.
class IconShown : public IconBase {
public:
    virtual void InitGobj(IconGobj* gobj);
    // Resolve the record to its item description and show that.
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) override;
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) override;
    void SetItemData(std::shared_ptr<DBItemDataBase> itemData) override;
    virtual void RefreshIconParam() {}
    virtual void RefreshIconCountParam() {}
    void SetPrivilegeType(PrivilegeType type) override;

    // Fades the asset's sprite in over a second; nothing for a missing node.
    static void LoadAndSetAssetInt(engine::GameObject* node, int32_t assetId);
    static void LoadAndSetAssetUint(engine::GameObject* node, uint32_t assetId);
    static void SetText(engine::Text* text, uint32_t txtId);
    static void SetTextString(engine::Text* text, const std::string& str);
    IconGobj* GetIconGobj() { return iconGobj.get(); }

    engine::Ref<IconGobj> iconGobj;
    // The last item description shown (what callers and tests read back).
    std::shared_ptr<DBItemDataBase> mItem;
    // The last privilege kind handed over.
    PrivilegeType mPrivilegeType = PrivilegeType::None;
};

class IconItem : public IconShown {
public:
    void InitGobj(IconGobj* gobj) override;
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) override;
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) override;
    void SetItemData(std::shared_ptr<DBItemDataBase> itemData) override;
    void DestroyGobj() override;
    engine::Transform* GetGobjTransform() override;
    void RefreshIconParam() override;
    void RefreshIconCountParam() override;
    engine::GameObject* GetCardBackground() override { return nullptr; }
    bool IsItemIcon() override { return true; }
    std::vector<engine::GameObject*> GetPictureAndFrame() override;

    // Shown from 1 on as "x{count}"; 0 hides it.
    void SetItemCount(int32_t count);
    // The ornament or make-up badge of the item, hidden for every other type.
    void RefreshItemExternInfo(std::shared_ptr<DBItemDataBase> itemData);

    engine::Ref<IconItemGobj> m_Gobj;
};

class IconCard : public IconShown {
public:
    void InitGobj(IconGobj* gobj) override;
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) override;
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) override;
    void SetItemData(std::shared_ptr<DBItemDataBase> itemData) override;
    void DestroyGobj() override;
    engine::Transform* GetGobjTransform() override;
    void RefreshIconParam() override;
    void RefreshIconCountParam() override;
    engine::GameObject* GetCardBackground() override { return GetIconBG(); }
    bool IsItemIcon() override { return false; }
    std::vector<engine::GameObject*> GetPictureAndFrame() override;

    // Card pieces (71) are pieces, cards (1) are not; any other type is logged and not.
    static bool IsPiece(uint32_t type);
    // The card of the piece's character (the id itself without a piece row), at level 1.
    static std::shared_ptr<CCardData> GetCardDataByPieceID(uint32_t id);
    static std::shared_ptr<DBItemDataBase> GetDBItemDataBase(uint32_t type, uint32_t id);
    void SetCardData(std::shared_ptr<CCardData> card);
    void LoadSetAsset(std::shared_ptr<DBItemDataBase> itemData);
    // Shown from 2 on: a single card reads no count.
    void SetItemCount(uint32_t count);
    void SetTextLevel(uint32_t level);
    void SetTextRank(uint32_t rank);
    void SetRankStar(uint32_t count);
    void SetLocked(bool locked);
    void SetCardAttrProperty(uint32_t assetId);
    void SetPiece(bool flag);
    engine::GameObject* GetIconBG();

    engine::Ref<IconCardGobj> m_Gobj;

private:
    // Without settings the lock, the name and the background show.
    bool ShowLock() const { return !m_Param || m_Param->ShowLock; }
};

}  // namespace client::Icon
