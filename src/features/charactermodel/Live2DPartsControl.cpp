/*
 * Shows one part of a mutually exclusive group by writing part opacities on the model. Init has to
 * come first: it stores the model and type, reads a man's part list from his template row and
 * builds the MutexTemplate that SetMutexPartsVisiable asks for a part's group.
 * ShowManMutexPartVisiable starts from an index into that list and then takes the same path.
 */
#include "features/charactermodel/Live2DPartsControl.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/PresentationTables.h"
#include "engine/base/Debug.h"
#include "platform/model2d/Model2D.h"

namespace client {

Live2DPartsControl::Live2DPartsControl() { HOTFIX_CTOR(Live2DPartsControl, 0); }

void Live2DPartsControl::Init(platform::Model2D* model, Live2DCharacterType type, uint32_t assetId) {
    HOTFIX_VOID(Live2DPartsControl, Init, 0, model, type, assetId);
    mLive2DModel = model;
    mLive2DCharacterType = type;
    // The type must be stored by now, as this call returns at once unless it is Man, and the list
    // must be filled before mConfig receives it.
    InitManMutexParts(assetId);
    mConfig = std::make_unique<MutexTemplate>();
    mConfig->Init(type, mListManMutexParts);
}

void Live2DPartsControl::InitManMutexParts(uint32_t assetId) {
    HOTFIX_VOID(Live2DPartsControl, InitManMutexParts, 0, assetId);
    if (mLive2DCharacterType != Live2DCharacterType::Man) return;
    tvrtemplate::LIVE2D* row = TemplateManager::GetInstance()->GetLive2DConfig(assetId);
    if (!row) {
        engine::Debug::LogError("Cant find Live2d config by assetID:" + std::to_string(assetId));
        return;
    }
    // An empty list is no group, like one that begins with "0".
    if (row->mutex_parts.empty() || row->mutex_parts.front() == "0") return;
    mListManMutexParts = row->mutex_parts;
}

void Live2DPartsControl::SetMutexPartsVisiable(const std::string& partId) {
    HOTFIX_VOID(Live2DPartsControl, SetMutexPartsVisiable, 0, partId);
    if (!mLive2DModel) return;
    std::shared_ptr<const MutexTemplate::Group> group = mConfig ? mConfig->GetMutexList(partId) : nullptr;
    if (!group) {
        // A part without a group is simply shown; nothing is hidden for it.
        mLive2DModel->setPartsOpacity(partId, VISIABLE_TRUE);
        return;
    }
    const auto at = std::find(group->begin(), group->end(), partId);
    // If the id is not in the group, the index equals the group's size, which the callee logs and
    // refuses.
    SetMutexPartsVisiableIndex(*group, static_cast<int32_t>(at - group->begin()));
}

void Live2DPartsControl::SetMutexPartsVisiableIndex(const std::vector<std::string>& ids, int32_t index) {
    HOTFIX_VOID(Live2DPartsControl, SetMutexPartsVisiableIndex, 0, ids, index);
    if (!mLive2DModel) {
        engine::Debug::LogError("Live2DPartsControl:SetMutexPartsVisiableIndex error, no model");
        return;
    }
    if (ids.empty()) return;
    if (ids.size() == 1) {
        mLive2DModel->setPartsOpacity(ids.front(), VISIABLE_TRUE);
        return;
    }
    // A negative index selects the first part.
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) >= ids.size()) {
        engine::Debug::LogError("Live2DPartsControl:SetMutexPartsVisiableIndex error, index " + std::to_string(index) +
                                " outside a group of " + std::to_string(ids.size()));
        return;
    }
    // All are hidden first and the chosen one shown last; the other way round the loop would hide
    // it again.
    for (const std::string& id : ids) mLive2DModel->setPartsOpacity(id, VISIABLE_FALSE);
    mLive2DModel->setPartsOpacity(ids[static_cast<size_t>(index)], VISIABLE_TRUE);
}

void Live2DPartsControl::ShowManMutexPartVisiable(uint32_t index) {
    HOTFIX_VOID(Live2DPartsControl, ShowManMutexPartVisiable, 0, index);
    if (mLive2DCharacterType != Live2DCharacterType::Man) return;
    // An empty list is passed over silently, while a missing list or an index past its end is
    // logged.
    if (mListManMutexParts && mListManMutexParts->empty()) return;
    if (mListManMutexParts && index < mListManMutexParts->size()) {
        SetMutexPartsVisiable((*mListManMutexParts)[index]);
        return;
    }
    engine::Debug::LogError("Cant find Live2d mutex List");
}

}  // namespace client
