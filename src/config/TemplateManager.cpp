/*
 * Registers 148 configuration tables and loads them through a table file loader, which keeps the
 * registrations and the counts. The constructor ties each file name to the serializer key of its
 * container type and to the member function that takes the loaded container. Init starts one load
 * per registration; each completion returns through OnLoadDataFinish to the loader, which finds
 * the file's handler by name, runs it, and calls the finish callback after the last file. The
 * finish callback therefore has to be set before Init, and a shared pointer has to hold the
 * manager by then for weak_from_this to guard the loads.
 */
#include "config/TemplateManager.h"

#include "config/launch/FileUtility.h"
#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/AllTables.h"
#include "core/Log.h"
#include "core/global/Global.h"

// Turns a container type into the integer key the serializer knows it by, so that a registration
// names a C++ type and not a bare number. The body stands in this file, so the implicit
// instantiations the constructor needs are made here.
template <class Array>
int32_t TemplateManager::TypeOf() {
    // The key has to be zero or more: Add refuses a negative type, and the table would then stay
    // unregistered.
    return tvrtemplate::GetKey<Array>();
}

// Binds a member function to this manager, giving the callback that Add stores and OnLoaded later
// runs with a path and a container. The single parameter type HandlerMethod means that a handler
// with another signature does not compile. The weak pointer given to Load, not this binding, keeps
// a late completion away from a manager that is gone.
client::LoadObjectCallBack TemplateManager::Handler(HandlerMethod handler) {
    return client::LoadObjectCallBack::Method(this, handler);
}

// Only records the registrations; the loads wait for Init, because weak_from_this is still empty
// while the object is being constructed. Three things must agree on each line: the file, the
// container its bytes decode into, and the handler that expects that container. The compiler does
// not check this, since the key is a plain integer and the handlers share one type. A new table
// needs a line with a name not yet taken, ignoring case, and raises the count the finish callback
// waits for from 148 to 149.
TemplateManager::TemplateManager() {
    // In load order; the registered names are lowered.
    AddTemplateData("TALES.bytes", TypeOf<tvrtemplate::TALES_ARRAY>(), Handler(&TemplateManager::OnLoadedTALES));
    // Stored as talesbook.bytes, so the load path is built from templates/talesbook.bytes; where
    // file names are case-sensitive, the file itself needs the lower-case name.
    AddTemplateData("TALESBOOK.bytes", TypeOf<tvrtemplate::TALESBOOK_ARRAY>(), Handler(&TemplateManager::OnLoadedTALESBOOK));
    AddTemplateData("TALESGROUP.bytes", TypeOf<tvrtemplate::TALESGROUP_ARRAY>(), Handler(&TemplateManager::OnLoadedTALESGROUP));
    AddTemplateData("TALESSTAMP.bytes", TypeOf<tvrtemplate::TALESSTAMP_ARRAY>(), Handler(&TemplateManager::OnLoadedTALESSTAMP));
    AddTemplateData("TALESREWARDSRANDOM.bytes", TypeOf<tvrtemplate::TALESREWARDSRANDOM_ARRAY>(), Handler(&TemplateManager::OnLoadedTALESREWARDSRANDOM));
    AddTemplateData("TALESREWARDS.bytes", TypeOf<tvrtemplate::TALESREWARDS_ARRAY>(), Handler(&TemplateManager::OnLoadedTALESREWARDS));
    // Handler names follow no single pattern from here on, and nothing is derived from their
    // spelling: the pointer on the line alone decides which method gets the container.
    AddTemplateData("uiconfig.bytes", TypeOf<tvrtemplate::UICONFIG_ARRAY>(), Handler(&TemplateManager::OnLoadedUIConfigArray));
    AddTemplateData("global.bytes", TypeOf<tvrtemplate::GLOBAL_ARRAY>(), Handler(&TemplateManager::OnLoadGlobal));
    AddTemplateData("error_code.bytes", TypeOf<tvrtemplate::ERROR_CODE_ARRAY>(), Handler(&TemplateManager::OnLoadErrorCode));
    AddTemplateData("autherrorcode.bytes", TypeOf<tvrtemplate::AUTHERRORCODE_ARRAY>(), Handler(&TemplateManager::OnLoadAuthErrorCode));
    AddTemplateData("bar.bytes", TypeOf<tvrtemplate::BAR_ARRAY>(), Handler(&TemplateManager::OnLoadBar));
    AddTemplateData("sound.bytes", TypeOf<tvrtemplate::SOUND_ARRAY>(), Handler(&TemplateManager::OnLoadSound));
    AddTemplateData("live2d.bytes", TypeOf<tvrtemplate::LIVE2D_ARRAY>(), Handler(&TemplateManager::OnLoadLive2D));
    AddTemplateData("cash.bytes", TypeOf<tvrtemplate::CASH_ARRAY>(), Handler(&TemplateManager::OnLoadCash));
    // RGIFT rows are what ItemLookup::MakeRGift builds its gift-bag records from. The gift, tgift,
    // channel_gift and CCGIFT files below are tables of their own.
    AddTemplateData("rgift.bytes", TypeOf<tvrtemplate::RGIFT_ARRAY>(), Handler(&TemplateManager::OnLoadRGift));
    AddTemplateData("market.bytes", TypeOf<tvrtemplate::MARKET_ARRAY>(), Handler(&TemplateManager::OnLoadMarket));
    AddTemplateData("shopsubscription.bytes", TypeOf<tvrtemplate::SHOPSUBSCRIPTION_ARRAY>(), Handler(&TemplateManager::OnLoadShopSubscription));
    AddTemplateData("channel_data.bytes", TypeOf<tvrtemplate::CHANNEL_DATA_ARRAY>(), Handler(&TemplateManager::OnLoadChannelData));
    AddTemplateData("shop_yuanbao.bytes", TypeOf<tvrtemplate::SHOP_YUANBAO_ARRAY>(), Handler(&TemplateManager::OnLoadedShopYuanbao));
    AddTemplateData("shop_token.bytes", TypeOf<tvrtemplate::SHOP_TOKEN_ARRAY>(), Handler(&TemplateManager::OnLoadedShopToken));
    AddTemplateData("shop_ornament.bytes", TypeOf<tvrtemplate::SHOP_ORNAMENT_ARRAY>(), Handler(&TemplateManager::OnLoadedShopOrnament));
    AddTemplateData("timer.bytes", TypeOf<tvrtemplate::TIMER_ARRAY>(), Handler(&TemplateManager::OnLoadedTimer));
    AddTemplateData("color.bytes", TypeOf<tvrtemplate::COLOR_ARRAY>(), Handler(&TemplateManager::OnLoadedColor));
    // The main, date, company and npc stories have a container and a handler each. They are not
    // interchangeable, because the key on the line tells the serializer which container to build.
    AddTemplateData("story.bytes", TypeOf<tvrtemplate::STORY_ARRAY>(), Handler(&TemplateManager::OnLoadedStoryMainArray));
    AddTemplateData("storydate.bytes", TypeOf<tvrtemplate::STORYDATE_ARRAY>(), Handler(&TemplateManager::OnLoadedStoryDateArray));
    AddTemplateData("storycompany.bytes", TypeOf<tvrtemplate::STORYCOMPANY_ARRAY>(), Handler(&TemplateManager::OnLoadedStoryCompanyArray));
    AddTemplateData("storynpc.bytes", TypeOf<tvrtemplate::STORYNPC_ARRAY>(), Handler(&TemplateManager::OnLoadedStoryNPCArray));
    AddTemplateData("option.bytes", TypeOf<tvrtemplate::OPTION_ARRAY>(), Handler(&TemplateManager::OnLoadedOptionArray));
    AddTemplateData("interaction.bytes", TypeOf<tvrtemplate::INTERACTION_ARRAY>(), Handler(&TemplateManager::OnLoadedInteractionArray));
    AddTemplateData("people.bytes", TypeOf<tvrtemplate::PEOPLE_ARRAY>(), Handler(&TemplateManager::OnLoadedPeopleArray));
    // The upper case does not survive registration: this becomes battle.bytes. It stays apart from
    // battleunit.bytes and battle_story.bytes below, because the loader matches whole file names.
    AddTemplateData("BATTLE.bytes", TypeOf<tvrtemplate::BATTLE_ARRAY>(), Handler(&TemplateManager::OnLoadBATTLE));
    AddTemplateData("CHAPTER.bytes", TypeOf<tvrtemplate::CHAPTER_ARRAY>(), Handler(&TemplateManager::OnLoadCHAPTER));
    AddTemplateData("DROP.bytes", TypeOf<tvrtemplate::DROP_ARRAY>(), Handler(&TemplateManager::OnLoadDROP));
    AddTemplateData("BONUS_MAIN.bytes", TypeOf<tvrtemplate::BONUS_MAIN_ARRAY>(), Handler(&TemplateManager::OnLoadBONUS_MAIN));
    AddTemplateData("BONUS.bytes", TypeOf<tvrtemplate::BONUS_ARRAY>(), Handler(&TemplateManager::OnLoadBONUS));
    AddTemplateData("RANKING_GROUP.bytes", TypeOf<tvrtemplate::RANKING_GROUP_ARRAY>(), Handler(&TemplateManager::OnLoadRANKING_GROUP));
    AddTemplateData("RANKING.bytes", TypeOf<tvrtemplate::RANKING_ARRAY>(), Handler(&TemplateManager::OnLoadRANKING));
    AddTemplateData("ACTIVITYITEM.bytes", TypeOf<tvrtemplate::ACTIVITYITEM_ARRAY>(), Handler(&TemplateManager::OnLoadACTIVITYITEM));
    AddTemplateData("tutorial.bytes", TypeOf<tvrtemplate::TUTORIAL_ARRAY>(), Handler(&TemplateManager::OnLoadTutorial));
    // trigger.bytes and conditions.bytes have general names but go to tutorial handlers, so look
    // for their use under the handler's name and not the file's.
    AddTemplateData("trigger.bytes", TypeOf<tvrtemplate::TRIGGER_ARRAY>(), Handler(&TemplateManager::OnLoadTutorialTrigger));
    AddTemplateData("conditions.bytes", TypeOf<tvrtemplate::CONDITIONS_ARRAY>(), Handler(&TemplateManager::OnLoadTutorialConditions));
    AddTemplateData("character.bytes", TypeOf<tvrtemplate::CHARACTER_ARRAY>(), Handler(&TemplateManager::OnLoadCharacter));
    AddTemplateData("charalvcurve.bytes", TypeOf<tvrtemplate::CHARALVCURVE_ARRAY>(), Handler(&TemplateManager::OnLoadCharacterLVCurve));
    AddTemplateData("character_piece.bytes", TypeOf<tvrtemplate::CHARACTER_PIECE_ARRAY>(), Handler(&TemplateManager::OnLoadCharacterPiece));
    AddTemplateData("experienceitem.bytes", TypeOf<tvrtemplate::EXPERIENCEITEM_ARRAY>(), Handler(&TemplateManager::OnLoadExperienceItem));
    AddTemplateData("resourceitem.bytes", TypeOf<tvrtemplate::RESOURCEITEM_ARRAY>(), Handler(&TemplateManager::OnLoadResourceItem));
    AddTemplateData("destroy.bytes", TypeOf<tvrtemplate::DESTROY_ARRAY>(), Handler(&TemplateManager::OnLoadDestroy));
    // File and handler names cross over here: task.bytes goes to OnLoadAchievement,
    // achievement.bytes to OnLoadAchievementType and dailyrewards.bytes to OnLoadTaskScore. The
    // container follows the file name, so OnLoadAchievement is given TASK_ARRAY.
    AddTemplateData("task.bytes", TypeOf<tvrtemplate::TASK_ARRAY>(), Handler(&TemplateManager::OnLoadAchievement));
    AddTemplateData("achievement.bytes", TypeOf<tvrtemplate::ACHIEVEMENT_ARRAY>(), Handler(&TemplateManager::OnLoadAchievementType));
    AddTemplateData("dailyrewards.bytes", TypeOf<tvrtemplate::DAILYREWARDS_ARRAY>(), Handler(&TemplateManager::OnLoadTaskScore));
    // weibo, comment and choose are the blog tables on the handler side. CHOICE.bytes, registered
    // further down, is a different table from choose.bytes, with its own container and handler.
    AddTemplateData("weibo.bytes", TypeOf<tvrtemplate::WEIBO_ARRAY>(), Handler(&TemplateManager::OnLoadBlog));
    AddTemplateData("comment.bytes", TypeOf<tvrtemplate::COMMENT_ARRAY>(), Handler(&TemplateManager::OnLoadBlogComment));
    AddTemplateData("choose.bytes", TypeOf<tvrtemplate::CHOOSE_ARRAY>(), Handler(&TemplateManager::OnLoadBlogOption));
    AddTemplateData("channel_gift.bytes", TypeOf<tvrtemplate::CHANNEL_GIFT_ARRAY>(), Handler(&TemplateManager::OnLoadChannelGift));
    AddTemplateData("picture.bytes", TypeOf<tvrtemplate::PICTURE_ARRAY>(), Handler(&TemplateManager::OnLoadPicture));
    AddTemplateData("charm.bytes", TypeOf<tvrtemplate::CHARM_ARRAY>(), Handler(&TemplateManager::OnLoadCharm));
    AddTemplateData("operate.bytes", TypeOf<tvrtemplate::OPERATE_ARRAY>(), Handler(&TemplateManager::OnLoadOperate));
    AddTemplateData("affinity.bytes", TypeOf<tvrtemplate::AFFINITY_ARRAY>(), Handler(&TemplateManager::OnLoadAffinity));
    AddTemplateData("cooking.bytes", TypeOf<tvrtemplate::COOKING_ARRAY>(), Handler(&TemplateManager::OnLoadCooking));
    AddTemplateData("eloquence.bytes", TypeOf<tvrtemplate::ELOQUENCE_ARRAY>(), Handler(&TemplateManager::OnLoadEloquence));
    AddTemplateData("action.bytes", TypeOf<tvrtemplate::ACTION_ARRAY>(), Handler(&TemplateManager::OnLoadAction));
    AddTemplateData("customer.bytes", TypeOf<tvrtemplate::CUSTOMER_ARRAY>(), Handler(&TemplateManager::OnLoadCustomer));
    AddTemplateData("date.bytes", TypeOf<tvrtemplate::DATE_ARRAY>(), Handler(&TemplateManager::OnLoadDate));
    AddTemplateData("instance.bytes", TypeOf<tvrtemplate::INSTANCE_ARRAY>(), Handler(&TemplateManager::OnLoadDateInstance));
    AddTemplateData("section.bytes", TypeOf<tvrtemplate::SECTION_ARRAY>(), Handler(&TemplateManager::OnLoadDateSection));
    AddTemplateData("CHEST.bytes", TypeOf<tvrtemplate::CHEST_ARRAY>(), Handler(&TemplateManager::OnLoadCHEST));
    // Not every item row is in this table: experienceitem.bytes, resourceitem.bytes and
    // companyitem.bytes are registered separately, each with its own container and handler.
    AddTemplateData("ITEM.bytes", TypeOf<tvrtemplate::ITEM_ARRAY>(), Handler(&TemplateManager::OnLoadITEM));
    AddTemplateData("playerlv.bytes", TypeOf<tvrtemplate::PLAYERLV_ARRAY>(), Handler(&TemplateManager::OnLoadPLAYERLV));
    AddTemplateData("TELEPHONE.bytes", TypeOf<tvrtemplate::TELEPHONE_ARRAY>(), Handler(&TemplateManager::OnLoadTELEPHONE));
    AddTemplateData("CONTENT.bytes", TypeOf<tvrtemplate::CONTENT_ARRAY>(), Handler(&TemplateManager::OnLoadCONTENT));
    AddTemplateData("CHOICE.bytes", TypeOf<tvrtemplate::CHOICE_ARRAY>(), Handler(&TemplateManager::OnLoadCHOICE));
    AddTemplateData("MESSAGE.bytes", TypeOf<tvrtemplate::MESSAGE_ARRAY>(), Handler(&TemplateManager::OnLoadMESSAGE));
    AddTemplateData("TEXT.bytes", TypeOf<tvrtemplate::TEXT_ARRAY>(), Handler(&TemplateManager::OnLoadTEXT));
    AddTemplateData("SELECT.bytes", TypeOf<tvrtemplate::SELECT_ARRAY>(), Handler(&TemplateManager::OnLoadSELECT));
    AddTemplateData("makeuppart.bytes", TypeOf<tvrtemplate::MAKEUPPART_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpPartArray));
    AddTemplateData("makeup.bytes", TypeOf<tvrtemplate::MAKEUP_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpArray));
    AddTemplateData("makeupstyle.bytes", TypeOf<tvrtemplate::MAKEUPSTYLE_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpStyleArray));
    AddTemplateData("makeupdefault.bytes", TypeOf<tvrtemplate::MAKEUPDEFAULT_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpDefaultArray));
    AddTemplateData("makeuporigin.bytes", TypeOf<tvrtemplate::MAKEUPORIGIN_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpOriginArray));
    AddTemplateData("makeuptalk.bytes", TypeOf<tvrtemplate::MAKEUPTALK_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpTalkArray));
    // Standing between two make-up tables changes nothing for this one: the position sets when the
    // load starts, while the handler is found by file name.
    AddTemplateData("mail.bytes", TypeOf<tvrtemplate::MAIL_ARRAY>(), Handler(&TemplateManager::OnLoadMailArray));
    AddTemplateData("label.bytes", TypeOf<tvrtemplate::LABEL_ARRAY>(), Handler(&TemplateManager::OnLoadMakeUpLabelArray));
    AddTemplateData("profile.bytes", TypeOf<tvrtemplate::PROFILE_ARRAY>(), Handler(&TemplateManager::OnLoadProfileArray));
    AddTemplateData("frame.bytes", TypeOf<tvrtemplate::FRAME_ARRAY>(), Handler(&TemplateManager::OnLoadFrameArray));
    AddTemplateData("bonus_group.bytes", TypeOf<tvrtemplate::BONUS_GROUP_ARRAY>(), Handler(&TemplateManager::OnLoadBonusGroupArray));
    AddTemplateData("bonus_content.bytes", TypeOf<tvrtemplate::BONUS_CONTENT_ARRAY>(), Handler(&TemplateManager::OnLoadBonusContentArray));
    AddTemplateData("gift.bytes", TypeOf<tvrtemplate::GIFT_ARRAY>(), Handler(&TemplateManager::OnLoadGiftArray));
    AddTemplateData("giftgroup.bytes", TypeOf<tvrtemplate::GIFTGROUP_ARRAY>(), Handler(&TemplateManager::OnLoadGiftGroupArray));
    AddTemplateData("vip.bytes", TypeOf<tvrtemplate::VIP_ARRAY>(), Handler(&TemplateManager::OnLoadVipArray));
    AddTemplateData("privilege.bytes", TypeOf<tvrtemplate::PRIVILEGE_ARRAY>(), Handler(&TemplateManager::OnLoadPrivilegeArray));
    AddTemplateData("generalrank.bytes", TypeOf<tvrtemplate::GENERALRANK_ARRAY>(), Handler(&TemplateManager::OnLoadGeneralRankArray));
    AddTemplateData("rank_tab.bytes", TypeOf<tvrtemplate::RANK_TAB_ARRAY>(), Handler(&TemplateManager::OnLoadRankTabArray));
    AddTemplateData("cafe.bytes", TypeOf<tvrtemplate::CAFE_ARRAY>(), Handler(&TemplateManager::OnLoadCafeArray));
    AddTemplateData("cameralens.bytes", TypeOf<tvrtemplate::CAMERALENS_ARRAY>(), Handler(&TemplateManager::OnLoadCamerasArray));
    AddTemplateData("place.bytes", TypeOf<tvrtemplate::PLACE_ARRAY>(), Handler(&TemplateManager::OnLoadPlaceArray));
    AddTemplateData("ornament.bytes", TypeOf<tvrtemplate::ORNAMENT_ARRAY>(), Handler(&TemplateManager::OnLoadOrnament));
    AddTemplateData("ornamenttype.bytes", TypeOf<tvrtemplate::ORNAMENTTYPE_ARRAY>(), Handler(&TemplateManager::OnLoadOrnamentType));
    AddTemplateData("ornamentpath.bytes", TypeOf<tvrtemplate::ORNAMENTPATH_ARRAY>(), Handler(&TemplateManager::OnLoadOrnamentPath));
    AddTemplateData("equipment.bytes", TypeOf<tvrtemplate::EQUIPMENT_ARRAY>(), Handler(&TemplateManager::OnLoadEquipmentArray));
    // egroup, fgroup and cgroup are the group tables of equipment, food and guests, as their
    // handlers show. In gseat and gguest, further down, the g stands in front instead.
    AddTemplateData("egroup.bytes", TypeOf<tvrtemplate::EGROUP_ARRAY>(), Handler(&TemplateManager::OnLoadEquipmentGroupArray));
    AddTemplateData("cafelv.bytes", TypeOf<tvrtemplate::CAFELV_ARRAY>(), Handler(&TemplateManager::OnLoadCafeLvArray));
    AddTemplateData("delicious.bytes", TypeOf<tvrtemplate::DELICIOUS_ARRAY>(), Handler(&TemplateManager::OnLoadDeliciousArray));
    AddTemplateData("deluxe.bytes", TypeOf<tvrtemplate::DELUXE_ARRAY>(), Handler(&TemplateManager::OnLoadDeluxeArray));
    // popularity.bytes and popular.bytes are two tables. Swapping their handlers would still
    // compile, and each would be handed the other's container.
    AddTemplateData("popularity.bytes", TypeOf<tvrtemplate::POPULARITY_ARRAY>(), Handler(&TemplateManager::OnLoadPopularityArray));
    AddTemplateData("food.bytes", TypeOf<tvrtemplate::FOOD_ARRAY>(), Handler(&TemplateManager::OnLoadFoodArray));
    AddTemplateData("foodtag.bytes", TypeOf<tvrtemplate::FOODTAG_ARRAY>(), Handler(&TemplateManager::OnLoadFoodTagArray));
    AddTemplateData("fgroup.bytes", TypeOf<tvrtemplate::FGROUP_ARRAY>(), Handler(&TemplateManager::OnLoadFoodGroupArray));
    AddTemplateData("recipe.bytes", TypeOf<tvrtemplate::RECIPE_ARRAY>(), Handler(&TemplateManager::OnLoadRecipeArray));
    AddTemplateData("guest.bytes", TypeOf<tvrtemplate::GUEST_ARRAY>(), Handler(&TemplateManager::OnLoadGuestArray));
    AddTemplateData("cgroup.bytes", TypeOf<tvrtemplate::CGROUP_ARRAY>(), Handler(&TemplateManager::OnLoadGuestGroupArray));
    // This handler and the next three, up to OnCompanyEventArray, have no OnLoad in their names,
    // so a search for that prefix misses them.
    AddTemplateData("popular.bytes", TypeOf<tvrtemplate::POPULAR_ARRAY>(), Handler(&TemplateManager::OnPopularArray));
    AddTemplateData("shop.bytes", TypeOf<tvrtemplate::SHOP_ARRAY>(), Handler(&TemplateManager::OnShopArray));
    AddTemplateData("gevent.bytes", TypeOf<tvrtemplate::GEVENT_ARRAY>(), Handler(&TemplateManager::OnGEventArray));
    AddTemplateData("companyevent.bytes", TypeOf<tvrtemplate::COMPANYEVENT_ARRAY>(), Handler(&TemplateManager::OnCompanyEventArray));
    AddTemplateData("ticket.bytes", TypeOf<tvrtemplate::TICKET_ARRAY>(), Handler(&TemplateManager::OnLoadTicket));
    AddTemplateData("username.bytes", TypeOf<tvrtemplate::USERNAME_ARRAY>(), Handler(&TemplateManager::OnLoadUserName));
    AddTemplateData("activity.bytes", TypeOf<tvrtemplate::ACTIVITY_ARRAY>(), Handler(&TemplateManager::OnLoadActivity));
    AddTemplateData("event.bytes", TypeOf<tvrtemplate::EVENT_ARRAY>(), Handler(&TemplateManager::OnLoadEvent));
    AddTemplateData("battleunit.bytes", TypeOf<tvrtemplate::BATTLEUNIT_ARRAY>(), Handler(&TemplateManager::OnLoadBattleUnit));
    AddTemplateData("battle_story.bytes", TypeOf<tvrtemplate::BATTLE_STORY_ARRAY>(), Handler(&TemplateManager::OnLoadBattleStory));
    AddTemplateData("tag.bytes", TypeOf<tvrtemplate::TAG_ARRAY>(), Handler(&TemplateManager::OnLoadTag));
    AddTemplateData("cafeorder.bytes", TypeOf<tvrtemplate::CAFEORDER_ARRAY>(), Handler(&TemplateManager::OnLoadCafeOrder));
    AddTemplateData("seat.bytes", TypeOf<tvrtemplate::SEAT_ARRAY>(), Handler(&TemplateManager::OnLoadSeat));
    AddTemplateData("gseat.bytes", TypeOf<tvrtemplate::GSEAT_ARRAY>(), Handler(&TemplateManager::OnLoadGSeat));
    AddTemplateData("gguest.bytes", TypeOf<tvrtemplate::GGUEST_ARRAY>(), Handler(&TemplateManager::OnLoadGGuest));
    AddTemplateData("npcaction.bytes", TypeOf<tvrtemplate::NPCACTION_ARRAY>(), Handler(&TemplateManager::OnLoadNPCAction));
    // One of three action tables, beside npcaction.bytes above and action.bytes much earlier; each
    // has its own container.
    AddTemplateData("pathaction.bytes", TypeOf<tvrtemplate::PATHACTION_ARRAY>(), Handler(&TemplateManager::OnLoadNPCPathAction));
    AddTemplateData("companyitem.bytes", TypeOf<tvrtemplate::COMPANYITEM_ARRAY>(), Handler(&TemplateManager::OnLoadCompanyItem));
    AddTemplateData("functionopen.bytes", TypeOf<tvrtemplate::FUNCTIONOPEN_ARRAY>(), Handler(&TemplateManager::OnLoadFunctionOpen));
    AddTemplateData("foodgenre.bytes", TypeOf<tvrtemplate::FOODGENRE_ARRAY>(), Handler(&TemplateManager::OnLoadFoodGenre));
    AddTemplateData("funds.bytes", TypeOf<tvrtemplate::FUNDS_ARRAY>(), Handler(&TemplateManager::OnLoadFunds));
    AddTemplateData("tgift.bytes", TypeOf<tvrtemplate::TGIFT_ARRAY>(), Handler(&TemplateManager::OnLoadTriggerGifts));
    AddTemplateData("mcard.bytes", TypeOf<tvrtemplate::MCARD_ARRAY>(), Handler(&TemplateManager::OnLoadMonthCards));
    AddTemplateData("pushmessage.bytes", TypeOf<tvrtemplate::PUSHMESSAGE_ARRAY>(), Handler(&TemplateManager::OnLoadPushMessage));
    AddTemplateData("cafeguest.bytes", TypeOf<tvrtemplate::CAFEGUEST_ARRAY>(), Handler(&TemplateManager::OnLoadCafeGuest));
    // Lowered, these three become ccpeople, ccplace and ccgift, so they do not collide with
    // people, place and gift above.
    AddTemplateData("CCPEOPLE.bytes", TypeOf<tvrtemplate::CCPEOPLE_ARRAY>(), Handler(&TemplateManager::OnLoadCCPEOPLE));
    AddTemplateData("CCPLACE.bytes", TypeOf<tvrtemplate::CCPLACE_ARRAY>(), Handler(&TemplateManager::OnLoadCCPLACE));
    AddTemplateData("CCGIFT.bytes", TypeOf<tvrtemplate::CCGIFT_ARRAY>(), Handler(&TemplateManager::OnLoadCCGIFT));
    AddTemplateData("help.bytes", TypeOf<tvrtemplate::HELP_ARRAY>(), Handler(&TemplateManager::OnLoadHelpArray));
    AddTemplateData("promotion.bytes", TypeOf<tvrtemplate::PROMOTION_ARRAY>(), Handler(&TemplateManager::OnLoadPromotion));
    AddTemplateData("fvisitor.bytes", TypeOf<tvrtemplate::FVISITOR_ARRAY>(), Handler(&TemplateManager::OnLoadFVisitor));
    AddTemplateData("vorder.bytes", TypeOf<tvrtemplate::VORDER_ARRAY>(), Handler(&TemplateManager::OnLoadVorder));
    AddTemplateData("SOCIAL_UPPERBAND.bytes", TypeOf<tvrtemplate::SOCIAL_UPPERBAND_ARRAY>(), Handler(&TemplateManager::OnLoadSocialUpperband));
    AddTemplateData("SOCIAL_PRIZE.bytes", TypeOf<tvrtemplate::SOCIAL_PRIZE_ARRAY>(), Handler(&TemplateManager::OnLoadSocialPrize));
    AddTemplateData("SOCIAL_LIMITCARD.bytes", TypeOf<tvrtemplate::SOCIAL_LIMITCARD_ARRAY>(), Handler(&TemplateManager::OnLoadSocialLimitCard));
    AddTemplateData("CABINET.bytes", TypeOf<tvrtemplate::CABINET_ARRAY>(), Handler(&TemplateManager::OnLoadCABINET));
    AddTemplateData("phone_background.bytes", TypeOf<tvrtemplate::PHONE_BACKGROUND_ARRAY>(), Handler(&TemplateManager::OnLoadPhoneBackgroundArray));
    // The spelling jukebos is the same in the file name, the container and the handler; changing
    // the file name alone would make the load ask for another file. This load starts last but need
    // not complete last, and the finish callback goes by the count, not by this line.
    AddTemplateData("jukebos.bytes", TypeOf<tvrtemplate::JUKEBOS_ARRAY>(), Handler(&TemplateManager::OnLoadJUKEBOSArray));
}

// Does not wait for loads in flight: a completion that arrives later finds the weak pointer given
// to Load expired and is dropped.
TemplateManager::~TemplateManager() = default;

// The result of Add is not passed on: a refused registration leaves its log line, construction
// carries on, and the finish callback does not wait for that file.
void TemplateManager::AddTemplateData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack callback) {
    mLoader.Add(bytesName, ty, std::move(callback));
}

// Call it before Init. Completions can arrive while Init is still looping, and a callback set
// after the last file has completed is not called for it.
void TemplateManager::SetLoadFinishedCallback(client::ResultDelegate callback) { mLoader.SetFinishCallback(std::move(callback)); }

// Starts one load per registered file; the finish callback, not the return of this method, tells
// that the tables are in. Run it once: the loader's count is not reset, so a second run would
// count on from 148 and not meet the finish condition again.
void TemplateManager::Init() {
    // A completion may arrive inside this loop (a file that cannot even start), so the loop
    // walks a copy of the registrations.
    for (const auto& [name, type] : mLoader.GetFiles()) DoLoadData(name, type, {});
}

// Loads in flight are not stopped here; their completions end when the last shared pointer to the
// manager goes.
void TemplateManager::Final() {}

// No table handler travels with the request: the load completes through OnLoadDataFinish, and the
// loader then finds the handler by file name. The name therefore has to be in the lowered form
// that GetFiles returns.
void TemplateManager::DoLoadData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack) {
    // A manager dropped while its files are in flight gets none of their completions.
    client::TableFileLoader::Load(bytesName, ty, weak_from_this(),
                                  client::LoadObjectCallBack::Method(this, &TemplateManager::OnLoadDataFinish));
}

// The way back for every file Init starts. A path ending in templates/sound.bytes is cut to
// sound.bytes by the loader, which then runs OnLoadSound. For a file that did not load, obj is
// null and still goes on to the handler and the count, so a handler has to expect null.
void TemplateManager::OnLoadDataFinish(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    mLoader.OnLoaded(pathName, std::move(obj));
}

// Returns a copy in registration order, with names as stored: the entry for TALESBOOK.bytes reads
// talesbook.bytes, paired with its serializer key. The caller may keep it while loads complete.
std::vector<std::pair<std::string, int32_t>> TemplateManager::GetAllConfigsData() const { return mLoader.GetFiles(); }
