/*
 * Checks that JSON nested deeper than kMaxDepth is refused rather than processed, and that
 * excerpts stay short. nested() builds text, while deepValue() builds values without the parser
 * and so can pass the limit. Parsing, dumping and decoding are tried both beyond the limit and at
 * exactly kMaxDepth, which must still work.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/bounds.h"
#include "engine/json/json.h"

namespace {

using engine::json::kMaxDepth;
using Json = nlohmann::ordered_json;

std::string nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Built without parsing, so it can be deeper than any parsed value.
Json deepValue(size_t depth) {
    // This array is the first level, so the loop starts at 1; a depth of 3 gives [[[]]].
    Json v = Json::array();
    for (size_t i = 1; i < depth; ++i) {
        Json outer = Json::array();
        // Moving keeps each round cheap, where a copy of v would walk all the levels built so far.
        outer.push_back(std::move(v));
        v = std::move(outer);
    }
    return v;
}

struct Holder {
    Json any;
    int n = 0;
    static void declare(engine::json::Fields<Holder>& f) { f("any", &Holder::any)("n", &Holder::n); }
};

TEST(JsonDepth, TextNestedPastTheLimitIsNotParsed) {
    EXPECT_TRUE(engine::json::parse(nested(kMaxDepth)));
    EXPECT_FALSE(engine::json::parse(nested(kMaxDepth + 1)));
    EXPECT_FALSE(engine::json::parse(nested(200000)));
    EXPECT_FALSE(engine::json::Tree(R"({"a": )" + nested(200000) + "}").ok());
    // Brackets inside texts are not nesting.
    EXPECT_TRUE(engine::json::parse(R"({"a": ")" + std::string(1000, '[') + R"(\"]"})"));

    Holder h;
    // n stands before the deep member, so a reader that filled fields as it went would have set it
    // to 3.
    EXPECT_FALSE(engine::json::fromJson(R"({"n": 3, "any": )" + nested(300) + "}", h));
    EXPECT_EQ(h.n, 0) << "nothing of a refused text is read";
}

TEST(JsonDepth, CopiesAndDumpsOfValuesBuiltTooDeepAreRefused) {
    // Moved, never copied: a copy of such a value would recurse.
    const Json deep = deepValue(100000);
    engine::json::Tree tree = engine::json::Tree::of(deepValue(100000));
    // ok() is true for a value that is too deep to write; the refusal shows in dump, which gives
    // an empty text.
    EXPECT_TRUE(tree.ok());
    EXPECT_EQ(tree.dump(), "");
    EXPECT_EQ(engine::json::dump(deep), "");

    Holder h;
    h.any = "kept";
    EXPECT_FALSE(engine::json::decode(deep, h.any));
    EXPECT_FALSE(tree.read(h.any));
    EXPECT_EQ(h.any, "kept");
    // Members in this order: growing an ordered object copies the members it holds.
    Json record = Json::object();
    record["n"] = 4;
    record["any"] = deepValue(100000);
    EXPECT_TRUE(engine::json::decode(record, h));
    EXPECT_EQ(h.any, "kept") << "a too deep member counts as mistyped";
    EXPECT_EQ(h.n, 4);
    h.any = deepValue(100000);
    // The deep member comes out as null instead of being copied.
    EXPECT_TRUE(engine::json::encode(h)["any"].is_null());

    const Json fits = deepValue(kMaxDepth);
    EXPECT_EQ(engine::json::dump(fits), nested(kMaxDepth));
    EXPECT_TRUE(engine::json::decode(fits, h.any));
    EXPECT_TRUE(h.any == fits);
}

TEST(JsonDepth, ExcerptsAreShortWhateverTheValue) {
    Json wide = Json::array();
    for (int i = 0; i < 100000; ++i) wide.push_back(i);
    // The library turns a list of pairs that start with a text into an object, here with one long
    // value and one long name.
    Json record = {{"name", std::string(100000, 'n')}, {std::string(5000, 'k'), 1}};
    struct Case {
        const char* what;
        Json value;
        std::string starts;
    };
    const Case cases[] = {
        {"deep", deepValue(100000), "[[[[[["},
        {"wide", wide, "[0,1,2,3,"},
        {"long texts", record, "{\"name\":\"nnnn"},
        {"a small value whole", Json::parse(R"({"a": [1, "two", null]})"), R"({"a":[1,"two",null]})"},
        {"a scalar", Json(2.5), "2.5"},
    };
    // Taken by reference, since a copy of the first case would recurse through its 100000 levels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string e = engine::json::excerpt(c.value);
        EXPECT_LE(e.size(), 83u) << e;
        EXPECT_EQ(e.substr(0, c.starts.size()), c.starts);
    }
    EXPECT_EQ(engine::json::excerpt(Json::parse(R"({"a": [1, "two", null]})")), R"({"a":[1,"two",null]})");
    EXPECT_EQ(engine::json::excerpt(deepValue(3)), "[[[]]]");
    // A cut never leaves half of a UTF-8 sequence.
    std::string accented;
    for (int i = 0; i < 50; ++i) accented += "\xC3\xA9";
    // The opening quote shifts the two-byte pairs by one, so a plain cut after 10 bytes would
    // split the fifth pair.
    const std::string cut = engine::json::excerpt(Json(accented), 10);
    ASSERT_GE(cut.size(), 4u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
    // Drops the opening quote and the three dots, 4 bytes in all. The assertion on the size keeps
    // this subtraction from wrapping.
    const std::string body = cut.substr(1, cut.size() - 4);
    ASSERT_EQ(body.size() % 2, 0u) << cut;
    for (size_t i = 0; i < body.size(); i += 2) EXPECT_EQ(body.substr(i, 2), "\xC3\xA9");
}

}  // namespace
