/*
 * Two thread-local pointers say which script account is running and which object's charge is being
 * filled. ChargeToScript reads them to decide whether a new object joins the current charge, opens
 * its own, or goes uncounted. A charge adds its parts' bytes to the account and takes them back
 * when parts are found dead or the charge ends. The scopes save and restore the pointers, so they
 * must end in the reverse order of their start.
 */
#include "core/ScriptMemory.h"

#include <string>

#include "core/Log.h"

namespace hotfix {

namespace {

thread_local ScriptMemory* tMemory = nullptr;
thread_local ObjectCharge* tCharge = nullptr;

std::string MiB(size_t bytes) {
    // Whole MiB and remainder are scaled apart so that the multiplication by ten cannot overflow.
    // 1572864 bytes give 10 + 5 = 15 tenths, shown as 1.5; further digits are cut off.
    const size_t tenths = bytes / (size_t(1) << 20) * 10 + bytes % (size_t(1) << 20) * 10 / (size_t(1) << 20);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

[[noreturn]] void Refuse(const ScriptMemory& memory, size_t bytes, std::string_view what) {
    const std::string text = std::string(what) + " would take " + std::to_string(bytes) +
                             " bytes past the scripts' memory ceiling of " + MiB(memory.limit) + " (" +
                             MiB(memory.Used()) + " in use): refused";
    client::Log::LogError("script memory: " + text);
    throw UsageError(text);
}

// Deletes nothing itself: it holds the object and its charge, and lets both go with the last owner.
struct ChargedOwner {
    std::shared_ptr<void> object;
    std::shared_ptr<ObjectCharge> charge;
    void operator()(void*) {
        // The object goes first, so its bytes stay counted until this reference to it is released.
        object.reset();
        charge.reset();
    }
};

}  // namespace

ScriptMemory* CurrentScriptMemory() { return tMemory; }

ScriptMemoryScope::ScriptMemoryScope(ScriptMemory* memory) : mPrevious(tMemory), mPreviousCharge(tCharge) {
    tMemory = memory;
    tCharge = nullptr;  // a charge belongs to the code that made it current, not to a script it enters
}

ScriptMemoryScope::~ScriptMemoryScope() {
    tMemory = mPrevious;
    tCharge = mPreviousCharge;
}

void ReserveScriptMemory(size_t bytes, std::string_view what) {
    ScriptMemory* memory = tMemory;
    // This only checks and books nothing; the bytes enter the account when the finished object is
    // counted.
    if (memory && !memory->FitsProgram(bytes)) Refuse(*memory, bytes, what);
}

ObjectCharge::ObjectCharge(std::shared_ptr<ScriptMemory> account) : mAccount(std::move(account)) {}

ObjectCharge::~ObjectCharge() { mAccount->program.fetch_sub(mBytes, std::memory_order_relaxed); }

void ObjectCharge::Count(const std::shared_ptr<void>& owner, void* object, const TypeInfo& type) {
    if (!object || !type.ownBytes) return;
    const size_t bytes = type.ownBytes(object);
    auto it = mParts.find(object);
    if (it != mParts.end() && it->second.owner.expired()) {  // a new object where a freed one was
        mBytes -= it->second.bytes;
        mAccount->program.fetch_sub(it->second.bytes, std::memory_order_relaxed);
        mParts.erase(it);
        it = mParts.end();
    }
    const size_t before = it == mParts.end() ? 0 : it->second.bytes;
    if (bytes > before) {
        // Only growth is checked, before it is booked: a part going from 100 to 160 bytes asks for
        // 60. Shrinking is never refused.
        if (!mAccount->FitsProgram(bytes - before)) Refuse(*mAccount, bytes - before, "a " + type.name);
        mAccount->program.fetch_add(bytes - before, std::memory_order_relaxed);
    } else {
        mAccount->program.fetch_sub(before - bytes, std::memory_order_relaxed);
    }
    mBytes = mBytes - before + bytes;
    if (it == mParts.end())
        mParts.emplace(object, Part{owner, bytes});
    else
        it->second.bytes = bytes;
    if (mParts.size() >= mPruneAt) Prune();
}

void ObjectCharge::Prune() {
    for (auto it = mParts.begin(); it != mParts.end();) {
        if (it->second.owner.expired()) {
            mBytes -= it->second.bytes;
            mAccount->program.fetch_sub(it->second.bytes, std::memory_order_relaxed);
            it = mParts.erase(it);
        } else {
            ++it;
        }
    }
    // With 100 parts left the next sweep waits for 264, which keeps sweeps rare as the table
    // grows. Until then a dead part's bytes stay charged, unless its address is reused or the
    // charge ends.
    mPruneAt = mParts.size() * 2 + 64;
}

std::shared_ptr<ObjectCharge> ChargeOf(const ObjectRef& object) {
    if (object.charge) return object.charge;
    // Every shared pointer made from the returned owner shares its deleter, so the charge can be
    // found from any of them.
    if (const ChargedOwner* owner = std::get_deleter<ChargedOwner>(object.owner)) return owner->charge;
    return nullptr;
}

ChargeScope::ChargeScope(ObjectCharge* charge) : mPrevious(tCharge) { tCharge = charge; }

ChargeScope::~ChargeScope() { tCharge = mPrevious; }

std::shared_ptr<void> ChargeToScript(std::shared_ptr<void> object, const TypeInfo& type,
                                     const std::function<void(void*)>& fill) {
    if (ObjectCharge* charge = tCharge) {
        // Filled before counting, because ownBytes measures what the object holds at that moment.
        if (fill) fill(object.get());
        charge->Count(object, object.get(), type);
        return object;
    }
    ScriptMemory* memory = tMemory;
    if (!memory) {
        if (fill) fill(object.get());
        return object;
    }
    // The charge shares ownership of the account, so bytes can still be given back after the
    // environment has let go of it. The account must itself be held by a shared_ptr.
    auto charge = std::make_shared<ObjectCharge>(memory->shared_from_this());
    {
        // Objects made during fill join this charge. The scope also restores the previous charge
        // when fill or Count throws.
        ChargeScope scope(charge.get());
        if (fill) fill(object.get());
        charge->Count(object, object.get(), type);
    }
    // Read before object is moved into the deleter below.
    void* raw = object.get();
    return std::shared_ptr<void>(raw, ChargedOwner{std::move(object), std::move(charge)});
}

}  // namespace hotfix
