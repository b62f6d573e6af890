/*
 * Digests text through OpenSSL and joins lists with fmt, sending both results to the engine log;
 * neither function keeps state between calls.
 */
#include "framework/utility/utilities.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/log.h"

namespace Zorv::Utils {

std::string Utilities::CalculateMD5Hash(std::string_view input) {
  // Each character beyond ASCII becomes one '?' per UTF-16 unit it would take: two from U+10000 on.
  std::string ascii;
  for (const char c : input) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes, 0x80 to 0xBF, match no branch and add nothing, so the two bytes C3 A9
    // give a single '?'.
    if (byte < 0x80)
      ascii += c;
    else if (byte >= 0xF0)
      ascii += "??";
    else if (byte >= 0xC0)
      ascii += '?';
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(ascii.data(), ascii.size(), digest, &length, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  engine::log::Info("CalculateMD5Hash" + hex);
  return hex;
}

void Utilities::PrintList(const std::vector<std::string>& items) {
  engine::log::Info(fmt::format("{}", fmt::join(items, ", ")));
}

}  // namespace Zorv::Utils
