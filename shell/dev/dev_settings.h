#pragma once

#include <string>

// Where the development components send their requests, and the test registration's three values.
// The program sets them from its settings (empty unless given; the embedded stand-in fills the two
// addresses); nothing here is built in.
struct DevSettings {
    // Base addresses ending in "/": the test logins' server and the test registration endpoint.
    std::string devServer;
    std::string registerServer;
    std::string newscoreUser;
    std::string newscoreHost;
    std::string newscorePassword;
    // The folder holding the bundle file "scene" of `loading`.
    std::string streamingAssets;
};

const DevSettings& devSettings();
void setDevSettings(DevSettings settings);
