#pragma once
// The card rows the card tests share, and card items built as the server sends them.
//
// CHARACTER (field: 1 type, 2 id, 3 people, 4 name, 5 cg1, 6 cg2, 7 quality, 8 star, 10-15 break1-6,
// 16 se, 17-22 se_up1-6, 23 xiang, 24-29 xiang_up1-6, 30 wei, 37 yi, 44 xing, 51 level_curve,
// 59 unlock_food):
//   100  quality 4, star 1, curve 1: colour 10 (+1, +2, +3 a level at stars 1 to 3), smell 4 (+0.5 a
//        level at stars 1 to 3), upgrades +1 and +2 colour; dish group 7 (foods 71, 72)
//   110  quality 4, star 1, curve 1: colour 20 (no growth), person 2
//   200  quality 3, star 1, curve 1: colour 12 (+0.99 a level at star 1)
//   300  quality 2, star 1, curve 1: smell 0 (+5 a level at star 1)
//   400  quality 5, star 3, curve 1: colour 5, taste 5 (a tie); person 3
//   410  quality 3, star 1, curve 1: colour 3, smell 7, taste 7
//   500  quality 1, star 1, curve 1: colour 1
//   900  quality 4, star 1, no curve: the common upgrade card of quality 4 (global 17)
// CHARALVCURVE 1: column n needs 10 n + 1. PICTURE 1001: icon 11, 12, cg 13, 14; 1002: 21, 22, 23, 24.
// GLOBAL: 111 highest stars [3, 4, 5, 6], 12 star-up coins [100, 200, 300, 400, 500],
//   13 upgrade coins [10, 20, 30, 40, 50, 60], 15-18 common cards 902, 903, 900, 905.
// EXPERIENCEITEM: 1 gives 100, 2 gives 30, 3 gives 0; item 4 has no row.
// DESTROY 1: item type 6 id 4 x 50 and item type 2 id 1 x 1; DESTROY 3: type 6 id 4 x 100.
// CHARACTER_PIECE: 1001 makes card 100 with 50 (path "piece_path"); 1002 makes 400 with 50.
#include <cstdint>
#include <memory>

#include "protocol/messages/RoleMessages.h"
#include "support/TableFixture.h"

namespace cardtest {

inline void AddCardRows(testsupport::TableFixture& tables) {
    auto& character = tables.Table("character.bytes");
    character.AddRow().UInt32(1, 1).UInt32(2, 100).UInt32(3, 1).UInt32(4, 101).UInt32(5, 1001).UInt32(6, 1002)
        .UInt32(7, 4).UInt32(8, 1).FloatList(10, {1, 0, 0, 0, 0}).FloatList(11, {2, 0, 0, 0, 0})
        .UInt32(16, 10).Float(17, 1).Float(18, 2).Float(19, 3)
        .UInt32(23, 4).Float(24, 0.5f).Float(25, 0.5f).Float(26, 0.5f).UInt32(51, 1).UInt32(59, 7);
    character.AddRow().UInt32(1, 1).UInt32(2, 110).UInt32(3, 2).UInt32(4, 111).UInt32(5, 1101).UInt32(6, 1102)
        .UInt32(7, 4).UInt32(8, 1).UInt32(16, 20).UInt32(51, 1);
    character.AddRow().UInt32(1, 1).UInt32(2, 200).UInt32(3, 1).UInt32(4, 201).UInt32(5, 2001).UInt32(7, 3).UInt32(8, 1)
        .UInt32(16, 12).Float(17, 0.99f).UInt32(51, 1);
    character.AddRow().UInt32(1, 1).UInt32(2, 300).UInt32(3, 1).UInt32(4, 301).UInt32(7, 2).UInt32(8, 1)
        .Float(24, 5).UInt32(51, 1);
    character.AddRow().UInt32(1, 1).UInt32(2, 400).UInt32(3, 3).UInt32(4, 401).UInt32(5, 4001).UInt32(7, 5).UInt32(8, 3)
        .UInt32(16, 5).UInt32(30, 5).UInt32(51, 1);
    character.AddRow().UInt32(1, 1).UInt32(2, 410).UInt32(3, 1).UInt32(4, 411).UInt32(7, 3).UInt32(8, 1)
        .UInt32(16, 3).UInt32(23, 7).UInt32(30, 7).UInt32(51, 1);
    character.AddRow().UInt32(1, 1).UInt32(2, 500).UInt32(3, 1).UInt32(4, 501).UInt32(7, 1).UInt32(8, 1)
        .UInt32(16, 1).UInt32(51, 1);
    character.AddRow().UInt32(1, 1).UInt32(2, 900).UInt32(3, 9).UInt32(4, 901).UInt32(7, 4).UInt32(8, 1)
        .UInt32(16, 50).FloatList(10, {9, 9, 9, 9, 9});
    auto& curve = tables.Table("charalvcurve.bytes").AddRow().UInt32(1, 1).UInt32(2, 1);
    for (uint32_t n = 1; n <= 209; ++n) curve.UInt32(n + 2, 10 * n + 1);
    // PICTURE: 2 id, 3 icon, 4 icon_bkg, 5 cg, 6 cg_bkg.
    tables.Table("picture.bytes").AddRow().UInt32(1, 1).UInt32(2, 1001).UInt32(3, 11).UInt32(4, 12).UInt32(5, 13).UInt32(6, 14);
    tables.Table("picture.bytes").AddRow().UInt32(1, 1).UInt32(2, 1002).UInt32(3, 21).UInt32(4, 22).UInt32(5, 23).UInt32(6, 24);
    tables.Table("fgroup.bytes").AddRow().UInt32(2, 7).UInt32List(3, {71, 72});
    tables.Table("food.bytes").AddRow().UInt32(2, 71).UInt32(3, 701).UInt32(4, 7001);
    tables.Table("food.bytes").AddRow().UInt32(2, 72).UInt32(3, 702).UInt32(4, 7002);
    auto& global = tables.Table("global.bytes");
    global.AddRow({{2, 111u}, {5, testsupport::UInt32s{3, 4, 5, 6}}});
    global.AddRow({{2, 12u}, {5, testsupport::UInt32s{100, 200, 300, 400, 500}}});
    global.AddRow({{2, 13u}, {5, testsupport::UInt32s{10, 20, 30, 40, 50, 60}}});
    for (auto [key, id] : {std::pair{15u, 902u}, std::pair{16u, 903u}, std::pair{17u, 900u}, std::pair{18u, 905u}})
        global.AddRow({{2, key}, {3, id}});
    // EXPERIENCEITEM: 2 id, 8 experience.
    tables.Table("experienceitem.bytes").AddRow().UInt32(1, 2).UInt32(2, 1).UInt32(8, 100);
    tables.Table("experienceitem.bytes").AddRow().UInt32(1, 2).UInt32(2, 2).UInt32(8, 30);
    tables.Table("experienceitem.bytes").AddRow().UInt32(1, 2).UInt32(2, 3);
    // DESTROY: 2 id, 3 star, 4 types, 5 ids, 6 counts.
    tables.Table("destroy.bytes").AddRow().UInt32(2, 1).UInt32(3, 1).UInt32List(4, {6, 2}).UInt32List(5, {4, 1}).UInt32List(6, {50, 1});
    tables.Table("destroy.bytes").AddRow().UInt32(2, 3).UInt32(3, 3).UInt32List(4, {6}).UInt32List(5, {4}).UInt32List(6, {100});
    // CHARACTER_PIECE: 2 id, 3 name, 4 card, 5 amount, 6 path.
    tables.Table("character_piece.bytes").AddRow().UInt32(1, 71).UInt32(2, 1001).UInt32(3, 1011).UInt32(4, 100).UInt32(5, 50)
        .String(6, "piece_path");
    tables.Table("character_piece.bytes").AddRow().UInt32(1, 71).UInt32(2, 1002).UInt32(3, 1012).UInt32(4, 400).UInt32(5, 50);
    tables.Text(101, "Aki").Text(401, "Bea").Text(701, "Omelette").Text(1011, "Aki piece").Text(1012, "Bea piece");
    tables.Text(15, "Colour").Text(16, "Smell").Text(17, "Taste").Text(18, "Sense").Text(19, "Shape");
    tables.Text(336, "Combine into {0}?");
}

inline std::shared_ptr<tvrprotocol::PBItem> Card(uint32_t sid, uint32_t id, uint32_t star = 1, uint32_t level = 1,
                                                 uint32_t upgrade = 0, bool locked = false, uint32_t exp = 0) {
    auto item = std::make_shared<tvrprotocol::PBItem>();
    item->sid = sid;
    item->itemType = 1;
    item->id = id;
    item->num = 1;
    item->itemCard = std::make_shared<tvrprotocol::PBItemCard>();
    item->itemCard->star = star;
    item->itemCard->level = level;
    item->itemCard->upgrade = upgrade;
    item->itemCard->locked = locked;
    item->itemCard->exp = exp;
    return item;
}

inline std::shared_ptr<tvrprotocol::PBItem> Item(uint32_t sid, uint32_t type, uint32_t id, uint32_t num) {
    auto item = std::make_shared<tvrprotocol::PBItem>();
    item->sid = sid;
    item->itemType = type;
    item->id = id;
    item->num = num;
    return item;
}

}  // namespace cardtest
