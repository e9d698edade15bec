-- Brings in the rest of the scripts and opens the game.
local launcher = {}

function launcher.Start()
    ResourcesMgr.Instance:LoadLuaBrach(function()
        require("game").Open()
    end)
end

return launcher
