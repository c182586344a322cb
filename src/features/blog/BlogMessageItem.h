#pragma once
// A notice of the blog's message page: a read-only adapter over one post or one comment, built
// anew each time the notice list is asked for.
#include <cstdint>

namespace client {

class BlogMessageItem {
public:
    BlogMessageItem();
    virtual ~BlogMessageItem();

    virtual uint32_t GetMessageTimestamp() = 0;
    virtual bool IsMessageLooked() = 0;
    virtual uint32_t GetMessagePeopleID() = 0;

    void SetNodeHeight(float height);
    float GetNodeHeight();
    bool IsMessagePeopleOthers();

private:
    float mNodeHeight = 400;
};

}  // namespace client
