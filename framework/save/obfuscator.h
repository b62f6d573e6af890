// Obfuscator: scrambles save files with AES (FIPS 197) in CBC mode and PKCS#7 padding.
//
// The key is a text whose UTF-8 bytes are the AES key as they are: 16, 24 or 32 bytes choose AES-128, -192
// or -256. Every encryption draws a fresh random vector and writes it in the clear ahead of the cipher text:
//   bytes 0-15   initialisation vector
//   bytes 16-    cipher text, a multiple of 16 bytes and at least 16
// There is no authentication: a wrong key or damaged data nearly always fails the padding check and throws,
// but may, rarely, decrypt to wrong bytes. Every failure is a std::runtime_error. No state; any thread.
#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace Zorv {

class Obfuscator {
 public:
  using Bytes = std::vector<uint8_t>;

  static Bytes Encrypt(const Bytes& data, std::string_view key);
  static Bytes Decrypt(const Bytes& data, std::string_view key);
  static std::future<Bytes> EncryptAsync(Bytes data, std::string key);
  static std::future<Bytes> DecryptAsync(Bytes data, std::string key);

  // The bare cipher under a raw key and a given vector (the result carries no vector).
  static Bytes EncryptCbc(const Bytes& data, const Bytes& key, const Bytes& vector);
  static Bytes DecryptCbc(const Bytes& cipherText, const Bytes& key, const Bytes& vector);
};

}  // namespace Zorv
