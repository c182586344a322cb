/*
 * Builds the lookup from a part id to the group of parts it excludes. Init picks the groups for
 * the character type and enters them through AddToDict, and the make-up groups get their size from
 * TemplateManager first. Members of a group share one Group object through m_dict, so GetMutexList
 * hands out the same list for whichever member is asked. Init has to run before lookups, and since
 * it clears nothing, a second call keeps the earlier entries.
 */
#include "features/charactermodel/MutexTemplate.h"

#include <cstdio>

#include "config/TemplateManager.h"
#include "engine/base/Debug.h"

namespace client {

MutexTemplate::MutexTemplate() { HOTFIX_CTOR(MutexTemplate, 0); }

void MutexTemplate::Init(Live2DCharacterType type, const std::optional<std::vector<std::string>>& manList) {
    HOTFIX_VOID(MutexTemplate, Init, 0, type, manList);
    using K = MakeUpDescType;
    switch (type) {
        case Live2DCharacterType::Woman:
            AddMakeUpGroupOf("PARTS_01_MOUTH_", K::ChunSe);
            // Left and right are separate groups, so one part of each side can show at the same
            // time, while both take their size from the same count.
            AddMakeUpGroupOf("PARTS_01_CHEEK_L_", K::SaiHong);
            AddMakeUpGroupOf("PARTS_01_CHEEK_R_", K::SaiHong);
            AddMakeUpGroupOf("PARTS_01_EYE_L_", K::YanXian);
            AddMakeUpGroupOf("PARTS_01_EYE_R_", K::YanXian);
            AddMakeUpGroupOf("PARTS_01_EYE_SHADOW_L_", K::YanYing);
            AddMakeUpGroupOf("PARTS_01_EYE_SHADOW_R_", K::YanYing);
            AddMakeUpGroupOf("PARTS_01_EYE_BALL_L_", K::MeiTong);
            AddMakeUpGroupOf("PARTS_01_EYE_BALL_R_", K::MeiTong);
            AddMakeUpGroupOf("PARTS_01_BROW_L_", K::MeiXing);
            AddMakeUpGroupOf("PARTS_01_BROW_R_", K::MeiXing);
            AddMakeUpGroupOf("PARTS_01_NECKLACE_", K::XiangLian);
            AddMakeUpGroupOf("PARTS_01_EARING_L_", K::ErShi);
            AddMakeUpGroupOf("PARTS_01_EARING_R_", K::ErShi);
            AddToDict(std::make_shared<const Group>(Group{"PARTS_01_BANGS_001", "PARTS_01_BANGS_002"}));
            break;
        case Live2DCharacterType::WomanTalk:
            AddToDict(std::make_shared<const Group>(Group{"PARTS_01_ARM_001", "PARTS_01_ARM_002"}));
            AddMakeUpGroupOf("PARTS_01_EYE_BALL_L_", K::MeiTong);
            AddMakeUpGroupOf("PARTS_01_EYE_BALL_R_", K::MeiTong);
            AddMakeUpGroupOf("PARTS_01_MOUTH_", K::ChunSe);
            AddMakeUpGroupOf("PARTS_01_CHEEK_L_", K::SaiHong);
            AddMakeUpGroupOf("PARTS_01_CHEEK_R_", K::SaiHong);
            AddMakeUpGroupOf("PARTS_01_EYE_SHADOW_L_", K::YanYing);
            AddMakeUpGroupOf("PARTS_01_EYE_SHADOW_R_", K::YanYing);
            AddMakeUpGroupOf("PARTS_01_NECKLACE_", K::XiangLian);
            AddMakeUpGroupOf("PARTS_01_EARING_L_", K::ErShi);
            AddMakeUpGroupOf("PARTS_01_EARING_R_", K::ErShi);
            break;
        case Live2DCharacterType::Man:
            // A missing list leaves the dictionary as it was, and later lookups then log an error
            // and return null.
            if (manList) AddToDict(std::make_shared<const Group>(*manList));
            break;
        default:
            break;
    }
}

std::shared_ptr<const MutexTemplate::Group> MutexTemplate::GetMutexList(const std::string& partId) {
    HOTFIX_FN(MutexTemplate, GetMutexList, 0, partId);
    // Uses find because operator[] would insert a null group for an unknown id, and AddToDict
    // could then no longer enter that part.
    auto it = m_dict.find(partId);
    if (it != m_dict.end()) return it->second;
    engine::Debug::LogError("can not find mutex parts: " + partId);
    return nullptr;
}

void MutexTemplate::AddToDict(const std::shared_ptr<const Group>& group) {
    HOTFIX_VOID(MutexTemplate, AddToDict, 0, group);
    if (!group) return;
    // emplace leaves an existing key alone, which is what makes the first group win.
    for (const std::string& member : *group) m_dict.emplace(member, group);
}

void MutexTemplate::AddMakeUpGroup(const std::string& prefix, int32_t count) {
    HOTFIX_VOID(MutexTemplate, AddMakeUpGroup, 0, prefix, count);
    auto group = std::make_shared<Group>();
    // The upper bound is inclusive and one above the count: a count of 3 gives 001, 002, 003 and
    // 004, and a count of 0 still gives 001.
    for (int32_t n = 1; n <= count + 1; ++n) {
        char number[16];
        // Pads with zeros to three digits, so 7 becomes "007" while 1000 stays "1000". Sixteen
        // bytes hold any int32_t with its sign and terminator.
        std::snprintf(number, sizeof number, "%03d", n);
        group->push_back(prefix + number);
    }
    AddToDict(group);
}

void MutexTemplate::AddMakeUpGroupOf(const std::string& prefix, MakeUpDescType kind) {
    HOTFIX_VOID(MutexTemplate, AddMakeUpGroupOf, 0, prefix, kind);
    AddMakeUpGroup(prefix, TemplateManager::GetInstance()->GetMakeUpPartsCount(kind));
}

}  // namespace client
