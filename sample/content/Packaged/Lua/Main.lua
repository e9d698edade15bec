-- The entry point among the loose scripts, which the skill-editor scene runs. The game's own is in the core bundle.
function Main()
    assert(GameSetting.IsSkillEditor, "to run the game from loose files, put its scripts into <data>/Android/Lua")
    require("preview").Start()
end

function OnDestroy()
    if package.loaded.preview then package.loaded.preview.Stop() end
end
