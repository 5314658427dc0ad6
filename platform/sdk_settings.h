#pragma once
// Where the SDK's servers are and which keys it identifies itself with, set from KEY=VALUE strings (the
// program's `--sdk KEY=VALUE`). Keys:
//   api=URL            the API server (scheme and host, e.g. https://api.example.com); no default: without it
//                      no analytics record, login or real-name request is sent
//   data=URL           the data server of the privacy documents and example bundles; no default
//   umid=KEY           the app key sent as the "umid" header (default the app's own key)
//   mock_host=URL      the public mock-API host of the demonstration's HTTP test; no default
//   mock_project=ID    the demonstration's mock project id (default the demonstration's own)
//   video_timeout=S    seconds a rewarded video may stay unanswered before it counts as failed, 1..3600
//                      (default 90)
// A malformed or unknown setting is logged and ignored.
#include <string>
#include <string_view>
#include <vector>

struct VoskarSDK_Settings {
    static constexpr const char* kDefaultAppKey = "0d2e7a91c4b6f8350e1a9c27";
    static constexpr const char* kDefaultMockProject = "b3f09e1d7c2a4b86e5d13f0a9c7b2e48";
    static constexpr float kDefaultVideoTimeout = 90.0f;

    static inline std::string apiServer;
    static inline std::string dataServer;
    static inline std::string appKey = kDefaultAppKey;
    static inline std::string mockHost;
    static inline std::string mockProject = kDefaultMockProject;
    static inline float videoTimeoutSeconds = kDefaultVideoTimeout;

    // False (with a log line) when the setting was malformed or unknown.
    static bool apply(std::string_view keyValue);
    static int applyAll(const std::vector<std::string>& keyValues);
    // Back to the built-in values.
    static void reset();
};
