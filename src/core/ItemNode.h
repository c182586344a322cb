#pragma once
// One item cell of the reward grids: it looks the item up and builds its icon. Stand-in
// (docs/stand-ins.md): the item handed to it is kept and recorded ("ItemNode.SetPBItemDis(1, 7, 2)").
#include <cstdint>
#include <memory>
#include <string>

#include "core/MonoBase.h"

namespace tvrprotocol {
struct PBItem;
struct PBItemDis;
}  // namespace tvrprotocol

namespace client {

// A client item record: what kind of item, which one, how many, and what its table row gives
// (text ids, icon asset, quality, path; 0 or empty without a row). Stand-in (docs/stand-ins.md)
// until the item records come.
struct DBItemDataBase {
    uint32_t itemType = 0;
    uint32_t id = 0;
    uint32_t count = 0;
    int32_t icon = 0;
    uint32_t quality = 0;
    uint32_t NameKey = 0;
    uint32_t typeKey = 0;
    uint32_t descKey = 0;
    std::string path{};
};

class ItemNode : public MonoBase {
public:
    // What the node shows: 1 a reward description, 2 a server item, 3 a client item, 0 nothing.
    enum class Source : int32_t { None = 0, PBItemDis = 1, PBItem = 2, ItemData = 3 };

    ItemNode();
    void SetPBItemDis(std::shared_ptr<tvrprotocol::PBItemDis> item);
    void SetPBItem(std::shared_ptr<tvrprotocol::PBItem> item);
    void SetItemData(std::shared_ptr<DBItemDataBase> item);
    static void RegisterComponent();

    // ---- stand-in state
    Source StandInSource();
    // The kind (category or item type) and id of the item shown.
    uint32_t StandInKind();
    uint32_t StandInId();

private:
    Source mSource = Source::None;
    uint32_t mKind = 0;
    uint32_t mId = 0;
};

}  // namespace client
