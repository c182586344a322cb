#pragma once
// The item and card icons and the components at the root of their widget templates. Stand-ins
// (docs/stand-ins.md): an icon keeps and records what it is asked to show, its widget only the
// objects the item nodes use.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "ui/IconBase.h"

namespace client::Icon {

// The root component of a card widget template.
class IconCardGobj : public engine::Behaviour {
public:
    static void RegisterComponent();
    engine::Ref<engine::GameObject> m_GobjBkg;  // the tap target
    engine::Ref<engine::GameObject> m_GobjIcon;
    engine::Ref<engine::GameObject> m_GobjFrame;
};

// The root component of an item widget template.
class IconItemGobj : public engine::Behaviour {
public:
    static void RegisterComponent();
    engine::Ref<engine::GameObject> gobjIcon;
    engine::Ref<engine::GameObject> GobjFrame;
};

// What both icons share: the record shown, the label, and the journal lines.
class IconShown : public IconBase {
public:
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> pbItem) override;
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> itemDis) override;
    void SetItemData(std::shared_ptr<DBItemDataBase> itemData) override;
    void SetPrivilegeType(PrivilegeType type) override;

    std::shared_ptr<DBItemDataBase> mItem;
    PrivilegeType mPrivilegeType = PrivilegeType::None;

protected:
    virtual std::string Name() const = 0;
};

class IconCard : public IconShown {
public:
    void DestroyGobj() override;
    engine::Transform* GetGobjTransform() override;
    engine::GameObject* GetCardBackground() override;
    bool IsItemIcon() override { return false; }
    std::vector<engine::GameObject*> GetPictureAndFrame() override;

    engine::Ref<IconCardGobj> m_Gobj;

protected:
    std::string Name() const override { return "IconCard"; }
};

class IconItem : public IconShown {
public:
    void DestroyGobj() override;
    engine::Transform* GetGobjTransform() override;
    engine::GameObject* GetCardBackground() override { return nullptr; }
    bool IsItemIcon() override { return true; }
    std::vector<engine::GameObject*> GetPictureAndFrame() override;

    engine::Ref<IconItemGobj> m_Gobj;

protected:
    std::string Name() const override { return "IconItem"; }
};

}  // namespace client::Icon
