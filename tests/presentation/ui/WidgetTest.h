// A canvas, scripts, and a way for their callbacks to leave a trace.
#pragma once

#include "support/LoaderTest.h"
#include "support/UiTest.h"

namespace vandrel::test {

// In a script, `note("name")` makes a callback, and `the("Path", Class)` finds a component.
class WidgetTest : public WithUi<LoaderTest> {
protected:
    WidgetTest()
    {
        Lua(R"lua(
            heard = {}
            function note(name) return function() heard[#heard + 1] = name end end
            function the(path, class) return SceneObject.Find(path):GetComponent(class) end
        )lua");
    }

    // The names of the callbacks that ran since the last take, joined by spaces.
    std::string TakeHeard()
    {
        const auto names = Eval<std::string>("table.concat(heard, ' ')");
        Lua("heard = {}");
        return names;
    }

    // A picture of one colour, below Assets/ArtResources.
    void AddPicture(const std::string& name, Color color, int width = 8, int height = 8)
    {
        Picture picture(width, height);
        picture.Fill(ToColor32(color));
        content.AddAsset(name, picture.EncodePng());
    }

    // Gives the scripts the list `frames`, of sprites named "1", "2"...
    void MakeFrames(int count)
    {
        std::vector<Ref<Sprite>> frames;
        for (int i = 1; i <= count; ++i)
            frames.emplace_back(MakeRef<Sprite>(MakeRef<Texture>(1, 1)))->SetName(std::to_string(i));
        SetGlobal("frames", frames);
    }
};

} // namespace vandrel::test
