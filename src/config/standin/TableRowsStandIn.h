/*
 * Keeps table rows and texts in memory, one static map per kind, each keyed by id. The Put methods
 * copy a row in, the Find methods hand out a pointer to the stored copy or null, and Clear empties
 * the maps together. All of them take the same mutex, but only for the duration of the call.
 * Reading through a found pointer happens after the lock is released, so rows should be put in
 * before other threads look them up, and Clear should wait until no pointer is in use.
 */
#pragma once
// STAND-IN, deleted when the configuration tables are merged: the few table rows the game core
// reads, with their table's field names, and the hook through which tests put rows and texts in
// for the stand-in table and text managers. Its includers are listed in docs/stand-ins.md; the
// merge points them at the real row headers.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace tvrtemplate {

struct ERROR_CODE {
    uint32_t id = 0;
    uint32_t txt_language_id = 0;  // 0: no text
    uint32_t error_type = 0;       // 0 OK box, 1 OK box then restart, 2 bubble tip
};

struct AUTHERRORCODE {
    uint32_t id = 0;
    uint32_t txt_language_id = 0;  // 0: no text
};

struct TIMER {
    uint32_t id = 0;
    std::vector<uint32_t> start_time;  // year, month, day, hour, minute, second at UTC+8
    std::vector<uint32_t> end_time;
    std::vector<uint32_t> open_date;   // weekdays, 1 Monday to 7 Sunday
};

struct SOUND {
    uint32_t id = 0;
    uint32_t assetid = 0;
};

struct CASH {
    uint32_t id = 0;
    uint32_t channel_data_id = 0;
};

struct SHOPSUBSCRIPTION {
    uint32_t id = 0;
    uint32_t channel_data_id = 0;
};

struct CHANNEL_DATA {
    uint32_t id = 0;
    uint32_t price = 0;  // whole currency units
    uint32_t txt_product_desc = 0;
    uint32_t txt_product_name_android = 0;
    uint32_t txt_product_name_ios = 0;
    std::string product_id_android;
    std::string product_id_ios;
    std::string product_id_lenovo;
    std::string product_id_coolpad;
    uint32_t product_count_android = 0;
    uint32_t product_count_ios = 0;
};

struct CHAPTER {
    uint32_t id = 0;
    std::vector<uint32_t> battle_list;  // story ids
};

}  // namespace tvrtemplate

// Holds static state only, so no object is needed and the whole program shares one set of rows.
// What one test puts in stays for the next until Clear runs.
class TableRowsStandIn {
public:
    static void PutErrorCode(const tvrtemplate::ERROR_CODE& row) {
        std::lock_guard<std::mutex> guard(sLock);
        // An id put in again overwrites the stored row in place: after rows 5 and 5 the map has
        // one entry, with the second row's values, and a pointer found earlier now shows them. A
        // row whose id was left at its default is stored under 0.
        sErrorCodes[row.id] = row;
    }
    static void PutAuthErrorCode(const tvrtemplate::AUTHERRORCODE& row) {
        std::lock_guard<std::mutex> guard(sLock);
        sAuthErrorCodes[row.id] = row;
    }
    static void PutTimer(const tvrtemplate::TIMER& row) {
        std::lock_guard<std::mutex> guard(sLock);
        sTimers[row.id] = row;
    }
    static void PutSound(const tvrtemplate::SOUND& row) {
        std::lock_guard<std::mutex> guard(sLock);
        sSounds[row.id] = row;
    }
    // This and the next three differ only in map and row type, so they share the Put template,
    // which takes the lock itself.
    static void PutCash(const tvrtemplate::CASH& row) { Put(sCash, row); }
    static void PutShopSubscription(const tvrtemplate::SHOPSUBSCRIPTION& row) { Put(sSubscriptions, row); }
    static void PutChannelData(const tvrtemplate::CHANNEL_DATA& row) { Put(sChannelData, row); }
    static void PutChapter(const tvrtemplate::CHAPTER& row) { Put(sChapters, row); }
    // A text carries no id of its own, so the key is passed beside it.
    static void PutText(uint32_t id, const std::string& text) {
        std::lock_guard<std::mutex> guard(sLock);
        sTexts[id] = text;
    }
    // Empties every map under one lock, so no Find on another thread can see some tables cleared
    // and others still filled. A map added to this class must be cleared here too, or its rows
    // would outlast the others.
    static void Clear() {
        std::lock_guard<std::mutex> guard(sLock);
        sErrorCodes.clear();
        sAuthErrorCodes.clear();
        sTimers.clear();
        sSounds.clear();
        sTexts.clear();
        sCash.clear();
        sSubscriptions.clear();
        sChannelData.clear();
        sChapters.clear();
    }

    // Rows live until Clear; the pointers stay valid until then.
    static const tvrtemplate::ERROR_CODE* FindErrorCode(uint32_t id) {
        std::lock_guard<std::mutex> guard(sLock);
        auto it = sErrorCodes.find(id);
        return it == sErrorCodes.end() ? nullptr : &it->second;
    }
    static const tvrtemplate::AUTHERRORCODE* FindAuthErrorCode(uint32_t id) {
        std::lock_guard<std::mutex> guard(sLock);
        auto it = sAuthErrorCodes.find(id);
        return it == sAuthErrorCodes.end() ? nullptr : &it->second;
    }
    static const tvrtemplate::TIMER* FindTimer(uint32_t id) {
        std::lock_guard<std::mutex> guard(sLock);
        auto it = sTimers.find(id);
        return it == sTimers.end() ? nullptr : &it->second;
    }
    static const tvrtemplate::SOUND* FindSound(uint32_t id) {
        std::lock_guard<std::mutex> guard(sLock);
        auto it = sSounds.find(id);
        return it == sSounds.end() ? nullptr : &it->second;
    }
    static const tvrtemplate::CASH* FindCash(uint32_t id) { return Find(sCash, id); }
    static const tvrtemplate::SHOPSUBSCRIPTION* FindShopSubscription(uint32_t id) { return Find(sSubscriptions, id); }
    static const tvrtemplate::CHANNEL_DATA* FindChannelData(uint32_t id) { return Find(sChannelData, id); }
    static const tvrtemplate::CHAPTER* FindChapter(uint32_t id) { return Find(sChapters, id); }
    static const std::string* FindText(uint32_t id) {
        std::lock_guard<std::mutex> guard(sLock);
        auto it = sTexts.find(id);
        // Null means that no text has this id; a text stored as "" gives a pointer to an empty
        // string, so callers can tell the two apart.
        return it == sTexts.end() ? nullptr : &it->second;
    }

private:
    template <class Row>
    static void Put(std::map<uint32_t, Row>& rows, const Row& row) {
        std::lock_guard<std::mutex> guard(sLock);
        rows[row.id] = row;
    }
    // The const map matters: find adds nothing, whereas operator[] would create a default row for
    // an unknown id and make it look present.
    template <class Row>
    static const Row* Find(const std::map<uint32_t, Row>& rows, uint32_t id) {
        std::lock_guard<std::mutex> guard(sLock);
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    }

    // Not recursive: a method that holds it must not call another Put, Find or Clear, or it would
    // block on itself.
    static inline std::mutex sLock;
    // std::map keeps its elements in place while others are inserted, which the pointers from the
    // Find methods rely on; a container that moves its elements would break them.
    static inline std::map<uint32_t, tvrtemplate::ERROR_CODE> sErrorCodes;
    static inline std::map<uint32_t, tvrtemplate::AUTHERRORCODE> sAuthErrorCodes;
    static inline std::map<uint32_t, tvrtemplate::TIMER> sTimers;
    static inline std::map<uint32_t, tvrtemplate::SOUND> sSounds;
    static inline std::map<uint32_t, std::string> sTexts;
    static inline std::map<uint32_t, tvrtemplate::CASH> sCash;
    static inline std::map<uint32_t, tvrtemplate::SHOPSUBSCRIPTION> sSubscriptions;
    static inline std::map<uint32_t, tvrtemplate::CHANNEL_DATA> sChannelData;
    static inline std::map<uint32_t, tvrtemplate::CHAPTER> sChapters;
};
