/*
 * Draws random bytes from the operating system and formats them as text ids. Both id functions
 * fill a buffer through secureRandomBytes(), which tries getrandom first and the random device
 * second, then pass it to toHex().
 */
#include "engine/sys/device_id.h"

#include <sys/random.h>

#include <cerrno>
#include <exception>
#include <random>
#include <vector>

#include "engine/core/log.h"

namespace eng {
namespace {

bool fromGetrandom(std::span<std::uint8_t> out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        // getrandom may deliver fewer bytes than asked, so each pass requests only the remainder;
        // a call interrupted by a signal is simply repeated.
        const ssize_t got = ::getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

bool fromRandomDevice(std::span<std::uint8_t> out) {
    // Opening or reading the device can throw; the exception is turned into a false result here.
    try {
        std::random_device device("/dev/urandom");
        for (auto& byte : out) byte = static_cast<std::uint8_t>(device() & 0xFFu);
        return true;
    } catch (const std::exception& error) {
        logError("no secure random source: ", error.what());
        return false;
    }
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const auto byte : bytes) {
        // High half first, so 0x3F becomes "3f".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

}  // namespace

bool secureRandomBytes(std::span<std::uint8_t> out) {
    return fromGetrandom(out) || fromRandomDevice(out);
}

std::string randomHexId(std::size_t byteCount) {
    std::vector<std::uint8_t> bytes(byteCount);
    if (!secureRandomBytes(bytes)) logError("device id drawn without a secure random source");
    return toHex(bytes);
}

std::string randomUuid() {
    std::uint8_t bytes[16] = {};
    if (!secureRandomBytes(bytes)) logError("uuid drawn without a secure random source");
    // Only the top four bits change: 0xAB becomes 0x4B, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // The top two bits become 10: 0xFF turns into 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    const std::string hex = toHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

}  // namespace eng
