/*
 * Encrypts and decrypts byte vectors through OpenSSL's EVP interface. The public calls all end in
 * Run, which handles both directions. Encrypt and Decrypt add the file layout around it, putting
 * the vector ahead of the cipher text and splitting it off again. The async forms run those two on
 * another thread.
 */
#include "framework/save/obfuscator.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Zorv {
namespace {

constexpr size_t kBlock = 16;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(size_t keyBytes) {
  switch (keyBytes) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw std::runtime_error("Obfuscator: the key must be 16, 24 or 32 bytes, not " +
                               std::to_string(keyBytes));
  }
}

Obfuscator::Bytes Run(bool encrypt, const Obfuscator::Bytes& input, const Obfuscator::Bytes& key,
                      const Obfuscator::Bytes& vector) {
  // Key and vector sizes are checked before setup because OpenSSL takes both as bare pointers and
  // reads as many bytes as the cipher needs.
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (vector.size() != kBlock) throw std::runtime_error("Obfuscator: the vector must be 16 bytes");
  Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context ||
      EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(), encrypt ? 1 : 0) != 1) {
    throw std::runtime_error("Obfuscator: the cipher cannot be set up");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  Obfuscator::Bytes output(input.size() + kBlock);
  int written = 0, finished = 0;
  // Update writes the blocks it can complete and Final puts the last one behind them, so the two
  // counts add up. Encrypting 20 bytes writes 16, then 16, and the 36-byte buffer shrinks to 32.
  // When decrypting, Final is also where the padding is checked.
  const bool ok = EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                   static_cast<int>(input.size())) == 1 &&
                  EVP_CipherFinal_ex(context.get(), output.data() + written, &finished) == 1;
  if (!ok) throw std::runtime_error("Obfuscator: the data does not decrypt with this key (bad padding)");
  output.resize(static_cast<size_t>(written) + static_cast<size_t>(finished));
  return output;
}

Obfuscator::Bytes KeyBytes(std::string_view key) { return {key.begin(), key.end()}; }

}  // namespace

Obfuscator::Bytes Obfuscator::EncryptCbc(const Bytes& data, const Bytes& key, const Bytes& vector) {
  return Run(true, data, key, vector);
}

Obfuscator::Bytes Obfuscator::DecryptCbc(const Bytes& cipherText, const Bytes& key, const Bytes& vector) {
  return Run(false, cipherText, key, vector);
}

Obfuscator::Bytes Obfuscator::Encrypt(const Bytes& data, std::string_view key) {
  CipherFor(key.size());  // a bad key fails before any random bytes are drawn
  Bytes vector(kBlock);
  if (RAND_bytes(vector.data(), static_cast<int>(vector.size())) != 1) {
    throw std::runtime_error("Obfuscator: no strong random bytes for the vector");
  }
  Bytes output = vector;
  const Bytes cipherText = EncryptCbc(data, KeyBytes(key), vector);
  output.insert(output.end(), cipherText.begin(), cipherText.end());
  return output;
}

Obfuscator::Bytes Obfuscator::Decrypt(const Bytes& data, std::string_view key) {
  // Even empty data is padded to a whole block, so the smallest valid input is 32 bytes. 16 bytes
  // are too few, and 40 are refused as no multiple of 16.
  if (data.size() < 2 * kBlock || data.size() % kBlock != 0) {
    throw std::runtime_error("Obfuscator: " + std::to_string(data.size()) +
                             " bytes are no scrambled form (a 16-byte vector and whole 16-byte blocks)");
  }
  const Bytes vector(data.begin(), data.begin() + kBlock);
  return DecryptCbc(Bytes(data.begin() + kBlock, data.end()), KeyBytes(key), vector);
}

// Data and key are taken by value and moved into the task, so the caller's own buffers need not
// outlive the call. The returned future waits for the task when destroyed, so dropping it at once
// makes the call block.
std::future<Obfuscator::Bytes> Obfuscator::EncryptAsync(Bytes data, std::string key) {
  return std::async(std::launch::async,
                    [data = std::move(data), key = std::move(key)] { return Encrypt(data, key); });
}

// A bad key or failed padding check throws from the future's get, not from this call.
std::future<Obfuscator::Bytes> Obfuscator::DecryptAsync(Bytes data, std::string key) {
  return std::async(std::launch::async,
                    [data = std::move(data), key = std::move(key)] { return Decrypt(data, key); });
}

}  // namespace Zorv
