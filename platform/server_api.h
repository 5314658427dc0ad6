#pragma once
// The maker's servers as this app speaks to them: addresses, endpoints and the JSON bodies of the records.
// Bodies are flat JSON objects of strings, members in the order given; replies are read by their callers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sdkapi {

// Members of a flat body, in order.
using FormData = std::vector<std::pair<std::string, std::string>>;

inline constexpr char kBasePath[] = "/mini";
inline constexpr char kLevelRecord[] = "/events/levelRecord";
inline constexpr char kCustomCheckpointRecord[] = "/events/customCheckpointRecord";
inline constexpr char kAdRecord[] = "/events/adRecord";
inline constexpr char kLogin[] = "/login/login";
inline constexpr char kAuthenticationQuery[] = "/app/antiAddiction/authenticationQuery";
inline constexpr char kAuthenticationCheck[] = "/app/antiAddiction/authenticationCheck";

// The "device" header's fixed record.
inline constexpr char kDeviceHeader[] =
    R"({"sdkVersion":"","platformVersion":"","androidVersion":"","model":"","networkType":""})";

// One flat JSON object of string members in the given order; {} for none.
std::string formJson(const FormData& form);

// The API server with the analytics base path; empty while no API server is set.
std::string apiBaseUrl();
std::string loginUrl(int dataVersion, int gameVersion);
std::string authenticationQueryUrl(const std::string& uuid);
std::string authenticationCheckUrl();

// The privacy documents' folder on the data server for a publisher name (an unknown name gives "voskar").
std::string companyFolder(const std::string& companyName);
// Empty while no data server is set.
std::string documentFolderUrl(const std::string& companyName);
std::string privacyPolicyUrl(const std::string& companyName);
// Followed by the page number and ".jpg".
std::string agreementPagePrefix(const std::string& companyName);

FormData levelRecord(int gameVersion, int level, const std::string& mode, int seconds, int type);
FormData customEventRecord(const std::string& eventName, std::int64_t timeMillis, int action);
FormData adRecord(const std::string& action, const std::string& type, const std::string& advertId);
FormData authenticationCheck(const std::string& idNum, const std::string& realName, const std::string& uuid);

}  // namespace sdkapi
