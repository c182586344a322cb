/*
 * Builds each sample from plain formulas over the loop index, with no clock and no random numbers,
 * so repeated calls fill in the same values. Our builders assign every computed value, zeros
 * included, to records held by shared_ptr; the reference builders return messages by value and
 * test for 0 where a field must stay unset. Values that occur once are literals written out in
 * both builders of a pair, so a change to one has to be made in its partner. Both sides also
 * append list elements in the same loop order, because repeated fields are encoded in the order
 * they were added.
 */
#include "ProtocolSamples.h"

#include <string>

#include "protocol/Codec.h"

namespace protocolsamples {

namespace {

using namespace tvrprotocol;

// The values both builders share. Fields that our records write only when not 0 are left
// unset on the reference side when they are 0, so that both sides mean the same record.

constexpr std::string_view kUid = "100000123456";

constexpr int kAreas = 6;
// Areas grow from 8 places to 18, 78 in all, so the nested lists differ in length.
int PlacesOf(int area) { return 8 + 2 * area; }
// Ids stay distinct while an area has at most 100 places: area 0 gives 1 to 8, area 5 gives 501 to
// 518.
int PlaceId(int area, int place) { return area * 100 + place + 1; }
// Every fifth place is empty: in area 1, places 4 and 9 give 0, while place 3 gives 311021. The
// offset within an area reaches at most 17 * 7 = 119, so the areas' ids do not overlap.
int OrnamentOf(int area, int place) { return place % 5 == 4 ? 0 : 310000 + area * 1000 + place * 7; }

constexpr int kOwnedOrnaments = 120;
// A series of its own, in steps of 13 and not 7, so a placed ornament need not be an owned one:
// 310007 stands in area 0 but is not in this list.
int OwnedOrnament(int i) { return 310000 + i * 13; }

constexpr int kFoods = 60;
int FoodGroup(int i) { return 2000 + i; }
int FoodId(int i) { return 200000 + i * 3; }
// Within the 60 dishes only dish 0 gives 0, since 37 and 500 share no factor; dish 14 wraps round
// to 518 - 500 = 18.
int Proficiency(int i) { return (i * 37) % 500; }
// 0 for dishes 0, 7, 14 and so on, which puts dishes with the field and without it in one list.
// Dish 0 also has proficiency 0 and is not opened, so it is the one with all three optional values
// missing.
int MadeTimes(int i) { return i % 7 == 0 ? 0 : i * 11; }
bool FoodOpened(int i) { return i % 3 != 0; }

constexpr int kEquipments = 24;
int EquipmentGroup(int i) { return 500 + i; }
int EquipmentId(int i) { return 50000 + i * 10 + i % 4; }
// For two pieces in three this equals FoodId(i), so the recipe is a dish of the same cafe: piece 4
// gives 200012. That holds as long as kEquipments is not above kFoods.
int RecipeOf(int i) { return i % 3 == 0 ? 0 : 200000 + i * 3; }
// Odd pieces end one hour per index after the base time. Together with RecipeOf this gives all
// four mixes of present and absent: piece 0 has neither, 1 has both, 2 only a recipe, 3 only an
// end time.
uint32_t EquipmentEnd(int i) { return i % 2 == 0 ? 0 : 1700000000u + static_cast<uint32_t>(i) * 3600u; }

constexpr int kMenu = 20;
// Every second food group. The last entry is 2038, inside the foods' 2000 to 2059; with kMenu
// above 30 the menu would name groups that the cafe has no food for.
int MenuGroup(int i) { return 2000 + i * 2; }
int MenuType(int i) { return i % 4; }

constexpr std::string_view kCafeName = "星光咖啡馆 Starlight Café";

constexpr std::string_view kHandbook[] = {"card_1001", "card_1010", "card_2004", "card_3007", "card_3012"};
constexpr int kTriggers = 8;
uint32_t TriggerId(int i) { return 1000u + static_cast<uint32_t>(i) * 5u; }
// Runs through 1, 2, 3 and is never 0, so both role builders can set it without a test.
uint32_t TriggerState(int i) { return static_cast<uint32_t>(i % 3 + 1); }

constexpr int kFriends = 300;
constexpr int kApplies = 24;
// FriendName takes the index modulo 8 and FriendSign modulo 6, both written as plain numbers. They
// must match the lengths of these two arrays, or entries go unused or are read past the end.
constexpr std::string_view kFriendNames[] = {"咖啡小王子", "Mochi", "拿铁不加糖", "Café Olé", "夜猫子店长", "Hana",
                                             "抹茶控", "Lucky★Star"};
constexpr std::string_view kSigns[] = {"", "今天也要元气满满地开店！", "Open 9:00-22:00, come by!",
                                       "限定甜点已上架，欢迎来访～", "", "zzz"};
std::string FriendUid(int i) { return std::to_string(100000200000LL + i * 37); }
// The first eight friends have the bare names; later ones get their index appended so that names
// do not repeat. Friend 5 is "Hana" and friend 13 is "Hana13".
std::string FriendName(int i) {
    return std::string(kFriendNames[i % 8]) + (i < 8 ? "" : std::to_string(i));
}
std::string_view FriendSign(int i) { return kSigns[i % 6]; }
// From 1 to 80, never 0, so the reference side sets it without a test.
uint32_t FriendLevel(int i) { return static_cast<uint32_t>(1 + (i * 7) % 80); }
bool FriendOnline(int i) { return i % 5 == 0; }
// Online friends have no logout time. The others count back 613 seconds per index: friend 1 gives
// 1699999387.
uint32_t LogoutTime(int i) { return FriendOnline(i) ? 0 : 1700000000u - static_cast<uint32_t>(i) * 613u; }
// Nonzero only for multiples of 4 that are not also multiples of 9: friend 8 has 8 unread, friend
// 36 has none.
uint32_t Unread(int i) { return i % 4 == 0 ? static_cast<uint32_t>(i % 9) : 0; }
// The salts in use, 7, 11 and 13, share no factor with 30, so the three levels are 0 together, at
// friends 0, 30, 60 and so on. Friend 1 gets 7, 11 and 13.
uint32_t SmallLevel(int i, int salt) { return static_cast<uint32_t>((i * salt) % 30); }
bool HasPrayCard(int i) { return i % 3 == 0; }
// Each multiple of 6 is also a multiple of 3, so whoever has an item card has the pray card that
// holds it. Half of the pray cards carry one.
bool HasItemCard(int i) { return i % 6 == 0; }

}  // namespace

std::shared_ptr<PBNetMsg> OurHeartBeatEnvelope() {
    auto msg = std::make_shared<PBNetMsg>();
    msg->head = std::make_shared<PBHeader>();
    msg->head->uid = std::string(kUid);
    msg->head->client_msg_index = 42;
    msg->head->server_msg_index = 40;
    msg->proto = std::string(PBHeartBeatREQ::kWireName);
    // The request is encoded on its own first, and its bytes become the envelope's payload; proto
    // names the type to decode them as.
    msg->payload = Encode(PBHeartBeatREQ{}).bytes;
    return msg;
}

qvnref::PBNetMsg ReferenceHeartBeatEnvelope() {
    qvnref::PBNetMsg msg;
    // The first mutable_head() creates the header and later calls return the same one, so the
    // three setters fill a single message.
    msg.mutable_head()->set_uid(std::string(kUid));
    msg.mutable_head()->set_client_msg_index(42);
    msg.mutable_head()->set_server_msg_index(40);
    // Written out, not taken from kWireName, so a change to that constant would show up as a
    // difference between the two envelopes.
    msg.set_proto("PBHeartBeatREQ");
    msg.set_payload(qvnref::PBHeartBeatREQ().SerializeAsString());
    return msg;
}

std::shared_ptr<PBCafeData> OurCafe() {
    auto cafe = std::make_shared<PBCafeData>();
    cafe->experience = 184230;
    cafe->level = 23;
    for (int i = 0; i < kOwnedOrnaments; ++i) cafe->ownedOrnaments.push_back(OwnedOrnament(i));
    cafe->luxuryExp = 5620;
    cafe->luxuryLevel = 8;
    for (int a = 0; a < kAreas; ++a) {
        auto area = std::make_shared<PBCafeData::Area>();
        area->id = a + 1;
        for (int p = 0; p < PlacesOf(a); ++p) {
            auto place = std::make_shared<PBCafeData::Area::Place>();
            place->id = PlaceId(a, p);
            // Empty places get their 0 here as well; what is written for it is up to the codec.
            place->ornamentId = OrnamentOf(a, p);
            area->places.push_back(place);
        }
        cafe->areas.push_back(area);
    }
    cafe->name = std::string(kCafeName);
    cafe->delicacyExp = 9140;
    cafe->delicacyLevel = 11;
    cafe->popularity = 76890;
    cafe->popularityLevel = 14;
    for (int i = 0; i < kFoods; ++i) {
        auto food = std::make_shared<PBCafeFood>();
        food->fGroupId = FoodGroup(i);
        food->foodId = FoodId(i);
        food->proficiency = Proficiency(i);
        food->madeTimes = MadeTimes(i);
        food->status = FoodOpened(i) ? PBEFoodStatus::OPENED : PBEFoodStatus::NEW;
        cafe->foods.push_back(food);
    }
    for (int i = 0; i < kEquipments; ++i) {
        auto equipment = std::make_shared<PBCafeEquipment>();
        equipment->eGroupId = EquipmentGroup(i);
        equipment->equipmentId = EquipmentId(i);
        equipment->recipeId = RecipeOf(i);
        equipment->endTimestamp = EquipmentEnd(i);
        cafe->equipments.push_back(equipment);
    }
    for (int i = 0; i < kMenu; ++i) {
        auto dish = std::make_shared<PBCafeMenuFood>();
        dish->fGroupId = MenuGroup(i);
        dish->type = MenuType(i);
        cafe->menu.push_back(dish);
    }
    cafe->current_gold = 45210;
    cafe->current_exp = 1380;
    cafe->peopleUpperBound = 32;
    cafe->operationOccupied = 5;
    return cafe;
}

qvnref::PBCafeData ReferenceCafe() {
    qvnref::PBCafeData cafe;
    cafe.set_experience(184230);
    cafe.set_level(23);
    for (int i = 0; i < kOwnedOrnaments; ++i) cafe.add_ownedornaments(OwnedOrnament(i));
    cafe.set_luxuryexp(5620);
    cafe.set_luxurylevel(8);
    for (int a = 0; a < kAreas; ++a) {
        auto* area = cafe.add_areas();
        area->set_id(a + 1);
        for (int p = 0; p < PlacesOf(a); ++p) {
            auto* place = area->add_places();
            place->set_id(PlaceId(a, p));
            // Called for 0 too, unlike the guarded setters for foods and equipment below, so an
            // empty place has its ornament id set to 0 and not left out.
            place->set_ornamentid(OrnamentOf(a, p));
        }
    }
    cafe.set_name(std::string(kCafeName));
    cafe.set_delicacyexp(9140);
    cafe.set_delicacylevel(11);
    cafe.set_popularity(76890);
    cafe.set_popularitylevel(14);
    for (int i = 0; i < kFoods; ++i) {
        auto* food = cafe.add_foods();
        food->set_fgroupid(FoodGroup(i));
        food->set_foodid(FoodId(i));
        // Dish 7 shows the guards at work: proficiency 259 and the opened status are set, while
        // its made times of 0 stay unset.
        if (Proficiency(i) != 0) food->set_proficiency(Proficiency(i));
        if (MadeTimes(i) != 0) food->set_madetimes(MadeTimes(i));
        // A dish that is not opened gets no status at all, where our side assigns NEW. The two
        // agree only as long as a missing status means NEW.
        if (FoodOpened(i)) food->set_status(qvnref::OPENED);
    }
    for (int i = 0; i < kEquipments; ++i) {
        auto* equipment = cafe.add_equipments();
        equipment->set_egroupid(EquipmentGroup(i));
        equipment->set_equipmentid(EquipmentId(i));
        if (RecipeOf(i) != 0) equipment->set_recipeid(RecipeOf(i));
        if (EquipmentEnd(i) != 0) equipment->set_endtimestamp(EquipmentEnd(i));
    }
    for (int i = 0; i < kMenu; ++i) {
        auto* dish = cafe.add_menu();
        dish->set_fgroupid(MenuGroup(i));
        if (MenuType(i) != 0) dish->set_type(MenuType(i));
    }
    cafe.set_current_gold(45210);
    cafe.set_current_exp(1380);
    cafe.set_peopleupperbound(32);
    cafe.set_operationoccupied(5);
    return cafe;
}

std::shared_ptr<PBRoleInfoNOTIFY> OurRoleInfo() {
    auto role = std::make_shared<PBRoleInfoNOTIFY>();
    role->uid = std::string(kUid);
    role->name = "小咖啡师";
    role->signature = "今天也要元气满满地开店！";
    role->level = 37;
    role->exp = 125430;
    role->yuanbao = 6480;
    role->cash = 328;
    role->coin = 1234567;
    role->stamina = std::make_shared<PBResourceData>();
    role->stamina->type = 1;
    role->stamina->id = 1001;
    role->stamina->value = 120;
    role->stamina->timestamp = 1700001234;
    role->stamina->today_buy_times = 3;
    role->spirit = std::make_shared<PBResourceData>();
    role->spirit->type = 2;
    role->spirit->id = 1002;
    role->spirit->value = 60;
    role->spirit->timestamp = 1700005678;
    role->spirit->today_buy_times = 1;
    role->area = "cn-east-2";
    role->register_time = "2023-11-14 22:13:20";
    role->first_login = true;
    role->jiban = 88;
    role->avatar = std::make_shared<PBAvatar>();
    role->avatar->type = 1;
    role->avatar->id = 20031;
    role->avatar->cgId = 50012;
    role->avatar->frameId = 70003;
    for (std::string_view card : kHandbook) role->handbook_setting.emplace_back(card);
    role->setting = std::make_shared<PBSettingInfo>();
    role->setting->nameIdentification = true;
    role->setting->phoneIdentification = true;
    role->wallpaper = 40021;
    role->affinity = 5400;
    role->affinityLevel = 12;
    role->operation = 3210;
    role->operationLevel = 9;
    role->charm = 4875;
    role->charmLevel = 11;
    role->cooking = 6120;
    role->cookingLevel = 13;
    role->eloquence = 2990;
    role->eloquenceLevel = 8;
    role->tutorial_cur_order = 1030;
    for (int i = 0; i < kTriggers; ++i) {
        auto state = std::make_shared<TutorialTriggerState>();
        state->trigger_id = TriggerId(i);
        state->trigger_state = TriggerState(i);
        role->tutorial_trigger_state_list.push_back(state);
    }
    role->screenOrientation = 2;
    return role;
}

// Needs no tests for 0, since its literals and the trigger values are all nonzero or true. If a
// sample value becomes 0 and our record skips that field at 0, it needs a guard like those in
// ReferenceFriend.
qvnref::PBRoleInfoNOTIFY ReferenceRoleInfo() {
    qvnref::PBRoleInfoNOTIFY role;
    role.set_uid(std::string(kUid));
    role.set_name("小咖啡师");
    role.set_signature("今天也要元气满满地开店！");
    role.set_level(37);
    role.set_exp(125430);
    role.set_yuanbao(6480);
    role.set_cash(328);
    role.set_coin(1234567);
    auto* stamina = role.mutable_stamina();
    stamina->set_type(1);
    stamina->set_id(1001);
    stamina->set_value(120);
    stamina->set_timestamp(1700001234);
    stamina->set_today_buy_times(3);
    auto* spirit = role.mutable_spirit();
    spirit->set_type(2);
    spirit->set_id(1002);
    spirit->set_value(60);
    spirit->set_timestamp(1700005678);
    spirit->set_today_buy_times(1);
    role.set_area("cn-east-2");
    role.set_register_time("2023-11-14 22:13:20");
    role.set_first_login(true);
    role.set_jiban(88);
    auto* avatar = role.mutable_avatar();
    avatar->set_type(1);
    avatar->set_id(20031);
    avatar->set_cgid(50012);
    avatar->set_frameid(70003);
    for (std::string_view card : kHandbook) role.add_handbook_setting(std::string(card));
    role.mutable_setting()->set_nameidentification(true);
    role.mutable_setting()->set_phoneidentification(true);
    role.set_wallpaper(40021);
    role.set_affinity(5400);
    role.set_affinitylevel(12);
    role.set_operation(3210);
    role.set_operationlevel(9);
    role.set_charm(4875);
    role.set_charmlevel(11);
    role.set_cooking(6120);
    role.set_cookinglevel(13);
    role.set_eloquence(2990);
    role.set_eloquencelevel(8);
    role.set_tutorial_cur_order(1030);
    for (int i = 0; i < kTriggers; ++i) {
        auto* state = role.add_tutorial_trigger_state_list();
        state->set_trigger_id(TriggerId(i));
        state->set_trigger_state(TriggerState(i));
    }
    role.set_screenorientation(2);
    return role;
}

namespace {

// Everything follows from i, so ReferenceFriend can rebuild the same friend without seeing this
// one. Friend 12, for example, has level 5, is offline, has 3 unread messages and no cgId, and
// holds a pray card with a locked item card of star 3 and level 13.
std::shared_ptr<PBFriend> OurFriend(int i) {
    auto f = std::make_shared<PBFriend>();
    f->uid = FriendUid(i);
    f->name = FriendName(i);
    f->level = FriendLevel(i);
    f->sign = std::string(FriendSign(i));
    f->last_logout_time = LogoutTime(i);
    f->online = FriendOnline(i);
    f->avatar = std::make_shared<PBAvatar>();
    f->avatar->type = 1 + i % 2;
    f->avatar->id = 20000 + i % 40;
    // 0 for exactly the friends who have a pray card, as both go by i % 3. ReferenceFriend repeats
    // the test and the formula by hand, so they change together.
    f->avatar->cgId = i % 3 == 0 ? 0 : 50000 + i % 25;
    f->avatar->frameId = 70000 + i % 6;
    f->unreadChatMsgNum = Unread(i);
    f->cafeLv = SmallLevel(i, 7);
    f->popularityLv = SmallLevel(i, 11);
    f->luxuryLv = SmallLevel(i, 13);
    f->interviewTimes = static_cast<uint32_t>(i % 4);
    f->rank_assist = static_cast<uint32_t>(i % 50);
    // Multiplied first, then reduced: friend 197 gives 199561 and friend 198 wraps to 574. The
    // largest product, 323 * 1013 = 327199, is well within an int.
    f->rank_value = static_cast<uint32_t>(i * 1013 % 200000);
    if (HasPrayCard(i)) {
        f->prayCard = std::make_shared<PBItem>();
        f->prayCard->sid = static_cast<uint32_t>(900000 + i);
        f->prayCard->itemType = 3;
        f->prayCard->id = static_cast<uint32_t>(10010 + i % 90);
        f->prayCard->num = 1;
        if (HasItemCard(i)) {
            f->prayCard->itemCard = std::make_shared<PBItemCard>();
            f->prayCard->itemCard->upgrade = static_cast<uint32_t>(i % 5);
            f->prayCard->itemCard->star = static_cast<uint32_t>(1 + i % 5);
            f->prayCard->itemCard->level = static_cast<uint32_t>(1 + i % 60);
            f->prayCard->itemCard->exp = static_cast<uint32_t>(i * 97 % 5000);
            f->prayCard->itemCard->locked = i % 12 == 0;
        }
    }
    return f;
}

// Fills a message that the caller has already added to its list, so nothing has to be copied in
// afterwards.
void ReferenceFriend(int i, qvnref::PBFriend& f) {
    f.set_uid(FriendUid(i));
    f.set_name(FriendName(i));
    f.set_level(FriendLevel(i));
    if (!FriendSign(i).empty()) f.set_sign(std::string(FriendSign(i)));
    if (LogoutTime(i) != 0) f.set_last_logout_time(LogoutTime(i));
    if (FriendOnline(i)) f.set_online(true);
    auto* avatar = f.mutable_avatar();
    avatar->set_type(1 + i % 2);
    avatar->set_id(20000 + i % 40);
    if (i % 3 != 0) avatar->set_cgid(50000 + i % 25);
    avatar->set_frameid(70000 + i % 6);
    if (Unread(i) != 0) f.set_unreadchatmsgnum(Unread(i));
    if (SmallLevel(i, 7) != 0) f.set_cafelv(SmallLevel(i, 7));
    if (SmallLevel(i, 11) != 0) f.set_popularitylv(SmallLevel(i, 11));
    if (SmallLevel(i, 13) != 0) f.set_luxurylv(SmallLevel(i, 13));
    if (i % 4 != 0) f.set_interviewtimes(static_cast<uint32_t>(i % 4));
    if (i % 50 != 0) f.set_rank_assist(static_cast<uint32_t>(i % 50));
    if (i * 1013 % 200000 != 0) f.set_rank_value(static_cast<uint32_t>(i * 1013 % 200000));
    // mutable_praycard() makes the card present even with no field set, so it may be called only
    // inside this test. The same goes for the item card within.
    if (HasPrayCard(i)) {
        auto* card = f.mutable_praycard();
        card->set_sid(static_cast<uint32_t>(900000 + i));
        card->set_itemtype(3);
        card->set_id(static_cast<uint32_t>(10010 + i % 90));
        card->set_num(1);
        if (HasItemCard(i)) {
            auto* item = card->mutable_itemcard();
            // The item card's fields are set without tests for 0, unlike the friend's own counts:
            // friend 30 gets upgrade 0 and friend 6 gets locked false.
            item->set_upgrade(static_cast<uint32_t>(i % 5));
            item->set_star(static_cast<uint32_t>(1 + i % 5));
            item->set_level(static_cast<uint32_t>(1 + i % 60));
            item->set_exp(static_cast<uint32_t>(i * 97 % 5000));
            item->set_locked(i % 12 == 0);
        }
    }
}

}  // namespace

std::shared_ptr<PBRequestFriendDataACK> OurFriendList() {
    auto list = std::make_shared<PBRequestFriendDataACK>();
    for (int i = 0; i < kFriends; ++i) list->friendList.push_back(OurFriend(i));
    // Applicants continue the numbering at 300, so none shares a uid with a friend: the first has
    // 100000211100.
    for (int i = 0; i < kApplies; ++i) list->applyList.push_back(OurFriend(kFriends + i));
    return list;
}

qvnref::PBRequestFriendDataACK ReferenceFriendList() {
    qvnref::PBRequestFriendDataACK list;
    for (int i = 0; i < kFriends; ++i) ReferenceFriend(i, *list.add_friendlist());
    // The same offset as in OurFriendList; without it the applicants would repeat friends 0 to 23
    // and differ from our record.
    for (int i = 0; i < kApplies; ++i) ReferenceFriend(kFriends + i, *list.add_applylist());
    return list;
}

}  // namespace protocolsamples
