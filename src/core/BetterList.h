#pragma once
// An array-backed list that grows in large steps (doubling, at least 32) and never shrinks on
// its own: Clear keeps the buffer, only Trim, ToArray and Release give memory back. The fields
// are public; slots past `size` may still hold old values after Clear. Not thread-safe.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace client {

template <class T>
class BetterList {
public:
    // Above 0: left belongs after right.
    using CompareFunc = std::function<int32_t(const T& left, const T& right)>;
    using Buffer = std::vector<T>;

    // Null when nothing has been added since the start, Release or a Trim of an empty list; its
    // length is the capacity.
    std::shared_ptr<Buffer> buffer;
    int32_t size = 0;

    // Walks the slots 0 to size - 1, reading `size` afresh at each step, so an element removed
    // during the walk shortens it.
    class Iterator {
    public:
        Iterator(BetterList* list, int32_t index) : mList(list), mIndex(index) {}
        T& operator*() const { return (*mList->buffer)[static_cast<size_t>(mIndex)]; }
        Iterator& operator++() {
            ++mIndex;
            return *this;
        }
        bool operator!=(const Iterator&) const { return mList->buffer && mIndex < mList->size; }

    private:
        BetterList* mList;
        int32_t mIndex;
    };
    Iterator begin() { return Iterator(this, 0); }
    Iterator end() { return Iterator(this, 0); }

    // Any slot of the buffer, also past `size`; outside the buffer (or without one) throws
    // std::out_of_range.
    T& operator[](int32_t index) { return At(index); }
    const T& operator[](int32_t index) const { return const_cast<BetterList*>(this)->At(index); }

    int32_t Capacity() const { return buffer ? static_cast<int32_t>(buffer->size()) : 0; }

    void AllocateMore() {
        const size_t capacity = buffer ? std::max<size_t>(buffer->size() * 2, 32) : 32;
        auto grown = std::make_shared<Buffer>(capacity);
        if (buffer && size > 0)
            for (int32_t i = 0; i < size; ++i) (*grown)[static_cast<size_t>(i)] = std::move((*buffer)[static_cast<size_t>(i)]);
        buffer = std::move(grown);
    }

    void Trim() {
        if (size > 0) {
            if (size < Capacity()) {
                auto exact = std::make_shared<Buffer>(static_cast<size_t>(size));
                for (int32_t i = 0; i < size; ++i) (*exact)[static_cast<size_t>(i)] = std::move((*buffer)[static_cast<size_t>(i)]);
                buffer = std::move(exact);
            }
        } else {
            buffer.reset();
        }
    }

    void Clear() { size = 0; }

    void Release() {
        size = 0;
        buffer.reset();
    }

    void Add(T item) {
        if (!buffer || size == Capacity()) AllocateMore();
        (*buffer)[static_cast<size_t>(size++)] = std::move(item);
    }

    // An index outside 0 .. size - 1 (negative, size or beyond) appends.
    void Insert(int32_t index, T item) {
        if (!buffer || size == Capacity()) AllocateMore();
        if (index > -1 && index < size) {
            for (int32_t i = size; i > index; --i) (*buffer)[static_cast<size_t>(i)] = std::move((*buffer)[static_cast<size_t>(i - 1)]);
            (*buffer)[static_cast<size_t>(index)] = std::move(item);
            ++size;
        } else {
            Add(std::move(item));
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) != -1; }

    int32_t IndexOf(const T& item) const {
        if (!buffer) return -1;
        for (int32_t i = 0; i < size; ++i)
            if ((*buffer)[static_cast<size_t>(i)] == item) return i;
        return -1;
    }

    bool Remove(const T& item) {
        const int32_t at = IndexOf(item);
        if (at < 0) return false;
        RemoveSlot(at);
        return true;
    }

    // A bad index does nothing.
    void RemoveAt(int32_t index) {
        if (buffer && index > -1 && index < size) RemoveSlot(index);
    }

    // The empty value of T when there is nothing to pop.
    T Pop() {
        if (!buffer || size == 0) return T{};
        T last = std::move((*buffer)[static_cast<size_t>(--size)]);
        (*buffer)[static_cast<size_t>(size)] = T{};
        return last;
    }

    // Trims, then hands out the buffer itself (no copy): the list keeps using it. Null for an
    // empty list.
    std::shared_ptr<Buffer> ToArray() {
        Trim();
        return buffer;
    }

    // A bubble sort in place, stable; each pass starts just before the first swap of the pass
    // before it.
    void Sort(const CompareFunc& comparer) {
        if (!buffer) return;
        Buffer& b = *buffer;
        const int32_t n = size;
        int32_t start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int32_t i = start; i < n - 1; ++i) {
                if (comparer(b[static_cast<size_t>(i)], b[static_cast<size_t>(i + 1)]) > 0) {
                    std::swap(b[static_cast<size_t>(i)], b[static_cast<size_t>(i + 1)]);
                    changed = true;
                } else if (!changed) {
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

private:
    T& At(int32_t index) {
        if (!buffer || index < 0 || index >= Capacity()) throw std::out_of_range("BetterList index out of range");
        return (*buffer)[static_cast<size_t>(index)];
    }

    void RemoveSlot(int32_t at) {
        Buffer& b = *buffer;
        --size;
        b[static_cast<size_t>(at)] = T{};
        for (int32_t i = at; i < size; ++i) b[static_cast<size_t>(i)] = std::move(b[static_cast<size_t>(i + 1)]);
        b[static_cast<size_t>(size)] = T{};
    }
};

}  // namespace client
