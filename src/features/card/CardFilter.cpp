/*
 * Turns a page's cards into the list to show, guided by one stored entry per option type. The
 * setters change the entries, and GetFilterAndSortCardDataList runs the cards through the four
 * filters in turn and then through GetSortList. Sorting rests on small comparisons that return a
 * signed number, of which the chained ones take the first that is not zero. The refresh type
 * decides the default sort and which cards are left out, so it has to be set before either is
 * asked for. The two material lists use fixed orders and ignore the stored entries.
 */
#include "features/card/CardFilter.h"

#include <algorithm>
#include <string>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/CCardData.h"
#include "features/card/CardFilterModule.h"
#include "features/player/ICardFilterable.h"
#include "protocol/messages/RoleMessages.h"

namespace client {

namespace {

constexpr uint32_t kFilterCardItemType = 1;

// Right minus left as a signed number, held in range so that its sign is always right.
int32_t Difference(uint32_t left, uint32_t right) {
    // Subtracted in 64 bits, as two uint32_t values can lie further apart than an int32_t reaches:
    // left 3000000000 and right 0 give -3000000000, which is held at INT32_MIN and still says that
    // left is the larger.
    const int64_t d = static_cast<int64_t>(right) - static_cast<int64_t>(left);
    if (d > INT32_MAX) return INT32_MAX;
    if (d < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(d);
}

// The answers are all computed before the call, so a later comparison runs even when an earlier
// one has decided. Zero means that the cards tie on every key.
int32_t FirstNonZero(std::initializer_list<int32_t> answers) {
    for (int32_t a : answers)
        if (a != 0) return a;
    return 0;
}

// INT32_MIN has no positive counterpart in int32_t and negating it would overflow. Difference can
// return it, so it becomes INT32_MAX, which keeps the sign right.
int32_t Negate(int32_t a) { return a == INT32_MIN ? INT32_MAX : -a; }

bool HasValues(const CardFilter::Values& v) { return v && !v->empty(); }

}  // namespace

CardFilter::CardFilter(IModel* model, CardBagPageType pageType) : mModel(model), mPageType(pageType) {
    HOTFIX_CTOR(CardFilter, 0, model, pageType);
}

CardBagPageType CardFilter::GetPageType() {
    HOTFIX_FN(CardFilter, GetPageType, 0);
    return mPageType;
}

CardItemGORefreshType CardFilter::GetCardBagRefreshType() {
    HOTFIX_FN(CardFilter, GetCardBagRefreshType, 0);
    return mCardBagRefreshType;
}

// Leaves a stored sort entry as it is: the new type's default applies only once
// SetSortDefaultParam runs, through a clear with clearSort or when no sort is stored.
void CardFilter::SetCardBagRefreshType(CardItemGORefreshType type) {
    HOTFIX_VOID(CardFilter, SetCardBagRefreshType, 0, type);
    mCardBagRefreshType = type;
}

std::shared_ptr<FilterSortParam> CardFilter::GetFilterParam(CardBagOptionType type) {
    HOTFIX_FN(CardFilter, GetFilterParam, 0, type);
    auto it = mDicFilterSortParam.find(type);
    if (it != mDicFilterSortParam.end()) return it->second;
    return std::make_shared<FilterSortParam>(CardBagOptionType::none, std::make_shared<std::vector<uint32_t>>());
}

// Not a pure read: when the sort entry is absent or empty the default is stored first. The default
// always holds one value, so front() has something to return after the second lookup.
CardBagSortType CardFilter::GetCardBagViewSortType() {
    HOTFIX_FN(CardFilter, GetCardBagViewSortType, 0);
    auto it = mDicFilterSortParam.find(CardBagOptionType::Sort);
    if (it == mDicFilterSortParam.end() || !HasValues(it->second->optionParam)) {
        SetSortDefaultParam();
        it = mDicFilterSortParam.find(CardBagOptionType::Sort);
    }
    return static_cast<CardBagSortType>(it->second->optionParam->front());
}

void CardFilter::SetSortDefaultParam() {
    HOTFIX_VOID(CardFilter, SetSortDefaultParam, 0);
    CardBagSortType sort = CardBagSortType::Sort_Quality_Down;
    switch (mCardBagRefreshType) {
        case CardItemGORefreshType::type_bagCard: break;
        // Cards offered for destroying show the lowest quality first.
        case CardItemGORefreshType::type_bagDetroy: sort = CardBagSortType::Sort_Quality_Up; break;
        // Other list kinds log an error but still get an entry, highest quality first, so that
        // GetCardBagViewSortType has a value to read.
        default: Log::LogError("@@@ClearFilterSortParam err not defined type"); break;
    }
    mDicFilterSortParam[CardBagOptionType::Sort] = std::make_shared<FilterSortParam>(
        CardBagOptionType::Sort, std::make_shared<std::vector<uint32_t>>(1, static_cast<uint32_t>(sort)));
}

// A null list is stored as an empty one, which is not the same as no entry: GetFilteredList lets
// no card through an empty filter. To switch a filter off, use RemoveFilterItemParam. The first
// entry of a type counts as a change even when it is empty.
bool CardFilter::SetFilterSortItemParam(CardBagOptionType type, Values param) {
    HOTFIX_FN(CardFilter, SetFilterSortItemParam, 0, type, param);
    if (!param) param = std::make_shared<std::vector<uint32_t>>();
    auto it = mDicFilterSortParam.find(type);
    if (it == mDicFilterSortParam.end()) {
        mDicFilterSortParam[type] = std::make_shared<FilterSortParam>(type, param);
        return true;
    }
    if (IsListTheSame(it->second->optionParam, param)) return false;
    it->second->optionParam = std::make_shared<std::vector<uint32_t>>(*param);
    return true;
}

// True only if an entry was there. Removing the sort entry brings the default back at the next
// GetCardBagViewSortType.
bool CardFilter::RemoveFilterItemParam(CardBagOptionType type) {
    HOTFIX_FN(CardFilter, RemoveFilterItemParam, 0, type);
    return mDicFilterSortParam.erase(type) > 0;
}

void CardFilter::SetFilterAndSortAllParam(Values peopleID, Values star, Values quality, Values attribute,
                                          CardBagSortType sort) {
    HOTFIX_VOID(CardFilter, SetFilterAndSortAllParam, 0, peopleID, star, quality, attribute, sort);
    bool changed = false;
    const std::pair<CardBagOptionType, Values> filters[] = {{CardBagOptionType::Filter_character, peopleID},
                                                            {CardBagOptionType::Filter_star, star},
                                                            {CardBagOptionType::Filter_quality, quality},
                                                            {CardBagOptionType::Filter_attribute, attribute}};
    for (const auto& [type, values] : filters) {
        if (HasValues(values)) {
            // The call stands left of the ||, so it runs even when an earlier filter has already
            // changed; the other way round, the first change would keep the remaining filters from
            // being stored.
            changed = SetFilterSortItemParam(type, values) || changed;
        } else {
            changed = RemoveFilterItemParam(type) || changed;
        }
    }
    changed = SetFilterSortItemParam(CardBagOptionType::Sort,
                                     std::make_shared<std::vector<uint32_t>>(1, static_cast<uint32_t>(sort))) ||
              changed;
    if (changed) Notify(static_cast<int32_t>(CardFilterUpdateType::ChangeFilterOrSortType));
}

// Unlike SetFilterAndSortAllParam it does not check for a change: with refreshUI it announces even
// when no filter was set. Without clearSort the chosen order survives.
void CardFilter::ClearFilterSortParam(bool refreshUI, bool clearSort) {
    HOTFIX_VOID(CardFilter, ClearFilterSortParam, 0, refreshUI, clearSort);
    for (CardBagOptionType type : {CardBagOptionType::Filter_character, CardBagOptionType::Filter_star,
                                   CardBagOptionType::Filter_quality, CardBagOptionType::Filter_attribute})
        mDicFilterSortParam.erase(type);
    if (clearSort) SetSortDefaultParam();
    if (refreshUI) Notify(static_cast<int32_t>(CardFilterUpdateType::ClearFilterOrSortType));
}

void CardFilter::Notify(int32_t type) {
    HOTFIX_VOID(CardFilter, Notify, 0, type);
    // The owner's delegates run before the common channel's, and both run after the entries were
    // changed, so a listener that asks for the list gets the new one.
    if (mModel) mModel->InvokeDelegates(type, mPageType);
    auto module = ModelManager::GetRequired<CardFilterModule>();
    // A type other than ChangeFilterOrSortType is announced on the module as a clear.
    if (type == static_cast<int32_t>(CardFilterUpdateType::ChangeFilterOrSortType))
        module->OnFilterOrSortChanged(static_cast<int32_t>(mPageType));
    else
        module->OnFilterOrSortCleared(static_cast<int32_t>(mPageType));
}

// A card has to pass every filter that is set, while inside one filter any of the values will do:
// with character {5} and star {3, 4}, a card of group 5 passes with 3 or 4 stars, and a card of
// another group fails whatever its stars.
CardFilter::CardList CardFilter::GetFilterAndSortCardDataList(const CardList& list) {
    HOTFIX_FN(CardFilter, GetFilterAndSortCardDataList, 0, list);
    CardList cards;
    const bool destroying = mCardBagRefreshType == CardItemGORefreshType::type_bagDetroy;
    for (const auto& card : list) {
        if (!card) continue;
        // Locked cards and common items cannot be picked in the destroy list, so they are dropped
        // before the filters.
        if (destroying && (card->IsLocked() || card->IsCardCommonItem())) continue;
        cards.push_back(card);
    }
    for (CardBagOptionType type : {CardBagOptionType::Filter_character, CardBagOptionType::Filter_star,
                                   CardBagOptionType::Filter_quality, CardBagOptionType::Filter_attribute})
        cards = GetFilteredList(cards, type);
    // Common items are sorted apart and appended, so they come after the ordinary cards in either
    // direction of the sort.
    CardList ordinary, common;
    for (const auto& card : cards) (card->IsCardCommonItem() ? common : ordinary).push_back(card);
    CardList out = GetSortList(std::move(ordinary));
    for (const auto& card : GetSortList(std::move(common))) out.push_back(card);
    return out;
}

CardFilter::CardList CardFilter::GetFilteredList(const CardList& list, CardBagOptionType filter) {
    HOTFIX_FN(CardFilter, GetFilteredList, 0, list, filter);
    auto it = mDicFilterSortParam.find(filter);
    // No entry means no filter, and the list is returned unchanged, nulls included. An entry with
    // an empty list goes on to the loop below, where no card matches.
    if (it == mDicFilterSortParam.end()) return list;
    const std::vector<uint32_t> none;
    const std::vector<uint32_t>& values = it->second->optionParam ? *it->second->optionParam : none;
    CardList out;
    for (const auto& card : list) {
        if (!card) continue;
        bool pass = false;
        switch (filter) {
            case CardBagOptionType::Filter_character: pass = IsIdInList(card->GetCardGroupID(), values); break;
            case CardBagOptionType::Filter_star: pass = IsIdInList(card->GetCardStarLevel(), values); break;
            case CardBagOptionType::Filter_quality: pass = IsIdInList(card->GetCardQuality(), values); break;
            case CardBagOptionType::Filter_attribute: {
                // A card with several properties passes when any of them is chosen.
                std::vector<uint32_t> keys;
                // Needs at least one property on the card: one with an empty property list fails
                // as soon as an attribute filter is set.
                for (CardProperty p : card->GetCardPropertyList()) keys.push_back(static_cast<uint32_t>(p));
                pass = IsIdsInList(keys, values);
                break;
            }
            default: pass = true; break;
        }
        if (pass) out.push_back(card);
    }
    return out;
}

CardFilter::CardList CardFilter::GetSortList(CardList list) {
    HOTFIX_FN(CardFilter, GetSortList, 0, list);
    int32_t (CardFilter::*compare)(ICardFilterable*, ICardFilterable*) = nullptr;
    // Asking for the sort type may store the default, so this method can change the entries as
    // well. An undefined value leaves the list in its incoming order.
    switch (GetCardBagViewSortType()) {
        case CardBagSortType::Sort_Quality_Down: compare = &CardFilter::SortByQualityLevelStarUpgradeIDDown; break;
        case CardBagSortType::Sort_Quality_Up: compare = &CardFilter::SortByQualityLevelStarUpgradeIDUp; break;
        case CardBagSortType::Sort_Level_Down: compare = &CardFilter::SortByLevelQualityStarUpgradeIDDown; break;
        case CardBagSortType::Sort_Level_Up: compare = &CardFilter::SortByLevelQualityStarUpgradeIDUp; break;
        case CardBagSortType::Sort_Attribute_Down: compare = &CardFilter::SortByAttributeQualityIDDown; break;
        case CardBagSortType::Sort_Attribute_Up: compare = &CardFilter::SortByAttributeQualityIDUp; break;
        default:
            Log::LogError("@@@RefreshSortNode err: type not defined");
            return list;
    }
    // The comparisons dereference both cards, so nulls have to be gone before the sort.
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    std::sort(list.begin(), list.end(), [this, compare](const std::shared_ptr<ICardFilterable>& a,
                                                        const std::shared_ptr<ICardFilterable>& b) {
        // std::sort needs a strict order, hence < 0: equal cards must not each claim to come
        // first. Cards that tie on all keys, the ID included, end in no fixed order.
        return (this->*compare)(a.get(), b.get()) < 0;
    });
    return list;
}

// Order does not matter but repeats do: {3, 1} equals {1, 3}, while {1, 1, 2} differs from {1, 2,
// 2}. Two nulls are the same; a null and an empty list are not.
bool CardFilter::IsListTheSame(Values a, Values b) {
    HOTFIX_FN(CardFilter, IsListTheSame, 0, a, b);
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    std::sort(a->begin(), a->end());
    std::sort(b->begin(), b->end());
    return *a == *b;
}

bool CardFilter::IsIdsInList(const std::vector<uint32_t>& ids, const std::vector<uint32_t>& list) {
    HOTFIX_FN(CardFilter, IsIdsInList, 0, ids, list);
    return std::any_of(ids.begin(), ids.end(), [&](uint32_t id) { return IsIdInList(id, list); });
}

bool CardFilter::IsIdInList(uint32_t id, const std::vector<uint32_t>& list) {
    HOTFIX_FN(CardFilter, IsIdInList, 0, id, list);
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Difference takes its second argument minus its first, so the higher value ranks first: qualities
// 5 and 3 give 3 - 5 = -2, and x goes ahead. The level, star and upgrade comparisons work the same
// way.
int32_t CardFilter::SortByQualityDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByQualityDown, 0, x, y);
    return Difference(x->GetCardQuality(), y->GetCardQuality());
}

int32_t CardFilter::SortByLevelDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByLevelDown, 0, x, y);
    return Difference(x->GetCardLevel(), y->GetCardLevel());
}

int32_t CardFilter::SortByStarDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByStarDown, 0, x, y);
    return Difference(x->GetCardStarLevel(), y->GetCardStarLevel());
}

int32_t CardFilter::SortByUpgradeDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByUpgradeDown, 0, x, y);
    return Difference(x->GetCardUpgradeLevel(), y->GetCardUpgradeLevel());
}

// The arguments are swapped against the comparisons above, so the lower ID ranks first: IDs 10 and
// 20 give 10 - 20 = -10.
int32_t CardFilter::SortByIDUp(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByIDUp, 0, x, y);
    return Difference(y->GetID(), x->GetID());
}

// Compares the value each card returns for the chosen attributes, higher first. Without an
// attribute filter the properties 1 to 5 are used, so the same two cards can change places when
// the filter changes.
int32_t CardFilter::SortByAttributeDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByAttributeDown, 0, x, y);
    std::vector<int32_t> properties;
    auto it = mDicFilterSortParam.find(CardBagOptionType::Filter_attribute);
    if (it != mDicFilterSortParam.end() && HasValues(it->second->optionParam)) {
        for (uint32_t v : *it->second->optionParam) properties.push_back(static_cast<int32_t>(v));
    } else {
        properties = {1, 2, 3, 4, 5};
    }
    return Difference(x->GetPropertyValueByPropertyList(properties), y->GetPropertyValueByPropertyList(properties));
}

// A later key counts only while the earlier ones tie: with equal quality and levels 10 and 8 the
// result is 8 - 10 = -2, and stars, upgrade and ID have no say.
int32_t CardFilter::SortByQualityLevelStarUpgradeIDDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByQualityLevelStarUpgradeIDDown, 0, x, y);
    return FirstNonZero({SortByQualityDown(x, y), SortByLevelDown(x, y), SortByStarDown(x, y), SortByUpgradeDown(x, y),
                         SortByIDUp(x, y)});
}

// Each key is turned round except the ID, which runs upward in both directions as the last
// tie-break. Qualities 2 and 4 give 2 from SortByQualityDown and -2 after Negate, so the lower one
// goes first.
int32_t CardFilter::SortByQualityLevelStarUpgradeIDUp(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByQualityLevelStarUpgradeIDUp, 0, x, y);
    return FirstNonZero({Negate(SortByQualityDown(x, y)), Negate(SortByLevelDown(x, y)), Negate(SortByStarDown(x, y)),
                         Negate(SortByUpgradeDown(x, y)), SortByIDUp(x, y)});
}

// The same keys as the quality order with level moved to the front, so quality decides only
// between cards of equal level.
int32_t CardFilter::SortByLevelQualityStarUpgradeIDDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByLevelQualityStarUpgradeIDDown, 0, x, y);
    return FirstNonZero({SortByLevelDown(x, y), SortByQualityDown(x, y), SortByStarDown(x, y), SortByUpgradeDown(x, y),
                         SortByIDUp(x, y)});
}

int32_t CardFilter::SortByLevelQualityStarUpgradeIDUp(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByLevelQualityStarUpgradeIDUp, 0, x, y);
    return FirstNonZero({Negate(SortByLevelDown(x, y)), Negate(SortByQualityDown(x, y)), Negate(SortByStarDown(x, y)),
                         Negate(SortByUpgradeDown(x, y)), SortByIDUp(x, y)});
}

// Level, star and upgrade play no part here: cards with the same attribute value and quality go
// straight to the ID.
int32_t CardFilter::SortByAttributeQualityIDDown(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByAttributeQualityIDDown, 0, x, y);
    return FirstNonZero({SortByAttributeDown(x, y), SortByQualityDown(x, y), SortByIDUp(x, y)});
}

int32_t CardFilter::SortByAttributeQualityIDUp(ICardFilterable* x, ICardFilterable* y) {
    HOTFIX_FN(CardFilter, SortByAttributeQualityIDUp, 0, x, y);
    return FirstNonZero({Negate(SortByAttributeDown(x, y)), Negate(SortByQualityDown(x, y)), SortByIDUp(x, y)});
}

// With target 10 and the materials 10, 20 (locked) and 30, the 20 and 30 come before the 10, and
// the last split moves the locked one back: 30, 10, 20.
CardFilter::ItemList CardFilter::GetUpStarSortList(const ItemList& list, CCardData* card) {
    HOTFIX_FN(CardFilter, GetUpStarSortList, 0, list, card);
    CardList same, others;
    const uint32_t target = card ? card->GetID() : 0;
    for (const auto& item : list) {
        if (!item || item->itemType != kFilterCardItemType) continue;
        auto material = std::make_shared<CCardData>(item);
        (material->GetID() == target ? same : others).push_back(material);
    }
    auto up = [this](const std::shared_ptr<ICardFilterable>& a, const std::shared_ptr<ICardFilterable>& b) {
        return SortByQualityLevelStarUpgradeIDUp(a.get(), b.get()) < 0;
    };
    std::sort(same.begin(), same.end(), up);
    std::sort(others.begin(), others.end(), up);
    others.insert(others.end(), same.begin(), same.end());
    ItemList unlocked, locked;
    // Walking the joined list once keeps its order inside both halves, so the locked ones are
    // again others before copies, each low first.
    for (const auto& material : others) (material->IsLocked() ? locked : unlocked).push_back(material->GetPBItem());
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

CardFilter::ItemList CardFilter::GetUpgradeSortList(const ItemList& list) {
    HOTFIX_FN(CardFilter, GetUpgradeSortList, 0, list);
    CardList ordinary;
    ItemList common;
    for (const auto& item : list) {
        if (!item || item->itemType != kFilterCardItemType) continue;
        auto material = std::make_shared<CCardData>(item);
        // Common items keep the order they came in; only the ordinary cards are sorted.
        if (material->IsCardCommonItem())
            common.push_back(item);
        else
            ordinary.push_back(material);
    }
    std::sort(ordinary.begin(), ordinary.end(),
              [this](const std::shared_ptr<ICardFilterable>& a, const std::shared_ptr<ICardFilterable>& b) {
                  return SortByQualityLevelStarUpgradeIDUp(a.get(), b.get()) < 0;
              });
    ItemList joined;
    for (const auto& material : ordinary) joined.push_back(material->GetPBItem());
    joined.insert(joined.end(), common.begin(), common.end());
    ItemList unlocked, locked;
    for (const auto& item : joined) {
        // An item without card data is left out of the result, so the returned list can be shorter
        // than the number of card items given.
        if (!item->itemCard) continue;
        (item->itemCard->locked ? locked : unlocked).push_back(item);
    }
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

}  // namespace client
