// Message digests. Safe on any thread.
#pragma once

#include "engine/base/Files.h"

#include <memory>

struct evp_md_ctx_st;

namespace vandrel {

// The MD5 of bytes that arrive piece by piece.
class Md5 {
public:
    Md5();

    void Add(std::string_view bytes);

    // The 32 lower-case hexadecimal digits for everything added so far.
    std::string Hex() const;

private:
    using Context = std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)>;

    Context context;
};

std::string Md5Hex(std::string_view bytes);

// Reads the file block by block. Throws when it cannot be read.
std::string Md5HexOfFile(const fs::path& path);

// The 32 bytes of the digest.
std::string Sha256(std::string_view bytes);

} // namespace vandrel
