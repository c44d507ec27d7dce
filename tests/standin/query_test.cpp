/*
 * Checks the parsing and routing helpers by plain calls, with no server running: query text is
 * split into ordered pairs, headers are looked up by name, and a method with a path is matched to
 * a route.
 */
#include <gtest/gtest.h>

#include "standin/query.h"
#include "standin/route.h"

using standin::KeyValues;
using standin::parseQuery;

TEST(StandinQuery, KeepsOrderAndDecodesEachValueWhole) {
    struct Case {
        const char* query;
        KeyValues expected;
    };
    // Splitting comes before decoding, so the %26 in Ann%20%26%20Bo stays in the value instead of
    // ending it. The first = divides a pair, which gives b the value x=y, and the empty piece
    // between && adds nothing.
    const Case cases[] = {
        {"b=2&a=1", {{"b", "2"}, {"a", "1"}}},
        {"username=Ann%20%26%20Bo&x=1", {{"username", "Ann & Bo"}, {"x", "1"}}},
        {"name=a+b", {{"name", "a b"}}},
        {"k=%2B%3D%25", {{"k", "+=%"}}},
        {"bad=%zz%4", {{"bad", "%zz%4"}}},
        {"dev-1234&ipAddress=1.2.3.4", {{"dev-1234", ""}, {"ipAddress", "1.2.3.4"}}},
        {"a=&&b=x=y", {{"a", ""}, {"b", "x=y"}}},
        {"a=1&a=2", {{"a", "1"}, {"a", "2"}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseQuery(c.query), c.expected) << c.query;
}

TEST(StandinQuery, HeadersAreFoundWithoutRegardToCase) {
    KeyValues headers{{"authorization", "t1"}, {"Content-Type", "application/json"}};
    ASSERT_NE(standin::findHeader(headers, "Authorization"), nullptr);
    EXPECT_EQ(*standin::findHeader(headers, "AUTHORIZATION"), "t1");
    EXPECT_EQ(standin::findHeader(headers, "Accept"), nullptr);
    // findValue compares names exactly, so the lower-case authorization entry is not found.
    EXPECT_EQ(standin::findValue(headers, "Authorization"), nullptr);
}

TEST(StandinRoutes, BothResultPathsAndBundleFilesAreTold) {
    using standin::Route;
    EXPECT_EQ(standin::matchRoute("POST", "/beta/game/Vemtora_game/").resultsPath, "game");
    EXPECT_EQ(standin::matchRoute("POST", "/beta/api/Vemtora_game/").resultsPath, "api");
    EXPECT_EQ(standin::matchRoute("GET", "/beta/api/Vemtora_game/find_games").route, Route::History);
    EXPECT_EQ(standin::matchRoute("GET", "/app/ar_app_login").route, Route::Unknown);  // the login is a POST
    auto bundle = standin::matchRoute("GET", "/bundles/motion.bundle");
    EXPECT_EQ(bundle.route, Route::BundleBytes);
    EXPECT_EQ(bundle.bundleFile, "motion.bundle");
    // With no file name after the slash there is no bundle to match.
    EXPECT_EQ(standin::matchRoute("GET", "/bundles/").route, Route::Unknown);
}
