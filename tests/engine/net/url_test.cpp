/*
 * Fixed inputs and exact expected strings pin down how query strings and form bodies are encoded,
 * what routeOf strips from a URL, and how a status line gains a reason phrase.
 */
#include <gtest/gtest.h>

#include "engine/net/status_text.h"
#include "engine/net/url.h"

using namespace engine::net;

TEST(Url, WithQueryEncodesValuesAndJoinsPairs) {
    EXPECT_EQ(withQuery("https://h/p", {{"a", "1"}}), "https://h/p?a=1");
    EXPECT_EQ(withQuery("https://h/p", {{"u", "a b&c=d"}, {"id", "7"}}), "https://h/p?u=a%20b%26c%3Dd&id=7");
    // The joint depends on how the URL ends: "&" after an existing query, nothing extra after a
    // trailing "?" or "&".
    EXPECT_EQ(withQuery("https://h/p?x=1", {{"a", "b"}}), "https://h/p?x=1&a=b");
    EXPECT_EQ(withQuery("https://h/p?", {{"a", "b"}}), "https://h/p?a=b");
    EXPECT_EQ(withQuery("https://h/p?x=1&", {{"a", "b"}}), "https://h/p?x=1&a=b");
    // Encoding works on UTF-8 bytes, so ë gives two escapes. A plus is escaped because form
    // decoding reads it as a space.
    EXPECT_EQ(withQuery("https://h/p", {{"name", "Zoë/+"}}), "https://h/p?name=Zo%C3%AB%2F%2B");
    EXPECT_EQ(withQuery("https://h/p", {{"empty", ""}}), "https://h/p?empty=");
    EXPECT_EQ(withQuery("https://h/p", {}), "https://h/p");
}

TEST(Url, FormEncodeKeepsOrderAndEncodesBothSides) {
    EXPECT_EQ(formEncode({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
    EXPECT_EQ(formEncode({{"a key", "x&y"}}), "a%20key=x%26y");
    EXPECT_EQ(formEncode({}), "");
}

TEST(Url, RouteDropsWhatMayBeSecret) {
    EXPECT_EQ(routeOf("https://h:8443/api/x?token=abc#frag"), "https://h:8443/api/x");
    EXPECT_EQ(routeOf("https://user:pass@h/p?q"), "https://h/p");
    // An "@" inside the path is not a user-info separator and stays.
    EXPECT_EQ(routeOf("https://h/a@b"), "https://h/a@b");
    EXPECT_EQ(routeOf("https://h"), "https://h");
}

TEST(Url, StatusTextNamesTheStatus) {
    EXPECT_EQ(statusText("HTTP/1.1 404 Not Found", 404), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(statusText("HTTP/1.1 404 Nope", 404), "HTTP/1.1 404 Nope");
    // HTTP/2 carries no reason phrase, so one is added for a known code; 599 has none and stays
    // bare.
    EXPECT_EQ(statusText("HTTP/2 404", 404), "HTTP/2 404 Not Found");
    EXPECT_EQ(statusText("HTTP/2 599", 599), "HTTP/2 599");
    EXPECT_EQ(statusText("", 500), "HTTP/1.1 500 Internal Server Error");
}
