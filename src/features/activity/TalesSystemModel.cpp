/*
 * Holds the current tales book and answers questions about its tasks, grid cells and box rewards.
 * PBTBookInfoACKFunc replaces the book, sorts its tasks and tells the listeners; until a book is
 * there, the queries return 0, null, None or false. Lookups by id or position walk the book's
 * lists and take the first entry that fits. Cell positions count from 1, while the box of a row
 * has y 0 and the box of a column has x 0. The two reward acks are passed on to the listeners
 * without changing the book.
 */
#include "features/activity/TalesSystemModel.h"

#include <algorithm>

#include "core/Hotfix.h"
#include "protocol/messages/ActivityMessages.h"

namespace client {

namespace {

// The number is not checked against the enumerators, so an unknown status passes through as it is.
RewardStatusType TalesStatusOf(uint32_t active) { return static_cast<RewardStatusType>(static_cast<int32_t>(active)); }

// Claimable tasks first, then the others by their status.
int32_t TalesSortKey(const std::shared_ptr<tvrprotocol::PBTales>& task) {
    // A null entry sorts as status 0 instead of being read.
    if (!task) return 0;
    const auto active = static_cast<int32_t>(task->active);
    return active == static_cast<int32_t>(RewardStatusType::CanReceive) ? -1 : active;
}

// The first box reward at the position; lists may come in any order.
const tvrprotocol::PBTReward* TalesBoxAt(const tvrprotocol::PBTBook& book, uint32_t x, uint32_t y) {
    for (const auto& reward : book.reward_list)
        if (reward && reward->x == x && reward->y == y) return reward.get();
    return nullptr;
}

bool TalesClaimable(uint32_t active) { return TalesStatusOf(active) == RewardStatusType::CanReceive; }

}  // namespace

TalesSystemModel::TalesSystemModel() { HOTFIX_CTOR(TalesSystemModel, 0); }

void TalesSystemModel::Init() { HOTFIX_VOID(TalesSystemModel, Init, 0); }

void TalesSystemModel::Reset() {
    HOTFIX_VOID(TalesSystemModel, Reset, 0);
    IModel::Reset();
}

// One claimable task or box reward is enough; the status of the grid cells plays no part.
bool TalesSystemModel::IsShowRedPoint() {
    HOTFIX_FN(TalesSystemModel, IsShowRedPoint, 0);
    if (!mPBTBook) return false;
    for (const auto& task : mPBTBook->tales_list)
        if (task && TalesClaimable(task->active)) return true;
    for (const auto& reward : mPBTBook->reward_list)
        if (reward && TalesClaimable(reward->active)) return true;
    return false;
}

uint32_t TalesSystemModel::GetTalesId() {
    HOTFIX_FN(TalesSystemModel, GetTalesId, 0);
    return mPBTBook ? mPBTBook->id : 0;
}

// Null entries count too, so GetTaskIdByIndex can give 0 even for an index below this count.
uint32_t TalesSystemModel::GetTaskCount() {
    HOTFIX_FN(TalesSystemModel, GetTaskCount, 0);
    return mPBTBook ? static_cast<uint32_t>(mPBTBook->tales_list.size()) : 0;
}

uint32_t TalesSystemModel::GetGirdCount() {
    HOTFIX_FN(TalesSystemModel, GetGirdCount, 0);
    return mPBTBook ? static_cast<uint32_t>(mPBTBook->gird_list.size()) : 0;
}

uint32_t TalesSystemModel::GetHorizontalCount() {
    HOTFIX_FN(TalesSystemModel, GetHorizontalCount, 0);
    return mPBTBook ? static_cast<uint32_t>(mPBTBook->reward_list.size()) : 0;
}

uint32_t TalesSystemModel::GetVerticalCount() {
    HOTFIX_FN(TalesSystemModel, GetVerticalCount, 0);
    return mPBTBook ? static_cast<uint32_t>(mPBTBook->reward_list.size()) : 0;
}

// The index follows the sorted order, so it can mean another task once a new book arrives. The
// result is 0 for no book, an index past the end or a null entry.
uint32_t TalesSystemModel::GetTaskIdByIndex(uint32_t index) {
    HOTFIX_FN(TalesSystemModel, GetTaskIdByIndex, 0, index);
    if (!mPBTBook || index >= mPBTBook->tales_list.size()) return 0;
    const auto& task = mPBTBook->tales_list[index];
    return task ? task->id : 0;
}

// The result is the book's own task object, not a copy, so changing it changes what the other
// queries see.
std::shared_ptr<tvrprotocol::PBTales> TalesSystemModel::GetPBTalesByTaskId(uint32_t taskId) {
    HOTFIX_FN(TalesSystemModel, GetPBTalesByTaskId, 0, taskId);
    if (!mPBTBook) return nullptr;
    for (const auto& task : mPBTBook->tales_list)
        if (task && task->id == taskId) return task;
    return nullptr;
}

RewardStatusType TalesSystemModel::GetRewardStatusByTaskId(uint32_t id) {
    HOTFIX_FN(TalesSystemModel, GetRewardStatusByTaskId, 0, id);
    auto task = GetPBTalesByTaskId(id);
    return task ? TalesStatusOf(task->active) : RewardStatusType::None;
}

std::shared_ptr<tvrprotocol::PBTGird> TalesSystemModel::GetPBTGirdByIndex(int32_t index) {
    HOTFIX_FN(TalesSystemModel, GetPBTGirdByIndex, 0, index);
    if (!mPBTBook || index < 0) return nullptr;
    const auto i = static_cast<uint32_t>(index);
    // The index runs along one row before it moves to the next: 0 gives x 1, y 1, and kGirdColumns
    // gives x 2, y 1. The cell is then searched by these coordinates, so the list need not be in
    // grid order.
    const uint32_t x = i / kGirdColumns + 1, y = i % kGirdColumns + 1;
    for (const auto& cell : mPBTBook->gird_list)
        if (cell && cell->x == x && cell->y == y) return cell;
    return nullptr;
}

// Takes positions as the cells store them, counted from 1 as in GetPBTGirdByIndex. None can mean
// no book or no cell at the position, as well as a cell with that status.
RewardStatusType TalesSystemModel::GetGirdStatusByPos(uint32_t x, uint32_t y) {
    HOTFIX_FN(TalesSystemModel, GetGirdStatusByPos, 0, x, y);
    if (!mPBTBook) return RewardStatusType::None;
    for (const auto& cell : mPBTBook->gird_list)
        if (cell && cell->x == x && cell->y == y) return TalesStatusOf(cell->active);
    return RewardStatusType::None;
}

// The coordinates are compared as given, with no shift: the box of the first row is asked for as
// (1, 0) and that of the first column as (0, 1).
RewardStatusType TalesSystemModel::GetBoxRewardStatusByPos(uint32_t x, uint32_t y) {
    HOTFIX_FN(TalesSystemModel, GetBoxRewardStatusByPos, 0, x, y);
    const tvrprotocol::PBTReward* reward = mPBTBook ? TalesBoxAt(*mPBTBook, x, y) : nullptr;
    return reward ? TalesStatusOf(reward->active) : RewardStatusType::None;
}

uint32_t TalesSystemModel::GetBoxRewardIdByPos(uint32_t x, uint32_t y) {
    HOTFIX_FN(TalesSystemModel, GetBoxRewardIdByPos, 0, x, y);
    const tvrprotocol::PBTReward* reward = mPBTBook ? TalesBoxAt(*mPBTBook, x, y) : nullptr;
    return reward ? reward->id : 0;
}

uint32_t TalesSystemModel::GetGirdRewardId(uint32_t x, uint32_t y) {
    HOTFIX_FN(TalesSystemModel, GetGirdRewardId, 0, x, y);
    return GetBoxRewardIdByPos(x, y);
}

bool TalesSystemModel::IsCanReceiveBoxRewardByGirdPos(int32_t index) {
    HOTFIX_FN(TalesSystemModel, IsCanReceiveBoxRewardByGirdPos, 0, index);
    if (!mPBTBook || index < 0) return false;
    const auto i = static_cast<uint32_t>(index);
    // A cell lies in one row and one column, so two boxes are tested. Index 0 tests (1, 0) and (0,
    // 1); index kGirdColumns tests (2, 0) and (0, 1). Either one being claimable is enough, and a
    // box not in the list counts as not claimable.
    const tvrprotocol::PBTReward* row = TalesBoxAt(*mPBTBook, i / kGirdColumns + 1, 0);
    const tvrprotocol::PBTReward* column = TalesBoxAt(*mPBTBook, 0, i % kGirdColumns + 1);
    return (row && TalesClaimable(row->active)) || (column && TalesClaimable(column->active));
}

bool TalesSystemModel::IsCanReceiveBoxRewardByBoxPos(int32_t x, int32_t y) {
    HOTFIX_FN(TalesSystemModel, IsCanReceiveBoxRewardByBoxPos, 0, x, y);
    if (!mPBTBook) return false;
    // A negative coordinate matches no field.
    for (const auto& reward : mPBTBook->reward_list) {
        if (!reward) continue;
        const bool xMatches = x >= 0 && reward->x == static_cast<uint32_t>(x);
        const bool yMatches = y >= 0 && reward->y == static_cast<uint32_t>(y);
        if (xMatches || yMatches) return TalesClaimable(reward->active);
    }
    return false;
}

void TalesSystemModel::PBTBookInfoACKFunc(std::shared_ptr<tvrprotocol::PBTBookInfoACK> ack) {
    HOTFIX_VOID(TalesSystemModel, PBTBookInfoACKFunc, 0, ack);
    // A null ack, or one without a book, drops the old book, so the queries fall back to their
    // empty answers. The listeners are not called in that case.
    mPBTBook = ack ? ack->tbook : nullptr;
    if (!mPBTBook) return;
    auto& tasks = mPBTBook->tales_list;
    // The sort comes before the listeners are called, so they already read the final order. Being
    // stable, it keeps tasks with equal keys in the order they arrived: keys 2, -1, 0, -1 become
    // -1, -1, 0, 2, with the two claimable tasks not swapped.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) { return TalesSortKey(a) < TalesSortKey(b); });
    InvokeDelegates(static_cast<int32_t>(TalesSystemModelType::PBTBookInfoACK));
}

// The book is left as it is, so a claimed reward keeps its old status here until the book itself
// is updated. The ack goes to the listeners unchecked, even when null.
void TalesSystemModel::PBTRewardGetACKFunc(std::shared_ptr<tvrprotocol::PBTRewardGetACK> ack) {
    HOTFIX_VOID(TalesSystemModel, PBTRewardGetACKFunc, 0, ack);
    InvokeDelegates(static_cast<int32_t>(TalesSystemModelType::PBTRewardGetACK), ack);
}

void TalesSystemModel::PBTBookRewardACKFunc(std::shared_ptr<tvrprotocol::PBTBookRewardACK> ack) {
    HOTFIX_VOID(TalesSystemModel, PBTBookRewardACKFunc, 0, ack);
    InvokeDelegates(static_cast<int32_t>(TalesSystemModelType::PBTBookRewardACK), ack);
}

HOTFIX_EXPOSE(TalesSystemModel, BaseProxy_Init, BaseProxy_Reset);

}  // namespace client
