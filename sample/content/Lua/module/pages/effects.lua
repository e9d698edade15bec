-- The effects play by themselves; the script only replays them and switches the quality.
local ui = require "ui"

local LEVELS = { { setting = 4, title = "高" }, { setting = 2, title = "低" }, { setting = 3, title = "中" } }

local page = {}

local function SetQuality(view, level)
    ui.Find(view, "Quality", QualityBasedVisibility).QualitySetting = level.setting
    ui.SetText(view, "Quality/Label", "画质：" .. level.title)
end

function page.Open(view)
    local current = 1
    SetQuality(view, LEVELS[current])
    ui.OnClick(view, "Switch", function()
        current = current % #LEVELS + 1
        SetQuality(view, LEVELS[current])
    end)
    ui.OnClick(view, "Replay", function()
        view:SetActive(false)
        view:SetActive(true)
    end)
end

return page
