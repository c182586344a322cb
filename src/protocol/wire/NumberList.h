#pragma once
// Lists read from the wire for the record codec and the table codec alike: numbers in either
// form, one field per element or packed blocks in any mix, and the room reserved for a list.
// Each element is read by the codec's own typed read (the tables refuse a uint32 varint of more
// than five bytes, the records do not).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocol/wire/WireReader.h"

namespace tvrprotocol::numberlist {

// Room for count more elements: exactly that for a list read whole, geometric growth for one
// whose elements arrive in several runs.
template <class List>
void ReserveMore(List& list, size_t count) {
    if (list.capacity() - list.size() >= count) return;
    list.reserve(list.size() + count > 2 * list.capacity() ? list.size() + count : 2 * list.capacity());
}

// Numbers read are gathered here and added to the list in runs: a list of up to a run's length
// takes one allocation of its exact size. Whatever was read reaches the list, a failure too.
template <class V>
class NumberRun {
public:
    explicit NumberRun(std::vector<V>& list) : mList(list) {}
    ~NumberRun() { Flush(); }
    NumberRun(const NumberRun&) = delete;
    NumberRun& operator=(const NumberRun&) = delete;

    void Add(V v) {
        if (mCount == RUN) Flush();
        mValues[mCount++] = v;
    }

private:
    static constexpr size_t RUN = 64;

    void Flush() {
        mList.insert(mList.end(), mValues, mValues + mCount);
        mCount = 0;
    }

    std::vector<V>& mList;
    V mValues[RUN];
    size_t mCount = 0;
};

// The current element and every further one under the same number, appended to out; readOne(r, v)
// reads one element and gives false on a failure, which ends the list.
template <class V, class ReadOne>
void ReadNumbers(WireReader& r, uint32_t number, std::vector<V>& out, ReadOne readOne) {
    NumberRun<V> run(out);
    do {
        if (r.CurrentWireType() == WireType::LengthDelimited) {
            const auto token = r.StartSubItem();
            while (r.HasSubValue(ScalarWireType<V>())) {
                V v{};
                if (!readOne(r, v)) break;
                run.Add(v);
            }
            r.EndSubItem(token);
        } else {
            V v{};
            if (!readOne(r, v)) return;
            run.Add(v);
        }
    } while (r.TryReadFieldHeader(number));
}

}  // namespace tvrprotocol::numberlist
