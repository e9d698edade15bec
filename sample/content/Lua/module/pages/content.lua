-- Shows the content's versions, downloads the level that the login left out, and restarts the scripts.
local ui = require "ui"

local LATER_LEVEL = 2
local POSTCARD = "/Later/postcard.png"

local page = {}

local function ShowPostcard(view, assets)
    local sprite = assets:Load(POSTCARD, Sprite)
    if not sprite then return end
    ui.Find(view, "Card/Postcard", Image).sprite = sprite
    ui.Find(view, "Card/Postcard"):SetActive(true)
end

local function Download(view, assets)
    if ResourcesUpdateMgr.isDelayDownloading then return end
    ui.SetText(view, "Card/Status", "正在下载…")
    ResourcesUpdateMgr.StartDelayUpdate(LATER_LEVEL, 0, false, function(succeeded)
        if not succeeded then return ui.SetText(view, "Card/Status", "下载失败") end
        Routine.Start(function() ShowPostcard(view, assets) end)
    end)
end

function page.Open(view, assets)
    ui.SetText(view, "Versions", ("安装包版本  %s\n服务器版本  %s"):format(
        GameVersionManager.localVersion.version, GameVersionManager.serverVersion.version))
    ui.OnClick(view, "Download", function() Download(view, assets) end)
    ui.OnClick(view, "Restart", function() LuaUtil.ResetLuaModule() end)
    if not ResourcesMgr.Instance:IsAssetNeedDownload("ArtResources" .. POSTCARD) then ShowPostcard(view, assets) end
end

function page.Close()
    ResourcesUpdateMgr.CancelDelayDownload()
end

return page
