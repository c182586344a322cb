/*
 * Turns one trigger row into an item that can be asked about its range of orders, its flags and
 * its conditions. The constructor does all the work, copying the row's values and resolving its
 * condition slots to table rows. The getters return that state as it is, and the two order checks
 * test a number against the range, in which both ends count.
 */
#include "features/tutorial/TutorialTriggerItem.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/TutorialTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

TutorialTriggerItemParam::TutorialTriggerItemParam() { HOTFIX_CTOR(TutorialTriggerItemParam, 0); }

TutorialTriggerItem::TutorialTriggerItem(const tvrtemplate::TRIGGER* row) {
    // A null row is only logged; the item then keeps its defaults, with id 0, a range of 0 to 0
    // and no conditions.
    if (!row) {
        Log::LogError("@@@@TutorialTriggerItem err: trigger is null");
    } else {
        triggerID = row->id;
        triggerStartOrder = row->guide_order_begin;
        triggerEndOrder = row->guide_order_end;
        triggerIsForce = row->before_lobby == 1;
        triggerIsLoop = row->loop == 1;
        for (uint32_t slot : {row->type_1, row->type_2, row->type_3, row->type_4, row->type_5}) {
            // 0 marks an unused slot. An id without a row is skipped as well, so the item can hold
            // fewer conditions than the row names.
            if (slot == 0) continue;
            const tvrtemplate::CONDITIONS* condition = TemplateManager::GetInstance()->GetTutorialConditions(slot);
            if (!condition) continue;
            TutorialTriggerItemParam param;
            param.mType = static_cast<TutorialTriggerType>(condition->trigger_type);
            param.mTemplate = condition;
            sectionDic.TryAdd(condition->id, param);
        }
    }
    HOTFIX_CTOR(TutorialTriggerItem, 0, row);
}

uint32_t TutorialTriggerItem::GetTriggerID() {
    HOTFIX_FN(TutorialTriggerItem, GetTriggerID, 0);
    return triggerID;
}

uint32_t TutorialTriggerItem::GetTriggerStartOrder() {
    HOTFIX_FN(TutorialTriggerItem, GetTriggerStartOrder, 0);
    return triggerStartOrder;
}

uint32_t TutorialTriggerItem::GetTriggerEndOrder() {
    HOTFIX_FN(TutorialTriggerItem, GetTriggerEndOrder, 0);
    return triggerEndOrder;
}

const OrderedMap<uint32_t, TutorialTriggerItemParam>& TutorialTriggerItem::GetTriggerConditions() {
    HOTFIX_FN(TutorialTriggerItem, GetTriggerConditions, 0);
    return sectionDic;
}

bool TutorialTriggerItem::IsTriggerForceTutorial() {
    HOTFIX_FN(TutorialTriggerItem, IsTriggerForceTutorial, 0);
    return triggerIsForce;
}

bool TutorialTriggerItem::IsTiggerUseLoop() {
    HOTFIX_FN(TutorialTriggerItem, IsTiggerUseLoop, 0);
    return triggerIsLoop;
}

bool TutorialTriggerItem::IsOrderInThisTrigger(uint32_t order) {
    HOTFIX_FN(TutorialTriggerItem, IsOrderInThisTrigger, 0, order);
    return triggerStartOrder <= order && order <= triggerEndOrder;
}

// With a range of 5 to 8, order 8 gives true, 5 to 7 give false, and 4 or 9 give false with an
// error logged.
bool TutorialTriggerItem::IsOrderTheLast(uint32_t order) {
    HOTFIX_FN(TutorialTriggerItem, IsOrderTheLast, 0, order);
    if (order == triggerEndOrder) return true;
    if (order >= triggerStartOrder && order < triggerEndOrder) return false;
    Log::LogError("@@@@TutorialTriggerItem err: order is not in this trigger! Trigger id :" + std::to_string(triggerID) +
                  " order is:" + std::to_string(order));
    return false;
}

}  // namespace client
