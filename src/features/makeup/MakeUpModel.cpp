/*
 * Holds the heroine's make-up and draws it on her Live2D model. Server data or item ids become
 * MakeUpDataNodes filled from the template tables; three MakeUpUserData sets keep one node per
 * category (current, operation, accompany), and the storage keeps the owned items.
 * SetMakeUpCurrentData refreshes the current set, copies it to the operation set and then sums its
 * labels. For drawing, SetLive2DPart sends a node to the default or the addon path by its ID, and
 * isTalk selects the talking model's textures.
 */
#include "features/makeup/MakeUpModel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/MakeupTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/TemplateConst.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DPartsControl.h"
#include "features/makeup/MakeUpView.h"
#include "platform/model2d/Model2D.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// The order matters: SetMakeUpCurrentDataPB matches the server's id list to the categories by
// position in this array.
constexpr MakeUpDescType kMakeUpCategories[] = {
    MakeUpDescType::YanXian, MakeUpDescType::MeiTong, MakeUpDescType::YanYing,   MakeUpDescType::MeiXing,
    MakeUpDescType::SaiHong, MakeUpDescType::ChunSe,  MakeUpDescType::FaSe,      MakeUpDescType::TiaoRan,
    MakeUpDescType::XiangLian, MakeUpDescType::ErShi};

// The tables number categories from 1 and the enum from 0, so column 6 becomes value 5. A column
// of 0 becomes -1, which AddMakeUpStorage rejects because no list has that key.
MakeUpDescType MakeUpCategoryOf(uint32_t descTypeColumn) {
    return static_cast<MakeUpDescType>(static_cast<int32_t>(descTypeColumn) - 1);
}

// The result indexes PartsName directly, so the type must be one of the ten categories.
size_t MakeUpIndexOf(MakeUpDescType type) { return static_cast<size_t>(static_cast<int32_t>(type)); }

// The three label lists of a node, refilled from a row's two columns (a missing value counts 0).
void MakeUpFillLabels(MakeUpModel::MakeUpDataNode& node, const std::vector<uint32_t>& labels,
                      const std::vector<uint32_t>& values) {
    node.labelList.clear();
    node.labelLocalizationList.clear();
    node.labelValueList.clear();
    // The three lists stay the same length, so one index serves all. Labels {3, 5} with values
    // {10} give the value list {10, 0}.
    for (size_t i = 0; i < labels.size(); ++i) {
        node.labelList.push_back(labels[i]);
        node.labelLocalizationList.push_back(MakeUpModel::MakeUpDataNode::GetMakeUpLabelLocalization(labels[i]));
        node.labelValueList.push_back(i < values.size() ? values[i] : 0);
    }
}

// The node gets its own copy of the row, shared by pointer, and does not depend on the table's
// storage. An id without a row gives null, which the drawing code takes as no origin.
std::shared_ptr<const tvrtemplate::MAKEUPORIGIN> MakeUpOriginCopy(uint32_t originId) {
    const tvrtemplate::MAKEUPORIGIN* row = TemplateManager::GetInstance()->GetMakeOriginUpByID(originId);
    return row ? std::make_shared<const tvrtemplate::MAKEUPORIGIN>(*row) : nullptr;
}

// These two have one part without a side; the others drawn through ShowPart have a left and a
// right. FaSe and TiaoRan are not listed because the default and addon paths return before
// ShowPart for them.
bool MakeUpIsSideless(MakeUpDescType type) { return type == MakeUpDescType::ChunSe || type == MakeUpDescType::XiangLian; }

}  // namespace

const std::array<std::string, 10> MakeUpModel::HitTestName = {
    "D_REF.PT_EYELINER_", "D_REF.PT_EYEBALL_", "D_REF.PT_EYESHADOW_", "D_REF.PT_EYEBROW_", "D_REF.PT_MAKEUP_",
    "D_REF.PT_MOUTH",     "D_REF.PT_HAIR",     "D_REF.PT_TIAORAN",    "D_REF.PT_NECKLACE", "D_REF.PT_EARING_"};
// Indexed by category value, so the order must follow the enum. The two DONT USE entries only hold
// the places of FaSe and TiaoRan, which are drawn by colour and by TiaoRanPartsName.
const std::array<std::string, 10> MakeUpModel::PartsName = {
    "PARTS_01_EYE_",   "PARTS_01_EYE_BALL_", "PARTS_01_EYE_SHADOW_", "PARTS_01_BROW_",      "PARTS_01_CHEEK_",
    "PARTS_01_MOUTH_", "DONT USE FASE",      "DONT USE TIAORAN",     "PARTS_01_NECKLACE_", "PARTS_01_EARING_"};
const std::array<std::string, 2> MakeUpModel::HairPartsName = {"PARTS_01_HAIR_001", "PARTS_01_HAIR_000"};
// The addon path on the normal model shows the first part and hides the second; the default path
// hides both. On the talking model only the first is touched.
const std::array<std::string, 2> MakeUpModel::TiaoRanPartsName = {"PARTS_01_TIAORAN_001", "PARTS_01_TIAORAN_000"};

// ---- MakeUpDataNode

bool MakeUpModel::MakeUpDataNode::SetAddonMakeUpNodeByID(uint32_t id) {
    // An id of 0 means the default look, which SetDefaultMakeUpNodeByDesc fills, so the node is
    // left as it was.
    if (id == 0) return false;
    ID = id;
    const tvrtemplate::MAKEUP* row = TemplateManager::GetInstance()->GetMakeUpByID(id);
    // Without a row, false is returned and no field but ID has been changed.
    if (!row) return false;
    name = row->txt_name;
    name_localization = GetMakeUpNameLocalization(row->txt_name);
    icon = row->icon;
    DescType = MakeUpCategoryOf(row->desc_type);
    ValueType = MakeUpValueType::Addon;
    value = row->param;
    origin = MakeUpOriginCopy(row->originid);
    change = row->change;
    MakeUpFillLabels(*this, row->label, row->label_value);
    desc_special = GetMakeUpDescLocalization(row->txt_spe_desc);
    quality = row->quality;
    style_id = row->style_id;
    // The style is optional: without a row the icon is 0 and the node still counts as filled.
    const tvrtemplate::MAKEUPSTYLE* style = TemplateManager::GetInstance()->GetMakeUpStyleByID(row->style_id);
    style_icon = style ? style->icon : 0;
    return true;
}

void MakeUpModel::MakeUpDataNode::SetDefaultMakeUpNodeByDesc(MakeUpDescType descType) {
    ValueType = MakeUpValueType::Default;
    // ID 0 is what marks a default: SetLive2DPart and EqualMakeUpData go by it. It is set before
    // the lookup, so it holds even when the category has no default row.
    ID = 0;
    const tvrtemplate::MAKEUPDEFAULT* row = TemplateManager::GetInstance()->GetDefaultMakeUpByDescType(descType);
    if (!row) return;
    name = row->txt_name;
    name_localization = GetMakeUpNameLocalization(row->txt_name);
    icon = row->icon;
    DescType = descType;
    change = row->change;
    // FaSe and TiaoRan have no default value or origin to draw with; their default is a reset on
    // the component. Clearing both removes what an addon may have left in a reused node.
    if (descType != MakeUpDescType::FaSe && descType != MakeUpDescType::TiaoRan) {
        value = row->param;
        origin = MakeUpOriginCopy(row->originid);
    } else {
        value.clear();
        origin.reset();
    }
    MakeUpFillLabels(*this, row->label, row->label_value);
    desc_special = GetMakeUpDescLocalization(row->txt_spe_desc);
    quality = row->quality;
    style_id = 0;
    style_icon = 0;
}

void MakeUpModel::MakeUpDataNode::SetNew(bool value_) { isNew = value_; }

// Adds up this node's values for the labels asked for. With labels {3, 5} and values {10, 20},
// asking for {5, 9} gives 20, as 9 is not found. A label asked for twice counts twice, and a null
// list gives 0.
float MakeUpModel::MakeUpDataNode::CalculateNodeTagValue(const std::vector<uint32_t>* labels) const {
    if (!labels) return 0;
    float sum = 0;
    for (uint32_t label : *labels) {
        auto it = std::find(labelList.begin(), labelList.end(), label);
        if (it == labelList.end()) continue;
        const auto at = static_cast<size_t>(it - labelList.begin());
        if (at < labelValueList.size()) sum += static_cast<float>(labelValueList[at]);
    }
    return sum;
}

std::string MakeUpModel::MakeUpDataNode::GetMakeUpNameLocalization(uint32_t textId) {
    return TextManager::GetInstance()->GetLocalizationString(textId, true);
}

std::string MakeUpModel::MakeUpDataNode::GetMakeUpDescLocalization(uint32_t textId) {
    return TextManager::GetInstance()->GetLocalizationString(textId, true);
}

std::string MakeUpModel::MakeUpDataNode::GetMakeUpLabelLocalization(uint32_t) { return ""; }

// ---- MakeUpUserData

MakeUpModel::MakeUpUserData::MakeUpUserData() {
    // From here on all ten categories have a node, so a lookup by category finds one even before
    // any server data arrives.
    for (MakeUpDescType type : kMakeUpCategories) NodeOf(type)->SetDefaultMakeUpNodeByDesc(type);
}

// Creates the node on first use and returns the map's own slot, so callers refill the node in
// place. DescType is set at once, because a missing default row would leave it unset.
std::shared_ptr<MakeUpModel::MakeUpDataNode>& MakeUpModel::MakeUpUserData::NodeOf(MakeUpDescType descType) {
    std::shared_ptr<MakeUpDataNode>& node = mDicMakeUpUserData[descType];
    if (!node) {
        node = std::make_shared<MakeUpDataNode>();
        node->DescType = descType;
    }
    return node;
}

std::map<MakeUpDescType, std::shared_ptr<MakeUpModel::MakeUpDataNode>>& MakeUpModel::MakeUpUserData::GetMakeUpData() {
    return mDicMakeUpUserData;
}

std::shared_ptr<MakeUpModel::MakeUpDataNode> MakeUpModel::MakeUpUserData::GetMakeUpCurrentDataByDescType(
    MakeUpDescType descType) {
    // Uses find and so creates nothing, unlike NodeOf; callers must expect null.
    auto it = mDicMakeUpUserData.find(descType);
    if (it == mDicMakeUpUserData.end() || !it->second) {
        Log::LogError("Null MakeUp DescType existed");
        return nullptr;
    }
    return it->second;
}

// Rebuilds each node from the source's id instead of sharing the pointer, so later edits to one
// set do not show in the other. isNew is not carried over, and a category the source lacks keeps
// its present node.
void MakeUpModel::MakeUpUserData::CopyFromSrcData(const MakeUpUserData* src) {
    if (!src) return;
    for (MakeUpDescType type : kMakeUpCategories) {
        std::shared_ptr<MakeUpDataNode>& node = NodeOf(type);
        auto it = src->mDicMakeUpUserData.find(type);
        if (it == src->mDicMakeUpUserData.end() || !it->second) continue;
        if (it->second->ValueType == MakeUpValueType::Addon) {
            node->SetAddonMakeUpNodeByID(it->second->ID);
        } else {
            node->DescType = type;
            node->SetDefaultMakeUpNodeByDesc(type);
        }
    }
}

void MakeUpModel::MakeUpUserData::SetMakeUpCurrentDataPB(const tvrprotocol::PBMakeUpData* data) {
    for (size_t i = 0; i < std::size(kMakeUpCategories); ++i) {
        const MakeUpDescType type = kMakeUpCategories[i];
        // A null message or a list that is too short counts as 0, the default. With three ids
        // sent, the first three categories take them and the other seven go back to default.
        const int32_t id = data && i < data->userData.size() ? data->userData[i] : 0;
        ChangeMakeUpDataByID(type, static_cast<uint32_t>(id));
    }
}

// The slot is chosen by descType, but an addon node takes its DescType from the item's row, so the
// id has to belong to that category.
void MakeUpModel::MakeUpUserData::ChangeMakeUpDataByID(MakeUpDescType descType, uint32_t id) {
    std::shared_ptr<MakeUpDataNode>& node = NodeOf(descType);
    if (id == 0) node->SetDefaultMakeUpNodeByDesc(descType);
    else node->SetAddonMakeUpNodeByID(id);
}

void MakeUpModel::MakeUpUserData::SetPartDefault(MakeUpDescType descType) {
    NodeOf(descType)->SetDefaultMakeUpNodeByDesc(descType);
}

void MakeUpModel::MakeUpUserData::SetAllPartDefault() {
    for (MakeUpDescType type : kMakeUpCategories) SetPartDefault(type);
}

// ---- MakeUpUserStorage

MakeUpModel::MakeUpUserStorage::MakeUpUserStorage(MakeUpModel* owner) : mOwner(owner) {
    // Indexing creates an empty list for each category, so AddMakeUpStorage can tell a wrong
    // category by its missing key.
    for (MakeUpDescType type : kMakeUpCategories) mDicMakeUpStorage[type];
    InitDefaultLabel();
}

const std::map<MakeUpDescType, std::vector<std::shared_ptr<MakeUpModel::MakeUpDataNode>>>&
MakeUpModel::MakeUpUserStorage::DicMakeUpStorage() const {
    return mDicMakeUpStorage;
}

const std::vector<uint32_t>& MakeUpModel::MakeUpUserStorage::ListStorageLabel() const { return mListStorageLabel; }

std::vector<uint32_t>& MakeUpModel::MakeUpUserStorage::ListStorageLabel() { return mListStorageLabel; }

void MakeUpModel::MakeUpUserStorage::AddLabel(uint32_t label) {
    // Keeps the labels distinct and in the order in which they first appeared.
    if (std::find(mListStorageLabel.begin(), mListStorageLabel.end(), label) == mListStorageLabel.end())
        mListStorageLabel.push_back(label);
}

// The labels of the default looks belong to the list even when the player owns no item.
void MakeUpModel::MakeUpUserStorage::InitDefaultLabel() {
    for (MakeUpDescType type : kMakeUpCategories)
        if (const tvrtemplate::MAKEUPDEFAULT* row = TemplateManager::GetInstance()->GetDefaultMakeUpByDescType(type))
            for (uint32_t label : row->label) AddLabel(label);
}

// Turns item ids into owned nodes. Ids repeated within one call are dropped through seen, ids
// owned from earlier calls by the search of the category's list. An unknown id or category is
// logged and skipped, and the rest of the list still goes in.
void MakeUpModel::MakeUpUserStorage::AddMakeUpStorage(const std::vector<uint32_t>* ids, bool isOnLogin) {
    if (!ids) {
        Log::LogError("$$$ MakeUp Storage IDList is null");
        return;
    }
    std::vector<uint32_t> seen;
    for (uint32_t id : *ids) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        const tvrtemplate::MAKEUP* row = TemplateManager::GetInstance()->GetMakeUpByID(id);
        if (!row) {
            Log::LogError("$$$ Incorrect MakeUp ID:" + std::to_string(id));
            continue;
        }
        auto node = std::make_shared<MakeUpDataNode>();
        node->SetAddonMakeUpNodeByID(id);
        // Labels are gathered before the ownership check; AddLabel drops repeats, so an item that
        // comes again adds nothing.
        for (uint32_t label : node->labelList) AddLabel(label);
        auto list = mDicMakeUpStorage.find(MakeUpCategoryOf(row->desc_type));
        if (list == mDicMakeUpStorage.end()) {
            Log::LogError("$$$ Incorrect MakeUp ID:" + std::to_string(id));
            continue;
        }
        const bool owned = std::any_of(list->second.begin(), list->second.end(),
                                       [id](const std::shared_ptr<MakeUpDataNode>& n) { return n && n->ID == id; });
        if (owned) continue;
        // Items that arrive at login are not news: they get no mark and raise no event. Otherwise
        // the owner is told once for each added item, not once per call.
        if (!isOnLogin) {
            node->SetNew(true);
            if (mOwner) mOwner->OnStorageAdded();
        }
        list->second.push_back(node);
    }
}

// Searches all categories, as the id alone does not tell which one; null means the player does not
// own the item.
std::shared_ptr<MakeUpModel::MakeUpDataNode> MakeUpModel::MakeUpUserStorage::GetAddonNodeInStorageByID(uint32_t id) const {
    for (const auto& [type, list] : mDicMakeUpStorage)
        for (const auto& node : list)
            if (node && node->ID == id) return node;
    return nullptr;
}

// ---- MakeUpModel

MakeUpModel::MakeUpModel()
    : mMakeUpCurrentData(std::make_shared<MakeUpUserData>()),
      mMakeUpOperationData(std::make_shared<MakeUpUserData>()),
      mMakeUpAccompanyData(std::make_shared<MakeUpUserData>()),
      mMakeUpUserStorage(std::make_unique<MakeUpUserStorage>(this)) {
    HOTFIX_CTOR(MakeUpModel, 0);
}

void MakeUpModel::Enter(std::any obj, bool isClickUI) {
    HOTFIX_VOID(MakeUpModel, Enter, 0, obj, isClickUI);
    // The hook's answer decides whether the view is shown; obj is handed on to it as its
    // parameter.
    if (sIsModuleOpenWithTipsHook(TemplateConst::MODUEL_MAKEUP))
        if (UIManager* ui = UIManager::GetInstance()) ui->Show(MakeUpView::VIEW_NAME, std::move(obj));
    // Called whether or not the view was shown; the hook gets isClickUI and judges for itself.
    sClickUIOnModuleOpenHook(isClickUI, TemplateConst::MODUEL_MAKEUP);
}

void MakeUpModel::Exit() { HOTFIX_VOID(MakeUpModel, Exit, 0); }

std::shared_ptr<MakeUpModel::MakeUpUserData> MakeUpModel::GetMakeUpCurrentData() {
    HOTFIX_FN(MakeUpModel, GetMakeUpCurrentData, 0);
    return mMakeUpCurrentData;
}

std::shared_ptr<MakeUpModel::MakeUpUserData> MakeUpModel::GetMakeUpOperationData() {
    HOTFIX_FN(MakeUpModel, GetMakeUpOperationData, 0);
    return mMakeUpOperationData;
}

std::shared_ptr<MakeUpModel::MakeUpUserData> MakeUpModel::GetMakeUpAccompanyData() {
    HOTFIX_FN(MakeUpModel, GetMakeUpAccompanyData, 0);
    return mMakeUpAccompanyData;
}

MakeUpModel::MakeUpUserStorage& MakeUpModel::UserStorage() {
    HOTFIX_FN(MakeUpModel, get_UserStorage, 0);
    return *mMakeUpUserStorage;
}

const std::map<uint32_t, uint32_t>& MakeUpModel::DictMakeUpCurrentLabel() {
    HOTFIX_FN(MakeUpModel, get_DictMakeUpCurrentLabel, 0);
    return mDictMakeUpCurrentLabel;
}

std::vector<std::pair<uint32_t, uint32_t>> MakeUpModel::GetMakeUpLabel() {
    HOTFIX_FN(MakeUpModel, GetMakeUpLabel, 0);
    // A copy ordered by label id, as the map is; changing it does not touch the totals.
    return {mDictMakeUpCurrentLabel.begin(), mDictMakeUpCurrentLabel.end()};
}

bool MakeUpModel::HasNewItemLobby() {
    HOTFIX_FN(MakeUpModel, get_HasNewItemLobby, 0);
    return mHasNewItemLobby;
}

void MakeUpModel::SetHasNewItemLobby(bool value) {
    HOTFIX_VOID(MakeUpModel, set_HasNewItemLobby, 0, value);
    // Sets the flag without raising an event, unlike OnStorageAdded.
    mHasNewItemLobby = value;
}

void MakeUpModel::OnStorageAdded() {
    HOTFIX_VOID(MakeUpModel, OnStorageAdded, 0);
    // Set before the event, so a listener that asks HasNewItemLobby gets true.
    mHasNewItemLobby = true;
    InvokeDelegates(static_cast<int32_t>(MakeUpUpdateType::NewMakeUp));
}

// The order counts: the operation set and the label totals are both derived from the current set,
// so that is filled first. Edits not yet saved in the operation set are overwritten.
void MakeUpModel::SetMakeUpCurrentData(const tvrprotocol::PBMakeUpData* data) {
    HOTFIX_VOID(MakeUpModel, SetMakeUpCurrentData, 0, data);
    mMakeUpCurrentData->SetMakeUpCurrentDataPB(data);
    mMakeUpOperationData->CopyFromSrcData(mMakeUpCurrentData.get());
    SaveLabelFromMakeUpCurrentData();
}

void MakeUpModel::SetMakeUpAccompanyData(const tvrprotocol::PBMakeUpData* data) {
    HOTFIX_VOID(MakeUpModel, SetMakeUpAccompanyData, 0, data);
    // Fills only the accompany set; the operation set and the label totals stay as they are.
    mMakeUpAccompanyData->SetMakeUpCurrentDataPB(data);
}

void MakeUpModel::SaveLabelFromMakeUpCurrentData() {
    HOTFIX_VOID(MakeUpModel, SaveLabelFromMakeUpCurrentData, 0);
    std::map<uint32_t, uint32_t> sums;
    for (const auto& [type, node] : mMakeUpCurrentData->GetMakeUpData()) {
        if (!node) continue;
        // Adds up each label over all categories: label 3 with 10 on one node and 5 on another
        // gives 15.
        for (size_t i = 0; i < node->labelList.size(); ++i)
            sums[node->labelList[i]] += i < node->labelValueList.size() ? node->labelValueList[i] : 0;
    }
    const bool changed = !DictEquals(sums, mDictMakeUpCurrentLabel);
    // The new totals are stored before the event goes out, so a listener reads them and not the
    // old ones.
    mDictMakeUpCurrentLabel = std::move(sums);
    if (changed) InvokeDelegates(static_cast<int32_t>(MakeUpUpdateType::LabelChanged));
}

// Compares item ids by category, not the nodes' contents; two defaults match, as both have ID 0.
// Two null sets are equal, one null set is not, and a null node makes the sets differ.
bool MakeUpModel::EqualMakeUpData(MakeUpUserData* a, MakeUpUserData* b) {
    HOTFIX_STATIC_FN(MakeUpModel, EqualMakeUpData, 0, a, b);
    if (!a || !b) return a == b;
    if (a->GetMakeUpData().size() != b->GetMakeUpData().size()) return false;
    for (const auto& [type, node] : a->GetMakeUpData()) {
        auto it = b->GetMakeUpData().find(type);
        if (it == b->GetMakeUpData().end() || !node || !it->second || node->ID != it->second->ID) return false;
    }
    return true;
}

bool MakeUpModel::DictEquals(const std::map<uint32_t, uint32_t>& a, const std::map<uint32_t, uint32_t>& b) {
    HOTFIX_STATIC_FN(MakeUpModel, DictEquals, 0, a, b);
    for (const auto& [label, value] : a) {
        auto it = b.find(label);
        if (it == b.end() || it->second != value) return false;
    }
    return true;
}

// The answer 0 covers three cases: no data, no node for the category, and the default look.
uint32_t MakeUpModel::GetMakeUpID(MakeUpUserData* data, MakeUpDescType descType) {
    HOTFIX_STATIC_FN(MakeUpModel, GetMakeUpID, 0, data, descType);
    if (!data) return 0;
    auto node = data->GetMakeUpCurrentDataByDescType(descType);
    return node ? node->ID : 0;
}

namespace {
// Picks the make-up items out of a mixed item list and skips null entries. Repeated ids are kept,
// since AddMakeUpStorage drops them.
std::vector<uint32_t> MakeUpItemIds(const MakeUpModel::PBItemList_t& items) {
    std::vector<uint32_t> ids;
    for (const auto& item : items)
        if (item && item->itemType == TemplateConst::MAKEUPITEM) ids.push_back(item->id);
    return ids;
}
}  // namespace

void MakeUpModel::OnPBItemAllAdd(PBItemList_t items) {
    HOTFIX_VOID(MakeUpModel, OnPBItemAllAdd, 0, items);
    const std::vector<uint32_t> ids = MakeUpItemIds(items);
    // Passes true for isOnLogin, so nothing is marked new. Items are added to those already
    // stored; the storage is not emptied first.
    if (!ids.empty()) mMakeUpUserStorage->AddMakeUpStorage(&ids, true);
}

void MakeUpModel::OnPBItemAdd(PBItemList_t items) {
    HOTFIX_VOID(MakeUpModel, OnPBItemAdd, 0, items);
    const std::vector<uint32_t> ids = MakeUpItemIds(items);
    // Passes false for isOnLogin, so each item not owned before is marked new and announced.
    if (!ids.empty()) mMakeUpUserStorage->AddMakeUpStorage(&ids, false);
}

void MakeUpModel::SetPartOpacity(Live2DComponent* comp, const std::string& part, float opacity) {
    HOTFIX_STATIC_VOID(MakeUpModel, SetPartOpacity, 0, comp, part, opacity);
    if (platform::Model2D* model = comp ? comp->GetLive2DModel() : nullptr) model->setPartsOpacity(part, opacity);
}

void MakeUpModel::ShowPart(Live2DComponent* comp, MakeUpDescType descType, const std::string& number) {
    HOTFIX_STATIC_VOID(MakeUpModel, ShowPart, 0, comp, descType, number);
    Live2DPartsControl* parts = comp ? comp->partsCtrl() : nullptr;
    if (!parts) return;
    // The part name is built from prefix, side and number: "PARTS_01_BROW_" with "001" gives
    // PARTS_01_BROW_L_001 and PARTS_01_BROW_R_001, while "PARTS_01_MOUTH_" gives just
    // PARTS_01_MOUTH_001.
    const std::string& prefix = PartsName[MakeUpIndexOf(descType)];
    if (MakeUpIsSideless(descType)) {
        parts->SetMutexPartsVisiable(prefix + number);
    } else {
        parts->SetMutexPartsVisiable(prefix + "L_" + number);
        parts->SetMutexPartsVisiable(prefix + "R_" + number);
    }
}

// Recolours every texture that the MAKEUPTALK row lists for the category. Row ids start at 1, so
// category value 4 reads row 5. Without a row nothing changes.
void MakeUpModel::TalkTextures(Live2DComponent* comp, MakeUpDescType descType, const std::string& color, bool isDefault) {
    HOTFIX_VOID(MakeUpModel, TalkTextures, 0, comp, descType, color, isDefault);
    const tvrtemplate::MAKEUPTALK* row =
        TemplateManager::GetInstance()->GetMakeUpTalkByID(static_cast<uint32_t>(MakeUpIndexOf(descType)) + 1);
    if (!row || !comp) return;
    for (uint32_t texture : row->textureid) comp->ChangeTexColor(color, static_cast<int32_t>(texture), isDefault);
}

void MakeUpModel::SetLive2DPart(Live2DComponent* comp, const std::shared_ptr<MakeUpDataNode>& node, bool isTalk) {
    HOTFIX_VOID(MakeUpModel, SetLive2DPart, 0, comp, node, isTalk);
    if (!node) return;
    if (node->ID != 0) SetLive2DPartAddon(comp, node, isTalk);
    else SetLive2DPartDefault(comp, node->DescType, isTalk);
}

void MakeUpModel::SetLive2DPart(Live2DComponent* comp, uint32_t makeUpId, bool isTalk) {
    HOTFIX_VOID(MakeUpModel, SetLive2DPart, 1, comp, makeUpId, isTalk);
    // Here 0 means nothing to do, while a node with ID 0 passed to the other overload puts the
    // category back to its default.
    if (makeUpId == 0) return;
    auto node = std::make_shared<MakeUpDataNode>();
    if (node->SetAddonMakeUpNodeByID(makeUpId)) SetLive2DPartAddon(comp, node, isTalk);
}

// Puts a category back to its default look in one of three ways: FaSe by a colour reset, TiaoRan
// by hiding its parts, the others by resetting the texture colour and showing part 001.
void MakeUpModel::SetLive2DPartDefault(Live2DComponent* comp, MakeUpDescType descType, bool isTalk) {
    HOTFIX_VOID(MakeUpModel, SetLive2DPartDefault, 0, comp, descType, isTalk);
    if (!comp) return;
    if (descType == MakeUpDescType::FaSe) {
        if (isTalk) TalkTextures(comp, descType, "", true);
        else comp->ChangeHairColor(true, false, std::nullopt);
        return;
    }
    if (descType == MakeUpDescType::TiaoRan) {
        // On the normal model both variants of the second argument are reset; on the talking model
        // no colour changes and only the first part is hidden.
        if (!isTalk) {
            comp->ChangeTiaoRanColor(true, false, std::nullopt);
            comp->ChangeTiaoRanColor(true, true, std::nullopt);
        }
        SetPartOpacity(comp, TiaoRanPartsName[0], 0);
        if (!isTalk) SetPartOpacity(comp, TiaoRanPartsName[1], 0);
        return;
    }
    // A temporary node, built just to find the default row's origin.
    MakeUpDataNode node;
    node.DescType = descType;
    node.SetDefaultMakeUpNodeByDesc(descType);
    if (isTalk) TalkTextures(comp, descType, "", true);
    else if (node.origin) ChangeOriginPartTexColor(comp, node.origin.get(), "", true, 0);
    // Runs even without an origin: the part is switched although there is no colour to reset.
    ShowPart(comp, descType, "001");
}

void MakeUpModel::SetLive2DPartAllDefault(Live2DComponent* comp) {
    HOTFIX_VOID(MakeUpModel, SetLive2DPartAllDefault, 0, comp);
    for (MakeUpDescType type : kMakeUpCategories) SetLive2DPartDefault(comp, type, false);
}

void MakeUpModel::SetLive2DPartAddon(Live2DComponent* comp, const std::shared_ptr<MakeUpDataNode>& node, bool isTalk) {
    HOTFIX_VOID(MakeUpModel, SetLive2DPartAddon, 0, comp, node, isTalk);
    if (!comp || !node) return;
    const MakeUpDescType type = node->DescType;
    // For FaSe the value is a colour, not a part number, so the branch returns before ShowPart.
    if (type == MakeUpDescType::FaSe) {
        if (!isTalk) {
            comp->ChangeHairColor(false, false, node->value);
            return;
        }
        const tvrtemplate::MAKEUPTALK* row = TemplateManager::GetInstance()->GetMakeUpTalkByID(MakeUpIndexOf(type) + 1);
        if (!row) return;
        // Takes at most the first two textures of the row, where TalkTextures takes them all.
        for (size_t i = 0; i < row->textureid.size() && i < 2; ++i)
            comp->ChangeTexColor(node->value, static_cast<int32_t>(row->textureid[i]), false);
        return;
    }
    if (type == MakeUpDescType::TiaoRan) {
        if (isTalk) {
            TalkTextures(comp, type, node->value, false);
            SetPartOpacity(comp, TiaoRanPartsName[0], 1);
        } else {
            comp->ChangeTiaoRanColor(false, false, node->value);
            // The colour alone would not be seen after a default look, which sets this part's
            // opacity to 0.
            SetPartOpacity(comp, TiaoRanPartsName[0], 1);
            SetPartOpacity(comp, TiaoRanPartsName[1], 0);
        }
        return;
    }
    // The meaning of value depends on the origin. Without one it is the part number: "003" for
    // SaiHong shows PARTS_01_CHEEK_L_003 and its right twin. With an origin the number comes from
    // origin->param, and value is used as a colour only when change is 2.
    std::string number = node->value;
    if (node->origin) {
        if (node->change == 2) {
            if (isTalk) TalkTextures(comp, type, node->value, false);
            else ChangeOriginPartTexColor(comp, node->origin.get(), node->value, false, 0);
        } else if (node->change == 1) {
            // With change 1 the part keeps its own colour, so the texture is reset in case an
            // earlier item tinted it.
            if (isTalk) TalkTextures(comp, type, "", true);
            else ChangeOriginPartTexColor(comp, node->origin.get(), "", true, 0);
        }
        number = node->origin->param;
    }
    ShowPart(comp, type, number);
}

// Type 1 recolours the left side, 2 the right and 0 both; the callers in this class pass 0. A
// right_coord_1 of "0" means that the origin has no right side, so only the left is done.
void MakeUpModel::ChangeOriginPartTexColor(Live2DComponent* comp, const tvrtemplate::MAKEUPORIGIN* origin,
                                           const std::string& color, bool isDefault, int32_t type) {
    HOTFIX_VOID(MakeUpModel, ChangeOriginPartTexColor, 0, comp, origin, color, isDefault, type);
    if (!comp || !origin) return;
    if (type == 0 || type == 1)
        comp->ChangeTexColor(isDefault, color, origin->left_coord_1, origin->left_coord_2,
                             static_cast<int32_t>(origin->left_texure));
    if ((type == 0 || type == 2) && origin->right_coord_1 != "0")
        comp->ChangeTexColor(isDefault, color, origin->right_coord_1, origin->right_coord_2,
                             static_cast<int32_t>(origin->right_texure));
}

// Dresses the normal model from the current set, so edits in the operation set are not drawn here.
void MakeUpModel::LoadHeroineLive2DMakeUp(Live2DComponent* live2d) {
    HOTFIX_VOID(MakeUpModel, LoadHeroineLive2DMakeUp, 0, live2d);
    for (MakeUpDescType type : kMakeUpCategories)
        SetLive2DPart(live2d, mMakeUpCurrentData->GetMakeUpCurrentDataByDescType(type), false);
}

void MakeUpModel::LoadHeroineLive2DMakeUpTalk(Live2DComponent* live2d, LoadMakeUpType type) {
    HOTFIX_VOID(MakeUpModel, LoadHeroineLive2DMakeUpTalk, 0, live2d, type);
    // Any type other than Accompany uses the current set.
    MakeUpUserData& data = type == LoadMakeUpType::Accompany ? *mMakeUpAccompanyData : *mMakeUpCurrentData;
    // Eyeliner and eyebrow are not drawn on the talking model.
    for (MakeUpDescType category : {MakeUpDescType::MeiTong, MakeUpDescType::YanYing, MakeUpDescType::SaiHong,
                                    MakeUpDescType::ChunSe, MakeUpDescType::FaSe, MakeUpDescType::TiaoRan,
                                    MakeUpDescType::XiangLian, MakeUpDescType::ErShi})
        SetLive2DPart(live2d, data.GetMakeUpCurrentDataByDescType(category), true);
}

void MakeUpModel::TutorialTypesScroll(float normalizedPosX) {
    HOTFIX_VOID(MakeUpModel, TutorialTypesScroll, 0, normalizedPosX);
    UIManager* ui = UIManager::GetInstance();
    // The view is looked up only while it is in the queue; if it is not open, or its dialog is of
    // another type, the scroll does nothing.
    UILogicView* logic = ui && ui->IsInQueue(MakeUpView::VIEW_NAME) ? ui->FindView(MakeUpView::VIEW_NAME) : nullptr;
    if (auto* view = logic ? dynamic_cast<MakeUpView*>(logic->uiDialog()) : nullptr) view->TutorialShowHair(normalizedPosX);
}

}  // namespace client
