-- Lists of four kinds, a view with a script object and states, a scratch card, a tutorial mask and text effects.
local ui = require "ui"

local CHAPTERS = { "序章", "森林", "沼泽", "沙海", "雪山", "深渊", "星空" }
local QUESTS = 12
local COLUMNS = 4
local ROW_COLORS = { Color.New(0.22, 0.27, 0.49), Color.New(0.18, 0.42, 0.55), Color.New(0.4, 0.28, 0.56) }

local page = {}

local function Say(...)
    print("lists: " .. string.format(...))
end

local function AddTile(template, parent, text)
    local tile = Object.Instantiate(template, parent.transform)
    ui.SetText(tile, "_id", text)
    return tile
end

local function SetUpBag(view, tile)
    local content = ui.Find(view, "Bag/Scroll/Viewport/Content")
    local grid = content:GetComponent(Reflect.Type("LoopGridLayoutGroup"))
    for _ = 1, grid.minAmount do AddTile(tile, content) end
    grid.item = tile.transform
    grid:AddUpdate(function(index, item)
        grid:UpdateItemCallback(index, item)
        item.sceneObject:GetComponent(Image).color = ROW_COLORS[math.floor(index / COLUMNS) % #ROW_COLORS + 1]
        if index == grid.minAmount then Say("the bag recycles") end
    end)
    grid.isChild = true
end

local function SetUpQuests(view, tile)
    local content = ui.Find(view, "Quests/Scroll/Content")
    for i = 1, QUESTS do AddTile(tile, content, "每日任务 " .. i) end
    ui.Find(view, "Quests/Scroll", Reflect.Type("ScrollEdgeFade")):InitializeCanvasGroups()
end

local function SetUpChapters(view, tile)
    local content = ui.Find(view, "Chapters/Viewport/Content")
    for _, name in ipairs(CHAPTERS) do AddTile(tile, content, name) end
    Routine.NextFrame() -- for the layout
    local list = ui.Find(view, "Chapters", Reflect.Type("CenterOnChildScrollRect"))
    list:InitScrollRect(function(index) Say("chapter %s", CHAPTERS[index + 1]) end)
    list:MoveByIndex(2, false)
end

local function SetUpNews(view)
    local scroll = ui.Find(view, "News/Scroll")
    local pages = scroll:GetComponent(Reflect.Type("ScrollRectPages"))
    EventTriggerListener.Get(scroll):Regist(EventTriggerListener.UIEvent.OnEndDrag, function()
        Routine.Start(function()
            Routine.NextFrame() -- the pages hear of the drag in this same event
            if Object.IsAlive(pages) then Say("news %d", pages:GetTargetIndex()) end
        end)
    end)
end

local function SetUpTicket(view)
    local card = ui.Find(view, "Ticket/Cover", Erasure)
    EventTriggerListener.Get(card.sceneObject):Regist(EventTriggerListener.UIEvent.OnUp, function()
        Say("scratched %d%%", card:GetErasurePercent() * 100)
    end)
end

-- Gives the function that starts the tour. Each tap moves the window on.
local function SetUpGuide(view)
    local guide = ui.Find(view, "Guide", GuideHighLight)
    local stops = {
        { path = "Relic/Awaken", shape = GuideHighLight.HighLightType.Square },
        { path = "Relic/Icon", shape = GuideHighLight.HighLightType.Circle },
    }
    local at = 0
    local function Advance()
        at = (at + 1) % (#stops + 1)
        guide.sceneObject:SetActive(at > 0)
        if at == 0 then return end
        guide.transform:SetAsLastSibling()
        guide.childObject = ui.Find(view, stops[at].path)
        guide:ShowHighLightArea(stops[at].shape)
    end
    ui.OnClick(view, "Guide", Advance)
    return Advance
end

-- The class that Relic.template names. Its ChildNode brings `states`, `awaken` and `help`.
local RelicView = {}
RelicView.__index = RelicView

function RelicView:Start(object)
    object:GetComponent(ChildNode):InitInject(self)
    self.awaken.onClick:Add(function()
        self.states.BoolIndex = not self.states.BoolIndex
        self.onChanged(self.states.BoolIndex)
    end)
end

function RelicView:Destroy()
    Say("the relic's view is gone")
end

local function SetUpRelic(view, assets)
    local classes = { RelicView = RelicView }
    Behaviours.LuaBehaviour.NewLuaBehaviourFunc = function(name) return setmetatable({}, classes[name]) end

    local relic = assets:Spawn("Relic.template", view.transform):GetComponent(Behaviours.LuaBehaviour).ScriptTable
    relic.help.onClick:Add(SetUpGuide(view))
    function relic.onChanged(isAwake)
        ui.Find(view, "Lettering/Locked", TextGray).Gray = not isAwake
        Say("awake %s", tostring(isAwake))
    end
end

function page.Open(view, assets)
    local tile = assets:Load("Tile.template", SceneObject)
    SetUpBag(view, tile)
    SetUpQuests(view, tile)
    SetUpChapters(view, tile)
    SetUpNews(view)
    SetUpTicket(view)
    SetUpRelic(view, assets)
end

return page
