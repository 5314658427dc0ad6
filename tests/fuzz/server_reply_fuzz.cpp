// Server replies: outside text as the login reply's online configuration, the real-name service's status
// reply and a "Set-Cookie" header. The first byte picks the reader, so one corpus serves all three.
#include <string>

#include "engine/core/world.h"
#include "platform/http_helper.h"
#include "platform/real_name_status.h"
#include "platform/sdk_manager.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    // The platform manager lives on an object of the running world, as in the program.
    static eng::World world;
    if (size == 0) return 0;
    const std::string reply(fuzz::text(data + 1, size - 1));
    switch (data[0] % 3) {
        case 0:
            (void)VoskarSDKManager::GetInstance().applyOnlineData(reply);
            break;
        case 1: {
            int status = 0;
            (void)readAuthenticationStatus(reply, status);
            (void)readRealNameStatus(false, reply);
            break;
        }
        default:
            (void)VoskarSDK_HttpHelper::ConvertCookieString(reply);
            break;
    }
    return 0;
}
