// The answers of the session, the role and its settings, the bag and the cards, card draws, the
// shop and the other purchases and gifts, tasks, the tales book, activities, stages and chapters,
// the tutorial and the story.
#include <algorithm>
#include <string>

#include "config/tables/ColumnLookup.h"
#include "config/tables/rows/AllTables.h"
#include "content_game_session.h"

namespace contentserver {

namespace {

namespace tt = tvrtemplate;

// ---- cards

// The experience a card needs from `level` to the next at `star`, 0 at the top level of the star
// (10 levels a star); the curve's columns count on across stars.
uint32_t ExperienceToNext(SampleTables& tables, const tt::CHARACTER& row, uint32_t star, uint32_t level) {
    // A zero result means that no further level can be gained, whether the card has no curve, has
    // reached its star's top level or lacks a table entry. The top level is ten times the star, so
    // a two-star card stops at 20.
    if (row.level_curve == 0 || level >= 10 * star) return 0;
    const auto* curve = tables.Find<tt::CHARALVCURVE_ARRAY>(row.level_curve);
    if (!curve) return 0;
    // The offset 5 * star * (star - 1) is the sum of the top levels of the lower stars: 10 for
    // star 2, 10 + 20 = 30 for star 3. So level 4 at star 3 reads step 34, while star 1 uses its
    // level unchanged.
    const uint32_t step = star < 2 ? level : level + 5 * star * (star - 1);
    const uint32_t* need = tt::FindColumnAs<uint32_t>(*curve, "character_exp_level_" + std::to_string(step));
    // A column that the curve does not have counts as a top level too, which ends the loop in
    // UpLevel.
    return need ? *need : 0;
}

// Callers may read itemCard without a further null check once this holds. The null test comes
// first, so the result of a failed bag lookup can be passed straight in.
bool IsCard(const std::shared_ptr<pb::PBItem>& item) { return item && item->itemType == category::kCard && item->itemCard; }

// The items of a request's list, all held: true when every entry names a bag entry other than
// `card` with at least its count.
bool HoldsAll(Session& s, const std::vector<std::shared_ptr<pb::PBSubItem>>& items, uint32_t card) {
    // An empty list passes, so a caller that needs at least one item has to test for that itself,
    // as UpLevel does and UpStar does not. A null entry or a count of 0 fails the whole list.
    for (const auto& item : items) {
        auto held = item ? s.BagEntry(item->sid) : nullptr;
        if (!held || item->sid == card || item->num == 0 || held->num < item->num) return false;
    }
    return true;
}

// Feeds bag items to a card: their experience joins what the card already holds, and the sum is
// then spent level by level. The refusals all come before the first item is taken, so a refused
// request changes nothing.
void UpLevel(Session& s, const pb::PBCardUpLevelREQ& r) {
    s.Key("sid", r.sid);
    s.Key("items", r.itemList);
    auto card = s.BagEntry(r.sid);
    const auto* row = IsCard(card) ? s.tables().Find<tt::CHARACTER_ARRAY>(card->id) : nullptr;
    if (!row || r.itemList.empty() || !HoldsAll(s, r.itemList, r.sid)) return s.Refuse("PBCardUpLevelACK", refusal::kNotAllowed);
    pb::PBItemCard& state = *card->itemCard;
    // A card that can't gain a level is turned away here, before its items would be used up for
    // nothing.
    if (ExperienceToNext(s.tables(), *row, state.star, state.level) == 0) return s.Refuse("PBCardUpLevelACK", refusal::kNotAllowed);
    // The sum is kept in 64 bits because several stacks of large experience items could exceed 32
    // bits before the levels are paid from it.
    uint64_t pool = state.exp;
    for (const auto& item : r.itemList) {
        auto held = s.BagEntry(item->sid);
        // Only items of the experience category are looked up in the experience table. Another
        // kind of item adds nothing to the pool but is still taken from the bag below.
        const auto* experience = held->itemType == category::kExperience ? s.tables().Find<tt::EXPERIENCEITEM_ARRAY>(held->id) : nullptr;
        if (experience) pool += static_cast<uint64_t>(experience->experience) * item->num;
        s.TakeFromBag(item->sid, item->num);
    }
    // Each pass buys one level with the pool. If levels 1 and 2 need 100 and 150, a card at level
    // 1 with a pool of 220 reaches level 2 with 120 left, and stops there because 120 is less than
    // 150.
    while (true) {
        const uint32_t need = ExperienceToNext(s.tables(), *row, state.star, state.level);
        if (need == 0) {  // the top level of its star keeps no experience
            pool = 0;
            break;
        }
        if (pool < need) break;
        pool -= need;
        ++state.level;
    }
    // The cast loses nothing: the loop ends either with the pool set to 0 or with a pool smaller
    // than a 32-bit need.
    state.exp = static_cast<uint32_t>(pool);
    s.SendBagChange(card);
    pb::PBCardUpLevelACK ack;
    ack.sid = r.sid;
    s.Send(ack);
}

// Raises a card that stands at the top level of its star to the next star, for coins and the
// listed items. The item list may be empty.
void UpStar(Session& s, const pb::PBCardUpStarREQ& r) {
    s.Key("sid", r.sid);
    s.Key("items", r.itemList);
    auto card = s.BagEntry(r.sid);
    const auto* row = IsCard(card) ? s.tables().Find<tt::CHARACTER_ARRAY>(card->id) : nullptr;
    if (!row || !HoldsAll(s, r.itemList, r.sid)) return s.Refuse("PBCardUpStarACK", refusal::kNotAllowed);
    pb::PBItemCard& state = *card->itemCard;
    const std::vector<uint32_t> topStars = s.tables().List(111);
    // List 111 holds the highest star by quality, starting at quality 2, so quality 4 reads entry
    // 2. Lower qualities and those past the end of the list get 5. The test for at least 2 comes
    // first because the unsigned subtraction would wrap below it.
    const uint32_t topStar = row->quality >= 2 && row->quality - 2 < topStars.size() ? topStars[row->quality - 2] : 5;
    // The level has to be full for the present star: a card at star 2 needs level 20 before it can
    // rise.
    if (state.star >= topStar || state.level < 10 * state.star) return s.Refuse("PBCardUpStarACK", refusal::kNotAllowed);
    const std::vector<uint32_t> costs = s.tables().List(12);
    // List 12 is indexed by the star the card leaves, so going from star 1 to star 2 costs entry
    // 0. A star outside the list costs 0 coins.
    const uint32_t cost = state.star >= 1 && state.star - 1 < costs.size() ? costs[state.star - 1] : 0;
    // Payment is the last check, so a player with too few coins keeps the listed items.
    if (!s.Pay({category::kResource, resource::kCoin, cost})) return s.Refuse("PBCardUpStarACK", refusal::kNotEnough);
    for (const auto& item : r.itemList) s.TakeFromBag(item->sid, item->num);
    ++state.star;
    // The level starts again at 1, yet the curve goes on where it was: star 1 ended at step 10,
    // and star 2 at level 1 reads step 11 in ExperienceToNext.
    state.level = 1;
    state.exp = 0;
    s.SendBagChange(card);
    pb::PBCardUpStarACK ack;
    ack.sid = r.sid;
    s.Send(ack);
}

// Raises a card's upgrade count by one for coins and one unit of another bag entry.
void Upgrade(Session& s, const pb::PBCardUpgradeREQ& r) {
    s.Key("sid", r.sid);
    s.Key("consumeSid", r.consumeSid);
    auto card = s.BagEntry(r.sid);
    auto material = s.BagEntry(r.consumeSid);
    // The upgrade count may not pass the star, so a card at star 3 with 3 upgrades has to rise in
    // star first. IsCard stands in front because the later conditions read itemCard.
    if (!IsCard(card) || !material || r.sid == r.consumeSid || card->itemCard->upgrade >= card->itemCard->star)
        return s.Refuse("PBCardUpgradeACK", refusal::kNotAllowed);
    const std::vector<uint32_t> costs = s.tables().List(13);
    // List 13 is indexed by the upgrades already made: the first upgrade costs entry 0. Beyond the
    // end of the list the cost is 0.
    const uint32_t cost = card->itemCard->upgrade < costs.size() ? costs[card->itemCard->upgrade] : 0;
    if (!s.Pay({category::kResource, resource::kCoin, cost})) return s.Refuse("PBCardUpgradeACK", refusal::kNotEnough);
    s.TakeFromBag(r.consumeSid, 1);
    ++card->itemCard->upgrade;
    s.SendBagChange(card);
    pb::PBCardUpgradeACK ack;
    ack.sid = r.sid;
    s.Send(ack);
}

// Turns fragments into the card that their CHARACTER_PIECE row names. With an amount of 30, a
// stack of 45 pays 30 and yields one card.
void Compound(Session& s, const pb::PBCardChipCompoundREQ& r) {
    s.Key("sid", r.sid);
    auto fragments = s.BagEntry(r.sid);
    const auto* row = fragments && fragments->itemType == category::kFragment ? s.tables().Find<tt::CHARACTER_PIECE_ARRAY>(fragments->id) : nullptr;
    // An amount of 0 is refused, since the card would otherwise cost no fragments.
    if (!row || row->amount == 0) return s.Refuse("PBCardChipCompoundACK", refusal::kNotAllowed);
    // Too few fragments gets its own refusal code, apart from a wrong item or a missing row.
    if (fragments->num < row->amount) return s.Refuse("PBCardChipCompoundACK", refusal::kNotEnough);
    s.TakeFromBag(r.sid, row->amount);
    pb::PBCardChipCompoundACK ack;
    ack.item = s.Give(Goods{category::kCard, row->character_id, 1});
    s.Send(ack);
}

void Destroy(Session& s, const pb::PBItemDestroyREQ& r) {
    s.Key("sids", r.sids);
    // The whole list is checked before the first card goes, so one locked card or wrong sid
    // refuses the request and leaves the bag as it was.
    for (uint32_t sid : r.sids) {
        auto card = s.BagEntry(sid);
        if (!IsCard(card) || card->itemCard->locked) return s.Refuse("PBItemDestroyACK", refusal::kNotAllowed);
    }
    for (uint32_t sid : r.sids) s.TakeFromBag(sid, 1);
    // An empty list is answered with an empty item list and gives no coins.
    pb::PBItemDestroyACK ack;
    // Each card gives 100 coins.
    if (!r.sids.empty()) ack.items.push_back(s.Give(Goods{category::kResource, resource::kCoin, 100 * static_cast<uint32_t>(r.sids.size())}));
    s.Send(ack);
}

void SetAttribute(Session& s, const pb::PBItemSetAttrREQ& r) {
    s.Key("operType", r.operType);
    s.Key("sid", r.sid);
    auto card = s.BagEntry(r.sid);
    if (!IsCard(card)) return s.Refuse("PBItemSetAttrACK", refusal::kNotAllowed);
    // Any operation other than LOCK unlocks the card. The flag matters to Destroy, which refuses
    // locked cards.
    card->itemCard->locked = r.operType == pb::PBE_CardOperation::LOCK;
    s.SendBagChange(card);
    pb::PBItemSetAttrACK ack;
    ack.operType = r.operType;
    ack.sid = r.sid;
    s.Send(ack);
}

// ---- card draws

void SendDrawRecord(Session& s) {
    // Reports the draw counters, as Draw and DrawChest do after their replies. The player has one
    // set of counters, whichever pool was drawn from, and it is reported under id 1.
    pb::PBShopDrawDataNOTIFY records;
    auto pool = std::make_shared<pb::PBShopDrawData>();
    pool->id = 1;
    pool->free_time = s.player().drawFreeTime;
    pool->times = s.player().drawTimes;
    records.list.push_back(pool);
    s.Send(records);
}

// A card of the tables that the player never had, or 0.
uint32_t UnseenCard(Session& s) {
    // The cards are tried in table order, so the result is the first row whose id is not in the
    // history. The caller reads 0 as no such card and falls back to the showcase.
    const std::vector<uint32_t>& seen = s.player().historyCards;
    for (const auto& row : s.tables().Rows<tt::CHARACTER_ARRAY>())
        if (std::find(seen.begin(), seen.end(), row->id) == seen.end()) return row->id;
    return 0;
}

// A draw: the free one while ready, the others paid as the pool's row prices them; the cards are
// the pool's showcase cards in turn, ten for a multiple draw, except that the session's first
// card is one the player never had, while the tables hold one.
void Draw(Session& s, const pb::PBShopDrawREQ& r) {
    s.Key("id", r.id);
    s.Key("draw_type", r.draw_type);
    SamplePlayer& p = s.player();
    // Refusals of a draw travel in the reply's own ret field along with the id and draw type, not
    // through Refuse.
    pb::PBShopDrawACK ack;
    ack.id = r.id;
    ack.draw_type = r.draw_type;
    const auto* pool = s.tables().Find<tt::SHOP_ARRAY>(r.id);
    // An empty showcase has to be refused here because its size is the divisor that picks the card
    // further down.
    if (!pool || pool->shop_exh_id.empty()) {
        ack.ret = refusal::kNotAllowed;
        return s.Send(ack);
    }
    Goods price;
    switch (r.draw_type) {
        case pb::PBE_DrawType::FREE:
            // drawFreeTime is the moment of the last free draw, with 0 for none yet. With a
            // free_time of 3600, a draw made at 10000 makes the next one ready at 13600.
            if (p.drawFreeTime != 0 && Session::Now() < p.drawFreeTime + pool->free_time) {
                ack.ret = refusal::kNotAllowed;
                return s.Send(ack);
            }
            break;
        case pb::PBE_DrawType::SINGLE: price = {pool->cost_type, pool->cost_id, pool->singledrop_cost}; break;
        case pb::PBE_DrawType::MULTIPLE: price = {pool->cost_type, pool->cost_id, pool->multipledrop_cost}; break;
        case pb::PBE_DrawType::TICKET: price = {pool->ticket_type, pool->ticket_id, pool->singledrop_ticket}; break;
    }
    if (!s.Pay(price)) {
        ack.ret = refusal::kNotEnough;
        return s.Send(ack);
    }
    // A multiple draw whose row says 0 times still yields one card, so the price paid is never for
    // nothing.
    const uint32_t cards = r.draw_type == pb::PBE_DrawType::MULTIPLE ? std::max(pool->multipledrop_times, 1u) : 1;
    // drawCount goes up with every card and is kept between draws, so the showcase carries on
    // where the last draw stopped. With four showcase cards and a count of 3, the next three cards
    // are entries 3, 0 and 1.
    for (uint32_t i = 0; i < cards; ++i, ++p.drawCount) {
        // The table search runs for the very first card alone; from the second on, the count is no
        // longer 0.
        const uint32_t unseen = p.drawCount == 0 ? UnseenCard(s) : 0;
        const uint32_t card = unseen != 0 ? unseen : pool->shop_exh_id[p.drawCount % pool->shop_exh_id.size()];
        ack.cards.push_back(s.Give(Goods{category::kCard, card, 1}));
    }
    // The waiting time starts only after a free draw has been granted; paid draws leave it alone.
    if (r.draw_type == pb::PBE_DrawType::FREE) p.drawFreeTime = Session::Now();
    // drawTimes is kept apart from drawCount because DrawChest spends it, while the turn of the
    // showcase must go on undisturbed.
    p.drawTimes += cards;
    s.Send(ack);
    SendDrawRecord(s);
}

// The chest of ten draws gives the chosen card and starts its count again.
void DrawChest(Session& s, const pb::PBShopDrawRewardREQ& r) {
    s.Key("id", r.id);
    s.Key("cid", r.cid);
    SamplePlayer& p = s.player();
    const auto* pool = s.tables().Find<tt::SHOP_ARRAY>(r.id);
    // The pool's row may set how many draws fill the chest; without a positive number it is 10.
    const uint32_t size = pool && pool->mgiven_times > 0 ? pool->mgiven_times : 10;
    // The player picks the card, so the choice is checked against the pool's list of chest cards.
    // The pool is tested first because the last condition reads that list.
    if (!pool || p.drawTimes < size || std::find(pool->mgiven_cid.begin(), pool->mgiven_cid.end(), r.cid) == pool->mgiven_cid.end())
        return s.Refuse("PBShopDrawRewardACK", refusal::kNotAllowed);
    pb::PBShopDrawRewardACK ack;
    ack.id = r.id;
    ack.item = s.Give(Goods{category::kCard, r.cid, 1});
    // Draws beyond the chest's size are kept: 13 draws with a size of 10 leave 3 towards the next
    // chest.
    p.drawTimes -= size;
    s.Send(ack);
    SendDrawRecord(s);
}

// ---- the shop and the other purchases

struct GoodsRow {
    Goods price;
    std::vector<Goods> products;
    // 0 means that the goods can be bought without limit.
    uint32_t limit = 0;
};

// Brings the rows of four shop tables into one shape, so that Buy needs no knowledge of the
// sections. A false result means an unknown section or id, and `out` is then left as it was.
bool ShopRow(SampleTables& tables, uint32_t type, uint32_t id, uint32_t priceNumber, GoodsRow& out) {
    switch (type) {
        case 30:
            if (const auto* row = tables.Find<tt::MARKET_ARRAY>(id)) {
                // This section trades yuanbao for cash and sets no limit, so the limit stays 0.
                out.price = {category::kResource, resource::kYuanbao, row->price};
                out.products = {{category::kResource, resource::kCash, row->earn}};
                return true;
            }
            return false;
        case 66:
            if (const auto* row = tables.Find<tt::SHOP_YUANBAO_ARRAY>(id)) {
                out.price = {category::kResource, resource::kYuanbao, row->price};
                out.products = GoodsOf(row->product_type, row->product_id, row->product_count);
                out.limit = row->limit_count;
                return true;
            }
            return false;
        case 67:
            if (const auto* row = tables.Find<tt::SHOP_TOKEN_ARRAY>(id)) {
                out.price = {row->price_type, row->price_id, row->price_count};
                out.products = GoodsOf(row->product_type, row->product_id, row->product_count);
                out.limit = row->limit_count;
                return true;
            }
            return false;
        case 142:
            if (const auto* row = tables.Find<tt::SHOP_ORNAMENT_ARRAY>(id)) {
                // The second price applies only if the request asks for it and the row offers one.
                // Any other price number falls back to the first price, and the other sections
                // ignore the number.
                out.price = priceNumber == 2 && row->is_price_2 != 0 ? Goods{row->price_2_type, row->price_2_id, row->price_2_count}
                                                                     : Goods{row->price_type, row->price_id, row->price_count};
                out.products = GoodsOf(row->product_type, row->product_id, row->product_count);
                out.limit = row->limit_count;
                return true;
            }
            return false;
        default: return false;
    }
}

// A month card sold as goods runs from now for its days (the client hears of it as of every card
// at login) and gives its rewards at once; its daily rewards are not handed out here.
constexpr uint32_t kMonthCardProduct = 132;

// Called by Buy for products of the month card category. The rewards are appended to `given`,
// which is the item list of the purchase's reply, so the client sees them with the other goods.
void StartMonthCard(Session& s, uint32_t id, std::vector<std::shared_ptr<pb::PBItemDis>>& given) {
    const auto* card = s.tables().Find<tt::MCARD_ARRAY>(id);
    // Without a row there is no number of days to run, so the function leaves a note and adds
    // nothing to the list.
    if (!card) return s.Note("no MCARD row " + std::to_string(id) + ": the month card is not started");
    pb::PBMonthCardNotify notify;
    auto record = std::make_shared<pb::PBMonthCard>();
    record->id = id;
    // The days are turned into seconds: 30 days end 2592000 seconds from now.
    record->end_time = Session::Now() + card->days * 86400;
    notify.cards.push_back(record);
    s.Send(notify);
    for (auto& item : s.Give(GoodsOf(card->reward_type, card->reward_item, card->reward_count))) given.push_back(std::move(item));
}

// A purchase: the price times the quantity paid from what the player holds, the products given,
// the purchase count recorded; refused for unknown goods, a bad quantity, a used-up limit or too
// little money.
void Buy(Session& s, const pb::PBShopBuyREQ& r) {
    s.Key("category", r.category);
    s.Key("id", r.id);
    s.Key("num", r.num);
    s.Key("price", r.price);
    SamplePlayer& p = s.player();
    pb::PBShopBuyACK ack;
    ack.category = r.category;
    ack.id = r.id;
    ack.num = r.num;
    ack.price = r.price;
    GoodsRow row;
    // The quantity must lie between 1 and 9999. It is tested before the lookup, and `row` is
    // filled only when ShopRow succeeds, so nothing after this reads an empty one.
    if (r.num == 0 || r.num > 9999 || !ShopRow(s.tables(), r.category, r.id, r.price, row)) {
        ack.ret = refusal::kNotAllowed;
        return s.Send(ack);
    }
    // One record is kept for each pair of category and id, and it holds the total bought so far.
    auto record = std::find_if(p.purchases.begin(), p.purchases.end(), [&](const auto& b) { return b->category == r.category && b->id == r.id; });
    const uint32_t bought = record == p.purchases.end() ? 0 : (*record)->num;
    // The limit counts earlier purchases as well: with a limit of 5 and 3 bought, 2 more pass and
    // 3 more are refused.
    if (row.limit != 0 && bought + r.num > row.limit) {
        ack.ret = refusal::kNotAllowed;
        return s.Send(ack);
    }
    // Nothing has been given or recorded up to here, so a failed payment needs no undoing.
    if (!s.Pay({row.price.category, row.price.id, row.price.count * r.num})) {
        ack.ret = refusal::kNotEnough;
        return s.Send(ack);
    }
    // Each product is copied because its count is multiplied by the quantity, and the products in
    // `row` stay per unit: 20 a piece bought 3 times gives 60.
    for (Goods goods : row.products) {
        goods.count *= r.num;
        // A month card is not put in the bag as an item. Its product id names the MCARD row, and
        // StartMonthCard does the rest.
        if (goods.category == kMonthCardProduct) {
            StartMonthCard(s, goods.id, ack.items);
            continue;
        }
        ack.items.push_back(s.Give(goods));
    }
    if (record == p.purchases.end()) {
        auto made = std::make_shared<pb::PBShopBuyData>();
        made->category = r.category;
        made->id = r.id;
        p.purchases.push_back(made);
        // Adding to the vector may move its storage and makes the old end iterator invalid, so
        // `record` is set anew to the last element before it is used.
        record = p.purchases.end() - 1;
    }
    (*record)->num += r.num;
    (*record)->timestamp = Session::Now();
    s.Send(ack);
    // The notice carries just the record that changed, with its new total, and follows the reply.
    pb::PBShopBuyRecordNOTIFY records;
    records.list.push_back(*record);
    s.Send(records);
}

// A batch of stamina or spirit: its price is entry `bought today` of the price list (the last
// one beyond), in cash; a day allows as many batches as the list has prices.
template <class Ack>
void BuyBatch(Session& s, uint32_t id, uint32_t amountGlobal, uint32_t pricesGlobal, std::shared_ptr<pb::PBResourceData> pb::PBRoleInfoNOTIFY::*slot,
              std::shared_ptr<pb::PBResourceData> Ack::*field) {
    // `slot` selects the member of the role, stamina or spirit, so both purchases share this code.
    // The reference points into the player's role, and changes through it are kept.
    pb::PBResourceData& held = *(s.player().role.get()->*slot);
    const std::vector<uint32_t> prices = s.tables().List(pricesGlobal);
    s.Key("today_buy_times", held.today_buy_times);
    // With a price list of 50, 100 and 100, the third batch of the day costs entry 2, which is
    // 100, and a fourth is refused. An empty list refuses every purchase.
    if (prices.empty() || held.today_buy_times >= prices.size()) return s.Refuse(Ack::kWireName, refusal::kNotAllowed);
    if (!s.Pay({category::kResource, resource::kCash, prices[held.today_buy_times]})) return s.Refuse(Ack::kWireName, refusal::kNotEnough);
    // The count rises only after payment, because it was the index of the price just paid.
    ++held.today_buy_times;
    held.value += s.tables().Value(amountGlobal, 0);
    s.SendResource(id);
    Ack ack;
    // The reply gets a copy of the resource as it stands now, not a pointer to the player's own
    // data.
    ack.*field = std::make_shared<pb::PBResourceData>(held);
    s.Send(ack);
}

void UseStaminaDrinks(Session& s, const pb::PBConsumeStaminaToolREQ& r) {
    s.Key("num", r.num);
    // The stamina drink (item 74/12); each gives the configured amount.
    constexpr Goods kDrink{category::kItem, 12, 1};
    // The number is signed in the request, so zero and negative values are turned away before the
    // cast, where a negative one would become huge. A bad number and too few drinks get the same
    // refusal code.
    if (r.num <= 0 || r.num > 999 || !s.Pay({kDrink.category, kDrink.id, static_cast<uint32_t>(r.num)}))
        return s.Refuse("PBConsumeStaminaToolACK", refusal::kNotEnough);
    // The amount is multiplied by the drinks used: at 30 a drink, 3 drinks give 90 stamina.
    s.Give(Goods{category::kResource, resource::kStamina, s.tables().Value(65, 30) * static_cast<uint32_t>(r.num)});
    s.Send(pb::PBConsumeStaminaToolACK());
}

// Hands out the gifts of group 1 one after another, one for each request.
void GiftBag(Session& s, const pb::PBGiftBagGetREQ& r) {
    s.Key("groupId", r.groupId);
    SamplePlayer& p = s.player();
    pb::PBGiftBagGetACK ack;
    const std::vector<const tt::GIFT*> gifts = s.GroupGifts(r.groupId);
    if (r.groupId != 1 || p.giftBagClaimed >= gifts.size()) {
        ack.res = 1;  // all collected, or no such group
        return s.Send(ack);
    }
    // giftBagClaimed is both the number of gifts taken and the index of the next one. The
    // increment comes after the read, so the first claim takes gift 0 and leaves the count at 1.
    const tt::GIFT& gift = *gifts[p.giftBagClaimed++];
    ack.curId = gift.id;
    ack.items.push_back(s.Give(Goods{gift.gift_type, gift.gift_id, gift.gift_num}));
    // While gifts remain, the reply announces the next one and its start time, which is stored
    // with the player as well. After the last gift the field stays empty.
    if (p.giftBagClaimed < gifts.size()) {
        ack.giftBag = std::make_shared<pb::PBGiftBag>();
        ack.giftBag->groupId = r.groupId;
        ack.giftBag->giftId = gifts[p.giftBagClaimed]->id;
        ack.giftBag->startTime = p.giftBagStart = Session::Now();
    }
    s.Send(ack);
}

void SignIn(Session& s, const pb::PBCheckInGetBonusREQ& r) {
    s.Key("checkActivityId", r.checkActivityId);
    SamplePlayer& p = s.player();
    // The day's flag is set as soon as the claim is accepted, so a second request on the same day
    // is refused.
    if (r.checkActivityId != 1 || p.signedInToday) return s.Refuse("PBCheckInGetBonusACK", refusal::kNotAllowed);
    p.signedInToday = true;
    ++p.signInTimes;
    // Day n of the seven-day calendar: its BONUS_CONTENT row.
    const uint32_t day = static_cast<uint32_t>((p.signInTimes - 1) % 7 + 1);
    for (const auto& row : s.tables().Rows<tt::BONUS_CONTENT_ARRAY>())
        if (row->bonus_group == 1 && row->day == day) s.Give(GoodsOf(row->bonus_type, row->bonus_item, row->bonus_amount));
    // The rewards are not listed in this reply, which carries only the new sign-in count.
    pb::PBCheckInGetBonusACK ack;
    ack.record = std::make_shared<pb::PBCheckInRecord>();
    ack.record->id = 1;
    ack.record->times = p.signInTimes;
    s.Send(ack);
}

// Pays one gear of a fund once. The gear must be listed in the fund's row and be absent from the
// rewards already taken.
void FundReward(Session& s, const pb::PBFundRewardREQ& r) {
    s.Key("id", r.id);
    s.Key("rid", r.rid);
    SamplePlayer& p = s.player();
    auto fund = std::find_if(p.funds.begin(), p.funds.end(), [&](const auto& f) { return f->id == r.id; });
    const auto* row = s.tables().Find<tt::FUNDS_ARRAY>(r.id);
    // Without a row the iterator is only a placeholder. The condition below tests the row before
    // it compares the iterator, and that order has to stay.
    const auto gear = row ? std::find(row->gear.begin(), row->gear.end(), r.rid) : std::vector<uint32_t>::const_iterator{};
    if (fund == p.funds.end() || !row || gear == row->gear.end() ||
        std::find((*fund)->rewards.begin(), (*fund)->rewards.end(), r.rid) != (*fund)->rewards.end())
        return s.Refuse("PBFundRewardACK", refusal::kNotAllowed);
    // The gear's position selects its product in the three parallel lists: in the gears 1, 3, 7,
    // gear 3 reads entry 1 of each.
    const size_t at = static_cast<size_t>(gear - row->gear.begin());
    (*fund)->rewards.push_back(r.rid);
    pb::PBFundRewardACK ack;
    ack.id = r.id;
    ack.rid = r.rid;
    // The lists may be shorter than the gears. The gear then counts as taken and the reply holds
    // no item.
    if (at < row->product_type.size() && at < row->product_item.size() && at < row->product_count.size())
        ack.items.push_back(s.Give(Goods{row->product_type[at], row->product_item[at], row->product_count[at]}));
    s.Send(ack);
}

void VipReward(Session& s, const pb::PBVipRewardREQ& r) {
    s.Key("level", r.level);
    SamplePlayer& p = s.player();
    // Every level from 1 to the player's own can be claimed once, in any order.
    if (r.level == 0 || r.level > p.vipLevel ||
        std::find(p.vipLevelsClaimed.begin(), p.vipLevelsClaimed.end(), r.level) != p.vipLevelsClaimed.end())
        return s.Refuse("PBVipRewardACK", refusal::kNotAllowed);
    p.vipLevelsClaimed.push_back(r.level);
    pb::PBVipRewardACK ack;
    ack.level = r.level;
    // The reply carries the full list of claimed levels, with the new one already in it.
    ack.rewarded_levels = p.vipLevelsClaimed;
    for (const auto& row : s.tables().Rows<tt::VIP_ARRAY>())
        if (row->level == r.level) ack.items = s.Give(GoodsOf(row->reward_type, row->reward_id, row->reward_num));
    s.Send(ack);
}

void TriggerGift(Session& s, const pb::PBTriggerGiftBagBuyREQ& r) {
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    pb::PBTriggerGiftBagBuyACK ack;
    ack.id = r.id;
    auto offer = std::find_if(p.triggerGifts.begin(), p.triggerGifts.end(), [&](const auto& g) { return g->id == r.id; });
    const auto* row = s.tables().Find<tt::TGIFT_ARRAY>(r.id);
    // An offer still holds at the exact second of its end, since only a later time fails. The
    // iterator is compared with the end first because the time test reads through it.
    if (offer == p.triggerGifts.end() || !row || Session::Now() > (*offer)->startTime + row->time) {
        // An offer that has run out, or whose row is missing, is dropped from the player's list,
        // so asking again finds nothing.
        if (offer != p.triggerGifts.end()) p.triggerGifts.erase(offer);
        ack.ret = 347;  // the offer is gone
        return s.Send(ack);
    }
    // When the payment fails the offer stays in the list and can be bought later, as long as its
    // time lasts.
    if (!s.Pay({category::kResource, resource::kYuanbao, row->price})) {
        ack.ret = refusal::kNotEnough;
        return s.Send(ack);
    }
    // The erase makes `offer` invalid; from here on the code works from the table row alone.
    p.triggerGifts.erase(offer);
    ack.items = s.Give(GoodsOf(row->product_type, row->product_id, row->product_count));
    s.Send(ack);
}

// The sample world's one gift code, good once.
constexpr const char* kGiftCode = "CAFE2026";

void GiftCode(Session& s, const pb::PBGiftCodeExchangeREQ& r) {
    // A request without a code is treated as an empty one.
    const std::string code = r.code.value_or("");
    s.Key("code", code);
    SamplePlayer& p = s.player();
    pb::PBGiftCodeExchangeACK ack;
    // A wrong code and one already used get the same answer.
    if (code != kGiftCode || std::find(p.giftCodesUsed.begin(), p.giftCodesUsed.end(), code) != p.giftCodesUsed.end()) {
        ack.ret = refusal::kInvalidCode;
        return s.Send(ack);
    }
    p.giftCodesUsed.push_back(code);
    ack.items.push_back(s.Give(Goods{category::kResource, resource::kCoin, 500}));
    s.Send(ack);
}

// A store bonus of a channel: taken once, the reply repeats the request.
template <class Request, class Ack>
void ChannelBonus(Session& s, const Request& r, uint32_t kind) {
    SamplePlayer& p = s.player();
    // `kind` is a number fixed for each request type where the handlers are registered, and it is
    // what tells the bonuses apart. Two request types sharing a number would block each other.
    if (std::find(p.channelBonusesTaken.begin(), p.channelBonusesTaken.end(), kind) != p.channelBonusesTaken.end())
        return s.Refuse(Ack::kWireName, refusal::kNotAllowed);
    p.channelBonusesTaken.push_back(kind);
    Ack ack;
    // The messages differ in their fields. These tests are decided at compile time for each pair
    // of types, so a branch for a field that the request lacks is not compiled.
    if constexpr (requires { r.vipLv; }) {
        s.Key("vipLv", r.vipLv);
        ack.vipLv = r.vipLv;
    }
    if constexpr (requires { r.day; }) {
        s.Key("day", r.day);
        ack.day = r.day;
    }
    if constexpr (requires { r.amount; }) {
        s.Key("amount", r.amount);
        ack.amount = r.amount;
    }
    s.Send(ack);
}

// ---- tasks and activities

void TaskReward(Session& s, const pb::PBTaskRewardREQ& r) {
    s.Key("id", r.id);
    SamplePlayer& p = s.player();
    auto task = std::find_if(p.tasks.begin(), p.tasks.end(), [&](const auto& t) { return t->id == r.id; });
    // A task pays once, after it is completed. The iterator is compared with the end first because
    // the rest reads through it.
    if (task == p.tasks.end() || !(*task)->completed || (*task)->rewarded) return s.Refuse("PBTaskRewardACK", refusal::kNotAllowed);
    (*task)->rewarded = true;
    pb::PBTaskRewardACK ack;
    ack.id = r.id;
    const auto* row = s.tables().Find<tt::TASK_ARRAY>(r.id);
    // A task without a row in the table is still paid, with 100 coins.
    ack.award = s.Give(row ? Goods{row->award_type, row->award_id, row->award_num} : Goods{category::kResource, resource::kCoin, 100});
    pb::PBTaskModifyNOTIFY change;
    // The notice shares the player's task object, which is already marked as rewarded by now.
    change.list.push_back(*task);
    s.Send(ack);
    s.Send(change);
}

void ScoreGoal(Session& s, const pb::PBTaskPointsRewardREQ& r) {
    s.Key("level", r.level);
    SamplePlayer& p = s.player();
    const auto* row = s.tables().Find<tt::DAILYREWARDS_ARRAY>(r.level);
    if (!row) return s.Refuse("PBTaskPointsRewardACK", refusal::kNotAllowed);
    // Granted once; asked again, the reply lists it as before.
    if (std::find(p.scoreLevelsClaimed.begin(), p.scoreLevelsClaimed.end(), r.level) == p.scoreLevelsClaimed.end()) {
        // The level is recorded before the reply copies the list, so the claim shows up in its own
        // answer.
        p.scoreLevelsClaimed.push_back(r.level);
        s.Give(GoodsOf(row->reward_type, row->reward_id, row->reward_num));
    }
    pb::PBTaskPointsRewardACK ack;
    ack.level = r.level;
    ack.rewarded_levels = p.scoreLevelsClaimed;
    s.Send(ack);
}

// The book as it stands now: sent before a claim's reply, which changes nothing on the client's
// screen by itself.
void SendTalesBook(Session& s) {
    pb::PBTBookInfoACK book;
    book.tbook = s.player().talesBook;
    s.Send(book);
}

void TaleReward(Session& s, const pb::PBTRewardGetREQ& r) {
    s.Key("tbook_id", r.tbook_id);
    s.Key("tales_id", r.tales_id);
    SamplePlayer& p = s.player();
    pb::PBTRewardGetACK ack;
    ack.tbook_id = r.tbook_id;
    ack.tales_id = r.tales_id;
    // Stays null when the player has no book, the book has another id or no task matches. All
    // three end in the same refusal.
    std::shared_ptr<pb::PBTales> task;
    if (p.talesBook && p.talesBook->id == r.tbook_id)
        for (const auto& t : p.talesBook->tales_list)
            if (t->id == r.tales_id) task = t;
    // A task is claimable while it is active (1); claimed, it is done (2).
    if (!task || task->active != 1) {
        ack.ret = 1;
        return s.Send(ack);
    }
    // The state changes before SendTalesBook runs, so the book that goes out already shows the
    // task as done.
    task->active = 2;
    ack.icon = task->icon;
    const auto* group = s.tables().Find<tt::TALESGROUP_ARRAY>(task->group);
    // The group's row sets the love gained; without a row it is 10.
    ack.love = group ? group->addlove : 10;
    SendTalesBook(s);
    s.Send(ack);
}

// A box reward of the book's row or column: its TALESREWARDS row's item, once, while it is to
// claim (1).
void TalesBox(Session& s, const pb::PBTBookRewardREQ& r) {
    s.Key("tbook_id", r.tbook_id);
    s.Key("x", r.x);
    s.Key("y", r.y);
    SamplePlayer& p = s.player();
    pb::PBTBookRewardACK ack;
    ack.tbook_id = r.tbook_id;
    ack.x = r.x;
    ack.y = r.y;
    // The box is found by its place in the book, and stays null if the book or the place does not
    // match.
    std::shared_ptr<pb::PBTReward> box;
    if (p.talesBook && p.talesBook->id == r.tbook_id)
        for (const auto& b : p.talesBook->reward_list)
            if (b->x == r.x && b->y == r.y) {
                box = b;
                break;
            }
    if (!box || box->active != 1) {
        ack.ret = 1;
        return s.Send(ack);
    }
    // Marked as claimed before the book is sent, so that the client sees the new state.
    box->active = 2;
    // The box's id names the reward row. If there is none, the box is claimed without an item.
    if (const auto* row = s.tables().Find<tt::TALESREWARDS_ARRAY>(box->id)) s.Give(Goods{row->item_type, row->item_id, row->item_num});
    SendTalesBook(s);
    s.Send(ack);
}

// An event's exchange: the entry unlocked by the group's points, within its limit, its tokens paid;
// the new count comes first (PBBonusRecordNOTIFY), then the rewards.
void Exchange(Session& s, const pb::PBBonusMainREQ& r) {
    s.Key("activity_id", r.activity_id);
    s.Key("main_id", r.main_id);
    s.Key("bonus_id", r.bonus_id);
    s.Key("amount", r.amount);
    const auto* group = s.tables().Find<tt::BONUS_MAIN_ARRAY>(r.main_id);
    const auto* row = s.tables().Find<tt::BONUS_ARRAY>(r.bonus_id);
    // The entry has to be a member of the group in the request, so its points and tokens are those
    // of the right group. Both rows are tested before the member list is read.
    if (r.amount == 0 || r.amount > 999 || !group || !row ||
        std::find(group->bonus_member.begin(), group->bonus_member.end(), r.bonus_id) == group->bonus_member.end())
        return s.Refuse("PBBonusMainACK", refusal::kNotAllowed);
    // The counter is kept for the combination of activity, group and entry. The first access
    // creates it at 0, and the reference lets the later addition reach the stored value.
    uint32_t& times = s.player().bonusExchanged[{r.activity_id, r.main_id, r.bonus_id}];
    // The group's points are a threshold that is compared but not spent. The limit covers earlier
    // exchanges too: with a limit of 5 and 4 done, an amount of 2 is refused.
    if (s.Held(category::kActivity, group->bonus_item_id) < row->bonus_amount || (row->limit_count != 0 && times + r.amount > row->limit_count))
        return s.Refuse("PBBonusMainACK", refusal::kNotAllowed);
    // An entry with no token price skips the payment. Otherwise the tokens for the whole amount
    // are paid at once.
    if (row->token_amount != 0 && !s.Pay(Goods{category::kActivity, group->token_item_id, row->token_amount * r.amount}))
        return s.Refuse("PBBonusMainACK", refusal::kNotEnough);
    times += r.amount;
    pb::PBBonusRecordNOTIFY record;
    record.activity_id = r.activity_id;
    record.bonus = std::make_shared<pb::PBBonusRecord>();
    record.bonus->main_id = r.main_id;
    record.bonus->bonus_id = r.bonus_id;
    // This is the running total after the exchange, while the reply below repeats the amount of
    // this request.
    record.bonus->amount = times;
    s.Send(record);
    pb::PBBonusMainACK ack;
    ack.activity_id = r.activity_id;
    ack.main_id = r.main_id;
    ack.bonus_id = r.bonus_id;
    ack.amount = r.amount;
    ack.items.push_back(s.Give(Goods{row->bonus_type, row->bonus_parameter, row->amount * r.amount}));
    s.Send(ack);
}

// ---- stages and chapters

std::shared_ptr<pb::PBTollgateRecordData> StageRecord(SamplePlayer& p, uint32_t id, bool make) {
    // Returns the player's own record, so callers change the stored data through it. With `make`
    // false a null result means that no record exists, which the handlers below read as a stage
    // not yet cleared.
    for (const auto& stage : p.stages)
        if (stage->id == id) return stage;
    if (!make) return nullptr;
    auto stage = std::make_shared<pb::PBTollgateRecordData>();
    stage->id = id;
    p.stages.push_back(stage);
    return stage;
}

void EnterStage(Session& s, const pb::PBTollgateRequestREQ& r) {
    s.Key("tollgate_id", r.tollgate_id);
    SamplePlayer& p = s.player();
    const auto* row = s.tables().Find<tt::BATTLE_ARRAY>(r.tollgate_id);
    // A stage is locked until the one before it is cleared.
    if (!row || (row->pre_battle_id != 0 && !StageRecord(p, row->pre_battle_id, false))) return s.Refuse("PBTollgateRequestACK", refusal::kNotAllowed);
    // This handler only checks the number of plays. Serve raises it after a win, so a lost play
    // does not count, and ResetStage sets it back to 0.
    auto record = StageRecord(p, r.tollgate_id, false);
    // A battle_times of 0 means no limit, and a stage without a record has no plays to count.
    if (row->battle_times != 0 && record && record->times >= row->battle_times) return s.Refuse("PBTollgateRequestACK", refusal::kNotAllowed);
    // The cost is the last check and is paid on entering, before the result is known.
    if (!s.PayAll(GoodsOf(row->cost_item_type, row->cost_item_id, row->cost_item_num)))
        return s.Refuse("PBTollgateRequestACK", refusal::kNotEnough);
    pb::PBTollgateRequestACK ack;
    ack.tollgate_id = r.tollgate_id;
    s.Send(ack);
}

std::vector<Goods> StageDrop(SampleTables& tables, const tt::BATTLE* row, bool first) {
    // A missing stage row or drop row gives an empty list, so Serve may pass a null row.
    const auto* drop = row ? tables.Find<tt::DROP_ARRAY>(row->drop_id) : nullptr;
    if (!drop) return {};
    // The first win has its own drop columns; later wins use the regular ones.
    return first ? GoodsOf(drop->f_drop_type, drop->f_drop_id, drop->f_drop_num) : GoodsOf(drop->drop_exb_type, drop->drop_exb_id, drop->drop_exb_num);
}

void SendStageChange(Session& s, const std::shared_ptr<pb::PBTollgateRecordData>& record) {
    pb::PBTollgateRecordModifyNOTIFY change;
    change.tollgate = record;
    s.Send(change);
}

// A serving contest's result: the sample's cards serve 120 points, a star for each of the stage's
// star scores they reach (two for the first stages); a stage whose first star asks for more is
// lost. A won stage's record counts the play and keeps its best stars; a lost one leaves no record.
void Serve(Session& s, const pb::PBBattleServingREQ& r) {
    s.Key("tollgate_id", r.tollgate_id);
    s.Key("sids", r.sids);
    SamplePlayer& p = s.player();
    const auto* row = s.tables().Find<tt::BATTLE_ARRAY>(r.tollgate_id);
    constexpr uint32_t kServed = 120;
    // The two stars stand when the stage has no row or its first star score is 0.
    uint32_t stars = 2;
    if (row && row->lv1_star_score != 0) {
        stars = 0;
        // Scores of 60, 100 and 150 give two stars, because 120 reaches the first two. A score of
        // 0 is an unused star and is skipped.
        for (uint32_t needed : {row->lv1_star_score, row->lv2_star_score, row->lv3_star_score})
            if (needed != 0 && needed <= kServed) ++stars;
    }
    pb::PBBattleServingACK ack;
    ack.star = stars;
    ack.score = kServed;
    ack.succeed = stars > 0;
    ack.exp = ack.succeed ? 10 : 0;
    std::shared_ptr<pb::PBTollgateRecordData> record;
    if (ack.succeed) {
        record = StageRecord(p, r.tollgate_id, true);
        // Read before the count goes up, since it decides which drop the stage gives.
        const bool first = record->times == 0;
        ++record->times;
        // The record keeps the better value for stars and score, so a weaker play can't lower
        // them.
        record->star = std::max(record->star, stars);
        record->score = std::max(record->score, kServed);
        ack.items = s.Give(StageDrop(s.tables(), row, first));
    }
    for (uint32_t sid : r.sids) {
        auto result = std::make_shared<pb::PBBattleServingData>();
        result->sid = sid;
        // The score is shared out by whole-number division: 7 cards get 17 each, and the remainder
        // is dropped. With no cards the loop does not run, so there is no division by zero.
        result->score = kServed / static_cast<uint32_t>(r.sids.size());
        result->exp = ack.exp;
        ack.servingDataList.push_back(result);
    }
    // A lost contest has no record in hand, so no change is sent.
    if (record) SendStageChange(s, record);
    s.Send(ack);
}

void StoryStage(Session& s, const pb::PBBattleStoryREQ& r) {
    s.Key("tollgate_id", r.tollgate_id);
    SamplePlayer& p = s.player();
    const auto* row = s.tables().Find<tt::BATTLE_ARRAY>(r.tollgate_id);
    // A story stage can be played once: an existing record refuses it.
    if (!row || StageRecord(p, r.tollgate_id, false)) return s.Refuse("PBBattleStoryACK", refusal::kNotAllowed);
    auto record = StageRecord(p, r.tollgate_id, true);
    record->times = 1;
    // Three stars is also what QuickFinish asks of a record.
    record->star = 3;
    pb::PBBattleStoryACK ack;
    ack.tollgate_id = r.tollgate_id;
    ack.items = s.Give(StageDrop(s.tables(), row, true));
    SendStageChange(s, record);
    s.Send(ack);
}

// A quick finish: the stage at three stars runs as often as asked, each run 10 experience and its
// drop, each paying the stage's cost.
void QuickFinish(Session& s, const pb::PBQuickBattleREQ& r) {
    s.Key("tollgate_id", r.tollgate_id);
    s.Key("num", r.num);
    SamplePlayer& p = s.player();
    const auto* row = s.tables().Find<tt::BATTLE_ARRAY>(r.tollgate_id);
    auto record = StageRecord(p, r.tollgate_id, false);
    // The number of runs must lie between 1 and 50.
    if (!row || !record || record->star < 3 || r.num == 0 || r.num > 50) return s.Refuse("PBQuickBattleACK", refusal::kNotAllowed);
    // The cost of all runs is paid in one step, so the request either runs in full or not at all.
    if (!s.PayAll(GoodsOf(row->cost_item_type, row->cost_item_id, row->cost_item_num, r.num)))
        return s.Refuse("PBQuickBattleACK", refusal::kNotEnough);
    pb::PBQuickBattleACK ack;
    ack.tollgate_id = r.tollgate_id;
    ack.num = r.num;
    std::vector<Goods> drop = StageDrop(s.tables(), row, false);
    // A stage without a regular drop gives 50 coins a run, so 3 runs give 150.
    if (drop.empty()) drop = {{category::kResource, resource::kCoin, 50}};
    // The drop is given separately for each run because the reply lists the items run by run.
    for (uint32_t run = 0; run < r.num; ++run) {
        auto item = std::make_shared<pb::PBQuickBattleItem>();
        item->exp = 10;
        item->items = s.Give(drop);
        ack.list.push_back(item);
    }
    // Quick runs are added to the same play count that EnterStage compares with the stage's limit.
    record->times += r.num;
    SendStageChange(s, record);
    s.Send(ack);
}

void ResetStage(Session& s, const pb::PBTollgateResetREQ& r) {
    s.Key("tollgate_id", r.tollgate_id);
    auto record = StageRecord(s.player(), r.tollgate_id, false);
    if (!record) return s.Refuse("PBTollgateResetACK", refusal::kNotAllowed);
    // Three table values, 2, 3 and 4, form the price: its category, its id and its count.
    if (!s.Pay({s.tables().Value(2, category::kResource), s.tables().Value(3, resource::kYuanbao), s.tables().Value(4, 50)}))
        return s.Refuse("PBTollgateResetACK", refusal::kNotEnough);
    // Only the play count is cleared. The record stays, with its stars, so stages that depend on
    // this one remain open.
    record->times = 0;
    ++record->buy_times;
    SendStageChange(s, record);
    pb::PBTollgateResetACK ack;
    ack.tollgate_id = r.tollgate_id;
    s.Send(ack);
}

// A chapter's star chest: `id` is the chapter row's scenario order; each chest once, with its
// CHEST row's reward (chest n of the chapter's list).
void ChapterChest(Session& s, const pb::PBChapterRewardREQ& r) {
    s.Key("id", r.id);
    s.Key("index", r.index);
    SamplePlayer& p = s.player();
    // The loop does not stop at a match, so if two chapters shared a scenario order, the later row
    // would be used.
    const tt::CHAPTER* chapter = nullptr;
    for (const auto& row : s.tables().Rows<tt::CHAPTER_ARRAY>())
        if (row->scenario_order == r.id) chapter = row.get();
    std::shared_ptr<pb::PBChapterRecordData> record;
    // The player's record is found by the row's own id, not by the id in the request, which is a
    // scenario order.
    for (const auto& c : p.chapters)
        if (chapter && static_cast<uint32_t>(c->id) == chapter->id) record = c;
    // Chests are numbered from 1: with star numbers 10, 20 and 30, index 2 needs 20 stars. The
    // test for 0 must come before index - 1, which would wrap around.
    if (!chapter || !record || r.index == 0 || r.index > chapter->open_starnum.size() || record->total_star < chapter->open_starnum[r.index - 1] ||
        std::find(record->award_index.begin(), record->award_index.end(), r.index) != record->award_index.end())
        return s.Refuse("PBChapterRewardACK", refusal::kNotAllowed);
    record->award_index.push_back(r.index);
    pb::PBChapterRewardACK ack;
    ack.id = r.id;
    ack.index = r.index;
    // If the chapter's reward list is shorter than its star list, the chest's index itself serves
    // as the CHEST id.
    const uint32_t chestId = r.index - 1 < chapter->chapter_reward.size() ? chapter->chapter_reward[r.index - 1] : r.index;
    // Without a CHEST row the chest still counts as opened, and the reply lists no items.
    if (const auto* chest = s.tables().Find<tt::CHEST_ARRAY>(chestId))
        ack.items = s.Give(GoodsOf(chest->reward_type, chest->reward_id, chest->reward_num));
    pb::PBChapterRecordModifyNOTIFY change;
    change.data = record;
    s.Send(change);
    s.Send(ack);
}

void DinnerStamina(Session& s, const pb::PBDinnerBonusGetREQ& r) {
    s.Key("idx", r.idx);
    SamplePlayer& p = s.player();
    // The index is signed, so it is checked for negative values before the cast. Each slot can be
    // taken once.
    if (r.idx < 0 || static_cast<size_t>(r.idx) >= p.dinnerTaken.size() || p.dinnerTaken[static_cast<size_t>(r.idx)])
        return s.Refuse("PBDinnerBonusGetACK", refusal::kNotAllowed);
    p.dinnerTaken[static_cast<size_t>(r.idx)] = true;
    s.Give(Goods{category::kResource, resource::kStamina, 50});
    pb::PBDinnerBonusGetACK ack;
    ack.idx = r.idx;
    s.Send(ack);
}

}  // namespace

// Builds the list that ties each request type to its handler. Short answers are written in place
// as lambdas, and the longer ones point to the functions above.
std::vector<Answer> PlayerAnswers() {
    return {
        // ---- the session
        On<pb::PBHandshakeREQ>([](Session& s, const auto& r) {
            s.Key("content", r.content);
            // "uid,tag,sid,N": N the client's reconnections so far.
            const std::string content = r.content.value_or("");
            // The count is whatever follows the last comma. "7,a,b,0" is a first connection and
            // "7,a,b,2" a reconnection; content without a comma is treated as a first connection.
            const size_t comma = content.rfind(',');
            const bool reconnection = comma != std::string::npos && content.substr(comma + 1) != "0";
            // The player is chosen before the start-up messages go out. The uid is the text before
            // the first comma, or the whole content if there is none.
            s.TakePlayer(content.substr(0, content.find(',')), reconnection);
            s.SendStartUp(reconnection);
        }),
        On<pb::PBHeartBeatREQ>([](Session& s, const auto&) {
            pb::PBHeartBeatACK ack;
            ack.now_time = Session::Now();
            s.Send(ack);
        }),
        On<pb::PBSessionPostREQ>([](Session& s, const auto& r) {
            pb::PBSessionPostACK ack;
            ack.channelSession = r.channelSession;
            s.Send(ack);
        }),
        // The client leaves at once and reads no reply.
        On<pb::logout>([](Session& s, const auto& r) { s.Key("result", r.result); }),
        On<pb::PBGMOrderREQ>([](Session& s, const auto& r) {
            const std::string order = r.order.value_or("");
            s.Key("order", order);
            s.Note("GM order \"" + order + "\"");
            pb::PBGMOrderACK ack;
            ack.text = s.RunOrder(order);
            s.Send(ack);
        }),
        On<pb::PBScreenOrientationREQ>([](Session& s, const auto& r) {
            s.Key("orientation", r.orientation);
            // Any value other than 2 is stored as 1, and the reply shows the stored value, which
            // may differ from the request.
            s.player().role->screenOrientation = r.orientation == 2 ? 2 : 1;
            pb::PBScreenOrientationACK ack;
            ack.orientation = s.player().role->screenOrientation;
            s.Send(ack);
        }),
        On<pb::PBAllowPayREQ>([](Session& s, const auto& r) {
            s.Key("category", r.category);
            s.Key("id", r.id);
            pb::PBAllowPayACK ack;
            ack.category = r.category;
            ack.id = r.id;
            s.Send(ack);
        }),
        // ---- the role and its settings
        On<pb::PBSetRoleNameREQ>([](Session& s, const auto& r) {
            const std::string name = r.name.value_or("");
            s.Key("name", name);
            // The length is counted in bytes, so a name in characters of three bytes each may have
            // 16 of them.
            if (name.empty() || name.size() > 48) return s.Refuse("PBSetRoleNameACK", refusal::kNotAllowed);
            s.player().role->name = name;
            pb::PBSetRoleNameACK ack;
            ack.name = name;
            s.Send(ack);
        }),
        On<pb::PBSetSignatureREQ>([](Session& s, const auto& r) {
            const std::string signature = r.signature.value_or("");
            s.Key("signature", signature);
            pb::PBSetSignatureACK ack;
            // Unlike the name, a signature may be empty. One that is too long is refused through
            // the reply's own ret field and is not stored.
            if (signature.size() > 300) {
                ack.ret = refusal::kNotAllowed;
                return s.Send(ack);
            }
            s.player().role->signature = signature;
            ack.signature = signature;
            s.Send(ack);
        }),
        On<pb::PBAvatarSetREQ>([](Session& s, const auto& r) {
            // A request without an avatar changes nothing and is answered with the present one.
            if (r.avatar) {
                s.Key("id", r.avatar->id);
                s.Key("frameId", r.avatar->frameId);
                *s.player().role->avatar = *r.avatar;
            }
            pb::PBAvatarSetACK ack;
            ack.avatar = s.player().role->avatar;
            s.Send(ack);
        }),
        On<pb::PBSetWallPaperREQ>([](Session& s, const auto& r) {
            s.Key("wallpaper", r.wallpaper);
            s.player().role->wallpaper = r.wallpaper;
            pb::PBSetWallPaperACK ack;
            ack.wallpaper = r.wallpaper;
            s.Send(ack);
        }),
        On<pb::PBSetHandBookREQ>([](Session& s, const auto& r) {
            s.Key("list", r.list);
            s.player().role->handbook_setting = r.list;
            pb::PBSetHandBookACK ack;
            ack.list = r.list;
            s.Send(ack);
        }),
        On<pb::PBSettingREQ>([](Session& s, const auto& r) {
            s.Key("nameIdentification", r.nameIdentification);
            s.Key("phoneIdentification", r.phoneIdentification);
            s.player().role->setting->nameIdentification = r.nameIdentification;
            s.player().role->setting->phoneIdentification = r.phoneIdentification;
            pb::PBSettingACK ack;
            ack.nameIdentification = r.nameIdentification;
            ack.phoneIdentification = r.phoneIdentification;
            s.Send(ack);
        }),
        On<pb::PBSetTutorialOrderREQ>([](Session& s, const auto& r) {
            s.Key("cur_order", r.cur_order);
            // A negative order is stored as 0, while the reply repeats the number as it was sent.
            s.player().role->tutorial_cur_order = static_cast<uint32_t>(std::max(r.cur_order, 0));
            pb::PBSetTutorialOrderACK ack;
            ack.cur_order = r.cur_order;
            s.Send(ack);
        }),
        On<pb::PBSetTutorialTriggerStateREQ>([](Session& s, const auto& r) {
            if (r.data) {
                s.Key("trigger_id", r.data->trigger_id);
                s.Key("trigger_state", r.data->trigger_state);
                auto& list = s.player().role->tutorial_trigger_state_list;
                auto at = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->trigger_id == r.data->trigger_id; });
                // The new entry is added blank. Adding it may also invalidate `at`, so the search
                // below runs again and finds the entry by its trigger id of 0, before the real id
                // is written.
                if (at == list.end()) list.push_back(std::make_shared<pb::TutorialTriggerState>());
                at = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t->trigger_id == r.data->trigger_id || t->trigger_id == 0; });
                (*at)->trigger_id = r.data->trigger_id;
                (*at)->trigger_state = r.data->trigger_state;
            }
            pb::PBSetTutorialTriggerStateACK ack;
            ack.data = r.data;
            s.Send(ack);
        }),
        On<pb::PBStorySelectREQ>([](Session& s, const auto& r) {
            s.Key("choice_id", r.choice_id);
            s.Key("choice_value", r.choice_value);
            pb::PBStorySelectACK ack;
            // Every choice is accepted, and the values are not stored here.
            ack.is_success = true;
            s.Send(ack);
        }),
        On<pb::PBDinnerBonusGetREQ>(&DinnerStamina),
        // ---- the bag and the cards
        On<pb::PBItemSetAttrREQ>(&SetAttribute),
        On<pb::PBItemDestroyREQ>(&Destroy),
        On<pb::PBCardUpLevelREQ>(&UpLevel),
        On<pb::PBCardUpStarREQ>(&UpStar),
        On<pb::PBCardUpgradeREQ>(&Upgrade),
        On<pb::PBCardChipCompoundREQ>(&Compound),
        On<pb::PBShopDrawREQ>(&Draw),
        On<pb::PBShopDrawRewardREQ>(&DrawChest),
        // ---- the shop, purchases and gifts
        On<pb::PBShopBuyREQ>(&Buy),
        On<pb::PBBuyStaminaREQ>([](Session& s, const auto&) {
            // The two numbers name the table entries for the amount of a batch and for the list of
            // its prices; spirit has its own pair.
            BuyBatch<pb::PBBuyStaminaACK>(s, resource::kStamina, 20, 21, &pb::PBRoleInfoNOTIFY::stamina, &pb::PBBuyStaminaACK::stamina);
        }),
        On<pb::PBBuySpiritREQ>([](Session& s, const auto&) {
            BuyBatch<pb::PBBuySpiritACK>(s, resource::kSpirit, 22, 23, &pb::PBRoleInfoNOTIFY::spirit, &pb::PBBuySpiritACK::spirit);
        }),
        On<pb::PBConsumeStaminaToolREQ>(&UseStaminaDrinks),
        On<pb::PBGiftBagGetREQ>(&GiftBag),
        On<pb::PBCheckInGetBonusREQ>(&SignIn),
        On<pb::PBFundInfoREQ>([](Session& s, const auto&) {
            pb::PBFundInfoACK ack;
            ack.list = s.player().funds;
            s.Send(ack);
        }),
        On<pb::PBFundRewardREQ>(&FundReward),
        On<pb::PBVipRewardREQ>(&VipReward),
        On<pb::PBGetFirstPurchaseRewardREQ>([](Session& s, const auto&) {
            if (s.player().firstPurchaseTaken) return s.Refuse("PBGetFirstPurchaseRewardACK", refusal::kNotAllowed);
            // The flag is set before the coins are given, so a second request is refused.
            s.player().firstPurchaseTaken = true;
            s.Give(Goods{category::kResource, resource::kCoin, 100});
            s.Send(pb::PBGetFirstPurchaseRewardACK());
        }),
        On<pb::PBGetRebateREQ>([](Session& s, const auto&) {
            pb::PBGetRebateACK ack;
            // The rebate is read for the reply and for the gift before it is cleared, so the next
            // request gets 0.
            ack.get_yuanbao = s.player().rebate;
            s.Give(Goods{category::kResource, resource::kYuanbao, s.player().rebate});
            s.player().rebate = 0;
            s.Send(ack);
        }),
        On<pb::PBTriggerGiftBagBuyREQ>(&TriggerGift),
        On<pb::PBLimitedInfoREQ>([](Session& s, const auto& r) {
            s.Key("type", r.type);
            pb::PBLimitedInfoACK ack;
            ack.type = r.type;
            s.Send(ack);
        }),
        On<pb::PBGiftCodeExchangeREQ>(&GiftCode),
        On<pb::PBHardCoreGetREQ>([](Session& s, const auto&) {
            pb::PBHardCoreGetACK ack;
            ack.hardcore = std::make_shared<pb::PBHardCore>();
            s.Send(ack);
        }),
        On<pb::PBOppoSevenDayBonusGetREQ>([](Session& s, const auto& r) { ChannelBonus<pb::PBOppoSevenDayBonusGetREQ, pb::PBOppoSevenDayBonusGetACK>(s, r, 1); }),
        On<pb::PBOppoLaunchBonusGetREQ>([](Session& s, const auto& r) { ChannelBonus<pb::PBOppoLaunchBonusGetREQ, pb::PBOppoLaunchBonusGetACK>(s, r, 2); }),
        On<pb::PBOppoVIPBonusGetREQ>([](Session& s, const auto& r) { ChannelBonus<pb::PBOppoVIPBonusGetREQ, pb::PBOppoVIPBonusGetACK>(s, r, 3); }),
        On<pb::PBMeiZuDayBonusGetREQ>([](Session& s, const auto& r) { ChannelBonus<pb::PBMeiZuDayBonusGetREQ, pb::PBMeiZuDayBonusGetACK>(s, r, 4); }),
        On<pb::PBMeiZuWeekBonusGetREQ>([](Session& s, const auto& r) { ChannelBonus<pb::PBMeiZuWeekBonusGetREQ, pb::PBMeiZuWeekBonusGetACK>(s, r, 5); }),
        On<pb::PBMeiZuDepositBonusGetREQ>([](Session& s, const auto& r) {
            // The number 6 has to differ from the numbers 1 to 5 of the other channel bonuses,
            // since ChannelBonus uses it to remember what was taken.
            ChannelBonus<pb::PBMeiZuDepositBonusGetREQ, pb::PBMeiZuDepositBonusGetACK>(s, r, 6);
        }),
        // ---- tasks, the tales book, activities
        On<pb::PBTaskListREQ>([](Session& s, const auto&) {
            pb::PBTaskListACK ack;
            ack.list = s.player().tasks;
            // The claimed score levels go with the tasks, in the same field that ScoreGoal's reply
            // fills after a claim.
            ack.rewarded_levels = s.player().scoreLevelsClaimed;
            s.Send(ack);
        }),
        On<pb::PBTaskRewardREQ>(&TaskReward),
        On<pb::PBTaskPointsRewardREQ>(&ScoreGoal),
        On<pb::PBTBookInfoREQ>([](Session& s, const auto&) { SendTalesBook(s); }),
        On<pb::PBTRewardGetREQ>(&TaleReward),
        On<pb::PBTBookRewardREQ>(&TalesBox),
        On<pb::PBBonusMainREQ>(&Exchange),
        // ---- stages and chapters
        On<pb::PBTollgateRecordREQ>([](Session& s, const auto&) {
            pb::PBTollgateRecordACK ack;
            ack.tollgates = s.player().stages;
            s.Send(ack);
        }),
        On<pb::PBChapterRecordREQ>([](Session& s, const auto&) {
            pb::PBChapterRecordACK ack;
            ack.list = s.player().chapters;
            s.Send(ack);
        }),
        On<pb::PBTollgateRequestREQ>(&EnterStage),
        On<pb::PBBattleServingREQ>(&Serve),
        On<pb::PBBattleStoryREQ>(&StoryStage),
        On<pb::PBQuickBattleREQ>(&QuickFinish),
        On<pb::PBTollgateResetREQ>(&ResetStage),
        On<pb::PBChapterRewardREQ>(&ChapterChest),
    };
}

}  // namespace contentserver
