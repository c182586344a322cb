#pragma once
// The blog's enumerations: pages of the main view, notice kinds, comment kinds and the codes that
// BlogModel raises to its observers.
#include <cstdint>

namespace client {

enum class BlogPageType : int32_t { none = 0, homePage = 1, messagePage = 2, minePage = 3 };

enum class BlogHomePageType : int32_t { none = 0, people = 1, hot = 2 };

enum class BlogMessagePageType : int32_t { none = 0, at = 1, reply = 2, like = 3 };

enum class BlogUpdateType : int32_t {
    OnPBBlogListNotify = 0,
    OnPBBlogListChangeNotify = 1,
    OnPBBlogCommentPostACK = 2,
    OnPBBlogRefreshACK = 3,
    OnPBBlogLikeACK = 4,
    OnPBBlogLikeCountsUploadACK = 5,
    OnPBBlogLookACK = 6,
    OnPBBlogRenameACK = 7,
    OnPBBlogResetACK = 8,
    OnPageTypeChange = 9,
    OnHomePageTypeChange = 10,
    OnClickBtnComment = 11,
    OnSiftParamChanged = 12,
};

enum class BlogCommentType : int32_t { Comment = 0, Options = 1, LikeReply = 2 };

enum class BlogMessageAtMeType : int32_t { Blog = 0, At = 1, LikeReply = 2 };

enum class BlogMessageReplyMeType : int32_t { Reply = 0, Like = 1 };

}  // namespace client
