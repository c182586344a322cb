// Protocol records in patch scripts: read and written by their field names through the handlers
// and proxy methods that receive them, made by scripts, handed back, refused when wrong.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Hotfix.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendMsgProxy.h"
#include "net/NetFixture.h"
#include "protocol/ProtocolTypes.h"
#include "protocol/TovarinProtoSerializer.h"
#include "script/LuaEnv.h"
#include "support/EngineFixture.h"

namespace {

using namespace tvrprotocol;
using hotfix::Value;

// Looks a field up by name and gives nil both when the value is no table and when the field is
// missing, so an expectation fails on the value instead of dereferencing null. The result is a
// reference into the table: the table has to live as long as it is used. In FieldOf(Get("absent"),
// field).AsBool() the temporary lasts to the end of the full expression, which is enough.
const Value& FieldOf(const Value& table, const std::string& name) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const Value nil;
    const hotfix::Table* t = table.AsTable();
    const Value* v = t ? t->Field(name) : nullptr;
    return v ? *v : nil;
}

// The record as the serializer writes it. Comparing two such texts of bytes covers the encoded
// fields at once, nested records included, which is how the refusal test shows that nothing
// changed.
std::vector<uint8_t> BytesOf(const Message& record) { return TovarinProtoSerializer().Encode(record).bytes; }

// A null uid leaves the field as PBFriend makes it, and the handler test expects a script to read
// that as nil. The avatar and prayCard are not touched here, so a test that wants them sets them
// itself.
std::shared_ptr<PBFriend> Friend(const char* uid, const char* name, uint32_t level) {
    auto f = std::make_shared<PBFriend>();
    if (uid) f->uid = uid;
    f->name = name;
    f->level = level;
    return f;
}

// A role record with a field of every kind set.
std::shared_ptr<PBRoleInfoNOTIFY> Role() {
    // The tests repeat these values as literals (level 30 becomes 31, stamina 88 becomes 90), so a
    // change here has to be followed there. spirit and avatar stay unset on purpose of the proxy
    // test, which reads spirit as nil and then assigns both.
    auto role = std::make_shared<PBRoleInfoNOTIFY>();
    role->uid = "r-1";
    role->name = "Mia";
    role->signature = std::nullopt;
    role->level = 30;
    role->first_login = true;
    role->stamina = std::make_shared<PBResourceData>();
    role->stamina->value = 88;
    role->handbook_setting = {"a", "b"};
    auto trigger = std::make_shared<TutorialTriggerState>();
    trigger->trigger_id = 4;
    trigger->trigger_state = 1;
    role->tutorial_trigger_state_list = {trigger};
    role->screenOrientation = -2;
    return role;
}

// Runs scripts against the engine fixture without a login: the proxy's methods are called directly
// and their patches receive the records.
class RecordPatch : public testsupport::EngineTest {
protected:
    // Patches sit in a static registry and would carry over into the next test. They are cleared
    // here because mEnv, whose functions they call, is a member and still exists during TearDown;
    // it goes when the fixture is destroyed afterwards.
    void TearDown() override {
        hotfix::Registry::ClearAll();
        EngineTest::TearDown();
    }
    // The text of the error a chunk raises; "" when it runs.
    std::string ErrorOf(const std::string& chunk) {
        // The text is copied into the returned string before the exception object goes away. A
        // chunk that runs gives an empty string, which the callers' searches for a message then
        // fail to match.
        try {
            mEnv.DoString(chunk);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
    // The pointer is typed as the base Message, yet scripts reach the fields of the actual record,
    // so the conversion goes by the object's own type. Ownership is shared: what a script writes
    // shows through the test's own pointer.
    void Set(const std::string& name, const std::shared_ptr<Message>& record) {
        mEnv.Global().Set(name, hotfix::ToValue(record));
    }
    Value Get(const std::string& name) { return mEnv.Global().Get(name); }

    // Declared before the proxy, so it is destroyed after it.
    lua::LuaEnv mEnv;
    client::FriendMsgProxy mProxy;
};

// ------------------------------------------------------------------ the received record

using RecordNetTest = nettest::NetTest;

TEST_F(RecordNetTest, AHandlerPatchReadsTheRecordItReceivedThroughItsBase) {
    lua::LuaEnv env;
    env.DoString(R"(
        hotfix.install(client.FriendMsgProxy, "OnFriendOperateACK", function(msg, delayed)
            local first, second = msg.friends[1], msg.friends[2]
            got = { wire = msg:WireName(), type = msg.type, code = msg.error_code, count = #msg.friends,
                    uid = first.uid, name = first.name, level = first.level, online = first.online,
                    avatar = first.avatar.id, noCard = first.prayCard == nil,
                    secondName = second.name, secondNoUid = second.uid == nil, secondNoAvatar = second.avatar == nil }
            return 0
        end)
    )");
    // The order matters: the patch is installed first, then the client logs in, then the proxy
    // registers its handlers, and after that the server sends. A reply sent before Register would
    // find no handler of this proxy.
    ASSERT_NO_FATAL_FAILURE(LoginToRun());
    client::FriendMsgProxy proxy;
    proxy.Register();
    PBFriendOperateACK ack;
    ack.type = PBFriendOperateType::REFRESH;
    ack.error_code = 7;
    // One friend with the optional parts and one without, so a single reply shows both how a
    // present field reads and how an absent one does. prayCard stays unset even on the first.
    ack.friends = {Friend("u-1", "Ann", 12), Friend(nullptr, "Bob", 3)};
    ack.friends[0]->online = true;
    ack.friends[0]->avatar = std::make_shared<PBAvatar>();
    ack.friends[0]->avatar->id = 41;
    ASSERT_TRUE(ServerSend(ack));
    // The patch builds the whole table before assigning it to got, so once got is no longer nil
    // all its entries are there to be read.
    ASSERT_TRUE(StepUntil([&] { return !env.Global().Get("got").IsNil(); }, 2));
    // The proxy is a local, so its handlers are taken off while it still exists.
    proxy.UnRegister();

    const Value got = env.Global().Get("got");
    EXPECT_EQ(FieldOf(got, "wire").AsString(), "PBFriendOperateACK");
    EXPECT_EQ(FieldOf(got, "type").AsInt(), 7);  // the enumeration's number
    EXPECT_EQ(FieldOf(got, "code").AsInt(), 7);
    EXPECT_EQ(FieldOf(got, "count").AsInt(), 2);
    EXPECT_EQ(FieldOf(got, "uid").AsString(), "u-1");
    EXPECT_EQ(FieldOf(got, "name").AsString(), "Ann");
    EXPECT_EQ(FieldOf(got, "level").AsInt(), 12);
    EXPECT_TRUE(FieldOf(got, "online").AsBool());
    EXPECT_EQ(FieldOf(got, "avatar").AsInt(), 41);
    EXPECT_TRUE(FieldOf(got, "noCard").AsBool());
    EXPECT_EQ(FieldOf(got, "secondName").AsString(), "Bob");
    EXPECT_TRUE(FieldOf(got, "secondNoUid").AsBool());
    EXPECT_TRUE(FieldOf(got, "secondNoAvatar").AsBool());
}

TEST_F(RecordPatch, AProxyPatchReadsAndWritesTheRecordItIsGiven) {
    auto role = Role();
    // Kept as a bare address to compare later: it shows whether a list that went to the script and
    // back still holds the same object. The role owns the record, and the script puts it back in
    // the first place of the new list.
    const auto* trigger = role->tutorial_trigger_state_list[0].get();
    mEnv.DoString(R"(
        hotfix.install(client.IMsgProxy, "SendProtocol", function(self, protocol)
            seen = { wire = protocol:WireName(), uid = protocol.uid, level = protocol.level, first = protocol.first_login,
                     noSignature = protocol.signature == nil, stamina = protocol.stamina.value, noSpirit = protocol.spirit == nil,
                     books = table.concat(protocol.handbook_setting, ","), trigger = protocol.tutorial_trigger_state_list[1].trigger_id,
                     orientation = protocol.screenOrientation }
            protocol.level = protocol.level + 1
            protocol.name = "Mia II"
            protocol.signature = "hello"
            protocol.uid = nil
            protocol.first_login = false
            protocol.screenOrientation = -3
            protocol.stamina.value = 90                        -- the nested record itself
            protocol.spirit = { id = 2, value = 5 }            -- a new one from a table
            protocol.avatar = tvrprotocol.PBAvatar.New({ frameId = -9 })
            protocol.handbook_setting = { "c" }
            local list = protocol.tutorial_trigger_state_list  -- a copy of the list
            list[2] = { trigger_id = 5, trigger_state = 2 }
            untouched = #protocol.tutorial_trigger_state_list
            protocol.tutorial_trigger_state_list = list        -- written back whole
        end)
    )");
    mProxy.SendProtocol(role);

    // The script filled this table before its first write, so it holds the old values: level is 30
    // here and 31 in the record below.
    const Value seen = Get("seen");
    EXPECT_EQ(FieldOf(seen, "wire").AsString(), "PBRoleInfoNOTIFY");
    EXPECT_EQ(FieldOf(seen, "uid").AsString(), "r-1");
    EXPECT_EQ(FieldOf(seen, "level").AsInt(), 30);
    EXPECT_TRUE(FieldOf(seen, "first").AsBool());
    EXPECT_TRUE(FieldOf(seen, "noSignature").AsBool());
    EXPECT_EQ(FieldOf(seen, "stamina").AsInt(), 88);
    EXPECT_TRUE(FieldOf(seen, "noSpirit").AsBool());
    EXPECT_EQ(FieldOf(seen, "books").AsString(), "a,b");
    EXPECT_EQ(FieldOf(seen, "trigger").AsInt(), 4);
    EXPECT_EQ(FieldOf(seen, "orientation").AsInt(), -2);
    // Reading a list field gives a new Lua table. Adding list[2] changed that table alone, so a
    // second read still counted 1; the record grew to 2 when the list was assigned back.
    EXPECT_EQ(Get("untouched").AsInt(), 1);

    EXPECT_EQ(role->level, 31u);
    EXPECT_EQ(role->name, "Mia II");
    EXPECT_EQ(role->signature, "hello");
    EXPECT_FALSE(role->uid.has_value());
    EXPECT_FALSE(role->first_login);
    EXPECT_EQ(role->screenOrientation, -3);
    // The script changed this one in place through protocol.stamina.value, without assigning
    // stamina itself, so a nested record is handed out by reference, unlike a list.
    ASSERT_TRUE(role->stamina);
    EXPECT_EQ(role->stamina->value, 90u);
    ASSERT_TRUE(role->spirit);
    EXPECT_EQ(role->spirit->id, 2u);
    EXPECT_EQ(role->spirit->value, 5u);
    ASSERT_TRUE(role->avatar);
    EXPECT_EQ(role->avatar->frameId, -9);
    EXPECT_EQ(role->handbook_setting, std::vector<std::string>{"c"});
    ASSERT_EQ(role->tutorial_trigger_state_list.size(), 2u);
    EXPECT_EQ(role->tutorial_trigger_state_list[0].get(), trigger);  // the same record, not a copy
    EXPECT_EQ(role->tutorial_trigger_state_list[1]->trigger_id, 5u);
    EXPECT_EQ(role->tutorial_trigger_state_list[1]->trigger_state, 2u);
    // What the script wrote is what goes on the wire.
    auto decoded = TovarinProtoSerializer().Decode(GetKey<PBRoleInfoNOTIFY>(), BytesOf(*role));
    ASSERT_TRUE(decoded.Ok());
    // Decoding yields the base type, so the cast also checks that the key led to the right record.
    // The bare pointer is valid while decoded is in scope.
    auto* wire = dynamic_cast<PBRoleInfoNOTIFY*>(decoded.value.get());
    ASSERT_NE(wire, nullptr);
    EXPECT_EQ(wire->name, "Mia II");
    EXPECT_EQ(wire->tutorial_trigger_state_list.size(), 2u);
    EXPECT_EQ(wire->avatar->frameId, -9);
}

TEST_F(RecordPatch, NoRecordAndAbsentFieldsAreNil) {
    mEnv.DoString(R"(
        calls = 0
        hotfix.install(client.IMsgProxy, "SendProtocol", function(self, protocol)
            calls = calls + 1
            if protocol == nil then isNil = true return end
            absent = { proto = protocol.proto == nil, payload = protocol.payload == nil, head = protocol.head == nil,
                       errmsg = protocol.errmsg == nil }
        end)
    )");
    // A null record reaches the patch as nil and is no reason to skip it. The patch returns early
    // on it, so the table absent is filled by the second call, and the count of 2 proves that both
    // calls arrived.
    mProxy.SendProtocol(nullptr);
    EXPECT_TRUE(Get("isNil").AsBool());
    auto env = std::make_shared<PBNetMsg>();
    // proto is cleared by hand, while payload, head and errmsg are left as the record is made.
    // Both ways of being absent must read as nil.
    env->proto = std::nullopt;
    mProxy.SendProtocol(env);
    EXPECT_EQ(Get("calls").AsInt(), 2);
    for (const char* field : {"proto", "payload", "head", "errmsg"}) EXPECT_TRUE(FieldOf(Get("absent"), field).AsBool()) << field;
}

TEST_F(RecordPatch, BytesNestedRecordsKeptByTheScriptAndWideNumbers) {
    auto env = std::make_shared<PBNetMsg>();
    env->head = std::make_shared<PBHeader>();
    env->head->uid = "u-9";
    // A zero byte and 0xFF show that the bytes cross as they are, neither cut at the zero nor
    // checked as text.
    env->payload = std::vector<uint8_t>{0x00, 0xFF, 0x41};
    auto mail = std::make_shared<PBMailData>();
    mail->sid = 0xFFFFFFFFFFFFFFF0ull;  // beyond Lua's signed integers
    Set("env", env);
    Set("mail", mail);
    mEnv.DoString(R"(
        payload = env.payload
        local head = env.head
        env.head = nil                     -- the script still holds the header
        env.payload = "\1\0\2"
        collectgarbage()
        headUid = head.uid
        env.errmsg = { code = -4, desc = "bad" }
        sid = mail.sid
        mail.sid = mail.sid + 1
    )");
    // The length is given because the first byte is zero: built from the literal alone, the string
    // would be empty.
    EXPECT_EQ(Get("payload").AsString(), std::string("\x00\xFF\x41", 3));
    // head.uid was read after env.head had been set to nil and the garbage collected. The script's
    // handle shares ownership, so the header outlives its place in the parent.
    EXPECT_EQ(Get("headUid").AsString(), "u-9");
    EXPECT_EQ(env->head, nullptr);
    EXPECT_EQ(env->payload, (std::vector<uint8_t>{1, 0, 2}));
    ASSERT_TRUE(env->errmsg);
    EXPECT_EQ(env->errmsg->code, -4);
    EXPECT_EQ(env->errmsg->desc, "bad");
    // The 64 bits are kept and read as signed: 0xFFFFFFFFFFFFFFF0 is 2^64 - 16 and arrives as -16.
    // The script adds 1 to get -15, and writing that back gives 0xFFFFFFFFFFFFFFF1, so no bit is
    // lost on the way through Lua.
    EXPECT_EQ(Get("sid").AsInt(), -16);
    EXPECT_EQ(mail->sid, 0xFFFFFFFFFFFFFFF1ull);
}

TEST_F(RecordPatch, NestedTypesKeywordFieldsFloatsAndEnumerationsByName) {
    mEnv.DoString(R"(
        place = tvrprotocol.PBCafeData.Area.Place.New({ id = 3, ornamentId = -1 })
        area = tvrprotocol.PBCafeData.Area.New({ places = { place, { id = 4 } } })
        bonus = tvrprotocol.Bonus.New({ double = true })
        cell = DoTween.Battle.DoTweenCell.New({ time = 0.5, posVec3 = { 1, 2.25, -3 }, move = 2 })
        counts = { #area.places, area.places[1] == place, bonus.double, cell.time, cell.posVec3[2], cell.move, cell.alpha }
    )");
    // Held by name because counts points into it; taking AsTable() from a temporary would leave
    // the pointer without its value.
    const Value countsValue = Get("counts");
    const hotfix::Table* counts = countsValue.AsTable();
    ASSERT_NE(counts, nullptr);
    ASSERT_EQ(counts->array.size(), 7u);
    EXPECT_EQ(counts->array[0].AsInt(), 2);
    EXPECT_TRUE(counts->array[1].AsBool());  // the very record the script made
    EXPECT_TRUE(counts->array[2].AsBool());
    // 0.5 and 2.25 have exact binary forms, so they survive the float fields unchanged and can be
    // compared for equality. A value such as 0.1 would come back slightly different.
    EXPECT_EQ(counts->array[3].AsNumber(), 0.5);
    EXPECT_EQ(counts->array[4].AsNumber(), 2.25);
    EXPECT_EQ(counts->array[5].AsInt(), 2);
    EXPECT_EQ(counts->array[6].AsInt(), 1);  // its initial member, TweenType::None
    // Converts the script's value back to a typed shared pointer. The second place was written as
    // a plain table and has become a real PBCafeData::Area::Place by now.
    auto area = hotfix::FromValue<std::shared_ptr<PBCafeData::Area>>(Get("area"));
    ASSERT_TRUE(area);
    ASSERT_EQ(area->places.size(), 2u);
    EXPECT_EQ(area->places[0]->ornamentId, -1);
    EXPECT_EQ(area->places[1]->id, 4);
    auto cell = hotfix::FromValue<std::shared_ptr<DoTween::Battle::DoTweenCell>>(Get("cell"));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->move, DoTween::Battle::TweenType::To);
    EXPECT_EQ(cell->posVec3, (std::vector<float>{1, 2.25f, -3}));
}

// ------------------------------------------------------------------ records back to the program

TEST_F(RecordPatch, PatchesHandBackRecordsWhereTheProgramExpectsThem) {
    auto given = Role();
    mEnv.DoString(R"(
        handlers = {}
        hotfix.install(client.IMsgProxy, "AddMsgCallBack", function(self, name, cb) handlers[name] = cb return true end)
        hotfix.install(client.IMsgProxy, "SendProtocol", function(self, protocol) kept = protocol end)
        hotfix.install(client.FriendMsgProxy, "OnFriendOperateACK", function(msg)
            heard[#heard + 1] = msg == nil and "nil" or msg:WireName()
            return msg and msg.error_code or 0
        end)
        hotfix.install(client.UserDataModel, "GetPBRoleInfo", function(self)
            if mode == "new" then return tvrprotocol.PBRoleInfoNOTIFY.New({ name = "made", level = 3 }) end
            if mode == "kept" then return kept end
            if mode == "other" then return tvrprotocol.PBHeader.New() end
        end)
    )");
    // With AddMsgCallBack patched, Register hands its callbacks to the script, which keeps them in
    // handlers by message name. SendProtocol then stores the given role as kept. Both must run
    // after the patches are installed and before the cases and the script that use them.
    mProxy.Register();
    mProxy.SendProtocol(given);
    client::UserDataModel model;
    // Handed over by pointer, without ownership, so the model has to outlive the script's use of
    // it. Further down it also serves as the object that is no record.
    mEnv.Global().Set("model", hotfix::ToValue(&model));
    // The mode selects the branch of the GetPBRoleInfo patch, and check judges what the C++ caller
    // gets from it.
    struct Case {
        const char* mode;
        std::function<void(const std::shared_ptr<PBRoleInfoNOTIFY>&)> check;
    };
    // For "kept" the addresses are compared, since a copy with equal fields would not do. "nil"
    // matches no branch in the patch, so the function returns nothing, which arrives as a null
    // pointer just like a record of the wrong type.
    const Case cases[] = {
        {"new", [](const auto& r) { ASSERT_TRUE(r); EXPECT_EQ(r->name, "made"); EXPECT_EQ(r->level, 3u); }},
        {"kept", [&](const auto& r) { EXPECT_EQ(r.get(), given.get()); }},
        {"other", [](const auto& r) { EXPECT_EQ(r, nullptr); }},  // a record of another type
        {"nil", [](const auto& r) { EXPECT_EQ(r, nullptr); }},
    };
    for (const Case& c : cases) {
        mEnv.Global().Set("mode", Value(std::string(c.mode)));
        SCOPED_TRACE(c.mode);
        c.check(model.GetPBRoleInfo());
    }
    // A script calling a program handler: any record goes where a Message is expected, other
    // objects arrive as no record.
    mEnv.DoString(R"(
        heard = {}
        local cb = handlers.PBFriendOperateACK
        code = cb(tvrprotocol.PBFriendOperateACK.New({ error_code = 4 }), false)
        cb(kept, false)
        cb(tvrprotocol.PBHeader.New(), false)
        cb(model, false)
        cb(nil, false)
        heardAll = table.concat(heard, ",")
    )");
    EXPECT_EQ(Get("code").AsNumber(), 4.0);
    // One entry for each of the five calls, in order: the expected record, two records of other
    // types passed on as they are, then the model and nil, which both arrive as no record.
    EXPECT_EQ(Get("heardAll").AsString(), "PBFriendOperateACK,PBRoleInfoNOTIFY,PBHeader,nil,nil");
}

// ------------------------------------------------------------------ the memory they take

TEST_F(RecordPatch, RecordsAScriptMakesCountAgainstItsMemoryCeiling) {
    // 64 KB a record, 4 MiB for the script: the Lua heap holds one text, the records the rest.
    lua::LuaEnv env(4u << 20);
    env.DoString(R"(
        local big = string.rep("x", 64 * 1024)
        kept = {}
        for i = 1, 1500 do
            local ok, record = pcall(tvrprotocol.PBSetRoleNameREQ.New, { name = big })
            if not ok then refused = record break end
            kept[i] = record
        end
        made = #kept
    )");
    // 4 MiB divided by 64 KB is 64, so at most 64 such texts fit. The Lua heap and each record's
    // own size take a share, hence the looser lower bound of 40. The loop's limit of 1500 is far
    // past both, so it ends by refusal.
    const int64_t made = env.Global().Get("made").AsInt();
    EXPECT_GE(made, 40);
    EXPECT_LE(made * 64 * 1024, int64_t(4) << 20);
    // The text alone is 65536 bytes and the record adds a little, so the test matches the leading
    // digits and leaves the exact size open.
    EXPECT_NE(env.Global().Get("refused").AsString().find(
                  "a tvrprotocol.PBSetRoleNameREQ would take 65"),
              std::string::npos)
        << env.Global().Get("refused").AsString();
    EXPECT_NE(env.Global().Get("refused").AsString().find("past the scripts' memory ceiling of 4.0 MiB"), std::string::npos);
    // The loop stops at its first refusal, and that one refusal logs one error.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "script memory: a tvrprotocol.PBSetRoleNameREQ would take"), 1);
    // The ceiling holds for the sum: what Lua's own heap takes and what the records take on the
    // program's side.
    EXPECT_LE(env.MemoryUsed() + env.ProgramMemoryUsed(), 4u << 20);
    EXPECT_GE(env.ProgramMemoryUsed(), static_cast<size_t>(made) * 64 * 1024);

    // Let go, the records give their bytes back; one the program keeps counts until it goes too.
    env.DoString("one = kept[1] kept = nil collectgarbage()");
    // One record is left, a little over 65536 bytes, and the bound is 71680. A second one still
    // counted would bring the sum to at least 131072.
    EXPECT_LT(env.ProgramMemoryUsed(), 70u * 1024);
    // From here the program owns the record together with the script, so the collection on the
    // next line drops the script's share without destroying it.
    auto kept = hotfix::FromValue<std::shared_ptr<PBSetRoleNameREQ>>(env.Global().Get("one"));
    ASSERT_TRUE(kept);
    env.DoString("one = nil collectgarbage()");
    EXPECT_GE(env.ProgramMemoryUsed(), 64u * 1024);
    kept.reset();
    // The bytes are given back when the last owner lets go, here in C++ and with no further
    // garbage collection.
    EXPECT_EQ(env.ProgramMemoryUsed(), 0u);

    // What a script writes into a record it made counts too, nested records made from tables and
    // records reached through it included; a write past the ceiling leaves the field as it was.
    ClearConsole();
    env.DoString(R"(
        local big = string.rep("y", 512 * 1024)
        role = tvrprotocol.PBRoleInfoNOTIFY.New({ name = "kept", stamina = { value = 1 } })
        role.handbook_setting = { big, big }
        ok1, err1 = pcall(function() role.handbook_setting = { big, big, big, big, big, big, big, big } end)
        n = #role.handbook_setting
        friends = tvrprotocol.PBFriendOperateACK.New({ friends = { { uid = "a" } } })
        local first = friends.friends[1]
        friends.friends = {}
        -- Records up to the ceiling, then one more text into the record let go.
        local small = string.rep("z", 64 * 1024)
        hold = {}
        for i = 1, 1000 do
            local ok, record = pcall(tvrprotocol.PBSetRoleNameREQ.New, { name = small })
            if not ok then break end
            hold[i] = record
        end
        ok2, err2 = pcall(function() first.name = small end)
    )");
    // Eight texts of 512 KB make exactly 4 MiB, which leaves no room for anything else. The two
    // texts written before make 1 MiB and fit.
    EXPECT_FALSE(env.Global().Get("ok1").AsBool());
    EXPECT_NE(env.Global().Get("err1").AsString().find("a tvrprotocol.PBRoleInfoNOTIFY would take"), std::string::npos)
        << env.Global().Get("err1").AsString();
    EXPECT_EQ(env.Global().Get("n").AsInt(), 2);
    EXPECT_FALSE(env.Global().Get("ok2").AsBool()) << "a record let go by its parent still counts for the script";
    // Counted since ClearConsole: the list of eight texts, the record that ended the loop, and the
    // write to the friend cut loose from its parent.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "script memory:"), 3);
    EXPECT_LE(env.MemoryUsed() + env.ProgramMemoryUsed(), 4u << 20);
}

// ------------------------------------------------------------------ refused values

TEST_F(RecordPatch, WrongValuesRaiseScriptErrorsAndChangeNothing) {
    auto role = Role();
    auto op = std::make_shared<PBFriendOperateACK>();
    op->type = PBFriendOperateType::SEARCH;
    auto env = std::make_shared<PBNetMsg>();
    auto mail = std::make_shared<PBMailData>();
    auto cell = std::make_shared<DoTween::Battle::DoTweenCell>();
    Set("rec", role);
    Set("op", op);
    Set("env", env);
    Set("mail", mail);
    Set("cell", cell);
    // Taken before any chunk runs, in the same order as the array after the loop, since the two
    // are compared by index.
    const std::vector<uint8_t> before[] = {BytesOf(*role), BytesOf(*op), BytesOf(*env), BytesOf(*mail), BytesOf(*cell)};
    struct Bad {
        const char* chunk;
        const char* error;
    };
    // Numbers stand just past a limit: 4294967296 is 2^32, and 1e39 is above the largest float,
    // about 3.4e38; as a double it is slightly below 1e39 and prints as 9.9999 and so on. sid
    // names no range, since wide values pass through as negative integers. In lists with one bad
    // element the good ones before it must not be stored either.
    const Bad bad[] = {
        {"rec.level = -1", "level takes an integer from 0 to 4294967295; got the integer -1"},
        {"rec.level = 4294967296", "level takes an integer from 0 to 4294967295; got the integer 4294967296"},
        {"rec.level = 1.5", "level takes an integer from 0 to 4294967295; got the number 1.5"},
        {"rec.level = '3'", "level takes an integer from 0 to 4294967295; got a string"},
        {"rec.level = nil", "level takes an integer from 0 to 4294967295; got nil"},
        {"rec.screenOrientation = 2147483648", "screenOrientation takes an integer from -2147483648 to 2147483647"},
        {"rec.first_login = 1", "first_login takes a boolean; got the integer 1"},
        {"rec.name = 5", "name takes a string or nil; got the integer 5"},
        {"rec.name = {}", "name takes a string or nil; got a table"},
        {"rec.stamina = 5", "stamina takes a tvrprotocol.PBResourceData, a table of its fields or nil; got the integer 5"},
        {"rec.stamina = tvrprotocol.PBAvatar.New()", "got an object of tvrprotocol.PBAvatar"},
        {"rec.stamina = print", "stamina takes a tvrprotocol.PBResourceData, a table of its fields or nil; got a function"},
        {"rec.stamina = { value = 'x' }", "tvrprotocol.PBResourceData.value takes an integer from 0 to 4294967295; got a string"},
        {"rec.stamina = { nope = 1 }", "tvrprotocol.PBResourceData has no field nope"},
        {"rec.stamina = { 1, 2 }", "tvrprotocol.PBResourceData is made from a table of its fields by name"},
        {"rec.handbook_setting = 'a'", "handbook_setting takes a sequence (a table with the keys 1 to n); got a string"},
        {"rec.handbook_setting = nil", "handbook_setting takes a sequence (a table with the keys 1 to n); got nil"},
        {"rec.handbook_setting = { x = 'a' }", "handbook_setting takes a sequence"},
        {"rec.handbook_setting = { 'a', 2 }", "handbook_setting[2] takes a string; got the integer 2"},
        {"rec.tutorial_trigger_state_list = { {}, 5 }", "tutorial_trigger_state_list[2] takes a tvrprotocol.TutorialTriggerState"},
        {"rec.nope = 1", "tvrprotocol.PBRoleInfoNOTIFY has no member nope that scripts may write"},
        {"op.type = 10", "type takes the number of a member of tvrprotocol.PBFriendOperateType; got the integer 10"},
        {"op.type = 'REFRESH'", "type takes the number of a member of tvrprotocol.PBFriendOperateType; got a string"},
        {"op.friends = { tvrprotocol.PBFriend.New(), tvrprotocol.PBFriend.New({ level = -2 }) }", "tvrprotocol.PBFriend.level takes"},
        {"env.payload = 5", "payload takes a string of bytes or nil; got the integer 5"},
        {"env.head = { uid = false }", "tvrprotocol.PBHeader.uid takes a string or nil; got a boolean"},
        {"mail.sid = 1.5", "sid takes an integer; got the number 1.5"},
        {"mail.sid = true", "sid takes an integer; got a boolean"},
        {"cell.time = 1e39", "time takes a number within the range of a float; got the number 9.9999"},
        {"cell.posVec3 = { 1, 'x' }", "posVec3[2] takes a number; got a string"},
        {"cell.move = 0", "DoTween.Battle.DoTweenCell.move takes the number of a member of DoTween.Battle.TweenType"},
        {"tvrprotocol.PBHeader.New(5)", "tvrprotocol.PBHeader.New takes a table of fields or nothing; got the integer 5"},
        {"tvrprotocol.PBHeader.New({ uid = 1 })", "tvrprotocol.PBHeader.uid takes a string or nil; got the integer 1"},
    };
    for (const Bad& b : bad) {
        std::string error = ErrorOf(b.chunk);
        // Searching backwards from position 0 can match at the very start and nowhere else, so
        // this tests a prefix. A chunk that raises nothing gives an empty string and fails here
        // too.
        EXPECT_EQ(error.rfind("[string \"chunk\"]:1: ", 0), 0u) << b.chunk << " -> " << error;
        EXPECT_NE(error.find(b.error), std::string::npos) << b.chunk << " -> " << error;
    }
    const std::vector<uint8_t> after[] = {BytesOf(*role), BytesOf(*op), BytesOf(*env), BytesOf(*mail), BytesOf(*cell)};
    // The index in the message tells which record changed: 0 role, 1 op, 2 env, 3 mail, 4 cell.
    for (size_t i = 0; i < std::size(before); ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(role->stamina->value, 88u);
    // A script can catch the error as a text.
    mEnv.DoString("ok, err = pcall(function() rec.level = -1 end)");
    EXPECT_FALSE(Get("ok").AsBool());
    EXPECT_NE(Get("err").AsString().find("got the integer -1"), std::string::npos);
    // An uncaught one in a patch is logged, the record unchanged, and the method runs its body.
    mEnv.DoString(R"(hotfix.install(client.IMsgProxy, "SendProtocol", function(self, p) p.level = "high" end))");
    // The script's error must stop at the patch: the caller sees an ordinary return, and the
    // failure shows in the log.
    EXPECT_NO_THROW(mProxy.SendProtocol(role));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "the patch of client.IMsgProxy.SendProtocol failed"), 1);
    EXPECT_EQ(role->level, 30u);
}

TEST_F(RecordPatch, ARecordLentForTheCallCannotBeKeptInAnother) {
    // An object without an owner, as a program passes a record by reference.
    PBResourceData lent;
    // Passed by reference below, so the value carries no shared owner. Reading its fields works,
    // but keeping it in rec.stamina would need shared ownership of an object on this stack frame,
    // so the assignment is refused and the old stamina stays.
    lent.value = 3;
    mEnv.Global().Set("lent", hotfix::ToValue(lent));
    auto role = Role();
    Set("rec", role);
    mEnv.DoString("value = lent.value");
    EXPECT_EQ(Get("value").AsInt(), 3);
    EXPECT_NE(ErrorOf("rec.stamina = lent").find("(this one is lent for the call only)"), std::string::npos);
    EXPECT_EQ(role->stamina->value, 88u);
}

// ------------------------------------------------------------------ every record type

template <class T>
struct ChildOf {
    using type = void;
};
// Matches a field that holds one nested record. Fields that match neither this nor the list form,
// such as numbers, texts and lists of them, keep void from the general template.
template <class R>
struct ChildOf<std::shared_ptr<R>> {
    using type = R;
};
// Matches a list of records and names the element's type, so a list counts as containing what it
// holds.
template <class R>
struct ChildOf<std::vector<std::shared_ptr<R>>> {
    using type = R;
};

// What the two tests below need of a record type. fieldCount comes from the compile-time field
// list, which makes it a measure for the members registered for scripts. children can name a type
// twice when two fields use it.
struct RecordInfo {
    const hotfix::TypeInfo* type;
    size_t fieldCount;
    std::vector<std::type_index> children;
};

// The argument exists for deducing F and its value is unused. The fold runs the lambda once per
// field, in the order of the list.
template <class... F>
std::vector<std::type_index> ChildrenOf(FieldList<F...>) {
    std::vector<std::type_index> children;
    (
        [&] {
            using C = typename ChildOf<typename F::Type>::type;
            // Without this test, void would be entered as a child, and the search for cycles would
            // fail on finding no record for it.
            if constexpr (!std::is_void_v<C>) children.emplace_back(typeid(C));
        }(),
        ...);
    return children;
}

// Adds one listed type to the map. The lists may hold types that are no classes, such as
// enumerations, and these have no Fields, so the branch must be dropped at compile time. A type
// met again keeps its first entry. The returned 0 merely gives the caller's array something to
// hold.
template <class T>
int CollectOne(std::map<std::type_index, RecordInfo>& out) {
    if constexpr (std::is_class_v<T>)
        out.emplace(typeid(T), RecordInfo{&hotfix::TypeOf<T>(), T::Fields::kCount, ChildrenOf(typename T::Fields{})});
    return 0;
}
// A list, not a fold expression: clang limits a fold's nesting to 256.
template <class... T>
void Collect(TypeList<T...>, std::map<std::type_index, RecordInfo>& out) {
    // The array is there for its initializers: a braced list evaluates them from left to right,
    // one call per type.
    [[maybe_unused]] const int all[] = {CollectOne<T>(out)...};
}

// Both lists go into one map, so a child found in a record of one list can be looked up even if it
// is declared in the other.
std::map<std::type_index, RecordInfo> AllRecords() {
    std::map<std::type_index, RecordInfo> records;
    Collect(TweenTypes{}, records);
    Collect(ProtocolTypes{}, records);
    return records;
}

TEST(RecordTypes, EveryRecordIsAScriptTypeWithAMemberPerField) {
    const auto records = AllRecords();
    // Guards the loop below, which would pass without checking anything if the lists came out
    // empty.
    EXPECT_GT(records.size(), 900u);
    const hotfix::TypeInfo* message = &hotfix::TypeOf<Message>();
    for (const auto& [id, info] : records) {
        const hotfix::TypeInfo& type = *info.type;
        SCOPED_TRACE(type.name);
        EXPECT_EQ(type.base, message);
        // Comparing addresses also catches two record types sharing a name, since a lookup by name
        // can give back just one of them.
        EXPECT_EQ(hotfix::FindType(type.name), &type);
        ASSERT_EQ(type.members.size(), info.fieldCount);
        std::set<std::string> names;
        for (const hotfix::MemberInfo& m : type.members) {
            EXPECT_TRUE(names.insert(m.name).second) << m.name;
            EXPECT_FALSE(m.name.empty());
            // A C++ keyword cannot name a member, so a field such as double needs another spelling
            // in C++. Scripts must see the plain name, without a trailing underscore.
            EXPECT_NE(m.name.back(), '_') << m.name;
            EXPECT_EQ(m.name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"),
                      std::string::npos)
                << m.name;
            EXPECT_TRUE(m.get && m.set) << m.name;
        }
        EXPECT_NE(type.FindMethod("WireName"), nullptr);
        EXPECT_NE(type.FindFunction("New"), nullptr);
    }
    // Names as the schema has them, the members of nested and keyword-named fields included.
    struct Named {
        const hotfix::TypeInfo& type;
        std::vector<std::string> names;
    };
    // Whole vectors are compared, so the order and the number of members count as well as their
    // names.
    const Named named[] = {
        {hotfix::TypeOf<PBHeader>(), {"uid", "client_msg_index", "server_msg_index"}},
        {hotfix::TypeOf<PBCafeData::Area::Place>(), {"id", "ornamentId"}},
        {hotfix::TypeOf<Bonus>(), {"id", "type", "count", "double"}},
        {hotfix::TypeOf<FriendAssistItem>(), {"friend", "assist_type", "assist_flag"}},
    };
    for (const Named& n : named) {
        std::vector<std::string> names;
        for (const auto& m : n.type.members) names.push_back(m.name);
        EXPECT_EQ(names, n.names) << n.type.name;
    }
    EXPECT_EQ(hotfix::TypeOf<PBCafeData::Area::Place>().name, "tvrprotocol.PBCafeData.Area.Place");
    EXPECT_EQ(hotfix::TypeOf<DoTween::Battle::DoTweenCell>().name, "DoTween.Battle.DoTweenCell");
}

// A record holding itself would make its writer recurse without end. No record type contains its
// own type, directly or further down, so no script assignment can build such a cycle; a schema
// change that allows one needs a check on assignment.
TEST(RecordTypes, NoRecordTypeContainsItself) {
    const auto records = AllRecords();
    // A type not yet visited has no entry, and operator[] then creates one with 0. So 0 means
    // untouched and needs no setup.
    std::map<std::type_index, int> state;  // 1 on the current path, 2 done
    std::vector<std::string> path;
    // Walks depth first through the types nested in one type. It is a std::function because the
    // lambda calls itself, and it returns void because ASSERT and FAIL leave by a plain return,
    // which ends this one visit and not the whole test.
    std::function<void(std::type_index)> visit = [&](std::type_index id) {
        auto it = records.find(id);
        ASSERT_NE(it, records.end()) << id.name() << " is nested in a record but has no script type";
        path.push_back(it->second.type->name);
        state[id] = 1;
        for (std::type_index child : it->second.children) {
            // A child with state 1 is still being visited further up, so the current path leads
            // back to it. If A held B and B held A, the message would read "cycle: A > B > ".
            if (state[child] == 1) {
                std::string cycle;
                for (const auto& p : path) cycle += p + " > ";
                FAIL() << "cycle: " << cycle;
            }
            // A child with state 2 has been walked already and is skipped, so a type shared by
            // many records is visited once.
            if (state[child] == 0) visit(child);
        }
        // Set after all children are done; marking it earlier would hide a path that leads back
        // here.
        state[id] = 2;
        path.pop_back();
    };
    // Starts from every record, since many are not nested in another and would not be reached from
    // a single root.
    for (const auto& [id, info] : records)
        if (state[id] == 0) visit(id);
}

}  // namespace
