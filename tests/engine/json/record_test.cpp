/*
 * Checks how records are written to JSON text and read back. A record lists its fields in a static
 * declare, and that one list serves both ways: toJson writes the fields in its order, fromJson
 * looks them up by name. fromJson returns false for text that is not JSON, while a missing, null
 * or mistyped member just leaves its field as it was. Many tests therefore set fields to unusual
 * values first, so that an unwanted write shows.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "engine/json/record.h"
#include "tests/engine/json/records.h"

namespace engine::json {
namespace {

using namespace testing;

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithEmptyTexts) {
    Login login;
    login.password = "pw";
    // Not alphabetical, and the texts never set are "".
    EXPECT_EQ(toJson(login), R"({"username":"","password":"pw","deviceId":""})");

    Details d;
    d.id = -7;
    d.name = "Ma\"ya\n";
    d.big = 9007199254740993;  // past a double's exact range
    d.ratio = 0.25;
    // Has to be written as a float. Widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    d.scale = 0.1f;
    d.paid = true;
    EXPECT_EQ(toJson(d),
              R"({"id":-7,"name":"Ma\"ya\n","big":9007199254740993,"ratio":0.25,"scale":0.1,"paid":true})");
}

TEST(JsonRecord, WritesNestedRecordsAndListsAsObjectsAndArrays) {
    GenericData<Login> request;
    request.data.username = "a&b c";
    EXPECT_EQ(toJson(request),
              R"({"status":0,"data":{"username":"a&b c","password":"","deviceId":""},"error":"","msg":""})");

    Base base;
    base.data.registrationPackages = {{"t1"}, {"t2"}};
    base.data.scores = {3, 1};
    // Fields that were never set are written too, and floating ones keep a decimal point: 0.0 and
    // 1.0, where an integer gives 0.
    EXPECT_EQ(
        toJson(base),
        R"({"status":0,"data":{"registrationPackages":[{"accessToken":"t1"},{"accessToken":"t2"}],)"
        R"("registration":{"id":0,"name":"","big":0,"ratio":0.0,"scale":1.0,"paid":false},"scores":[3,1]}})");
    // An empty list is written as [], not as null or left out.
    EXPECT_EQ(toJson(GenericSub<Subject>{}), R"({"status":0,"data":[],"error":"","msg":""})");
}

TEST(JsonRecord, WritesTextThatIsNotUtf8WithReplacementCharacters) {
    // The library's dump throws on invalid UTF-8 by default. Here the bad byte becomes U+FFFD, the
    // three bytes EF BF BD, and the text before it is kept.
    Token t{"ok\xFF"};
    EXPECT_EQ(toJson(t), "{\"accessToken\":\"ok\xEF\xBF\xBD\"}");
}

TEST(JsonRecord, RoundTripsNestedRecords) {
    Base base;
    base.status = 1;
    base.data.registrationPackages = {{"tok"}};
    // The value of big does not fit in 32 bits, and the name ends in a three-byte UTF-8 character.
    base.data.registration = {42, "Maya \xE2\x82\xAC", -5000000000, 1.5, 2.5f, true};
    base.data.scores = {-1, 0, 7};
    Base back;
    ASSERT_TRUE(fromJson(toJson(base), back));
    // Equal texts would not reveal a field that toJson drops from both, so some fields are also
    // compared directly.
    EXPECT_EQ(toJson(back), toJson(base));
    EXPECT_EQ(back.data.registration.big, -5000000000);
    EXPECT_EQ(back.data.registrationPackages.at(0).accessToken, "tok");
}

TEST(JsonRecord, ReadsByNameAndIgnoresUnknownMembers) {
    Base base;
    // Members come in another order than declared, with unknown ones at the top and inside a list
    // element. Neither may disturb the fields that are known.
    ASSERT_TRUE(fromJson(R"({"extra":{"deep":[1,2]},"data":{"registration":{"name":"Ria","id":12},)"
                         R"("registrationPackages":[{"accessToken":"abc","other":1}]},"status":1})",
                         base));
    EXPECT_EQ(base.status, 1);
    EXPECT_EQ(base.data.registration.id, 12);
    EXPECT_EQ(base.data.registration.name, "Ria");
    EXPECT_EQ(base.data.registration.scale, 1.0f);  // missing: default kept
    ASSERT_EQ(base.data.registrationPackages.size(), 1u);
    EXPECT_EQ(base.data.registrationPackages[0].accessToken, "abc");
}

// Each text is valid JSON, so fromJson returns true although no member in it can be used. The
// starting values differ from zero, empty and false, so a default written in place of a skip would
// show.
TEST(JsonRecord, MissingNullAndMistypedMembersKeepTheirValues) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Nothing is converted or cut to fit: "7" is no number, 1 is not true, and 2.5 is no int.
    // 2147483648 is one past the largest int, and 18446744073709551615 lies beyond a signed 64-bit
    // value.
    const Case cases[] = {
        {R"({})", "missing"},
        {R"({"id":null,"name":null,"big":null,"ratio":null,"scale":null,"paid":null})", "null"},
        {R"({"id":"-2","name":5,"big":"7","ratio":"0.5","scale":true,"paid":1})", "wrong kind"},
        {R"({"id":2.5,"big":1e300,"paid":"true","name":["x"]})", "fraction, out of range"},
        {R"({"id":2147483648,"big":18446744073709551615})", "past the type's range"},
        {R"({"id":-2147483649,"name":{}})", "below the type's range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Details d;
        d.id = 9;
        d.name = "kept";
        d.big = 8;
        d.ratio = 0.5;
        d.scale = 3;
        d.paid = true;
        ASSERT_TRUE(fromJson(c.text, d));
        EXPECT_EQ(d.id, 9);
        EXPECT_EQ(d.name, "kept");
        EXPECT_EQ(d.big, 8);
        EXPECT_EQ(d.ratio, 0.5);
        EXPECT_EQ(d.scale, 3.0f);
        EXPECT_TRUE(d.paid);
    }
}

TEST(JsonRecord, ReadsEdgesOfTheNumberKinds) {
    Details d;
    // The smallest values of both integer types must pass. A range check that negated them first
    // would overflow.
    ASSERT_TRUE(fromJson(R"({"id":-2147483648,"big":-9223372036854775808,"ratio":3,"scale":-0.5})", d));
    EXPECT_EQ(d.id, std::numeric_limits<int>::min());
    EXPECT_EQ(d.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(d.ratio, 3.0);  // an integer is a fine double
    EXPECT_EQ(d.scale, -0.5f);
    // Reads into the same record, so both numbers replace the extremes set just before.
    ASSERT_TRUE(fromJson(R"({"id":7.0,"big":9223372036854775807})", d));
    EXPECT_EQ(d.id, 7);  // 7.0 is the number 7
    EXPECT_EQ(d.big, std::numeric_limits<std::int64_t>::max());
}

TEST(JsonRecord, StatusAsTextIsMistypedForAnInt) {
    GenericSub<Subject> sub;
    // The mistyped status is skipped on its own, and the list after it is still read.
    ASSERT_TRUE(fromJson(R"({"status":"-2","data":[{"id":3,"name":"Maths"}]})", sub));
    EXPECT_EQ(sub.status, 0);
    ASSERT_EQ(sub.data.size(), 1u);
    EXPECT_EQ(sub.data[0].name, "Maths");
}

TEST(JsonRecord, ListsAreReplacedAndBadElementsReadAsDefaults) {
    Data data;
    // Old elements are not reused: a bad element reads as 0, not as the 9 that stood there. A
    // record's own field differs, since it keeps its value.
    data.scores = {9, 9, 9, 9};
    data.registrationPackages = {{"old"}};
    ASSERT_TRUE(
        fromJson(R"({"scores":[1,"2",null,4.5,5],"registrationPackages":[{"accessToken":"a"},7,{}]})", data));
    // Bad elements still take up their place. "2", null and 4.5 become 0 each, so 1 and 5 stay at
    // indices 0 and 4.
    EXPECT_EQ(data.scores, (std::vector<int>{1, 0, 0, 0, 5}));
    ASSERT_EQ(data.registrationPackages.size(), 3u);
    EXPECT_EQ(data.registrationPackages[0].accessToken, "a");
    EXPECT_EQ(data.registrationPackages[1].accessToken, "");
    EXPECT_EQ(data.registrationPackages[2].accessToken, "");

    // Not an array: the list stays.
    ASSERT_TRUE(fromJson(R"({"scores":{"0":1},"registrationPackages":"x"})", data));
    EXPECT_EQ(data.scores.size(), 5u);
    EXPECT_EQ(data.registrationPackages.size(), 3u);
    // An empty array is still an array, so it replaces the list and leaves it empty.
    ASSERT_TRUE(fromJson(R"({"scores":[]})", data));
    EXPECT_TRUE(data.scores.empty());
}

TEST(JsonRecord, NestedRecordOfTheWrongKindKeepsItsFields) {
    GenericData<Login> reply;
    reply.data.username = "kept";
    // The wrong kind of data costs only that member; status beside it is read.
    ASSERT_TRUE(fromJson(R"({"status":1,"data":"oops"})", reply));
    EXPECT_EQ(reply.status, 1);
    EXPECT_EQ(reply.data.username, "kept");
    // A partial object fills only what it names.
    ASSERT_TRUE(fromJson(R"({"data":{"deviceId":"d1"}})", reply));
    EXPECT_EQ(reply.data.username, "kept");
    EXPECT_EQ(reply.data.deviceId, "d1");
}

TEST(JsonRecord, GenericWrappersReadEveryShape) {
    GenericSub<Subject> list;
    ASSERT_TRUE(fromJson(
        R"({"status":1,"data":[{"id":1,"name":"Maths","imgPath":"m.png"},{"id":2,"name":"Science"}],)"
        R"("error":"","msg":"ok"})",
        list));
    ASSERT_EQ(list.data.size(), 2u);
    EXPECT_EQ(list.data[1].id, 2);
    EXPECT_EQ(list.data[1].imgPath, "");
    EXPECT_EQ(list.msg, "ok");

    GenericData<Subject> one;
    ASSERT_TRUE(fromJson(R"({"status":1,"data":{"id":5,"name":"Light"},"error":"none"})", one));
    EXPECT_EQ(one.data.id, 5);
    EXPECT_EQ(one.data.name, "Light");
    EXPECT_EQ(one.error, "none");

    // Wrappers nest: the outer data is a list of wrappers whose own data is an int. The text in
    // the second one leaves its int at 0.
    GenericSub<GenericData<int>> nested;
    ASSERT_TRUE(fromJson(R"({"data":[{"data":4},{"data":"x"}]})", nested));
    ASSERT_EQ(nested.data.size(), 2u);
    EXPECT_EQ(nested.data[0].data, 4);
    EXPECT_EQ(nested.data[1].data, 0);
}

TEST(JsonRecord, TextThatIsNotJsonLeavesTheRecordUntouched) {
    // Several of these hold a usable status before the mistake, such as the one with a trailing
    // comma. It must not replace the 5, so the whole text has to parse before a field is set.
    const char* const invalid[] = {
        "",
        "   ",
        "{",
        R"({"status":1)",
        R"({"status":1} trailing)",
        R"({status:1})",
        "<html>500</html>",
        R"({"status":1,})",
        "{\"a\":\"\xFF\"}",
        R"({"a":1} // note)",
        "nul",
    };
    for (const char* text : invalid) {
        Base base;
        base.status = 5;
        base.data.scores = {1};
        EXPECT_FALSE(fromJson(text, base)) << text;
        EXPECT_EQ(base.status, 5);
        EXPECT_EQ(base.data.scores, std::vector<int>{1});
    }
    // JSON of another kind is JSON: read, nothing to take from it.
    for (const char* other : {"[]", "5", "null", R"("text")"}) {
        Base base;
        base.status = 5;
        EXPECT_TRUE(fromJson(other, base)) << other;
        EXPECT_EQ(base.status, 5);
    }
}

// Covers fields that can be unset, have a fixed size, or take a JSON value of whatever kind as it
// is. The order in declare is the order of the written text.
struct Extras {
    std::optional<int> level;
    std::optional<std::string> note;
    std::array<int, 3> cells{7, 7, 7};
    // vector<bool> packs its elements and hands out proxies, so they cannot be filled through a
    // bool reference as in other vectors.
    std::vector<bool> flags;
    nlohmann::ordered_json raw;
    std::uint32_t count = 0;
    static void declare(Fields<Extras>& f) {
        f("level", &Extras::level)("note", &Extras::note)("cells", &Extras::cells)("flags", &Extras::flags)(
            "raw", &Extras::raw)("count", &Extras::count);
    }
};

TEST(JsonRecord, OptionalArrayBoolListRawAndUnsignedFields) {
    Extras e;
    e.note = "n";
    e.flags = {true, false};
    // ordered_json keeps insertion order, so z must come out before a.
    e.raw = nlohmann::ordered_json::parse(R"({"z":1,"a":[true]})");
    // Above the largest int but within 32 unsigned bits, so it must not turn negative on the way.
    e.count = 4000000000u;
    EXPECT_EQ(toJson(e),
              R"({"level":null,"note":"n","cells":[7,7,7],"flags":[true,false],"raw":{"z":1,"a":[true]},)"
              R"("count":4000000000})");

    Extras back;
    ASSERT_TRUE(fromJson(
        R"({"level":3,"note":7,"cells":[1,"x"],"flags":[false,1,true],"raw":[null],"count":-1})", back));
    EXPECT_EQ(back.level, 3);
    EXPECT_EQ(back.note, std::nullopt);  // mistyped: stays unset
    // The array has a fixed length, so the bad second element and the missing third keep their 7.
    // In a vector a bad element turns into a default, as flags shows below, and the length follows
    // the text.
    EXPECT_EQ(back.cells, (std::array<int, 3>{1, 7, 7}));
    EXPECT_EQ(back.flags, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(back.raw.dump(), "[null]");
    EXPECT_EQ(back.count, 0u);  // negative: no unsigned value
}

struct Person {
    std::string name;
    static void declare(Fields<Person>& f) { f("name", &Person::name); }
};

struct Student : Person {
    int grade = 0;
    // This declare hides the one in Person, so the base fields come in only through inherit.
    // Called first, it puts name before grade.
    static void declare(Fields<Student>& f) { f.inherit<Person>()("grade", &Student::grade); }
};

struct Teacher : Person {
    std::string subject;
    // Lists the inherited member directly instead of calling inherit, which lets name come after
    // subject.
    static void declare(Fields<Teacher>& f) { f("subject", &Teacher::subject)("name", &Person::name); }
};

TEST(JsonRecord, FieldsOfABaseRecord) {
    Student s;
    s.name = "Ria";
    s.grade = 9;
    EXPECT_EQ(toJson(s), R"({"name":"Ria","grade":9})");
    Student back;
    ASSERT_TRUE(fromJson(R"({"grade":6,"name":"Om"})", back));
    EXPECT_EQ(back.name, "Om");
    EXPECT_EQ(back.grade, 6);

    Teacher t;
    t.name = "Ana";
    t.subject = "Maths";
    EXPECT_EQ(toJson(t), R"({"subject":"Maths","name":"Ana"})");
}

TEST(JsonRecord, EncodeAndDecodeWorkOnValues) {
    Login login{"u", "p", "d"};
    // encode gives a JSON value rather than text, so a record can be placed inside a body built by
    // hand. On that body operator[] turns null into an object and adds the missing members.
    auto value = encode(login);
    nlohmann::ordered_json body;
    body["data"]["registration"] = value;
    EXPECT_EQ(dump(body), R"({"data":{"registration":{"username":"u","password":"p","deviceId":"d"}}})");
    Login back;
    EXPECT_TRUE(decode(body["data"]["registration"], back));
    EXPECT_EQ(back.deviceId, "d");
    // decode returns false when the value itself is of the wrong kind. A member that does not fit
    // inside a record is merely skipped.
    EXPECT_FALSE(decode(body["data"], back.username));  // an object is no text
    // A plain vector can be written directly, with no record around it.
    EXPECT_EQ(toJson(std::vector<int>{1, 2}), "[1,2]");
}

}  // namespace
}  // namespace engine::json
