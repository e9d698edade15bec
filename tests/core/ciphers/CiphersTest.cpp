/*
 * Tests the ciphers by round trips and by fixed properties of their output: its layout, its size,
 * or the key stream that shows through zero bytes. Error cases check which fault is reported. The
 * last test builds a scrambled path table and has it loaded from the resources.
 */
#include "core/ciphers/AesCryptoUtil.h"
#include "core/ciphers/AesResourceCodec.h"
#include "core/ciphers/AssetTools.h"
#include "core/ciphers/ConfigCrypto.h"
#include "core/ciphers/DesEncrypt.h"
#include "core/ciphers/EorEncrypt.h"
#include "core/ciphers/IOSAbFixUtility.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Encoding.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using Ciphers = EngineTest;

TEST(Transport, IsAFreshIvAndThenTheCiphertext)
{
    const std::string key(32, 'k');
    const std::string text = AesCryptoUtil::EncryptToTransportString("你好", key);
    EXPECT_NE(text, AesCryptoUtil::EncryptToTransportString("你好", key));
    EXPECT_EQ(AesCryptoUtil::DecryptFromTransportString(text, key), "你好");
    const std::string bytes = FromBase64(text);
    // Decrypts by hand to pin the layout: 16 bytes of IV, then the AES-256-CBC ciphertext.
    EXPECT_EQ(Cipher::Aes256Cbc(key, bytes.substr(0, 16)).Decrypt(bytes.substr(16)), "你好");

    const auto decrypt = [](size_t size, std::string with) {
        return [=] { AesCryptoUtil::DecryptFromTransportString(ToBase64(std::string(size, 'x')), with); };
    };
    // Both the payload and the key are too short here, so this also shows that the payload is
    // checked first.
    EXPECT_THAT(decrypt(16, "short"), FailsWith("Transport payload must contain iv and ciphertext."));
    // 32 characters but 33 bytes, since "é" takes two in UTF-8. The limit counts bytes.
    EXPECT_THAT(decrypt(32, key.substr(1) + "é"),
                FailsWith("Key UTF8 byte length must be exactly 32 bytes for AES-256."));
    // One byte after the IV passes the length check but is no whole AES block, so the cipher
    // itself fails.
    EXPECT_THAT(decrypt(17, key), FailsWith("decryption failed"));
}

TEST_F(Ciphers, ConfigTextsAreDecryptedOnlyWhenMarked)
{
    const std::string value = ConfigCrypto::EncryptValue("http://host");
    // A value that is already marked is left alone, so encrypting twice does no harm.
    EXPECT_EQ(ConfigCrypto::EncryptValue(value), value);
    EXPECT_EQ(ConfigCrypto::DecryptValue("\uFEFF " + value + "\u200B\r\n"), "http://host");
    // The marker is in lower case, so this text is only trimmed.
    EXPECT_EQ(ConfigCrypto::DecryptValue(" ENC:abc\n"), "ENC:abc");
    // A whole config text has a mark of its own; that of a single value does not count here.
    EXPECT_EQ(ConfigCrypto::DecryptConfigText(value), value);
    EXPECT_EQ(ConfigCrypto::DecryptConfigText(ConfigCrypto::EncryptConfigText(" {} ")), " {} ");
    EXPECT_THAT([] { ConfigCrypto::DecryptValue("enc:"); }, FailsWith("Transport payload"));
}

TEST_F(Ciphers, TheSpareCodecsGoThereAndBack)
{
    // Five bytes are padded to one block of 16, with no room for an IV in front.
    EXPECT_EQ(AesResourceCodec::Encrypt("bytes").size(), 16);
    EXPECT_EQ(AesResourceCodec::Decrypt(AesResourceCodec::Encrypt("bytes")), "bytes");

    DesEncrypt& des = DesEncrypt::Instance();
    EXPECT_THAT(des.DesKey(), testing::MatchesRegex("[a-z]{8}"));
    EXPECT_EQ(des.Decode(des.Encode("text", des.DesKey()), des.DesKey()), "text");
    EXPECT_EQ(des.Encode("text", std::nullopt), "text");

    const AssetTools& tools = AssetTools::Instance();
    // Spaces at the end of the key make no difference.
    EXPECT_EQ(tools.AESDecryptText(tools.AESEncryptText("text", "key"), "key  "), "text");
    // The key repeats along the text, and XOR of equal bytes gives four zeros.
    EXPECT_EQ(tools.StrToBase64("abab", "ab"), "AAAAAA==");
    EXPECT_EQ(tools.StrFromBase64(tools.StrToBase64("text", ""), BuildSettings::Get("ScramblerFallbackKey")), "text");

    using ConfuseMD5::EorEncrypt;
    // XOR with zeros leaves the key stream itself, 32 characters long like an MD5 in hex.
    std::string zeros(32, '\0');
    EorEncrypt::Instance().InitMd5Key("body");
    EorEncrypt::Instance().EorBytes(zeros);
    EXPECT_EQ(zeros, Md5Hex(EorEncrypt::keyhead + "body"));
}

TEST_F(Ciphers, TheRemapTableSkipsItsHeaderAndShortLines)
{
    EXPECT_THAT(IOSAbFixUtility::InitMessedResList, FailsWith("ABAssetConfig"));

    // The first line is dropped as a header, "lonely" has no second column, "extra" is ignored,
    // and the later entry for a replaces the earlier.
    std::string table = "name\tshipped\r\na\tfirst\r\nlonely\nb\tbee\textra\na\tsecond\r\n";
    // The key must be set before the bytes are scrambled, as the stream is made from it.
    AssetTools::Instance().InitMd5Key("body");
    AssetTools::Instance().EorBytes(table);
    AddResource("ABAssetConfig.bytes", table);
    IOSAbFixUtility::InitMessedResList();
    EXPECT_THAT(IOSAbFixUtility::resDict,
                testing::ElementsAre(testing::Pair("a", "second"), testing::Pair("b", "bee")));
    // A path that is not in the table comes back unchanged.
    EXPECT_EQ(IOSAbFixUtility::GetFixedPath("lonely"), "lonely");
}

} // namespace
} // namespace vandrel::test
