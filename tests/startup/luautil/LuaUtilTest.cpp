/*
 * Runs Lua scripts inside the engine to check the helpers that scripts call: LuaUtil, JsonAgent
 * and TweenLuaHelper. The checks sit in the scripts themselves, while C++ hands values in with
 * SetGlobal, presses fingers and steps frames between two scripts. Globals outlive the script that
 * set them, so a later script in the same case can read `canvas` or `last`. Errors that a script
 * is meant to log are taken by the case before it ends.
 */
#include "engine/gpu/Picture.h"
#include "engine/input/Input.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using LuaUtilTest = ScriptTest;

TEST_F(LuaUtilTest, MovesAndTurnsObjectsByNumbers)
{
    // SetObjParent keeps the world position, so the child at the origin gets the local position
    // -1, -2, -3 under a parent at 1, 2, 3. SetParent with false keeps the local position instead,
    // which puts the model right on the parent. The look direction 5, 99, 0 loses its height and
    // gives a yaw of 90 to both transforms; the second call, with nothing left once the height is
    // gone, must keep that yaw. The last flag of SetObjTag and SetObjLayer decides whether
    // children follow: the child takes the tag but stays on layer 0.
    Lua(R"lua(
        local parent, child, model = SceneObject.New(), SceneObject.New(), SceneObject.New()
        LuaUtil.SetObjPos3(parent, 1, 2, 3)
        LuaUtil.SetObjParent(child, parent)
        equal({LuaUtil.GetObjLocalPos3(child)}, {-1, -2, -3})
        LuaUtil.SetParent(model, parent, false)
        equal({LuaUtil.GetObjPos3(model)}, {1, 2, 3})
        equal(LuaUtil.GetDistance(model, parent), 0)
        equal(LuaUtil.GetDistance(0, 0, 0, 3, 4, 0), 5)

        LuaUtil.SrcLookAtTarget3(child.transform, model.transform, 5, 99, 0)
        LuaUtil.SrcLookAtTarget3(child.transform, model.transform, 0, 7, 0) -- straight up is no direction
        near(select(2, LuaUtil.GetObjRot3(child)), 90, 0.01)
        near(select(2, LuaUtil.GetObjLocalRot3(model)), 90, 0.01)

        LuaUtil.SetObjTag(parent, "Hero", true)
        LuaUtil.SetObjLayer(parent, 5, false)
        equal({child.tag, parent.layer, child.layer}, {"Hero", 5, 0})
        assert(LuaUtil.CheckSceneObject(child) and not LuaUtil.CheckSceneObject(3) and not LuaUtil.CheckSceneObject(nil))
        assert(LuaUtil.CheckType(child.transform, Transform) and not LuaUtil.CheckType(child.transform, Component))
    )lua");
}

TEST_F(LuaUtilTest, RectanglesAreReadAndHit)
{
    // An object without a rectangle yields six zeros and an error that starts with its name.
    // Taking that error also removes it from the list that must be empty when the case ends.
    Lua("equal({LuaUtil.GetObjAnchoredPivot(SceneObject.New('Plain'))}, {0, 0, 0, 0, 0, 0})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Plain")));

    SetGlobal("canvas", Build(R"({"Canvas": {}, "GraphicRaycaster": {}, "EventSystem": {},
                                  "children": [{"name": "Box", "Image": {}}]})"));
    // Anchors and pivot at zero make the position count from the canvas's lower left corner, so
    // the box covers 10 to 40 across and 20 to 60 up. Its local corners start at the pivot, so an
    // upper one has y 40, the height, and not 60.
    Lua(R"lua(
        local box = SceneObject.Find("Box")
        LuaUtil.SetObjAnchoredPivot(box, 0, 0, 0, 0, 0, 0)
        LuaUtil.SetObjAnchoredPos(box, 10, 20)
        LuaUtil.SetObjAnchoredSizeDelta(box, 30, 40)
        equal(LuaUtil.GetUICorners(box, true)[3].y, 40)
    )lua");
    RunFrames();
    // The point 15, 25 lies in the box and 5, 5 outside it. No finger is down yet, so the call
    // without a point finds nothing and the distance between two fingers is an error.
    Lua(R"lua(
        assert(LuaUtil.CheckGuiRaycastObjects(15, 25) and not LuaUtil.CheckGuiRaycastObjects(5, 5))
        assert(not LuaUtil.CheckGuiRaycastObjects())
        fails("GetMultiInputDistance", LuaUtil.GetMultiInputDistance)
    )lua");
    // The first finger is in the box, which the call without a point now reports. The second is
    // straight above it, and 125 - 25 gives the distance of 100.
    InputQueue::Press({15, 25});
    InputQueue::Press({15, 125}, 1);
    RunFrames(2);
    Lua(R"lua(
        assert(LuaUtil.CheckGuiRaycastObjects())
        assert(LuaUtil.CheckGuiRaycastObjects(canvas:GetComponent(EventSystem), canvas:GetComponent(GraphicRaycaster)))
        equal(LuaUtil.GetMultiInputDistance(), 100)
    )lua");
}

TEST_F(LuaUtilTest, FilesAndPictures)
{
    // Unequal sides let the script tell width from height: 3 across, 2 up.
    SetGlobal("png", Picture(3, 2).EncodePng());
    // Writing makes the missing folder `new`, and reading an empty file is an error. Two appends
    // leave "ab", as the hash shows; the next write must replace that text, or the file would not
    // decode as a PNG. The sprite's texture keeps the picture's own width of 3 in spite of the 9,
    // 9 passed in. Bytes that are no picture still give a sprite, with a texture 110 wide.
    Lua(R"lua(
        local path = CommonPath.DataPath .. "/new/file"
        LuaUtil.WriteFileData(path, "")
        fails("ReadFileText", LuaUtil.ReadFileText, path)
        LuaUtil.AppendFileData(path, "a")
        LuaUtil.AppendFileData(path, "b")
        equal(LuaUtil.md5file(path), LuaUtil.MD5("ab"))
        LuaUtil.WriteFileData(path, png)
        equal(LuaUtil.CreateSpriteByPng(path, 9, 9).texture.width, 3)
        equal(LuaUtil.ConvertFromBase64String(LuaUtil.Convert2Base64String(path)).texture.height, 2)
        equal(LuaUtil.LoadImageFromByte("no picture").texture.width, 110)
        assert(LuaUtil.CaptureScreenshot(CommonPath.DataPath .. "\\shots\\one.png"))
    )lua");
    // The screenshot is looked for after a frame has run. Its path was given with backslashes,
    // which must still lead into the folder `shots`.
    RunFrames();
    EXPECT_TRUE(IsFile(folder / "data/shots/one.png"));
}

TEST_F(LuaUtilTest, TextsBytesAndThePlatform)
{
    Lua(R"lua(
        equal(LuaUtil.ConvertUtf8([[\u4e2d文\n\x41\101\\\ud83d\ude00\ud83d]]), "中文\nAA\\😀\239\191\189")
        fails("digits", LuaUtil.ConvertUtf8, [[\u12]])
        equal(LuaUtil.ByteToString(LuaUtil.ScriptTableToByte({72, 105, 233})), "Hié")
        assert(LuaUtil.GetGUID():match("^%x+%-%x+%-4%x+%-%x+%-%x+$") and #LuaUtil.GenerateNonce32() == 32)
        local key = ("k"):rep(32)
        equal(LuaUtil.AesDecryptTransportString(LuaUtil.AesEncryptTransportString("plain", key), key), "plain")
        equal(LuaUtil.AesDecryptTransportString(LuaUtil.AesEncryptTransportString("", key), key), "")
        fails("argument plainText", LuaUtil.AesEncryptTransportString, nil, key)
        fails("argument key", LuaUtil.AesEncryptTransportString, "plain")
        fails("argument transportString", LuaUtil.AesDecryptTransportString, nil, key)
        fails("argument key", LuaUtil.AesDecryptTransportString, "text", nil)
        equal(LuaUtil.GetPlatform(), "Android")
        assert(LuaUtil.GetMacAdress():match("^%x*$"))
        equal({LuaUtil.Compress("a"), LuaUtil.Decompress("a"), LuaUtil.Decompress(LuaUtil.GetByteList())}, {"", "", ""})
        LuaUtil.RestartGame(); LuaUtil.SelectAlum("anything", print); LuaUtil.GetObjRotForDir2(SceneObject.New(), 1, 2, 3, 4)
        fails("Comdlg32.dll", LuaUtil.OpenWindowsFileDialog)
    )lua");
}

TEST_F(LuaUtilTest, JsonAndTweens)
{
    // Nodes count from 0, and a value is read as text, with "" for a nil node. Two lookups of the
    // same node write into one tree, so both "hp" and "name" show up in `save`. "a/b" and "7" are
    // plain keys, not a path or an index. Once "a/b" is replaced by 0, a write through the old
    // node must leave `save` alone. The first tween has no callback and must be accepted too.
    Lua(R"lua(
        local list = JsonAgent.Node(JsonAgent.Parse('{"list": [{"id": 7}, {}]}'), "list")
        equal({JsonAgent.Count(list), JsonAgent.Value(JsonAgent.Node(list, 0), "id"), JsonAgent.Value(nil, "id")}, {2, "7", ""})
        fails("Parse", JsonAgent.Parse, "{")
        local object = JsonAgent.CreateJsonClass()
        JsonAgent.WriteJsonClass(object, "text", "5")
        JsonAgent.WriteJsonClass(object, "number", 5)
        JsonAgent.WriteJsonClass(object, "flag", true)
        equal(JsonAgent.JsonClassToString(object), '{"text":"5","number":5,"flag":true}')

        local save = JsonAgent.Parse('{"a/b": [{"hp": 1}], "7": {}}')
        local function Hero() return JsonAgent.Node(JsonAgent.Node(save, "a/b"), 0) end
        local one, other = Hero(), Hero()
        JsonAgent.WriteJsonClass(one, "hp", 2)
        JsonAgent.WriteJsonClass(other, "name", "x")
        JsonAgent.WriteJsonClass(JsonAgent.Node(save, "7"), "on", true)
        equal({one:GetText("hp"), save:ToJson()}, {"2", '{"a/b":[{"hp":2,"name":"x"}],"7":{"on":true}}'})
        JsonAgent.WriteJsonClass(save, "a/b", 0)
        JsonAgent.WriteJsonClass(one, "hp", 3)
        equal(JsonAgent.Value(save, "a/b"), "0")

        TweenLuaHelper.To(0, 1, 1)
        TweenLuaHelper.To(10, 20, 1, function(value) last = value end):SetEase(Ease.Linear)
    )lua");
    // Half of a linear second from 10 to 20 is 15. One frame moves the value by about 0.17, so the
    // tolerance of 0.2 allows for being a frame off.
    RunSeconds(0.5);
    Lua("near(last, 15, 0.2)");
}

} // namespace
} // namespace vandrel::test
