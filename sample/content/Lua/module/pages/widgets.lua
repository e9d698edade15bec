-- A chat line, buttons, pictures loaded by path, frame animations and a joystick.
local ui = require "ui"

local CHAT = "<url=relic_2><color=#6fc7ff>【星辉药水】</color></url>到手了{laugh}{star}\n"
    .. "<u>今晚八点</u>公会战{sword}大家准时上线，迟到的人请客{wink}谁也别想跑{heart}"
local RELICS = {
    { name = "炽心红玉", picture = "ArtResources/Pages/Widgets/ruby.png" },
    { name = "星辉药水", picture = "ArtResources/Pages/Widgets/potion.png" },
}
local SLIME_SPEED = 240
local SLIME_RANGE = 120

local page = {}

local function Say(view, text)
    print("widgets: " .. text)
    ui.SetText(view, "Status", text)
end

-- Gives the function that shows a relic.
local function SetUpShelf(view)
    local icon = ui.Find(view, "Shelf/Relic")
    local loader = ImgLoader.Get(icon)
    local shown
    local function Show(index)
        shown = index
        loader.finishCb = function() ui.SetText(view, "Shelf/Name", RELICS[index].name) end
        loader.Url = RELICS[index].picture
    end
    EventTriggerListener.Get(icon):Regist(EventTriggerListener.UIEvent.OnClick, function() Show(shown % #RELICS + 1) end)
    Show(1)
    return Show
end

local function SetUpChat(view, showRelic)
    local line = ui.Find(view, "Chat/Line", EmojiText)
    line.text = CHAT
    line:SetOnHrefClick({}, function(_, href, _, text)
        if not href then return end
        Say(view, "查看" .. text)
        showRelic(tonumber(href:match("%d+")))
    end)
end

local function SetUpButtons(view)
    local slime = ui.Find(view, "Field/Slime", SequenceController)
    ui.Find(view, "Attack", MyButton):AddClick(function()
        slime:PlayAction(SequenceActionName.Attack, true, function() Say(view, "命中！") end)
    end)

    local charge = 0
    ui.Find(view, "Charge", MyButton):AddLongPress(function()
        charge = charge + 1
        Say(view, "蓄力 " .. charge)
    end)

    local claim = ui.Find(view, "Claim", MyButton)
    claim:AddClick(function()
        claim:SetDisable(true)
        Say(view, "已领取")
    end)
end

local function SetUpStick(view)
    local slime = ui.Find(view, "Field/Slime").transform
    local function within(value) return math.max(-SLIME_RANGE, math.min(SLIME_RANGE, value)) end
    local stick = ui.Find(view, "Stick", Joystick)
    stick:AddDragFunc(function(direction)
        local place = slime.anchoredPosition + direction * (SLIME_SPEED * Time.deltaTime)
        slime.anchoredPosition = Vector2.New(within(place.x), within(place.y))
    end)
    stick:AddEndFunc(function() Say(view, ("停在 %d, %d"):format(slime.anchoredPosition.x, slime.anchoredPosition.y)) end)
end

function page.Open(view)
    SetUpChat(view, SetUpShelf(view))
    SetUpButtons(view)
    SetUpStick(view)
end

return page
