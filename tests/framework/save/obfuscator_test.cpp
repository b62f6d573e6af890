/*
 * The tests here pin down the AES-CBC encryption of save data, first against known values and a
 * file made by the openssl command, then by round trips and damaged input. The low-level calls
 * take the key and the vector as bytes. The higher ones take a text key and carry the vector in
 * the first 16 bytes of the result, so decrypting needs the key alone.
 */
#include "framework/save/obfuscator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "framework/save/atomic_file.h"

namespace {

using Bytes = Zorv::Obfuscator::Bytes;

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. An odd last digit is dropped.
Bytes Hex(const std::string& hex) {
  Bytes out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}
Bytes Text(const std::string& s) { return {s.begin(), s.end()}; }
// Built from the path of this source file, so the fixtures are found beside it whichever folder
// holds the build.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

TEST(Obfuscator, MatchesThePublishedCbcVector) {
  // NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt, first two blocks.
  const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
  const Bytes vector = Hex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const Bytes cipher = Zorv::Obfuscator::EncryptCbc(plain, key, vector);
  ASSERT_EQ(cipher.size(), 48u) << "two blocks and one of padding";
  // Compares the two data blocks, 32 bytes; the last 16 are padding, which the known values do not
  // include.
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32),
            Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
  EXPECT_EQ(Zorv::Obfuscator::DecryptCbc(cipher, key, vector), plain);
}

TEST(Obfuscator, ReadsWhatTheOpensslCommandScrambled) {
  const auto scrambled = Zorv::ReadWholeBinaryFile(kFixtures / "scrambled_by_openssl.bin");
  const auto plain = Zorv::ReadWholeFile(kFixtures / "plain.json");
  ASSERT_TRUE(scrambled && plain);
  EXPECT_EQ(Zorv::Obfuscator::Decrypt(*scrambled, "0123456789abcdef"), Text(*plain));
}

TEST(Obfuscator, EachEncryptionDrawsANewVectorAheadOfPaddedBlocks) {
  const std::string key = "0123456789abcdef";
  const Bytes data = Text("sixteen bytes!!!");
  const Bytes a = Zorv::Obfuscator::Encrypt(data, key), b = Zorv::Obfuscator::Encrypt(data, key);
  // The same data and key must give different bytes, because each call draws its own vector.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.size(), 48u) << "16 bytes of vector, one block of data, a full block of padding";
  EXPECT_EQ(Zorv::Obfuscator::Decrypt(a, key), data);
  EXPECT_EQ(Zorv::Obfuscator::Decrypt(b, key), data);
  // Empty input still gets a full block of padding: 16 bytes of vector and 16 of padding make 32.
  EXPECT_EQ(Zorv::Obfuscator::Encrypt({}, key).size(), 32u);
  EXPECT_EQ(Zorv::Obfuscator::DecryptAsync(Zorv::Obfuscator::EncryptAsync(data, key).get(), key).get(), data);
}

TEST(Obfuscator, ChangingTheVectorChangesOnlyTheFirstBlock) {
  const std::string key = "0123456789abcdef";
  const Bytes data = Text("first block here, second block there");
  Bytes scrambled = Zorv::Obfuscator::Encrypt(data, key);
  // In CBC the vector is XORed into the first block after decryption, so flipping its lowest bit
  // turns the first letter 'f' (0x66) into 'g' (0x67). Later blocks depend on the ciphertext
  // before them and stay as they were.
  scrambled[0] ^= 0x01;
  const Bytes back = Zorv::Obfuscator::Decrypt(scrambled, key);
  EXPECT_EQ(back[0], data[0] ^ 0x01);
  EXPECT_EQ(Bytes(back.begin() + 1, back.end()), Bytes(data.begin() + 1, data.end()));
}

TEST(Obfuscator, BadKeysAndDamagedDataThrow) {
  const Bytes scrambled = Zorv::Obfuscator::Encrypt(Text("{\"value\":5}"), "0123456789abcdef");
  EXPECT_THROW(Zorv::Obfuscator::Encrypt(Text("x"), "short"), std::runtime_error);
  // 20 bytes are a vector and 4 more, not a whole block; the 8 bytes below are too short even for
  // the vector.
  EXPECT_THROW(Zorv::Obfuscator::Decrypt(Bytes(20, 0), "0123456789abcdef"), std::runtime_error);
  EXPECT_THROW(Zorv::Obfuscator::Decrypt(Bytes(8, 0), "0123456789abcdef"), std::runtime_error);
  bool wrongKeyGaveTheData = false;
  try {
    // A wrong key mostly leaves bad padding, which throws, but by chance the padding can look
    // valid and yield garbage. The test accepts both and fails only if the real data comes back.
    wrongKeyGaveTheData = Zorv::Obfuscator::Decrypt(scrambled, "fedcba9876543210") == Text("{\"value\":5}");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(wrongKeyGaveTheData);
}

}  // namespace
