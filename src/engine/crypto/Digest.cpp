/*
 * Computes MD5 and SHA-256 through OpenSSL's EVP interface and turns its failure codes into
 * exceptions. The MD5 helpers feed one incremental context, a string in a single step and a file
 * in blocks of 64 KiB, while SHA-256 takes one call and comes back as raw bytes rather than hex.
 */
#include "engine/crypto/Digest.h"

#include "engine/base/Error.h"
#include "engine/crypto/Encoding.h"

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/sha.h>

#include <fstream>

namespace vandrel {
namespace {

void Check(int result)
{
    if (result != 1)
        throw Error("the digest cannot be computed");
}

} // namespace

Md5::Md5() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free)
{
    Check(context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr));
}

void Md5::Add(std::string_view bytes)
{
    Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
}

std::string Md5::Hex() const
{
    // Finalising ends a context, so the digest is taken from a copy and more bytes can be added
    // after this call.
    const Context copy(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(copy && EVP_MD_CTX_copy_ex(copy.get(), context.get()));
    std::string digest(MD5_DIGEST_LENGTH, '\0');
    Check(EVP_DigestFinal_ex(copy.get(), reinterpret_cast<unsigned char*>(digest.data()), nullptr));
    return ToHex(digest);
}

std::string Md5Hex(std::string_view bytes)
{
    Md5 md5;
    md5.Add(bytes);
    return md5.Hex();
}

std::string Md5HexOfFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    Md5 md5;
    char block[1 << 16];
    // A short last block makes read fail although bytes arrived, so gcount decides: 70000 bytes
    // come as 65536, then 4464, then 0.
    while (file.read(block, sizeof block).gcount() > 0)
        md5.Add({block, static_cast<size_t>(file.gcount())});
    // A file that did not open never reaches its end, which tells it from an empty one.
    if (!file.eof() || file.bad())
        throw Error("cannot read {}: {}", path.string(), std::generic_category().message(errno));
    return md5.Hex();
}

std::string Sha256(std::string_view bytes)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Check(EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_sha256(),
                     nullptr));
    return digest;
}

} // namespace vandrel
