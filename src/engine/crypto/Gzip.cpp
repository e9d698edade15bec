/*
 * Compresses and expands whole gzip messages with zlib. Both directions point a stream at the
 * complete input, then call Pump, which adds up to 64 KiB of output at a time, for as long as zlib
 * answers Z_OK.
 */
#include "engine/crypto/Gzip.h"

#include "engine/base/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <climits>

namespace vandrel {
namespace {

// Adding 16 to the window bits asks zlib for the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::string_view kGzipMagic = "\x1f\x8b";

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(std::string_view input)
{
    if (input.size() > UINT_MAX)
        throw Error("{} bytes are too many for gzip", input.size());
    // The members left out are zero, which makes zlib use its own allocator.
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

// Appends one block of output and returns zlib's verdict.
int Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output)
{
    char block[1 << 16];
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = sizeof block;
    const int result = step(&stream, flush);
    output.append(block, sizeof block - stream.avail_out);
    return result;
}

} // namespace

std::string Gzip(std::string_view bytes)
{
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw Error("cannot start gzip");
    // Made only once the start has succeeded; it frees zlib's state on every way out, exceptions
    // included.
    const StreamEnd end(&stream, deflateEnd);
    std::string compressed;
    // The whole input is there from the start, so each call may say Z_FINISH. Z_OK then means that
    // the block was full before the end was reached.
    while (Pump(stream, deflate, Z_FINISH, compressed) == Z_OK)
        continue;
    return compressed;
}

std::string Gunzip(std::string_view compressed, size_t limit)
{
    z_stream stream = StreamOver(compressed);
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw Error("cannot start gzip");
    const StreamEnd end(&stream, inflateEnd);
    std::string bytes;
    while (true) {
        const int result = Pump(stream, inflate, Z_NO_FLUSH, bytes);
        // Tested after each block, so the output passes the limit by at most 64 KiB. All members
        // count together.
        if (bytes.size() > limit)
            throw Error("the gzip data grows to more than {} bytes", limit);
        if (result == Z_OK)
            continue;
        // Input that is cut short ends in Z_BUF_ERROR, for which zlib sets no message.
        if (result != Z_STREAM_END)
            throw Error("bad gzip data: {}", stream.msg ? stream.msg : "it ends early");
        // A gzip file may hold several members, one after the other.
        if (!compressed.substr(compressed.size() - stream.avail_in).starts_with(kGzipMagic))
            return bytes;
        // The reset leaves the input position alone, so the next round starts at the following
        // member.
        inflateReset(&stream);
    }
}

} // namespace vandrel
