/*
 * Checks reading JSON through Tree: the constructor parses text, brackets or at() step to a child
 * that is again a Tree, and the as... calls give the value or a fallback. A step that leads
 * nowhere gives a Tree whose ok() is false, so a chain needs no check between its steps. The last
 * test also fills records through read and keeps a child after its root is gone.
 */
#include "engine/json/tree.h"

#include <gtest/gtest.h>

#include "tests/engine/json/records.h"

namespace engine::json {
namespace {

TEST(JsonTree, TellsTheNumberFromTheText) {
    const Tree number(R"({"status":-2,"data":[]})");
    const Tree text(R"({"status":"-2","data":[]})");
    ASSERT_TRUE(number.ok());
    ASSERT_TRUE(text.ok());
    EXPECT_TRUE(number["status"].isNumber());
    EXPECT_TRUE(number["status"].isInteger());
    EXPECT_EQ(number["status"].asInt(), -2);
    // Nothing is converted between kinds: a number gives the fallback "none" as text, and the text
    // "-2" below gives the fallback 99 as an int.
    EXPECT_EQ(number["status"].asString("none"), "none");

    EXPECT_FALSE(text["status"].isNumber());
    EXPECT_TRUE(text["status"].isString());
    EXPECT_EQ(text["status"].asInt(99), 99);
    EXPECT_EQ(text["status"].asString(), "-2");

    // What counts is the value, not the spelling: -2.0 is whole and reads as -2, while -2.5 gives
    // the fallback 7 and is not cut to -2.
    EXPECT_EQ(Tree(R"({"status":-2.0})")["status"].asInt(), -2);
    EXPECT_TRUE(Tree(R"({"status":-2.5})")["status"].isNumber());
    EXPECT_FALSE(Tree(R"({"status":-2.5})")["status"].isInteger());
    EXPECT_EQ(Tree(R"({"status":-2.5})")["status"].asInt(7), 7);
    EXPECT_EQ(Tree(R"({"status":-2.5})")["status"].asDouble(), -2.5);
}

TEST(JsonTree, WalksMembersAndRows) {
    const Tree t(
        R"({"data":{"username":"maya01","password":"c2VjcmV0","rows":[{"id":4},{"id":5,"ok":true}]}})");
    EXPECT_EQ(t["data"]["username"].asString(), "maya01");
    EXPECT_EQ(t.at({"data", "password"}).asString(), "c2VjcmV0");
    EXPECT_EQ(t.at({"data", "rows", 1, "id"}).asInt(), 5);
    EXPECT_EQ(t["data"]["rows"][0]["id"].asInt64(), 4);
    // The row index comes as an int above and as std::size_t here, so at() has to take both types
    // in a list mixed with keys.
    EXPECT_TRUE(t.at({"data", "rows", std::size_t{1}, "ok"}).asBool());
    EXPECT_EQ(t["data"]["rows"].size(), 2u);
    // The order is that of the text; sorted keys would put password first.
    EXPECT_EQ(t["data"].keys(), (std::vector<std::string>{"username", "password", "rows"}));
    EXPECT_TRUE(t["data"].has("rows"));
    EXPECT_FALSE(t["data"].has("row"));
    EXPECT_EQ(t["data"]["rows"][1].dump(), R"({"id":5,"ok":true})");
}

TEST(JsonTree, MissingStepsAnswerFalseAndFallbacks) {
    const Tree t(R"({"data":{"list":[1],"none":null},"n":3})");
    // Each step fails in its own way: an absent key, an index one past the end or negative, a key
    // or index on a number, an index on an object, and a path that is lost at its first step.
    const Tree missing[] = {
        t["nope"],
        t["data"]["nope"],
        t["data"]["list"][1],
        t["data"]["list"][-1],
        t.at({"data", "list", 0, "x"}),
        t["n"]["x"],
        t["n"][0],
        t["data"][0],
        t.at({"nope", "deeper", 3}),
    };
    for (const Tree& m : missing) {
        EXPECT_FALSE(m.ok());
        EXPECT_FALSE(m.isNull() || m.isNumber() || m.isString() || m.isBool() || m.isArray() || m.isObject());
        EXPECT_EQ(m.asInt(-1), -1);
        EXPECT_EQ(m.asString("fb"), "fb");
        EXPECT_EQ(m.size(), 0u);
        EXPECT_EQ(m.dump(), "");
        // value() is a null pointer for a missing node, so check ok() before dereferencing it.
        EXPECT_EQ(m.value(), nullptr);
    }
    // null exists and is null.
    EXPECT_TRUE(t["data"]["none"].ok());
    EXPECT_TRUE(t["data"]["none"].isNull());
    // A JSON null is present but holds no integer, so the fallback 4 is still given.
    EXPECT_EQ(t["data"]["none"].asInt(4), 4);
}

TEST(JsonTree, EveryKindAnswersOnlyToItsOwnTest) {
    const Tree t(R"({"b":false,"n":1,"s":"","a":[],"o":{},"z":null})");
    struct Case {
        const char* key;
        bool isBool, isNumber, isString, isArray, isObject, isNull;
    };
    // Each row sets exactly one flag, so a kind that also answered to a second test would fail.
    const Case cases[] = {
        {"b", true, false, false, false, false, false}, {"n", false, true, false, false, false, false},
        {"s", false, false, true, false, false, false}, {"a", false, false, false, true, false, false},
        {"o", false, false, false, false, true, false}, {"z", false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        const Tree v = t[c.key];
        EXPECT_EQ(v.isBool(), c.isBool) << c.key;
        EXPECT_EQ(v.isNumber(), c.isNumber) << c.key;
        EXPECT_EQ(v.isString(), c.isString) << c.key;
        EXPECT_EQ(v.isArray(), c.isArray) << c.key;
        EXPECT_EQ(v.isObject(), c.isObject) << c.key;
        EXPECT_EQ(v.isNull(), c.isNull) << c.key;
    }
    // The fallback is the opposite of the stored false, so a result taken from the fallback would
    // show.
    EXPECT_EQ(t["b"].asBool(true), false);
    EXPECT_EQ(t["n"].asBool(true), true);  // 1 is no bool
}

TEST(JsonTree, InvalidTextIsNotOk) {
    // The whole text must be one JSON value: {"a":1}x fails on its last character, and then even
    // the member a cannot be reached.
    for (const char* text : {"", "{", "not json", R"({"a":1}x)", "{'a':1}"}) {
        const Tree t(text);
        EXPECT_FALSE(t.ok()) << text;
        EXPECT_FALSE(t["a"].ok());
        EXPECT_EQ(t.asInt(3), 3);
    }
    EXPECT_FALSE(Tree().ok());
    EXPECT_TRUE(Tree("null").ok());
    EXPECT_TRUE(Tree("null").isNull());
    EXPECT_TRUE(Tree(" [1] ").isArray());
}

TEST(JsonTree, StepsOutliveTheRootAndReadRecords) {
    Tree data;
    {
        // root is destroyed at the end of this block, so data must not depend on its lifetime.
        const Tree root(R"({"status":1,"data":[{"id":9,"name":"Optics"}]})");
        data = root["data"];
    }
    ASSERT_TRUE(data.ok());
    testing::Subject subject;
    ASSERT_TRUE(data[0].read(subject));
    EXPECT_EQ(subject.id, 9);
    EXPECT_EQ(subject.name, "Optics");
    // The array has one row, so index 1 is a missing node and read reports false.
    EXPECT_FALSE(data[1].read(subject));
    EXPECT_FALSE(data.read(subject));  // an array is no record

    testing::GenericSub<testing::Subject> list;
    // Tree::of takes a value that is already parsed. The reply has no error or msg and its row has
    // only an id, yet read succeeds, so absent keys are no failure.
    const Tree reply = Tree::of(nlohmann::ordered_json::parse(R"({"status":3,"data":[{"id":1}]})"));
    ASSERT_TRUE(reply.read(list));
    EXPECT_EQ(list.status, 3);
    ASSERT_EQ(list.data.size(), 1u);
}

}  // namespace
}  // namespace engine::json
