/*
 * Plays a websocket server for tests, over TLS if there is a certificate. The server's thread
 * accepts one connection at a time, wraps it in a BIO and hands it to a peer, which answers the
 * handshake before the script exchanges frames. Traffic goes through Read and Write, whose Error
 * ends the script once the connection fails. The destructor relies on that too: it shuts the
 * sockets down to wake the thread, then joins it.
 */
#include "support/WebSocketServer.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/crypto/Encoding.h"
#include "support/Certificate.h"

#include <arpa/inet.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include <csignal>

namespace vandrel::test {
namespace {

constexpr uint8_t kFinalBit = 0x80, kOpcodeBits = 0x0f, kLengthBits = 0x7f;
constexpr size_t kTwoByteLength = 126, kEightByteLength = 127;

std::string BigEndian(uint64_t number, int size)
{
    std::string bytes;
    // The highest byte comes first: 1000 in two bytes gives 0x03 and 0xe8.
    while (size-- > 0)
        bytes += static_cast<char>(number >> size * 8);
    return bytes;
}

uint64_t FromBigEndian(const std::string& bytes)
{
    uint64_t number = 0;
    for (const uint8_t byte : bytes)
        number = number << 8 | byte;
    return number;
}

std::string AcceptanceOf(const std::string& handshake)
{
    constexpr std::string_view kHeader = "sec-websocket-key: ";
    constexpr size_t kKeySize = 24;
    // The header is looked for in lower case, since its name may come in any case. The key is cut
    // from the original text, because base64 is case-sensitive and the hash covers it.
    const std::string text = handshake.substr(ToLower(handshake).find(kHeader) + kHeader.size(), kKeySize) +
                             "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return ToBase64(std::string(std::begin(digest), std::end(digest)));
}

BIO* WithTls(BIO* plain, const Certificate& certificate)
{
    SSL_CTX* const context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate_file(context, certificate.File().c_str(), SSL_FILETYPE_PEM);
    SSL_CTX_use_PrivateKey_file(context, certificate.File().c_str(), SSL_FILETYPE_PEM);
    BIO* const secure = BIO_new_ssl(context, false);
    SSL_CTX_free(context);
    return BIO_push(secure, plain);
}

} // namespace

WebSocketPeer::WebSocketPeer(BIO* stream) : stream(stream)
{
    // One byte at a time, so that nothing after the blank line is taken: those bytes would belong
    // to the first frame.
    while (!handshake.ends_with("\r\n\r\n"))
        handshake += Read(1);
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          AcceptanceOf(handshake) + "\r\n\r\n");
}

WebSocketPeer::Frame WebSocketPeer::Receive()
{
    const std::string header = Read(2);
    size_t size = header[1] & kLengthBits;
    // Up to 125 the value is the length itself; 126 and 127 say that it follows in two or eight
    // bytes.
    if (size >= kTwoByteLength)
        size = FromBigEndian(Read(size == kTwoByteLength ? 2 : 8));
    const std::string mask = Read(4);
    Frame frame{static_cast<Opcode>(header[0] & kOpcodeBits), Read(size)};
    for (size_t i = 0; i < size; ++i)
        frame.payload[i] ^= mask[i % mask.size()];
    return frame;
}

void WebSocketPeer::Send(const Frame& frame, bool isFinal)
{
    const size_t size = frame.payload.size();
    const std::string length =
        size < kTwoByteLength ? BigEndian(size, 1) : BigEndian(kEightByteLength, 1) + BigEndian(size, 8);
    Write(BigEndian(frame.opcode | (isFinal ? kFinalBit : 0), 1) + length + frame.payload);
}

WebSocketPeer::Frame WebSocketPeer::Echo()
{
    while (true) {
        const Frame frame = Receive();
        Send(frame);
        if (frame.opcode == Close)
            return frame;
    }
}

WebSocketPeer::Frame WebSocketPeer::CloseFrame(int status, const std::string& reason)
{
    return {Close, BigEndian(status, 2) + reason};
}

std::string WebSocketPeer::Read(size_t count)
{
    std::string bytes(count, '\0');
    // A stream may hand over fewer bytes than asked for, so each step goes on where the last one
    // stopped. A count of zero, as for an empty payload, does not touch the stream.
    for (size_t done = 0, step = 0; done < count; done += step)
        if (!BIO_read_ex(stream, bytes.data() + done, count - done, &step))
            throw Error("the client has gone");
    return bytes;
}

void WebSocketPeer::Write(const std::string& bytes)
{
    for (size_t done = 0, step = 0; done < bytes.size(); done += step)
        if (!BIO_write_ex(stream, bytes.data() + done, bytes.size() - done, &step))
            throw Error("the client has gone");
}

WebSocketServer::WebSocketServer(Script script, const Certificate* certificate)
    : listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // Without this, writing to a client that has gone would end the whole test process instead of
    // making the write fail.
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 || getsockname(listener, generic, &size))
        throw Error("cannot listen on loopback");
    url = fmt::format("{}://127.0.0.1:{}", certificate ? "wss" : "ws", ntohs(address.sin_port));
    // The thread keeps the pointer and not a copy, so the certificate must outlive the server.
    thread = std::jthread([this, script, certificate] { Serve(script, certificate); });
}

WebSocketServer::~WebSocketServer()
{
    // Shutting down the listener makes a blocked accept fail, which ends the loop in Serve;
    // shutting down the connection does the same for a blocked read. The listener is closed only
    // after the join, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    shutdown(connection, SHUT_RDWR);
    thread.join();
    close(listener);
}

void WebSocketServer::Serve(const Script& script, const Certificate* certificate)
{
    while ((connection = accept(listener, nullptr, nullptr)) >= 0) {
        BIO* const plain = BIO_new_socket(connection, BIO_CLOSE);
        const std::unique_ptr<BIO, void (*)(BIO*)> stream(certificate ? WithTls(plain, *certificate) : plain,
                                                          BIO_free_all);
        try {
            WebSocketPeer peer(stream.get());
            script(peer);
        } catch (const Error&) {
            // Whether the client should have gone is for the test to say.
        }
        // Cleared before the stream closes the socket at the end of this pass, so that the
        // destructor does not find a descriptor that may already be in use elsewhere.
        connection = -1;
    }
}

} // namespace vandrel::test
