/*
 * Checks digests and ciphers against published values, and encodings, scrambling and gzip by their
 * results. Ciphers are also run backwards, since a round trip alone would not show a wrong
 * algorithm. Malformed input has to throw rather than yield partial data.
 */
#include "engine/base/Error.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Gzip.h"
#include "engine/crypto/Scramble.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace vandrel {

TEST(Digest, MatchesThePublishedValues)
{
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const test::TemporaryFolder folder;
    WriteFile(folder / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(Md5HexOfFile(folder / "million"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_THROW(Md5HexOfFile(folder / "missing"), Error);
    EXPECT_THROW(Md5HexOfFile(folder.Path()), Error);
}

TEST(Encoding, Base64IsStrictApartFromWhiteSpace)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    EXPECT_EQ(FromBase64(" Zm9v\r\nYg==\n"), "foob");
    // In turn: missing padding, too much of it, nothing but padding, data after padding, and a
    // character of the URL alphabet.
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9-"})
        EXPECT_THROW(FromBase64(bad), Error) << bad;
    // An odd length, a letter beyond f, and a sign that a number parser would accept.
    for (const char* bad : {"a", "0g", "-1"})
        EXPECT_THROW(FromHex(bad), Error) << bad;
}

TEST(Cipher, MatchesThePublishedValues)
{
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string block = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::tuple<Cipher, std::string, std::string> cases[] = {
        {Cipher::Aes256Cbc(key, FromHex("000102030405060708090a0b0c0d0e0f")), block,
         "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
        {Cipher::Aes256Ecb(key), block, "f3eed1bdb5d2a03c064b5a7e3db181f8"},
        {Cipher::DesCbc(FromHex("0123456789abcdef"), FromHex("1234567890abcdef")), "Now is t", "e5c7cdde872bf27c"},
    };
    for (const auto& [cipher, plain, firstBlock] : cases) {
        const std::string encrypted = cipher.Encrypt(plain);
        // Only the start is compared, because padding may make the output longer than the plain
        // block.
        EXPECT_THAT(ToHex(encrypted), testing::StartsWith(firstBlock));
        EXPECT_EQ(cipher.Decrypt(encrypted), plain);
        // One byte less leaves no whole number of blocks.
        EXPECT_THROW(cipher.Decrypt(encrypted.substr(1)), Error);
    }
    EXPECT_THROW(Cipher::Aes256Ecb("short"), Error);
}

TEST(Scramble, RepeatsAKeyOfAnyLengthFromAnyStart)
{
    for (const size_t keySize : {1, 17, 64, 128}) {
        const std::string key = SecureRandomBytes(keySize);
        std::string bytes(1000, '\0');
        // Scrambling zero bytes lays the repeated key bare, beginning at index 5; with a key of
        // one byte that start lies beyond its end and wraps. The empty key below must change
        // nothing.
        Scramble(bytes, key, 5);
        Scramble(bytes, "");
        for (size_t i = 0; i < bytes.size(); ++i)
            ASSERT_EQ(bytes[i], key[(i + 5) % keySize]) << keySize << " " << i;
    }
}

TEST(Gzip, RefusesDamageAndBombs)
{
    const std::string bytes(300'000, 'x');
    const std::string compressed = Gzip(bytes);
    EXPECT_EQ(Gunzip(compressed, bytes.size()), bytes);
    EXPECT_EQ(Gunzip(Gzip("one") + Gzip("") + Gzip("two")), "onetwo");
    // The limit is exact: 300,000 passes, one less is refused.
    EXPECT_THROW(Gunzip(compressed, bytes.size() - 1), Error);
    for (size_t length = 0; length < compressed.size(); ++length)
        EXPECT_THROW(Gunzip(compressed.substr(0, length)), Error) << length;
}

} // namespace vandrel
