/*
 * Reads and checks a machine id, and turns such an id plus an application name into a stable
 * identifier. The two functions are independent: the caller passes the id from one to the other.
 */
#include "platform/app/device_identifier.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::size_t kMachineIdLength = 32;
constexpr std::size_t kIdentifierBytes = 16;

}  // namespace

std::optional<std::string> ReadMachineId(const std::string& path) {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Drops a single newline only; a file ending in "\r\n" is left with 33 characters and
    // rejected.
    if (text.ends_with('\n')) text.pop_back();
    const bool valid = text.size() == kMachineIdLength && std::ranges::all_of(text, [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c));
                       });
    if (!valid) return std::nullopt;
    return text;
}

std::string DeriveDeviceIdentifier(std::string_view machineId, std::string_view applicationIdentifier) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // The key is the id's text as given, not the bytes its digits stand for, so upper-case and
    // lower-case spellings give different identifiers.
    HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
         reinterpret_cast<const unsigned char*>(applicationIdentifier.data()), applicationIdentifier.size(),
         digest.data(), &length);
    std::string out;
    // Uses the first 16 of the 32 digest bytes, two digits each.
    for (std::size_t i = 0; i < kIdentifierBytes; ++i) out += fmt::format("{:02x}", digest[i]);
    return out;
}

}  // namespace engine
