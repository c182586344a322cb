/*
 * Ties a cafe camera object to its table row and remembers the local pose it had at construction.
 * The constructor does the row lookup and reads the pose once, so moving the camera later does not
 * change what the pose getters return. The row may be missing, and the getters then fall back to
 * defaults: 0 for ids, and -1 for the lens type so that it is not mistaken for a main lens, whose
 * type is 0. GetCameraIncludePlaceIdList is the one getter that goes back to the tables, to
 * collect the places of other lenses.
 */
#include "features/cafe/views/CoffeeBuildCameraInitData.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeSceneTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

namespace {

// Keeps the order of first appearance and drops repeats, also those within ids: {1, 2} with {2, 3,
// 3} appended becomes {1, 2, 3}.
void AppendNew(std::vector<uint32_t>& into, const std::vector<uint32_t>& ids) {
    for (uint32_t id : ids)
        if (std::find(into.begin(), into.end(), id) == into.end()) into.push_back(id);
}

}  // namespace

CoffeeBuildCameraInitData::CoffeeBuildCameraInitData(engine::GameObject* camera) : cameraObj(camera) {
    if (camera) {
        // Local values are stored because the camera manager writes them back as local position
        // and angles.
        cameraInitPosition = camera->transform()->localPosition();
        cameraInitRotation = camera->transform()->localEulerAngles();
        if (TemplateManager* tables = TemplateManager::GetInstance()) cameraTemplate = tables->GetCameraByName(camera->name());
        // UIShow_Camera may go without a row; for any other camera a missing row is logged, but
        // the record stays usable with the default answers.
        if (!cameraTemplate && camera->name() != UIShow_Camera) {
            Log::LogError("--------CAMERALENS == null---------------- " + camera->name());
        }
    }
    HOTFIX_CTOR(CoffeeBuildCameraInitData, 0, camera);
}

uint32_t CoffeeBuildCameraInitData::GetCameraTid() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraTid, 0);
    return cameraTemplate ? cameraTemplate->id : 0u;
}

std::string CoffeeBuildCameraInitData::GetCameraName() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraName, 0);
    // The camera manager uses this name as its key and refuses a record whose name is empty.
    if (cameraTemplate) return cameraTemplate->node;
    return cameraObj ? cameraObj->name() : std::string();
}

engine::GameObject* CoffeeBuildCameraInitData::GetCameraObject() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraObject, 0);
    return cameraObj.get();
}

bool CoffeeBuildCameraInitData::GetCameraCanSpin() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraCanSpin, 0);
    return cameraTemplate && cameraTemplate->is_spin == 1;
}

bool CoffeeBuildCameraInitData::GetIsCameraSpinLimited() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetIsCameraSpinLimited, 0);
    // With both limits at 0 the row sets no bounds; one non-zero side is enough to count as
    // limited.
    return !cameraTemplate || cameraTemplate->spin_left != 0 || cameraTemplate->spin_right != 0;
}

float CoffeeBuildCameraInitData::GetCameraSpinLeft() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraSpinLeft, 0);
    // The limit is an offset in degrees from the registered heading: with a heading of 90, a
    // spin_left of 30 gives 60 and a spin_right of 45 gives 135. The result is not wrapped, so it
    // can fall below 0 or pass 360.
    return cameraTemplate ? cameraInitRotation.y - static_cast<float>(cameraTemplate->spin_left) : 0.0f;
}

float CoffeeBuildCameraInitData::GetCameraSpinRight() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraSpinRight, 0);
    return cameraTemplate ? cameraInitRotation.y + static_cast<float>(cameraTemplate->spin_right) : 0.0f;
}

uint32_t CoffeeBuildCameraInitData::GetTxtRegionName() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetTxtRegionName, 0);
    return cameraTemplate ? cameraTemplate->txt_region_name : 0u;
}

int32_t CoffeeBuildCameraInitData::GetCameraLensType() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraLensType, 0);
    return cameraTemplate ? static_cast<int32_t>(cameraTemplate->lens_type) : -1;
}

int32_t CoffeeBuildCameraInitData::GetCameraNext() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraNext, 0);
    return cameraTemplate ? static_cast<int32_t>(cameraTemplate->next) : -1;
}

int32_t CoffeeBuildCameraInitData::GetCameraBefore() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraBefore, 0);
    return cameraTemplate ? static_cast<int32_t>(cameraTemplate->before) : -1;
}

engine::Vector3 CoffeeBuildCameraInitData::GetInitLocalPositon() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetInitLocalPositon, 0);
    return cameraInitPosition;
}

engine::Vector3 CoffeeBuildCameraInitData::GetInitRotation() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetInitRotation, 0);
    return cameraInitRotation;
}

std::vector<uint32_t> CoffeeBuildCameraInitData::GetCameraIncludePlace() {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraIncludePlace, 0);
    return cameraTemplate ? cameraTemplate->include_place : std::vector<uint32_t>{};
}

std::vector<uint32_t> CoffeeBuildCameraInitData::GetCameraIncludePlaceIdList(bool isContainSecCamera) {
    HOTFIX_FN(CoffeeBuildCameraInitData, GetCameraIncludePlaceIdList, 0, isContainSecCamera);
    std::vector<uint32_t> places;
    if (!cameraTemplate) return places;
    // The plain request returns the row's list as it stands, repeats included.
    if (!isContainSecCamera) return cameraTemplate->include_place;
    switch (cameraTemplate->lens_type) {
    case 0: {
        TemplateManager* tables = TemplateManager::GetInstance();
        // Lens ids without a row are skipped, as is the whole list when there is no table manager,
        // which leaves the result empty.
        for (uint32_t lensId : cameraTemplate->include_lens) {
            const tvrtemplate::CAMERALENS* lens = tables ? tables->GetCameraById(lensId) : nullptr;
            if (!lens) continue;
            if (lens->lens_type == 1) {
                AppendNew(places, lens->include_place);
            } else if (lens->lens_type == 0) {
                // A main lens listed inside a main lens only causes a warning. Its places are not
                // followed, so the search never goes deeper than one level.
                Log::LogWarning("------主镜头中包含了主镜头---------");
            }
        }
        return places;
    }
    case 1:
        AppendNew(places, cameraTemplate->include_place);
        return places;
    default:
        Log::LogWarning("----------Unknow camera type---------- " + std::to_string(cameraTemplate->lens_type));
        return places;
    }
}

}  // namespace client
