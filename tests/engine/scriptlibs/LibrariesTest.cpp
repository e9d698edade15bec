/*
 * Checks the Lua modules that scripts load with require, by running Lua text whose assertions fail
 * the test. Protobuf messages are compared with bytes read from the build folder, and binary
 * packing with bytes written out by hand. For both, bad input must raise or return the expected
 * message. The other modules get one short call each, to show that they load and work.
 */
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using Libraries = ScriptTest;

TEST_F(Libraries, PbSpeaksWhatTheReferenceCompilerSpeaks)
{
    // The id and the debt are strings in the script because a Lua number holds integers exactly
    // only up to 2 ^ 53.
    SetGlobal("descriptors", ReadFile(BuildFolder() / "tests/player.descriptors"));
    SetGlobal("encoded", ReadFile(BuildFolder() / "tests/player.encoded"));
    Lua(R"lua(
        local pb = require "pb"
        assert(pb.load(descriptors) and pb.load(descriptors) and not pb.load("\255"))
        local player = {id = "18446744073709551615", debt = "-9007199254740993", name = "云", rank = "KNIGHT",
                        items = {{id = -1, data = "\0\255"}}, skills = {fire = 3}, position = {1.5, -2}, online = false}
        equal(pb.decode("game.Player", encoded), player)
        equal(pb.encode("game.Player", player), encoded)
        equal(pb.decode("game.Player", pb.encode("game.Player", {id = 2 ^ 53, rank = 2})).id, 2 ^ 53)

        local nothing, why = pb.decode("game.Player", encoded:sub(1, -2))
        equal({nothing, why}, {nil, "the bytes are no game.Player"})
        fails("no message type", pb.decode, "game.Nobody", "")
        fails("game.Player.id: -1 is no uint64", pb.encode, "game.Player", {id = -1})
        fails("game.Player.name: expected string", pb.encode, "game.Player", {name = {}})
        player.rival = player
        fails("contains itself", pb.encode, "game.Player", player)
    )lua");
}

TEST_F(Libraries, StructPacksAndUnpacks)
{
    // The first format gives 2 + 1 + 1 + 3 + 3 + 2 = 12 bytes, without padding, and unpack adds
    // the position after them, 13. "c0" takes its length from the number before it: from position
    // 2, "\2abc" gives "ab" and then 5.
    Lua(R"lua(
        local struct = require "struct"
        equal(struct.pack(">Hxb<i3sc2", 258, -1, -2, "hi", "abc"), "\1\2\0\255\254\255\255hi\0ab")
        equal({struct.unpack(">Hxb<i3sc2", "\1\2\0\255\254\255\255hi\0ab")}, {258, -1, -2, "hi", "ab", 13})
        equal({struct.unpack(">fdlL", struct.pack(">fdlL", 0.5, 0.1, -2 ^ 40, 2 ^ 63))}, {0.5, 0.1, -2 ^ 40, 2 ^ 63, 29})
        equal({struct.unpack("Bc0", "?\2abc", 2)}, {"ab", 5})
        equal(struct.size("<bhIc5d"), 20)
        for _, case in ipairs({{"I", "abc"}, {"s", "abc"}, {"Bc0", "\9abc"}}) do
            fails("too short", struct.unpack, case[1], case[2])
        end
        fails("outside", struct.unpack, "B", "a", 3)
        fails("does not fit", struct.pack, "B", 256)
        fails("no format option 'q'", struct.pack, "q", 1)
    )lua");
}

TEST_F(Libraries, TheInstalledModulesAreThereAndTheCompilerIsOff)
{
    Lua(R"lua(
        equal(require("cjson").decode('{"a":[1]}'), {a = {1}})
        equal(require("cjson.safe").decode("{"), nil)
        equal(require("lpeg").P("ab"):match("abc"), 3)
        equal(jit.status(), false)
    )lua");
}

} // namespace
} // namespace vandrel::test
