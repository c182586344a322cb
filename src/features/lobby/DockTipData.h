#pragma once
// The tips of the dock at the top of the screen: the base (the banner kind and the two calls the
// dock asks of a tip), the task and achievement tips with their record, and the phone's text
// message tip.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "engine/base/Object.h"

namespace engine {
class GameObject;
}

namespace client {

class AchievementItem;

class DockTipData {
public:
    static constexpr int32_t TOP_ITEM = 1;

    DockTipData();
    virtual ~DockTipData() = default;
    // A tap on the banner; the base does nothing.
    virtual void OnClickItem();
    // True once the banner has no more reason to show; the base never is.
    virtual bool IsFinished();

    std::string content;
    uint32_t currentValue = 0;
    uint32_t totalValue = 0;
    std::any param;
    int32_t showType = TOP_ITEM;

    HOTFIX_EXPOSED(DockTipData);
};

// A daily task's banner: a tap opens "uitask_daily"; finished once the task's reward is claimed.
class TaskDockTipData : public DockTipData {
public:
    TaskDockTipData();
    void OnClickItem() override;
    bool IsFinished() override;

    std::shared_ptr<AchievementItem> mItem;

    void BaseProxy_OnClickItem() { DockTipData::OnClickItem(); }
    bool BaseProxy_IsFinished() { return DockTipData::IsFinished(); }
    HOTFIX_EXPOSED(TaskDockTipData);
};

// An achievement's banner: a tap opens "uiachievement"; finished once its reward is claimed.
class AchievementDockTipData : public DockTipData {
public:
    AchievementDockTipData();
    void OnClickItem() override;
    bool IsFinished() override;

    std::shared_ptr<AchievementItem> mItem;

    void BaseProxy_OnClickItem() { DockTipData::OnClickItem(); }
    bool BaseProxy_IsFinished() { return DockTipData::IsFinished(); }
    HOTFIX_EXPOSED(AchievementDockTipData);
};

// A new text message's banner: a tap opens the conversation and takes the banner down.
class IMessageDockTipData : public DockTipData {
public:
    explicit IMessageDockTipData(uint32_t id);
    // The banner object that shows this tip.
    void Set(engine::GameObject* item);
    void OnClickItem() override;
    bool IsFinished() override;

    uint32_t messageId = 0;
    bool isFinish = false;
    engine::Ref<engine::GameObject> obj;

    void BaseProxy_OnClickItem() { DockTipData::OnClickItem(); }
    bool BaseProxy_IsFinished() { return DockTipData::IsFinished(); }
    HOTFIX_EXPOSED(IMessageDockTipData);
};

}  // namespace client
