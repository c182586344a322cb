#include "features/makeup/MakeUpModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/global/TemplateConst.h"
#include "core/standin/StandIn.h"
#include "features/charactermodel/Live2DComponent.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {
std::string MakeUpModelNameOf(const Live2DComponent* live2d) { return live2d ? live2d->gameObject()->name() : "null"; }

// "ids 5001 5002" for the make-up items, "ids none" without any.
std::string MakeUpIds(const MakeUpModel::PBItemList_t& items) {
    std::string text = "ids";
    for (const auto& item : items)
        if (item && item->itemType == TemplateConst::MAKEUPITEM) text += " " + std::to_string(item->id);
    return text == "ids" ? "ids none" : text;
}
}  // namespace

MakeUpModel::MakeUpModel() { HOTFIX_CTOR(MakeUpModel, 0); }

void MakeUpModel::Enter(std::any obj, bool isClickUI) {
    HOTFIX_VOID(MakeUpModel, Enter, 0, obj, isClickUI);
    StandIn::Record(std::string("MakeUpModel.Enter(") + (obj.has_value() ? "object" : "none") + ", " +
                    (isClickUI ? "true" : "false") + ")");
    mLastEnter = std::move(obj);
}

std::any MakeUpModel::StandInLastEnter() {
    HOTFIX_FN(MakeUpModel, StandInLastEnter, 0);
    return mLastEnter;
}

std::vector<std::pair<uint32_t, uint32_t>> MakeUpModel::GetMakeUpLabel() {
    HOTFIX_FN(MakeUpModel, GetMakeUpLabel, 0);
    return {mLabels.begin(), mLabels.end()};
}

void MakeUpModel::StandInSetMakeUpLabel(std::map<uint32_t, uint32_t> labels) {
    HOTFIX_VOID(MakeUpModel, StandInSetMakeUpLabel, 0, labels);
    mLabels = std::move(labels);
    InvokeDelegates(LabelChanged);
}

std::shared_ptr<MakeUpModel::MakeUpDataNode> MakeUpModel::MakeUpUserData::GetMakeUpCurrentDataByDescType(
    MakeUpDescType DescType) {
    auto it = current.find(static_cast<int32_t>(DescType));
    return it != current.end() && it->second ? it->second : std::make_shared<MakeUpDataNode>();
}

std::shared_ptr<MakeUpModel::MakeUpUserData> MakeUpModel::GetMakeUpCurrentData() {
    HOTFIX_FN(MakeUpModel, GetMakeUpCurrentData, 0);
    return mCurrent;
}

void MakeUpModel::StandInSetCurrent(MakeUpDescType type, uint32_t id, std::string value) {
    HOTFIX_VOID(MakeUpModel, StandInSetCurrent, 0, type, id, value);
    mCurrent->current[static_cast<int32_t>(type)] = std::make_shared<MakeUpDataNode>(MakeUpDataNode{id, std::move(value)});
}

void MakeUpModel::OnPBItemAllAdd(PBItemList_t items) {
    HOTFIX_VOID(MakeUpModel, OnPBItemAllAdd, 0, items);
    StandIn::Record("MakeUpModel.OnPBItemAllAdd(" + MakeUpIds(items) + ")");
}

void MakeUpModel::OnPBItemAdd(PBItemList_t items) {
    HOTFIX_VOID(MakeUpModel, OnPBItemAdd, 0, items);
    StandIn::Record("MakeUpModel.OnPBItemAdd(" + MakeUpIds(items) + ")");
}

void MakeUpModel::LoadHeroineLive2DMakeUp(Live2DComponent* live2d) {
    HOTFIX_VOID(MakeUpModel, LoadHeroineLive2DMakeUp, 0, live2d);
    StandIn::Record("MakeUpModel.LoadHeroineLive2DMakeUp(" + MakeUpModelNameOf(live2d) + ")");
}

void MakeUpModel::LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type) {
    HOTFIX_VOID(MakeUpModel, LoadHeroineLive2DMakeUpTalk, 0, live2d, type);
    StandIn::Record("MakeUpModel.LoadHeroineLive2DMakeUpTalk(" + MakeUpModelNameOf(live2d) + ", " +
                    (type == LoadMakeUpType::Accompany ? "Accompany" : "Default") + ")");
}

}  // namespace client
