#pragma once
// One trigger: its range of orders and the conditions that start it.
#include <cstdint>
#include <memory>

#include "core/OrderedMap.h"
#include "features/tutorial/TutorialEnums.h"

namespace tvrtemplate {
struct TRIGGER;
struct CONDITIONS;
}  // namespace tvrtemplate

namespace client {

// One condition of a trigger: its kind and its row.
class TutorialTriggerItemParam {
public:
    TutorialTriggerItemParam();

    TutorialTriggerType mType = TutorialTriggerType::ForceTutorialDone;
    const tvrtemplate::CONDITIONS* mTemplate = nullptr;  // owned by the tables
};

class TutorialTriggerItem {
public:
    explicit TutorialTriggerItem(const tvrtemplate::TRIGGER* row);

    uint32_t GetTriggerID();
    uint32_t GetTriggerStartOrder();
    uint32_t GetTriggerEndOrder();
    const OrderedMap<uint32_t, TutorialTriggerItemParam>& GetTriggerConditions();
    bool IsTriggerForceTutorial();
    bool IsTiggerUseLoop();
    bool IsOrderInThisTrigger(uint32_t order);
    bool IsOrderTheLast(uint32_t order);

private:
    uint32_t triggerID = 0;
    uint32_t triggerStartOrder = 0;
    uint32_t triggerEndOrder = 0;
    bool triggerIsForce = false;
    bool triggerIsLoop = false;
    OrderedMap<uint32_t, TutorialTriggerItemParam> sectionDic;
};

}  // namespace client
