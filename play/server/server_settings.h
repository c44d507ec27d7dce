#pragma once

#include <string>

// Where the shell's requests go and the values it shares with its peers. Set once by the program
// from its settings (or by a test from its stand-in) before the first scene starts.
struct ServerSettings {
    // Base address of the login host, ending in "/".
    std::string baseURL;
    // Host (and port) of the results host, no scheme: "127.0.0.1:PORT".
    std::string resultsHost;
    // Full address of the public IP lookup, including "?format=json".
    std::string ipLookup;
    // Base64 of 16 bytes each: the app key shared with the login host, the bundle IV with the
    // bundle producer.
    std::string appKey;
    std::string bundleIv;
};

const ServerSettings& serverSettings();
void setServerSettings(ServerSettings settings);
