/*
 * Gathers the update's error codes as text rather than numbers, so that a code can be joined
 * directly to a message such as "-10022:" followed by a path. DownloadManager.cpp writes the same
 * codes as literals ("-10021" to "-10023" and "-10030" to "-10032"), so a value changed here has
 * to be changed there too.
 */
#pragma once
// The error codes of the update, shown in brackets behind the "DownloadError" text.

namespace client {

struct DownloadConst {
    static constexpr const char* ERR_NET_WEAK = "-10000";
    static constexpr const char* ERR_LOCAL_CLIENT_VER_LOAD = "-10001";
    static constexpr const char* ERR_LOCAL_CLIENT_VER_PARSE = "-10002";
    static constexpr const char* ERR_CND_LIST_EMPTY = "-10005";
    static constexpr const char* ERR_CDN_LINK_FAILURE = "-10006";
    static constexpr const char* ERR_REMOTE_CORE_VER_PARSE = "-10010";
    static constexpr const char* ERR_LOCAL_CORE_VER_NULL = "-10011";
    static constexpr const char* ERR_REMOVE_CLIENT_VER_LOAD = "-10015";
    static constexpr const char* ERR_REMOTE_CLIENT_VER_PARSE = "-10016";
    static constexpr const char* ERR_DOWNLOAD_NET_BLOCK = "-10021";
    static constexpr const char* ERR_DOWNLOAD_FILE_FAILURE = "-10022";
    static constexpr const char* ERR_DOWNLOAD_FILE_ERRORS = "-10023";
    static constexpr const char* ERR_DOWNLOAD_MD5_INVALID = "-10030";
    static constexpr const char* ERR_DOWNLOAD_WRITE_FAILURE = "-10031";
    static constexpr const char* ERR_DOWNLOAD_WRITE_EXCEPTION = "-10032";
};

}  // namespace client
