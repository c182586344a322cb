#pragma once
// The tales book: the last book the server sent (stamp grid, row and column box rewards, tale
// tasks) and the answers the book screen asks of it by position or index. The server owns every
// status; claims change nothing here until the next book arrives.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
struct PBTBook;
struct PBTBookInfoACK;
struct PBTBookRewardACK;
struct PBTGird;
struct PBTRewardGetACK;
struct PBTales;
}  // namespace tvrprotocol

namespace client {

enum class RewardStatusType : int32_t {
    None = -1,
    CanNotReceive = 0,
    CanReceive = 1,
    AlreadyReceive = 2,
    TimeLimit = 3,
};

enum class TalesSystemModelType : int32_t {
    None = 0,
    PBTBookInfoACK = 1,
    PBTRewardGetACK = 2,
    PBTBookRewardACK = 3,
};

class TalesSystemModel : public IModel {
public:
    // The grid's width: cell index i stands at row i / 4 + 1, column i % 4 + 1.
    static constexpr uint32_t kGirdColumns = 4;

    TalesSystemModel();
    void Init() override;
    void Reset() override;

    bool IsShowRedPoint();
    uint32_t GetTalesId();
    uint32_t GetTaskCount();
    uint32_t GetGirdCount();
    uint32_t GetHorizontalCount();
    uint32_t GetVerticalCount();
    uint32_t GetTaskIdByIndex(uint32_t index);
    std::shared_ptr<tvrprotocol::PBTales> GetPBTalesByTaskId(uint32_t taskId);
    RewardStatusType GetRewardStatusByTaskId(uint32_t id);
    std::shared_ptr<tvrprotocol::PBTGird> GetPBTGirdByIndex(int32_t index);
    RewardStatusType GetGirdStatusByPos(uint32_t x, uint32_t y);
    RewardStatusType GetBoxRewardStatusByPos(uint32_t x, uint32_t y);
    uint32_t GetBoxRewardIdByPos(uint32_t x, uint32_t y);
    uint32_t GetGirdRewardId(uint32_t x, uint32_t y);
    bool IsCanReceiveBoxRewardByGirdPos(int32_t index);
    bool IsCanReceiveBoxRewardByBoxPos(int32_t x, int32_t y);

    void PBTBookInfoACKFunc(std::shared_ptr<tvrprotocol::PBTBookInfoACK> ack);
    void PBTRewardGetACKFunc(std::shared_ptr<tvrprotocol::PBTRewardGetACK> ack);
    void PBTBookRewardACKFunc(std::shared_ptr<tvrprotocol::PBTBookRewardACK> ack);

    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(TalesSystemModel);

private:
    std::shared_ptr<tvrprotocol::PBTBook> mPBTBook;
};

}  // namespace client
