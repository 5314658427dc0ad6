// Host messages: outside text as the Android host's result record, read the way the receiver reads it.
#include <string>

#include "platform/android_util.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    (void)VoskarSDK_AndroidUtil::parseVideoCall(std::string(fuzz::text(data, size)));
    return 0;
}
