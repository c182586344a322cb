// The avatars the player may choose: profile pictures and the art of owned cards, and the
// current avatar, which is the role record's own avatar record.
#include <algorithm>
#include <tuple>

#include "config/TemplateManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/TemplateConst.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

constexpr int32_t kNoArt = -1;    // a profile picture shows no card art
constexpr int32_t kNoFrame = -1;  // frames are chosen from their own list

bool IsProfile(const tvrprotocol::PBAvatar& avatar) {
    return avatar.type == static_cast<int32_t>(TemplateConst::PROFILE);
}

std::shared_ptr<tvrprotocol::PBAvatar> MakeAvatar(int32_t type, int32_t id, int32_t cgId) {
    auto avatar = std::make_shared<tvrprotocol::PBAvatar>();
    avatar->type = type;
    avatar->id = id;
    avatar->cgId = cgId;
    avatar->frameId = kNoFrame;
    return avatar;
}

// The card's row when its person has love levels, the only cards whose art may be an avatar.
tvrtemplate::CHARACTER* AvatarCharacter(uint32_t cardId) {
    TemplateManager* tables = TemplateManager::GetInstance();
    tvrtemplate::CHARACTER* row = tables->GetCharacterByID(cardId);
    if (!row || row->people == 0) return nullptr;
    tvrtemplate::PEOPLE* person = tables->GetPeople(row->people);
    return person && person->is_lovelevel != 0 ? row : nullptr;
}

uint32_t QualityOf(int32_t cardId) {
    if (cardId < 0) return 0;
    tvrtemplate::CHARACTER* row = TemplateManager::GetInstance()->GetCharacterByID(static_cast<uint32_t>(cardId));
    return row ? row->quality : 0;
}

}  // namespace

bool UserDataModel::IsCurrentAvatar(const tvrprotocol::PBAvatar& avatar) {
    HOTFIX_FN(UserDataModel, IsCurrentAvatar, 0, avatar);
    if (!mUserAvatar || avatar.type != mUserAvatar->type || avatar.id != mUserAvatar->id) return false;
    return IsProfile(avatar) || avatar.cgId == mUserAvatar->cgId;
}

void UserDataModel::RefreshUserAvatarList() {
    HOTFIX_VOID(UserDataModel, RefreshUserAvatarList, 0);
    mListAvatar.clear();
    for (const auto& profile : mListProfile)
        mListAvatar.push_back(MakeAvatar(static_cast<int32_t>(profile->type), static_cast<int32_t>(profile->id), kNoArt));
    for (uint32_t id : historyCards)
        if (tvrtemplate::CHARACTER* row = AvatarCharacter(id))
            mListAvatar.push_back(MakeAvatar(static_cast<int32_t>(row->type), static_cast<int32_t>(row->id),
                                             static_cast<int32_t>(row->cg1)));
    for (uint32_t id : fullStarCards)
        if (tvrtemplate::CHARACTER* row = AvatarCharacter(id))
            mListAvatar.push_back(MakeAvatar(static_cast<int32_t>(row->type), static_cast<int32_t>(row->id),
                                             static_cast<int32_t>(row->cg2)));
    SortUserAvatarList(mListAvatar);
}

void UserDataModel::SortUserAvatarList(AvatarList& list) {
    HOTFIX_VOID(UserDataModel, SortUserAvatarList, 0, list);
    // Ranks rather than pairwise rules, so that the order is a strict one: two profile pictures
    // (neither current) and the two arts of one card compare equal and keep their order.
    struct Key {
        int rank;  // 0 the current avatar, 1 a profile picture, 2 a card
        uint32_t quality;
        int32_t id;
    };
    auto keyOf = [this](const std::shared_ptr<tvrprotocol::PBAvatar>& avatar) {
        if (!avatar) return Key{3, 0, 0};
        if (IsCurrentAvatar(*avatar)) return Key{0, 0, 0};
        if (IsProfile(*avatar)) return Key{1, 0, 0};
        return Key{2, QualityOf(avatar->id), avatar->id};
    };
    std::vector<std::pair<Key, std::shared_ptr<tvrprotocol::PBAvatar>>> keyed;
    keyed.reserve(list.size());
    for (auto& avatar : list) keyed.emplace_back(keyOf(avatar), std::move(avatar));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) {
        // Higher quality first, then the smaller id.
        return std::make_tuple(l.first.rank, ~l.first.quality, l.first.id) <
               std::make_tuple(r.first.rank, ~r.first.quality, r.first.id);
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

UserDataModel::AvatarList& UserDataModel::ListAvatar() {
    HOTFIX_FN(UserDataModel, get_ListAvatar, 0);
    return mListAvatar;
}

const std::vector<std::shared_ptr<const tvrtemplate::FRAME>>& UserDataModel::ListAvatarFrame() {
    HOTFIX_FN(UserDataModel, get_ListAvatarFrame, 0);
    return mListFrame;
}

void UserDataModel::OnPBAvatarSetACK(std::shared_ptr<tvrprotocol::PBAvatarSetACK> ack) {
    HOTFIX_VOID(UserDataModel, OnPBAvatarSetACK, 0, ack);
    if (!ack || !ack->avatar) {
        Log::LogError("@@@OnPBAvatarSetACK PBAvatarSetACK has no avatar");
        return;
    }
    if (!mUserAvatar) {
        mUserAvatar = std::make_shared<tvrprotocol::PBAvatar>();
        // A role record without an avatar takes this one, so that the role's avatar is the current one.
        if (PBRoleInfo && !PBRoleInfo->avatar) PBRoleInfo->avatar = mUserAvatar;
    }
    mUserAvatar->id = ack->avatar->id;
    mUserAvatar->type = ack->avatar->type;
    mUserAvatar->frameId = ack->avatar->frameId;
    mUserAvatar->cgId = ack->avatar->cgId;
    Fire(UserDataModelType::UpdateAvatar);
}

}  // namespace client
