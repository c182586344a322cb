#pragma once
// The configuration tables: the one way in which features read table rows. The constructor
// registers every table file the client loads; Init loads them all over the following frames;
// each decoded file goes to its table's handler, which fills the table's indexes; when every
// registered file has completed (a missing or broken one included) the load-finished callback
// comes with true. docs/tablemanager.md tells how a family adds its handlers, indexes and
// getters.
//
// Families keep their members, handlers and getters in their own section below, between its
// "begin" and "end" lines, and their code in TemplateManager<Family>.cpp.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/MakeUpDescType.h"
#include "config/TableFileLoader.h"
#include "config/launch/FileUtility.h"
#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"

namespace tvrtemplate {
class TableRecord;
struct UICONFIG; struct GLOBAL; struct ERROR_CODE; struct AUTHERRORCODE; struct BAR; struct SOUND;
struct TIMER;
struct LIVE2D; struct COLOR; struct TAG; struct FUNCTIONOPEN; struct PUSHMESSAGE; struct HELP; struct JUKEBOS;
struct TUTORIAL; struct TRIGGER; struct CONDITIONS;
struct MAKEUPPART; struct MAKEUP; struct MAKEUPSTYLE; struct MAKEUPDEFAULT; struct MAKEUPORIGIN;
struct MAKEUPTALK; struct LABEL;
struct STORY; struct STORYDATE; struct STORYCOMPANY; struct STORYNPC; struct OPTION; struct INTERACTION;
struct TALES; struct TALESBOOK; struct TALESGROUP; struct TALESSTAMP; struct TALESREWARDSRANDOM;
struct TALESREWARDS;
struct TELEPHONE; struct CONTENT; struct CHOICE; struct MESSAGE; struct TEXT; struct SELECT;
struct PHONE_BACKGROUND;
struct WEIBO; struct COMMENT; struct CHOOSE; struct MAIL;
struct PEOPLE; struct CHARACTER; struct CHARALVCURVE; struct CHARACTER_PIECE; struct EXPERIENCEITEM;
struct DESTROY; struct PICTURE; struct USERNAME;
struct RESOURCEITEM; struct CHARM; struct OPERATE; struct AFFINITY; struct COOKING; struct ELOQUENCE;
struct ITEM; struct PLAYERLV; struct PROFILE; struct FRAME; struct VIP; struct PRIVILEGE;
struct BATTLE; struct CHAPTER; struct DROP; struct CHEST; struct EVENT; struct BATTLEUNIT;
struct BATTLE_STORY;
struct RANKING_GROUP; struct RANKING; struct GENERALRANK; struct RANK_TAB;
struct TASK; struct ACHIEVEMENT; struct DAILYREWARDS;
struct CAFE; struct CAMERALENS; struct PLACE; struct ORNAMENT; struct ORNAMENTTYPE; struct ORNAMENTPATH;
struct SEAT; struct GSEAT;
struct FOOD; struct FOODTAG; struct FGROUP; struct RECIPE; struct FOODGENRE;
struct EQUIPMENT; struct EGROUP; struct CAFELV; struct DELICIOUS; struct DELUXE; struct POPULARITY;
struct POPULAR; struct CABINET;
struct ACTION; struct CUSTOMER; struct GUEST; struct CGROUP; struct CAFEORDER; struct GGUEST;
struct NPCACTION; struct PATHACTION; struct CAFEGUEST; struct FVISITOR; struct VORDER;
struct SOCIAL_UPPERBAND; struct SOCIAL_PRIZE; struct SOCIAL_LIMITCARD;
struct DATE; struct INSTANCE; struct SECTION; struct GEVENT; struct COMPANYEVENT; struct COMPANYITEM;
struct CCPEOPLE; struct CCPLACE; struct CCGIFT;
struct CASH; struct MARKET; struct SHOPSUBSCRIPTION; struct CHANNEL_DATA; struct SHOP_YUANBAO;
struct SHOP_TOKEN; struct SHOP_ORNAMENT; struct SHOP;
struct RGIFT; struct CHANNEL_GIFT; struct BONUS_GROUP; struct BONUS_CONTENT; struct GIFT; struct GIFTGROUP;
struct TICKET; struct FUNDS; struct TGIFT; struct MCARD; struct PROMOTION;
struct BONUS_MAIN; struct BONUS; struct ACTIVITYITEM; struct ACTIVITY;
}  // namespace tvrtemplate

namespace client::Story {
class UniformStoryData;
}  // namespace client::Story

struct TemplateManagerProbe;

class TemplateManager : public client::Singleton<TemplateManager>,
                        public std::enable_shared_from_this<TemplateManager> {
public:
    // One registered table: its lower-case file name, its container type (the table serializer's
    // key) and its handler.
    using TemplateLoadInfo = client::TableFileLoader::LoadInfo;

    // Registers the tables, every index empty.
    TemplateManager();
    ~TemplateManager() override;

    // Refuses (with a logged error) an empty name, a missing type or handler, and a name already
    // registered; names are lowered before they are stored or compared.
    void AddTemplateData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack callback);
    // Replaces any earlier callback.
    void SetLoadFinishedCallback(client::ResultDelegate callback);
    // Starts every registered load and returns; the files complete on later frames.
    void Init() override;
    void Final() override;
    // Locates "templates/<bytesName>" (the writable copy first) and loads it; `cb` is not used,
    // the handler is found again by name when the file completes.
    void DoLoadData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack cb);
    // The completion of one file: its handler runs, the file is counted, and the callback comes
    // once all registered files are counted. A name that is not registered is logged, not counted.
    void OnLoadDataFinish(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    // Every registered file name with its container type, in registration order.
    std::vector<std::pair<std::string, int32_t>> GetAllConfigsData() const;
    // Completed files, loaded or not; of those, the files that loaded and (by name) those that did not.
    int32_t GetFileCount() const { return mLoader.GetFileCount(); }
    size_t GetRegisteredCount() const { return mLoader.GetRegisteredCount(); }
    int32_t GetLoadedCount() const { return mLoader.GetLoadedCount(); }
    std::vector<std::string> GetFailedFiles() const { return mLoader.GetFailedFiles(); }
    // "146 of 148 table files loaded (not loaded: sound.bytes, timer.bytes)".
    std::string GetLoadSummary() const { return mLoader.Summary("table files"); }

private:
    friend struct ::TemplateManagerProbe;

    // What a handler does with a second row under a key already stored.
    enum class Repeat {
        Replace,    // the later row takes the earlier one's place
        KeepFirst,  // the earlier row stays, silently
        Unique,     // the earlier row stays and the repeat is logged as an error of the table data
    };

    template <class Array>
    static int32_t TypeOf();
    using HandlerMethod = void (TemplateManager::*)(std::string, std::shared_ptr<tvrtemplate::TableRecord>);
    client::LoadObjectCallBack Handler(HandlerMethod handler);

    // Handler helpers, defined in TemplateManagerHandlers.h for the family sources.
    // The container when obj is exactly an Array, else null.
    template <class Array>
    static const Array* AsTable(const std::shared_ptr<tvrtemplate::TableRecord>& obj);
    // Stores every row of an Array under its id, in file order.
    template <class Array, class Index>
    static void StoreById(Index& index, const std::shared_ptr<tvrtemplate::TableRecord>& obj, Repeat repeat,
                          std::string_view handler, const std::string& pathName);
    // Stores one row under a key by the repeat rule; false for a refused repeat (logged).
    template <class Index, class Key, class Row>
    static bool Store(Index& index, const Key& key, const std::shared_ptr<Row>& row, Repeat repeat,
                      std::string_view handler, const std::string& pathName);
    // The row under the key; none after the line "MISS ID: [key], TYPE: [tvrtemplate.ROW]".
    template <class Index, class Key>
    static typename Index::mapped_type::element_type* Get(const Index& index, const Key& key);
    // The row under the key, or none, silently.
    template <class Index, class Key>
    static typename Index::mapped_type::element_type* Find(const Index& index, const Key& key);

    // The registrations, the loads and their completion; handlers get the full path.
    client::TableFileLoader mLoader{"TemplateManager", "AddTemplateData", client::TableFileLoader::HandlerPath::FullPath};

    // ==============================================================================================
    // Families of core, models, tutorial, make-up, story, tales, phone, blog, chat, mail
    // ==============================================================================================

    // ---- Core (TemplateManagerCore.cpp): global values, views, error codes, resource bars, sounds, timers
    // Core begin
public:
    // Rows by id, none after a miss line; the value getters answer 0 or an empty list for an id
    // without a row, after the line "=== get global config value failed, id = <id>". The lists
    // are the row's own.
    tvrtemplate::GLOBAL* GetGlobal(uint32_t id);
    uint32_t GetGlobalValueUint(uint32_t id);
    float GetGlobalValueFloat(uint32_t id);
    const std::vector<uint32_t>& GetGlobalValueUintList(uint32_t id);
    const std::vector<float>& GetGlobalValueFloatList(uint32_t id);
    // The view of a name, or of a UICONFIG id; none after a miss line.
    tvrtemplate::UICONFIG* GetUIConfig(const std::string& uiKey);
    tvrtemplate::UICONFIG* GetUIConfigById(uint32_t id);
    // ERROR_CODE row of a game-server result code, AUTHERRORCODE row of an authentication-server
    // result code (both by `error_id`), SOUND and TIMER rows by id: none after a miss line.
    tvrtemplate::ERROR_CODE* GetErrorCodeData(uint32_t error_id);
    tvrtemplate::AUTHERRORCODE* GetAuthErrorCodeData(uint32_t id);
    tvrtemplate::SOUND* GetSoundById(uint32_t id);
    tvrtemplate::TIMER* GetTimer(uint32_t id);
    // BAR row by id (none after a miss line); or the first row, in file order, counting that
    // resource (none, silently).
    tvrtemplate::BAR* GetBarById(uint32_t id);
    tvrtemplate::BAR* GetBarById(uint32_t resource_type, uint32_t resource_id);
private:
    void OnLoadedUIConfigArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGlobal(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadErrorCode(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadAuthErrorCode(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBar(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadSound(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedTimer(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GLOBAL>> mDicGlobalKeyID;
    client::OrderedMap<std::string, std::shared_ptr<tvrtemplate::UICONFIG>> mDictUIConfig;  // by ui_key
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::UICONFIG>> mDictUIConfigById;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ERROR_CODE>> mDicErrorCode;          // by error_id
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::AUTHERRORCODE>> mDicAuthErrorCode;  // by error_id
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BAR>> mDicBar;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOUND>> mSoundDic;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TIMER>> mDicTimer;
    // Core end

    // ---- Presentation (TemplateManagerPresentation.cpp): 2D model layout, colours, tags, feature unlocks, notifications, help, jukebox
    // Presentation begin
public:
    // LIVE2D layout by the model's asset id, or by row id (id 0 gives none, silently); COLOR by
    // id; FUNCTIONOPEN by `function_id`: none after a miss line.
    tvrtemplate::LIVE2D* GetLive2DConfig(uint32_t assetid);
    tvrtemplate::LIVE2D* GetLive2DById(uint32_t id);
    tvrtemplate::COLOR* GetCOlor(uint32_t id);
    // The first row, in file order, whose localized `txt_color_name` is exactly `name`; none,
    // silently. One text lookup per row at every call.
    tvrtemplate::COLOR* GetColorByColorName(const std::string& name);
    tvrtemplate::TAG* GetTagByColorName(const std::string& name);
    tvrtemplate::FUNCTIONOPEN* GetFunctionOpenByFunctionId(uint32_t id);
    // A new list of every FUNCTIONOPEN row, in file order.
    std::vector<tvrtemplate::FUNCTIONOPEN*> GetFunctionOpenList();
    // Rows by id, none silently; the notification index itself.
    tvrtemplate::PUSHMESSAGE* GetPushMessage(uint32_t Id);
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PUSHMESSAGE>>& GetPushMessage();
    tvrtemplate::HELP* GetHelp(uint32_t id);
    tvrtemplate::JUKEBOS* GetJUKEBOS(uint32_t id);
    // A new list of every JUKEBOS row, in file order.
    std::vector<tvrtemplate::JUKEBOS*> GetJUKEBOSList();
private:
    void OnLoadLive2D(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedColor(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTag(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFunctionOpen(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPushMessage(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadHelpArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadJUKEBOSArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::LIVE2D>> mDicLive2Dconfig;  // by assetid
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::LIVE2D>> mDicLive2D;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::COLOR>> mDictColor;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TAG>> mTagDic;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FUNCTIONOPEN>> mFunctionOpenDic;  // by function_id
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PUSHMESSAGE>> mPushMessage;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::HELP>> mDictHelp;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::JUKEBOS>> mDictJUKEBOS;
    // Presentation end

    // ---- Tutorial (TemplateManagerTutorial.cpp): steps, triggers, conditions
    // Tutorial begin
public:
    using TutorialSteps = std::vector<std::shared_ptr<tvrtemplate::TUTORIAL>>;
    // The stored steps of a tutorial order, ascending by `step`; none, silently, for an order
    // without steps.
    const TutorialSteps* GetTutorial(uint32_t order);
    // How many orders from 1 to 999 have steps.
    int32_t GetTutorialLen();
    // Rows by id, none after a miss line; the trigger index itself.
    tvrtemplate::TRIGGER* GetTutorialTrigger(uint32_t id);
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TRIGGER>>& GetTutorialTriggerDic();
    tvrtemplate::CONDITIONS* GetTutorialConditions(uint32_t id);
private:
    void OnLoadTutorial(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTutorialTrigger(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTutorialConditions(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, TutorialSteps> mDicTutorial;  // by order; rows of step 0 left out
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TRIGGER>> mDicTutorialTrigger;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CONDITIONS>> mDicTutorialConditions;
    // Tutorial end

    // ---- Makeup (TemplateManagerMakeup.cpp): parts, items, styles, defaults, origins, talks, labels
    // Makeup begin
public:
    static constexpr int32_t MAKEUP_PARTS_NUM = 10;
    // Rows by id, none silently. MAKEUPPART and MAKEUPTALK ids are the category plus 1.
    tvrtemplate::MAKEUP* GetMakeUpByID(uint32_t ID);
    bool MakeUpDictContains(uint32_t ID);
    // The item's category (`desc_type` minus 1); YanXian for an id without a row.
    client::MakeUpDescType GetMakeUpDescTypeByID(uint32_t ID);
    // A new list of every MAKEUP row in file order; none (not an empty list) while there is no row.
    std::optional<std::vector<tvrtemplate::MAKEUP*>> GetMakeUpList();
    tvrtemplate::MAKEUPDEFAULT* GetDefaultMakeUpByDescType(client::MakeUpDescType descType);
    tvrtemplate::MAKEUPORIGIN* GetMakeOriginUpByID(uint32_t ID);
    tvrtemplate::MAKEUPPART* GetMakeUpPartInfoByID(uint32_t ID);
    tvrtemplate::MAKEUPSTYLE* GetMakeUpStyleByID(uint32_t ID);
    tvrtemplate::MAKEUPTALK* GetMakeUpTalkByID(uint32_t ID);
    tvrtemplate::LABEL* GetMakeUpLabelByID(uint32_t id);
    // Model part variants of a category: the greatest of 1 and the part numbers that MAKEUP
    // (`change` 1) and MAKEUPORIGIN give it; 0 for FaSe, which recolours, and for no category.
    int32_t GetMakeUpPartsCount(client::MakeUpDescType descType);
    int32_t GetMakeUpPartsNum();
private:
    void OnLoadMakeUpPartArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMakeUpArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMakeUpStyleArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMakeUpDefaultArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMakeUpOriginArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMakeUpTalkArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMakeUpLabelArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    // Raises a category's part count to the part number `param`; a row outside the limits
    // (no category, not a decimal number) is logged and changes nothing.
    void RaiseMakeUpPartsCount(uint32_t desc_type, const std::string& param, uint32_t id, std::string_view handler);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MAKEUP>> mDictMakeUp;
    client::OrderedMap<client::MakeUpDescType, std::shared_ptr<tvrtemplate::MAKEUPDEFAULT>> mDictMakeUpDefault;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MAKEUPORIGIN>> mDictMakeUpOrigin;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MAKEUPPART>> mDictMakeUpPart;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MAKEUPSTYLE>> mDictMakeUpStyle;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MAKEUPTALK>> mDictMakeUpTalk;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::LABEL>> mDictMakeUpLabel;
    std::array<int32_t, MAKEUP_PARTS_NUM> mMakeUpPartsCount{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // by category
    // Makeup end

    // ---- Story (TemplateManagerStory.cpp): story lines, options, interactions
    // Story begin
public:
    // The steps of an event as new records, in file order, from the first of STORY, STORYDATE,
    // STORYCOMPANY and STORYNPC that has the event (one miss line per table tried without it);
    // an empty list when none has it.
    std::vector<std::shared_ptr<client::Story::UniformStoryData>> GetStoryList(const std::string& eventId);
    // Rows by id, none after a miss line.
    tvrtemplate::OPTION* GetOption(uint32_t id);
    tvrtemplate::INTERACTION* GetInteraction(uint32_t id);
private:
    void OnLoadedStoryMainArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedStoryDateArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedStoryCompanyArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedStoryNPCArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedOptionArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedInteractionArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    // Each by `event_id`: the event's rows in file order.
    client::OrderedMap<std::string, std::vector<std::shared_ptr<tvrtemplate::STORY>>> mDictStoryMainList;
    client::OrderedMap<std::string, std::vector<std::shared_ptr<tvrtemplate::STORYDATE>>> mDictStoryDateList;
    client::OrderedMap<std::string, std::vector<std::shared_ptr<tvrtemplate::STORYCOMPANY>>> mDictStoryCompanyList;
    client::OrderedMap<std::string, std::vector<std::shared_ptr<tvrtemplate::STORYNPC>>> mDictStoryNPCList;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::OPTION>> mDictOption;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::INTERACTION>> mDictInteraction;
    // Story end

    // ---- Tales (TemplateManagerTales.cpp): tales book
    // Tales begin
public:
    // Rows by id (the first row of an id in the file), none after a miss line.
    tvrtemplate::TALES* GetTALES(uint32_t id);
    tvrtemplate::TALESBOOK* GetTALESBOOK(uint32_t id);
    tvrtemplate::TALESGROUP* GetTALESGROUP(uint32_t id);
    tvrtemplate::TALESSTAMP* GetTALESSTAMP(uint32_t id);
    tvrtemplate::TALESREWARDSRANDOM* GetTALESREWARDSRANDOM(uint32_t id);
    tvrtemplate::TALESREWARDS* GetTALESREWARDS(uint32_t id);
private:
    void OnLoadedTALES(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedTALESBOOK(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedTALESGROUP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedTALESSTAMP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedTALESREWARDSRANDOM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedTALESREWARDS(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TALES>> mDictTALES;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TALESBOOK>> mDictTALESBOOK;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TALESGROUP>> mDictTALESGROUP;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TALESSTAMP>> mDictTALESSTAMP;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TALESREWARDSRANDOM>> mDictTALESREWARDSRANDOM;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TALESREWARDS>> mDictTALESREWARDS;
    // Tales end

    // ---- Phone (TemplateManagerPhone.cpp): calls, contents, choices, messages, texts, wallpapers
    // Phone begin
public:
    // Rows by id, none silently. The rows stay writable: the phone resets `option_id` of
    // CONTENT rows in place.
    tvrtemplate::TELEPHONE* GetTELEPHONEById(uint32_t id);
    tvrtemplate::MESSAGE* GetMESSAGEById(uint32_t id);
    tvrtemplate::CONTENT* GetCONTENTById(uint32_t id);
    tvrtemplate::TEXT* GetTEXTById(uint32_t id);
    tvrtemplate::CHOICE* GetCHOICEById(uint32_t id);
    tvrtemplate::SELECT* GetSELECTById(uint32_t id);
    tvrtemplate::PHONE_BACKGROUND* GetPhoneBackground(uint32_t id);
    // Distinct ids.
    int32_t GetTELEPHONECount();
    int32_t GetMESSAGECount();
    // The line indexes themselves.
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CONTENT>>& GetCONTENT();
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TEXT>>& GetTEXT();
    // By event, scanning the lines in file order (no index by event): the first line of the
    // event at that dialog position, or none; a new, unsorted list of the event's lines. Each
    // lookup has two names.
    tvrtemplate::CONTENT* GetContentByEventId(uint32_t eventId, uint32_t dialogId);
    tvrtemplate::CONTENT* GetDictCONTENTByEventId(uint32_t eventId, uint32_t dialogId);
    tvrtemplate::TEXT* GetTEXTByEventId(uint32_t eventId, uint32_t dialogId);
    tvrtemplate::TEXT* GetDictTEXTByEventId(uint32_t eventId, uint32_t dialogId);
    std::vector<tvrtemplate::CONTENT*> GetDictCONTENTListByEventId(uint32_t eventId);
    std::vector<tvrtemplate::TEXT*> GetDictTEXTListByEventId(uint32_t eventId);
    // The smallest line id of an event (eventId 0: the call's or thread's own `event`), 0 when
    // the call or thread has no row or the event no line; the largest line id of a thread's own
    // event.
    uint32_t GetMinContentIdByCONTENTEventId(uint32_t storyId, uint32_t eventId);
    uint32_t GetMinContentIdByTEXTEventId(uint32_t storyId, uint32_t eventId);
    uint32_t GetMaxContentIdByTEXTEventId(uint32_t storyId);
    // A new list of every wallpaper, in file order.
    std::vector<tvrtemplate::PHONE_BACKGROUND*> GetPhoneBackgroundList();
private:
    void OnLoadTELEPHONE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCONTENT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCHOICE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMESSAGE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTEXT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadSELECT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPhoneBackgroundArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TELEPHONE>> mDictTELEPHONE;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CONTENT>> mDictCONTENT;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHOICE>> mDictCHOICE;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MESSAGE>> mDictMESSAGE;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TEXT>> mDictTEXT;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SELECT>> mDictSELECT;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PHONE_BACKGROUND>> mDictPhoneWallpaper;
    // Phone end

    // ---- Blog (TemplateManagerBlog.cpp): posts, comments, options, mail
    // Blog begin
public:
    // Posts, comments and their option sets by id, none after a miss line; mail templates by
    // id, none silently.
    tvrtemplate::WEIBO* GetBlogByID(uint32_t id);
    tvrtemplate::COMMENT* GetBlogCommentByID(uint32_t id);
    tvrtemplate::CHOOSE* GetBlogOptionByID(uint32_t id);
    tvrtemplate::MAIL* GetMailById(uint32_t ID);
private:
    void OnLoadBlog(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBlogComment(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBlogOption(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMailArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::WEIBO>> mDicBlog;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::COMMENT>> mDicBlogComment;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHOOSE>> mDicBlogOption;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MAIL>> mDictMailBox;
    // Blog end
    // ==============================================================================================
    // Families of characters, cards, players, items, stages, battles, ranking, tasks, achievements
    // ==============================================================================================

    // ---- Character (TemplateManagerCharacter.cpp): characters, level curves, pieces, people, pictures, experience items, destroy, user names
    // Character begin
public:
    using PeopleIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PEOPLE>>;
    using CharacterIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHARACTER>>;
    using CharacterPieceIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHARACTER_PIECE>>;
    using UserNameList = std::vector<std::shared_ptr<tvrtemplate::USERNAME>>;
    // Rows by id; none after a miss line.
    tvrtemplate::PEOPLE* GetPeople(uint32_t id);
    tvrtemplate::CHARACTER* GetCharacterByID(uint32_t id);
    tvrtemplate::CHARALVCURVE* GetCharacterLVCurveByID(uint32_t id);
    tvrtemplate::CHARACTER_PIECE* GetCharacterPieceByID(uint32_t id);
    tvrtemplate::EXPERIENCEITEM* GetExperienceItemByID(uint32_t id);
    // By a card's starting star level.
    tvrtemplate::DESTROY* GetDestroyByID(uint32_t id);
    tvrtemplate::PICTURE* GetPictureByID(uint32_t id);
    // The fragments that make a card: the last row naming it, or none, silently.
    tvrtemplate::CHARACTER_PIECE* GetCahracterPieceByCharacterId(uint32_t characterId);
    // The indexes themselves, in file order of each id's first row.
    const PeopleIndex& GetAllPeople() const { return mDictPeople; }
    const CharacterIndex& GetAllCharacters() const { return mDicCharacter; }
    const CharacterPieceIndex& GetAllCharacterPieces() const { return mDicCharacterPiece; }
    // A new list of every experience item, in index order.
    std::vector<std::shared_ptr<tvrtemplate::EXPERIENCEITEM>> GetExperienceList() const;
    // Every name part in file order, repeated ids included.
    const UserNameList& GetUserNames() const { return mListRandomName; }
private:
    void OnLoadedPeopleArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCharacter(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCharacterLVCurve(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCharacterPiece(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadExperienceItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadDestroy(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPicture(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadUserName(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    PeopleIndex mDictPeople;
    CharacterIndex mDicCharacter;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHARALVCURVE>> mDicCharacterLVCurve;
    CharacterPieceIndex mDicCharacterPiece;
    CharacterPieceIndex mDicCharacterKeyPieceValue;  // by character_id
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::EXPERIENCEITEM>> mDicExperienceItem;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::DESTROY>> mDicDestroy;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PICTURE>> mDicPicture;
    UserNameList mListRandomName;
    // Character end

    // ---- Player (TemplateManagerPlayer.cpp): items, resources, player levels, attributes, VIP, privileges, profiles, frames
    // Player begin
public:
    using ItemIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ITEM>>;
    using PrivilegeIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PRIVILEGE>>;
    using ProfileIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PROFILE>>;
    // Silent misses.
    tvrtemplate::ITEM* GetITEMById(uint32_t id);
    tvrtemplate::PLAYERLV* GetPLAYERLVById(uint32_t level);
    // Misses logged.
    tvrtemplate::RESOURCEITEM* GetResourceItemByID(uint32_t id);
    tvrtemplate::VIP* GetVIPByID(uint32_t level);
    tvrtemplate::PRIVILEGE* GetVIPPrivilegeByID(uint32_t id);
    tvrtemplate::PROFILE* GetProfileByID(uint32_t id);
    tvrtemplate::FRAME* GetFrameByID(uint32_t id);
    // Attribute rows by `level`, misses logged.
    tvrtemplate::CHARM* GetCharmByLevel(uint32_t level);
    tvrtemplate::OPERATE* GetOperateByLevel(uint32_t level);
    tvrtemplate::AFFINITY* GetAffinityByLevel(uint32_t level);
    tvrtemplate::COOKING* GetCookingByLevel(uint32_t level);
    tvrtemplate::ELOQUENCE* GetEloquenceByLevel(uint32_t level);
    // The number of distinct levels stored, which the features take as the top level (the
    // levels run from 1 without gaps); 0 before loading.
    int32_t GetCharmMaxLevel() const { return static_cast<int32_t>(mDicCharm.size()); }
    int32_t GetOperateMaxLevel() const { return static_cast<int32_t>(mDicOperate.size()); }
    int32_t GetAffinityMaxLevel() const { return static_cast<int32_t>(mDicAffinity.size()); }
    int32_t GetCookingMaxLevel() const { return static_cast<int32_t>(mDicCooking.size()); }
    int32_t GetEloquenceMaxLevel() const { return static_cast<int32_t>(mDicEloquence.size()); }
    int32_t GetMAXVIPLevel() const { return static_cast<int32_t>(mDicVIP.size()); }
    // The indexes themselves.
    const ItemIndex& GetITEM() const { return mDictITEM; }
    const PrivilegeIndex& GetPrivileges() const { return mDicPrivilege; }
    const ProfileIndex& DictAvatarProfile() const { return mDictAvatarProfile; }
    // New lists, in index order.
    std::vector<std::shared_ptr<tvrtemplate::ITEM>> GetItemList() const;
    std::vector<std::shared_ptr<tvrtemplate::RESOURCEITEM>> GetAllResourceItem() const;
private:
    void OnLoadResourceItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCharm(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadOperate(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadAffinity(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCooking(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadEloquence(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadITEM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPLAYERLV(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadProfileArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFrameArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadVipArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPrivilegeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    ItemIndex mDictITEM;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::RESOURCEITEM>> mDicResourceItem;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PLAYERLV>> mDictPlayerLv;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHARM>> mDicCharm;          // by level
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::OPERATE>> mDicOperate;      // by level
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::AFFINITY>> mDicAffinity;    // by level
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::COOKING>> mDicCooking;      // by level
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ELOQUENCE>> mDicEloquence;  // by level
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::VIP>> mDicVIP;
    PrivilegeIndex mDicPrivilege;
    ProfileIndex mDictAvatarProfile;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FRAME>> mDictAvatarFrame;
    // Player end

    // ---- Stage (TemplateManagerStage.cpp): battles, chapters, drops, chests, battle units, battle stories, events
    // Stage begin
public:
    using BattleIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BATTLE>>;
    using ChapterIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHAPTER>>;
    using DropIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::DROP>>;
    using ChestIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHEST>>;
    // Rows by id, or none, silently.
    tvrtemplate::BATTLE* GetBattleById(uint32_t id);
    tvrtemplate::CHAPTER* GetCHAPTERById(uint32_t id);
    tvrtemplate::DROP* GetDROPById(uint32_t id);
    tvrtemplate::CHEST* GetCHESTById(uint32_t id);
    // The first chapter in index order whose battle_list holds the stage, or none, silently.
    tvrtemplate::CHAPTER* GetCHAPTERByBattleId(uint32_t battleId);
    // Rows by id; none after a miss line.
    tvrtemplate::EVENT* GetEventById(uint32_t id);
    tvrtemplate::BATTLEUNIT* GetBattleUnitById(uint32_t id);
    tvrtemplate::BATTLE_STORY* GetBattleStoryById(uint32_t id);
    // A new list of the lines of a group, in index order (not sorted).
    std::vector<std::shared_ptr<tvrtemplate::BATTLE_STORY>> GetBattleStoryByGroupId(uint32_t groupId) const;
    // The indexes themselves.
    const BattleIndex& GetBattle() const { return mDictBATTLE; }
    const ChapterIndex& GetCHAPTER() const { return mDictCHAPTER; }
    const DropIndex& GetDROP() const { return mDictDROP; }
    const ChestIndex& GetCHEST() const { return mDictCHEST; }
private:
    void OnLoadBATTLE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCHAPTER(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadDROP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCHEST(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadEvent(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBattleUnit(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBattleStory(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    BattleIndex mDictBATTLE;
    ChapterIndex mDictCHAPTER;
    DropIndex mDictDROP;
    ChestIndex mDictCHEST;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::EVENT>> mEventDic;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BATTLEUNIT>> mBattleUnitDic;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BATTLE_STORY>> mBattleStoryDic;
    // Stage end

    // ---- Ranking (TemplateManagerRanking.cpp): ranking
    // Ranking begin
public:
    using RankingGroupIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::RANKING_GROUP>>;
    using RankingIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::RANKING>>;
    using RankTabIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::RANK_TAB>>;
    using GeneralRankIndex = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GENERALRANK>>;
    // Rows by id, or none, silently.
    tvrtemplate::RANKING_GROUP* GetRANKING_GROUPById(uint32_t id);
    tvrtemplate::RANKING* GetRANKINGById(uint32_t id);
    // Rows by id; none after a miss line.
    tvrtemplate::RANK_TAB* GetRankTabByID(uint32_t id);
    tvrtemplate::GENERALRANK* GetGeneralRankByID(uint32_t id);
    // The indexes themselves, in file order of each id's first row.
    const RankingGroupIndex& GetRANKING_GROUP() const { return mDictRANKING_GROUP; }
    const RankingIndex& GetRANKING() const { return mDictRANKING; }
    const RankTabIndex& GetRankTabDict() const { return mDictGeneralRankTab; }
    const GeneralRankIndex& GetGeneralRankDict() const { return mDictGeneralRank; }
private:
    void OnLoadRANKING_GROUP(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadRANKING(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGeneralRankArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadRankTabArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    RankingGroupIndex mDictRANKING_GROUP;
    RankingIndex mDictRANKING;
    RankTabIndex mDictGeneralRankTab;
    GeneralRankIndex mDictGeneralRank;
    // Ranking end

    // ---- Task (TemplateManagerTask.cpp): tasks and achievements
    // Task begin
public:
    // TASK rows are achievements here, ACHIEVEMENT rows their types, DAILYREWARDS rows the
    // steps of the task score. Rows by id; none after a miss line.
    tvrtemplate::TASK* GetAchievementByID(uint32_t id);
    tvrtemplate::ACHIEVEMENT* GetAchievementTypeByID(uint32_t id);
    tvrtemplate::DAILYREWARDS* GetTaskScoreByID(uint32_t id);
    // New lists, in index order; callers may sort or shorten them.
    std::vector<std::shared_ptr<tvrtemplate::TASK>> GetAchievementList() const;
    std::vector<std::shared_ptr<tvrtemplate::DAILYREWARDS>> GetTaskScoreList() const;
private:
    void OnLoadAchievement(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadAchievementType(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTaskScore(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TASK>> mDicAchievement;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ACHIEVEMENT>> mDicAchievementType;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::DAILYREWARDS>> mDicTaskScore;
    // Task end
    // ==============================================================================================
    // Families of cafe, kitchen, levels, equipment, guests, orders, dating, shop, purchases, gifts, funds, activities
    // ==============================================================================================

    // ---- CafeScene (TemplateManagerCafeScene.cpp): cafe scene and decoration
    // CafeScene begin
public:
    // Areas: by id (silent), every id and the number of ids in index order, and the first area
    // whose `lock_place` is the node (0 after "cannot find place. node <node>").
    tvrtemplate::CAFE* GetCafeById(uint32_t id) const;
    std::vector<uint32_t> GetCafeList() const;
    int32_t GetCafeAreaCount() const;
    uint32_t GetCafeIdByNode(const std::string& node) const;
    // Places: the same, by `node`; GetPlaceNodeName lists each node name once, in index order.
    tvrtemplate::PLACE* GetPlaceById(uint32_t id) const;
    std::vector<uint32_t> GetPlaceList() const;
    uint32_t GetPlaceIdByNode(const std::string& node) const;
    std::vector<std::string> GetPlaceNodeName() const;
    // Lenses: by id and by `node` (the first in index order), silently.
    tvrtemplate::CAMERALENS* GetCameraById(uint32_t id) const;
    tvrtemplate::CAMERALENS* GetCameraByName(const std::string& cameraName) const;
    // The first main lens whose `include_lens` holds the part lens. None after
    // "------is Main Camera---------------" when the id is a main lens itself; none, silently,
    // when no main lens lists it or no lens has the id.
    tvrtemplate::CAMERALENS* GetMainCameraBySceondCameraId(uint32_t secondCameraId) const;
    // The first part lens of the current screen (`is_hscreen` 0 in portrait, 1 otherwise) that
    // shows the place; 0 after "cannot find part camera. placeId <id>". The one-argument form
    // reads the client's orientation from the installed source.
    uint32_t GetPartCameraIdByPlaceId(uint32_t placeId) const;
    uint32_t GetPartCameraIdByPlaceId(uint32_t placeId, int32_t orientation) const;
    // The client's current orientation (1 portrait, 2 landscape), installed by the screen layer,
    // which sits above this one; portrait while none is installed. Null uninstalls.
    using ClientOrientationSource = int32_t (*)();
    static void SetClientOrientationSource(ClientOrientationSource source);
    // Ornaments, categories and model folders by id, with the miss line; both lists hold every
    // row of their file in file order, repeated ids included.
    tvrtemplate::ORNAMENT* GetOrnamentByID(uint32_t id) const;
    const std::vector<std::shared_ptr<tvrtemplate::ORNAMENT>>& GetOrnaments() const { return mListOrnament; }
    tvrtemplate::ORNAMENTTYPE* GetOrnamentTypeByID(uint32_t id) const;
    const std::vector<std::shared_ptr<tvrtemplate::ORNAMENTTYPE>>& GetOrnamentTypes() const {
        return mListOrnamentType;
    }
    tvrtemplate::ORNAMENTPATH* GetOrnamentPath(uint32_t id) const;
    // Seats by id, silently; the seat groups by id.
    tvrtemplate::SEAT* GetSeatItemById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GSEAT>>& GetGSeatDic() const { return mGSeatDic; }
private:
    void OnLoadCafeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCamerasArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPlaceArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadOrnament(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadOrnamentType(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadOrnamentPath(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadSeat(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGSeat(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CAFE>> mDictCafe;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PLACE>> mDictPlace;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CAMERALENS>> mDictCameras;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ORNAMENT>> mDicOrnament;
    std::vector<std::shared_ptr<tvrtemplate::ORNAMENT>> mListOrnament;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ORNAMENTTYPE>> mDicOrnamentType;
    std::vector<std::shared_ptr<tvrtemplate::ORNAMENTTYPE>> mListOrnamentType;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ORNAMENTPATH>> mDicORNAMENTPATH;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SEAT>> mSeatDic;    // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GSEAT>> mGSeatDic;  // ids unique
    // CafeScene end

    // ---- Kitchen (TemplateManagerKitchen.cpp): dishes, recipes, dish lines, tags, genres
    // Kitchen begin
public:
    // Dish types, as `food_type` holds them; Num also answers for a dish no line holds.
    enum class FoodType : uint32_t {
        All = 0,
        Antipasto = 1,
        MainCourse = 2,
        RefreshMents = 3,
        Dessert = 4,
        Drink = 5,
        Num = 6,
    };
    // Rows by id, silently (every id of these tables is unique).
    tvrtemplate::FOOD* GetFoodById(uint32_t id) const;
    tvrtemplate::RECIPE* GetRecipeById(uint32_t id) const;
    tvrtemplate::FGROUP* GetFoodGroupById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FGROUP>>& GetFGroupDic() const {
        return mDicFoodGroup;
    }
    int32_t GetFoodGroupCount() const { return static_cast<int32_t>(mDicFoodGroup.size()); }
    // The dish lines unlocked at exactly that cafe level, in file order; an empty list for a
    // level that no line names.
    const std::vector<std::shared_ptr<tvrtemplate::FGROUP>>& GetUnLockFoodGroupByCafeLv(uint32_t cafeLv) const;
    // The first dish line, in index order, whose `food_id` holds the dish, and its type and
    // rarity: none, Num and 0 when no line holds it.
    tvrtemplate::FGROUP* GetFoodGroupByFoodId(uint32_t foodId) const;
    FoodType GetFoodTypeByFoodId(uint32_t id) const;
    uint32_t GetFoodRarityByFoodId(uint32_t id) const;
    tvrtemplate::FOODTAG* GetFoodTagById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FOODTAG>>& GetFoodTagDic() const {
        return mDicFoodTag;
    }
    tvrtemplate::FOODGENRE* GetFoodGenreById(uint32_t id) const;
    // The ids of the genres of exactly that dish type, in index order (All is no wildcard).
    std::vector<uint32_t> GetFoodGenreListByFoodType(uint32_t foodType) const;
private:
    void OnLoadFoodArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFoodTagArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFoodGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadRecipeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFoodGenre(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FOOD>> mDicFood;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::RECIPE>> mDicRecipe;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FGROUP>> mDicFoodGroup;
    // By `unlock_cafelv`: the dish lines of that level in file order.
    client::OrderedMap<uint32_t, std::vector<std::shared_ptr<tvrtemplate::FGROUP>>> mDicCafeLvFoodGroup;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FOODTAG>> mDicFoodTag;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FOODGENRE>> mDicFOODGENRE;
    // Kitchen end

    // ---- CafeLevel (TemplateManagerCafeLevel.cpp): cafe levels, business and equipment
    // CafeLevel begin
public:
    // Level look-ups match a level column exactly: the first row in index order, silently none.
    tvrtemplate::CAFELV* GetCafeLvById(uint32_t id) const;
    tvrtemplate::CAFELV* GetCafeLvByLevel(uint32_t level) const;
    tvrtemplate::CAFELV* GetCafeLvByCapBoardLevel(uint32_t level) const;  // by `cabinet_lv`
    const std::vector<std::shared_ptr<tvrtemplate::CAFELV>>& GetCafeLvList() const { return mCafelvList; }
    // The lowest `cafe_level` among the rows whose `sellequip_amount` is the argument; 0 for none.
    uint32_t GetUnlockCafeLvByOrderIndex(uint32_t cafeOrderIndex) const;
    tvrtemplate::DELICIOUS* GetDeliciousById(uint32_t id) const;
    tvrtemplate::DELUXE* GetDeluxeById(uint32_t id) const;
    tvrtemplate::POPULARITY* GetPopularityById(uint32_t id) const;
    tvrtemplate::DELICIOUS* GetDeliciousByLevel(uint32_t level) const;
    tvrtemplate::DELUXE* GetDeluxeByLevel(uint32_t level) const;
    tvrtemplate::POPULARITY* GetPopularitByLevel(uint32_t level) const;
    // Every row of the file in file order, repeated ids included.
    const std::vector<std::shared_ptr<tvrtemplate::DELICIOUS>>& GetDeliciousList() const { return mDeliciousList; }
    const std::vector<std::shared_ptr<tvrtemplate::DELUXE>>& GetDeluxeList() const { return mDeluxeList; }
    const std::vector<std::shared_ptr<tvrtemplate::POPULARITY>>& GetPopularityList() const { return mPopularityList; }
    tvrtemplate::POPULAR* GetPopularById(uint32_t id) const;
    // The cabinet row by id with the miss line (the level above the top one misses), by `lv`
    // silently, and the number of ids.
    tvrtemplate::CABINET* GetCABINET(uint32_t id) const;
    tvrtemplate::CABINET* GetCABINETByLevel(uint32_t lv) const;
    int32_t GetCABINETCount() const { return static_cast<int32_t>(mDictCABINET.size()); }
    tvrtemplate::EQUIPMENT* GetEquipmentById(uint32_t id) const;
    tvrtemplate::EGROUP* GetEquipmentGroupById(uint32_t id) const;
    const std::vector<std::shared_ptr<tvrtemplate::EGROUP>>& GetEquipmentGroups() const { return mListEquipmentGroup; }
private:
    void OnLoadEquipmentArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadEquipmentGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCafeLvArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadDeliciousArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadDeluxeArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPopularityArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnPopularArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCABINET(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CAFELV>> mDicCafelv;
    std::vector<std::shared_ptr<tvrtemplate::CAFELV>> mCafelvList;
    client::OrderedMap<uint32_t, uint32_t> mOrderUnlockLvDic;  // `sellequip_amount` to lowest `cafe_level`
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::DELICIOUS>> mDicDelicious;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::DELUXE>> mDicDeluxe;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::POPULARITY>> mDicPopularity;
    std::vector<std::shared_ptr<tvrtemplate::DELICIOUS>> mDeliciousList;
    std::vector<std::shared_ptr<tvrtemplate::DELUXE>> mDeluxeList;
    std::vector<std::shared_ptr<tvrtemplate::POPULARITY>> mPopularityList;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::POPULAR>> mDicPopular;              // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CABINET>> mDictCABINET;             // first row wins
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::EQUIPMENT>> mDicEquipment;          // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::EGROUP>> mDicEquipmentGroup;        // ids unique
    std::vector<std::shared_ptr<tvrtemplate::EGROUP>> mListEquipmentGroup;
    // CafeLevel end

    // ---- Guest (TemplateManagerGuest.cpp): guests, groups, orders, customers, actions, visitors, social
    // Guest begin
public:
    // Rows by id, silently.
    tvrtemplate::GUEST* GetGuestById(uint32_t id) const;
    int32_t GetGuestCount() const { return static_cast<int32_t>(mDicGuest.size()); }
    tvrtemplate::CGROUP* GetCGROUPById(uint32_t id) const;
    tvrtemplate::CAFEORDER* GetCafeOrderById(uint32_t id) const;
    tvrtemplate::CAFEGUEST* GetCafeGuest(uint32_t id) const;
    tvrtemplate::GGUEST* GetGuestGroupItemById(uint32_t id) const;
    tvrtemplate::NPCACTION* GetNPCActionItemById(uint32_t id) const;
    tvrtemplate::PATHACTION* GetNPCPathActionItemById(uint32_t id) const;
    // Rows by id, with the miss line.
    tvrtemplate::ACTION* GetActionByID(uint32_t id) const;
    tvrtemplate::CUSTOMER* GetCustomerByID(uint32_t id) const;
    tvrtemplate::FVISITOR* GetFVisitor(uint32_t id) const;
    tvrtemplate::VORDER* GetVorder(uint32_t id) const;
    tvrtemplate::SOCIAL_UPPERBAND* GetSocialUpperband(uint32_t id) const;
    // The visit tables: rows by id (silently) and the indexes themselves, in file order.
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOCIAL_UPPERBAND>>& GetSocialUpperbandDic() const {
        return mDicSocialUpperbandDic;
    }
    tvrtemplate::SOCIAL_PRIZE* GetSocialPrizeById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOCIAL_PRIZE>>& GetSocialPrizeDic() const {
        return mDicSocialPrizeDic;
    }
    tvrtemplate::SOCIAL_LIMITCARD* GetSocialLimitCardById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOCIAL_LIMITCARD>>& GetSocialLimitCardDic() const {
        return mDicSocialLimitCardDic;
    }
private:
    void OnLoadAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCustomer(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGuestArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGuestGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCafeOrder(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGGuest(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadNPCAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadNPCPathAction(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCafeGuest(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFVisitor(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadVorder(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadSocialUpperband(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadSocialPrize(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadSocialLimitCard(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GUEST>> mDicGuest;            // first row wins
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CGROUP>> mDicCGroup;          // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CAFEORDER>> mCafeOrderDic;    // first row wins, logged
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CAFEGUEST>> mCafeGuest;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GGUEST>> mGGuestDic;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::NPCACTION>> mNPCActionDic;        // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PATHACTION>> mNPCPathActionDic;   // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ACTION>> mDicAction;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CUSTOMER>> mDicCustomer;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FVISITOR>> mDicFVisitor;          // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::VORDER>> mDicVorder;              // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOCIAL_UPPERBAND>> mDicSocialUpperbandDic;  // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOCIAL_PRIZE>> mDicSocialPrizeDic;          // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SOCIAL_LIMITCARD>> mDicSocialLimitCardDic;  // ids unique
    // Guest end

    // ---- Dating (TemplateManagerDating.cpp): dating and companions
    // Dating begin
public:
    // Dating characters, chapters and sections by id, with the miss line; the date list holds
    // every row of the file in file order, repeated ids included.
    tvrtemplate::DATE* GetDateByID(uint32_t id) const;
    const std::vector<std::shared_ptr<tvrtemplate::DATE>>& GetDateList() const { return mDateList; }
    tvrtemplate::INSTANCE* GetDateInstanceByID(uint32_t id) const;
    tvrtemplate::SECTION* GetDateSectionByID(uint32_t id) const;
    // The companion album, with the miss line: companions by id and by `people_id` (the later
    // row of a people id wins), places, reward bundles.
    tvrtemplate::CCPEOPLE* GetCCPEOPLE(uint32_t id) const;
    tvrtemplate::CCPEOPLE* GetCCPEOPLEByPeopleId(uint32_t peopleId) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CCPEOPLE>>& GetAllCCPEOPLE() const {
        return mDicCCPEOPLE;
    }
    tvrtemplate::CCPLACE* GetCCPLACE(uint32_t id) const;
    tvrtemplate::CCGIFT* GetCCGIFT(uint32_t id) const;
    // Outings, silently.
    tvrtemplate::COMPANYEVENT* GetCompanyEventById(uint32_t id) const;
    int32_t GetCompanyEventCount() const { return static_cast<int32_t>(mDicCOMPANYEVENT.size()); }
    tvrtemplate::GEVENT* GetGEventById(uint32_t id) const;
    // The `site` of the first event group, in index order, that lists the event; 1 when none does.
    uint32_t GetCompanyEventSiteById(uint32_t id) const;
    tvrtemplate::COMPANYITEM* GetCompanyItemById(uint32_t id) const;
private:
    void OnLoadDate(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadDateInstance(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadDateSection(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnGEventArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnCompanyEventArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCompanyItem(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCCPEOPLE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCCPLACE(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadCCGIFT(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::DATE>> mDicDate;
    std::vector<std::shared_ptr<tvrtemplate::DATE>> mDateList;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::INSTANCE>> mDicDateInstance;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SECTION>> mDicDateSection;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CCPEOPLE>> mDicCCPEOPLE;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CCPEOPLE>> mDicCCPEOPLEAndKeyIsPeopleId;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CCPLACE>> mDicCCPLACE;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CCGIFT>> mDicCCGIFT;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::COMPANYEVENT>> mDicCOMPANYEVENT;  // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GEVENT>> mDicGEVENT;              // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::COMPANYITEM>> mCompanyItemDic;    // ids unique
    // Dating end

    // ---- Shop (TemplateManagerShop.cpp): pages, markets, cash, subscriptions, channel data
    // Shop begin
public:
    using ShopSubscriptionsById = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOPSUBSCRIPTION>>;
    // Card-draw pools, silently.
    tvrtemplate::SHOP* GetShopById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP>>& GetShopDic() const { return mDicSHOP; }
    // Goods by id with the miss line, and the tables by id.
    tvrtemplate::SHOP_TOKEN* GetShopToken(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP_TOKEN>>& GetShopTokenDic() const {
        return mDictShopToken;
    }
    tvrtemplate::SHOP_YUANBAO* GetShopYuanbao(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP_YUANBAO>>& GetShopYuanbaoDic() const {
        return mDictShopYuanbao;
    }
    tvrtemplate::SHOP_ORNAMENT* GetShopOrnament(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP_ORNAMENT>>& GetShopOrnamentDic() const {
        return mDictShopOrnament;
    }
    tvrtemplate::MARKET* GetMarket(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MARKET>>& GetDicMarket() const { return mDictMarket; }
    tvrtemplate::SHOPSUBSCRIPTION* GetShopSubscription(uint32_t id) const;
    // Subscriptions on offer by label: for every non-zero `goods_label` met (in index order,
    // offered or not) the rows whose `goods_exist` is 1, by id. A new grouping on every call.
    client::OrderedMap<uint32_t, ShopSubscriptionsById> GetShopSubscriptionDicByGoodsLabelType() const;
    tvrtemplate::CASH* GetCash(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CASH>>& GetCashDic() const { return mDicCash; }
    tvrtemplate::CHANNEL_DATA* GetChannelData(uint32_t id) const;
private:
    void OnLoadCash(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMarket(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadShopSubscription(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadChannelData(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedShopYuanbao(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedShopToken(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadedShopOrnament(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnShopArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP>> mDicSHOP;  // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP_TOKEN>> mDictShopToken;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP_YUANBAO>> mDictShopYuanbao;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::SHOP_ORNAMENT>> mDictShopOrnament;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MARKET>> mDictMarket;
    ShopSubscriptionsById mDicShopSubscription;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CASH>> mDicCash;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHANNEL_DATA>> mDicChannelData;
    // Shop end

    // ---- Gift (TemplateManagerGift.cpp): purchases, gifts and funds
    // Gift begin
public:
    using BonusContentsById = client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BONUS_CONTENT>>;
    // Rows by id with the miss line; GetGiftsCount is the number of gift ids.
    tvrtemplate::RGIFT* GetRGift(uint32_t id) const;
    tvrtemplate::CHANNEL_GIFT* GetChannelGiftByID(uint32_t id) const;
    std::vector<std::shared_ptr<tvrtemplate::CHANNEL_GIFT>> GetChannelGiftList() const;  // new, in index order
    tvrtemplate::GIFT* GetGiftByID(uint32_t id) const;
    int32_t GetGiftsCount() const { return static_cast<int32_t>(mDictGift.size()); }
    tvrtemplate::GIFTGROUP* GetGiftGroupByID(uint32_t id) const;
    int32_t GetGiftGroupCount() const { return static_cast<int32_t>(mDictGiftGroup.size()); }
    tvrtemplate::BONUS_GROUP* GetBonusGroupByID(uint32_t id) const;
    // A sign-in group's rewards by content id (the index's own map); none after the group's miss
    // line. The one reward looks the content up in that map, with its own miss line.
    const BonusContentsById* GetBonusContentsByGroupID(uint32_t GroupID) const;
    tvrtemplate::BONUS_CONTENT* GetBonusContentByGroupAndContentID(uint32_t GroupID, uint32_t ContentID) const;
    tvrtemplate::TGIFT* GetTriggerGift(uint32_t id) const;
    const std::vector<std::shared_ptr<tvrtemplate::TGIFT>>& GetTriggerGifts() const { return mTriggerGifts; }
    tvrtemplate::MCARD* GetMonthCard(uint32_t id) const;
    tvrtemplate::FUNDS* GetFund(uint32_t id) const;
    std::vector<std::shared_ptr<tvrtemplate::FUNDS>> GetFunds() const;  // new, in index order
    tvrtemplate::PROMOTION* GetPromotion(uint32_t id) const;
    const std::vector<std::shared_ptr<tvrtemplate::PROMOTION>>& GetPromotions() const { return mPromotions; }
    tvrtemplate::TICKET* GetTicket(uint32_t id) const;
private:
    void OnLoadRGift(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadChannelGift(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBonusGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBonusContentArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGiftArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadGiftGroupArray(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTicket(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadFunds(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadTriggerGifts(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadMonthCards(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadPromotion(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::RGIFT>> mDicRGift;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::CHANNEL_GIFT>> mDicChannelGift;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GIFT>> mDictGift;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::GIFTGROUP>> mDictGiftGroup;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BONUS_GROUP>> mDictBonusGroup;
    client::OrderedMap<uint32_t, BonusContentsById> mDictBonusContent;  // by `bonus_group`, then `id`
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TGIFT>> mTriggerGiftDic;  // ids unique
    std::vector<std::shared_ptr<tvrtemplate::TGIFT>> mTriggerGifts;                     // the rows indexed
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::MCARD>> mMonthCards;      // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::FUNDS>> mFundsDic;        // ids unique
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::PROMOTION>> mDicPromotion;  // ids unique
    std::vector<std::shared_ptr<tvrtemplate::PROMOTION>> mPromotions;                     // the rows indexed
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::TICKET>> mDicTicket;
    // Gift end

    // ---- Activity (TemplateManagerActivity.cpp): activities and bonuses
    // Activity begin
public:
    // Activities by id with the miss line; items, exchange shops and goods by id, silently; and
    // the tables by id.
    tvrtemplate::ACTIVITY* GetACTIVITY(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ACTIVITY>>& GetACTIVITYDic() const {
        return mDicACTIVITY;
    }
    tvrtemplate::ACTIVITYITEM* GetACTIVITYITEMById(uint32_t id) const;
    tvrtemplate::BONUS_MAIN* GetBONUS_MAINById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BONUS_MAIN>>& GetBONUS_MAIN() const {
        return mDictBONUS_MAIN;
    }
    tvrtemplate::BONUS* GetBONUSById(uint32_t id) const;
    const client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BONUS>>& GetBONUS() const { return mDictBONUS; }
private:
    void OnLoadBONUS_MAIN(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadBONUS(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadACTIVITYITEM(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnLoadActivity(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ACTIVITY>> mDicACTIVITY;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::ACTIVITYITEM>> mDicACTIVITYITEM;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BONUS_MAIN>> mDictBONUS_MAIN;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::BONUS>> mDictBONUS;
    // Activity end
};
