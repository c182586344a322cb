// TemplateManager, tutorial family: steps, triggers, conditions.
#include "config/TemplateManager.h"
#include "config/TemplateManagerHandlers.h"
#include "config/tables/rows/TutorialTables.h"

void TemplateManager::OnLoadTutorial(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::TUTORIAL_ARRAY>(obj);
    if (!table) return;
    for (const auto& row : table->items) {
        if (!row || row->step == 0) continue;
        TutorialSteps* steps = mDicTutorial.Find(row->order);
        if (!steps) {
            mDicTutorial.Set(row->order, TutorialSteps{row});
            continue;
        }
        // Walk back from the end: the place is that of the last row of the same step, else that
        // of the first row of a greater step, else the end. So a repeated step goes just before
        // the row read first among its equals. The list ascends by step, so the walk ends at the
        // first smaller step: steps that come in order take no walk.
        size_t place = steps->size();
        for (size_t i = steps->size(); i-- > 0;) {
            const tvrtemplate::TUTORIAL& other = *(*steps)[i];
            if (other.step < row->step) break;
            if (other.step == row->step) {
                if (row->order != 0)
                    client::Log::LogError("Duplicate step:" + std::to_string(row->step) +
                                          " in the order:" + std::to_string(row->order) +
                                          " by id:" + std::to_string(row->id) + " and " + std::to_string(other.id));
                place = i;
                break;
            }
            if (other.step > row->step) place = i;
        }
        steps->insert(steps->begin() + static_cast<std::ptrdiff_t>(place), row);
    }
}

void TemplateManager::OnLoadTutorialTrigger(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::TRIGGER_ARRAY>(mDicTutorialTrigger, obj, Repeat::Replace, "OnLoadTutorialTrigger", pathName);
}

void TemplateManager::OnLoadTutorialConditions(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    StoreById<tvrtemplate::CONDITIONS_ARRAY>(mDicTutorialConditions, obj, Repeat::Replace, "OnLoadTutorialConditions",
                                             pathName);
}

const TemplateManager::TutorialSteps* TemplateManager::GetTutorial(uint32_t order) { return mDicTutorial.Find(order); }

int32_t TemplateManager::GetTutorialLen() {
    int32_t count = 0;
    for (const auto& [order, steps] : mDicTutorial)
        if (order > 0 && order < 1000) ++count;
    return count;
}

tvrtemplate::TRIGGER* TemplateManager::GetTutorialTrigger(uint32_t id) { return Get(mDicTutorialTrigger, id); }

const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TRIGGER>>& TemplateManager::GetTutorialTriggerDic() {
    return mDicTutorialTrigger;
}

tvrtemplate::CONDITIONS* TemplateManager::GetTutorialConditions(uint32_t id) { return Get(mDicTutorialConditions, id); }
