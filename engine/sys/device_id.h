#pragma once
// Identifiers that must not be guessable or repeat across installs, drawn from the kernel's CSPRNG.
// The caller stores the id it wants to keep (the preferences store); nothing here persists.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace eng {

// Fills `out` from getrandom(2), falling back to std::random_device (/dev/urandom). False only when
// neither source works; `out` is then unspecified.
bool secureRandomBytes(std::span<std::uint8_t> out);

// `byteCount` random bytes as lowercase hexadecimal (2 characters a byte); 16 bytes give 32 characters.
std::string randomHexId(std::size_t byteCount = 16);

// An RFC 4122 version-4 UUID in the 8-4-4-4-12 lowercase form.
std::string randomUuid();

}  // namespace eng
