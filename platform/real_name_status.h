#pragma once
// The real-name service's status for this device, read from its reply. A failed request or a reply that
// cannot be read is Unknown, never Verified: the next start asks again.
#include <string>

enum class RealNameStatus { Verified, NotVerified, Unknown };

// Statuses 0 and 1 are verified, any other integer is not.
RealNameStatus readRealNameStatus(bool isErr, const std::string& replyText);
// data.authenticationStatus into status; false when the reply does not hold an integer there.
bool readAuthenticationStatus(const std::string& replyText, int& status);
