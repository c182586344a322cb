/*
 * Fills a static map of shared animation rows, each built with a time of 0.5 and both flags true.
 */
#include "ui/widgets/SpriteTable.h"

namespace client {

void SpriteTable::Init() {
    HOTFIX_STATIC_VOID(SpriteTable, Init, 0);
    if (inited) return;
    const auto add = [](int id, std::vector<std::string> names) {
        table[id] = std::make_shared<Item>(id, 0.5f, true, true, std::move(names));
    };
    add(1, {"cry1", "cry2", "cry3"});
    add(2, {"fan1", "fan2", "fan3", "fan4"});
    add(3, {"gui1", "gui2", "gui3"});
    add(4, {"han1", "han2", "han3"});
    add(5, {"kou1", "kou2", "kou3", "kou4"});
    add(6, {"who1", "who2", "who3", "who4", "who5"});
    inited = true;
}

std::shared_ptr<SpriteTable::Item> SpriteTable::GetItem(int id) {
    HOTFIX_STATIC_FN(SpriteTable, GetItem, 0, id);
    // Uses find because operator[] would insert an empty row for an unknown id, and later lookups
    // would then find it.
    auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace client
