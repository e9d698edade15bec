-- The home screen, and the frame in which it opens a page.
local Assets = require "Assets"
local settings = require "settings"
local ui = require "ui"

local home = {}

local assets = Assets.New("Home")
local layer = SceneObject.Find("UIRoot/UICanvas/LayerRoot").transform
local view
local open -- the page on show: its module and its assets

local function ClosePage()
    local page = open
    if not page then return end
    open = nil
    if page.module.Close then page.module.Close() end
    page.assets:Release()
end

local function OpenPage(entry)
    if open then return end
    local page = { module = require("pages." .. entry.name:lower()), assets = Assets.New("Pages/" .. entry.name) }
    open = page
    local frame = page.assets:Spawn("/Home/Page.template", layer)
    ui.SetText(frame, "Title", Lang.Get(entry.title))
    view:SetActive(false)
    StartBGMgr.ShowPanel(false)

    local isOpen, failure = xpcall(function()
        local body = page.assets:Spawn("Page.template", ui.Find(frame, "Body").transform)
        page.module.Open(body, page.assets)
    end, debug.traceback)

    -- The way back appears last, so that no page is closed while it is still loading.
    ui.OnClick(frame, "Back", function()
        ClosePage()
        home.Show()
    end)
    ui.Find(frame, "Back"):SetActive(true)
    assert(isOpen, failure)
end

-- Inside a routine. The screen stays hidden until Show.
function home.Load(player)
    view = assets:Spawn("Home.template", layer)
    ui.SetText(view, "Greeting", settings.greeting:format(player.name or settings.guest))
    ui.SetText(view, "Version", GameSetting.Version)
    for _, entry in ipairs(require "pages") do
        local button = assets:Spawn("PageButton.template", ui.Find(view, "Pages").transform)
        button.name = entry.name
        ui.SetText(button, "Text", Lang.Get(entry.title))
        ui.OnClick(button, "", function() OpenPage(entry) end)
    end
end

function home.Show()
    print(ui.Find(view, "Greeting", Text).text)
    StartBGMgr.ShowPanel(true)
    view:SetActive(true)
end

function home.Close()
    ClosePage()
    assets:Release()
end

return home
