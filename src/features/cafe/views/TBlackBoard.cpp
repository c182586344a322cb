/*
 * Stores values of any type under string keys; a key's item is made on its first write and reused
 * by later writes, until Clear drops it.
 */
#include "features/cafe/views/TBlackBoard.h"

#include <utility>

namespace client {

TBlackboardItem::TBlackboardItem() { HOTFIX_CTOR(TBlackboardItem, 0); }

void TBlackboardItem::SetValue(std::any v) {
    HOTFIX_VOID(TBlackboardItem, SetValue, 0, v);
    value = std::move(v);
}

TBlackBoard::TBlackBoard() { HOTFIX_CTOR(TBlackBoard, 0); }

void TBlackBoard::SetValue(const std::string& key, std::any v) {
    HOTFIX_VOID(TBlackBoard, SetValue, 0, key, v);
    // For a new key operator[] inserts a null pointer, which the next line fills.
    std::unique_ptr<TBlackboardItem>& item = itemsDic[key];
    if (!item) item = std::make_unique<TBlackboardItem>();
    item->SetValue(std::move(v));
}

void TBlackBoard::Clear() {
    HOTFIX_VOID(TBlackBoard, Clear, 0);
    for (auto& [key, item] : itemsDic) {
        if (item) item->SetValue({});
    }
    itemsDic.clear();
}

}  // namespace client
