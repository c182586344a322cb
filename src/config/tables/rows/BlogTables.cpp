/*
 * Explicitly instantiates the codecs and operations of the chat, reply option, comment, mail and
 * blog post types, each row directly followed by its container.
 */
#include "config/tables/rows/BlogTables.h"

#include "config/tables/TableCodecImpl.h"

namespace tvrtemplate {

template struct TableCodec<CHAT>;
template struct TableCodec<CHAT_ARRAY>;
template struct TableCodec<CHAT_CHANNEL>;
template struct TableCodec<CHAT_CHANNEL_ARRAY>;
template struct TableCodec<CHAT_EMOJI>;
template struct TableCodec<CHAT_EMOJI_ARRAY>;
template struct TableCodec<CHOOSE>;
template struct TableCodec<CHOOSE_ARRAY>;
template struct TableCodec<COMMENT>;
template struct TableCodec<COMMENT_ARRAY>;
template struct TableCodec<MAIL>;
template struct TableCodec<MAIL_ARRAY>;
template struct TableCodec<WEIBO>;
template struct TableCodec<WEIBO_ARRAY>;

// Instantiating TableOpsOf also defines its static member kOps, whose address the key table in
// TovarinTemplSerializer.cpp stores for each type. A type added to the first list therefore
// belongs in this one too, with its container.
template struct TableOpsOf<CHAT>;
template struct TableOpsOf<CHAT_ARRAY>;
template struct TableOpsOf<CHAT_CHANNEL>;
template struct TableOpsOf<CHAT_CHANNEL_ARRAY>;
template struct TableOpsOf<CHAT_EMOJI>;
template struct TableOpsOf<CHAT_EMOJI_ARRAY>;
template struct TableOpsOf<CHOOSE>;
template struct TableOpsOf<CHOOSE_ARRAY>;
template struct TableOpsOf<COMMENT>;
template struct TableOpsOf<COMMENT_ARRAY>;
template struct TableOpsOf<MAIL>;
template struct TableOpsOf<MAIL_ARRAY>;
template struct TableOpsOf<WEIBO>;
template struct TableOpsOf<WEIBO_ARRAY>;

}  // namespace tvrtemplate
