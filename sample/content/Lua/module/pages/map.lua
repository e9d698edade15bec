-- A tap walks the hero round the walls. He turns see-through under the pavilion's roof, and its keeper greets him.
local ui = require "ui"

local WIDTH, HEIGHT, CELL = 1600, 2000, 40 -- in pixels
local ROOF = { left = 640, top = 640, right = 960, bottom = 880 }

local page = {}

local function CoveredCells()
    local cells = {}
    for y = 0, HEIGHT - CELL, CELL do
        for x = 0, WIDTH - CELL, CELL do
            cells[#cells + 1] = x >= ROOF.left and x < ROOF.right and y >= ROOF.top and y < ROOF.bottom and 1 or 0
        end
    end
    return cells
end

local function WalkOnTap(view, hero, camera)
    local walker, model = hero:GetComponent(PlayerController), ui.Find(hero, "Model", SkeletonController)
    walker.onLuaComplete = function()
        model:SetAnimation(0, "idle", true, true)
        print(("arrived at %.1f, %.1f"):format(hero.transform.position.x, hero.transform.position.z))
    end
    EventTriggerListener.Get(ui.Find(view, "Touch")):Regist(EventTriggerListener.UIEvent.OnDown, function(_, pointer)
        local goal = camera:ScreenToWorldPoint({ x = pointer.position.x, y = pointer.position.y })
        if not walker:CaculatePath(goal.x, 0, goal.z, 0) then return end
        walker:Move()
        if model:GetAnimationName() ~= "walk" then model:SetAnimation(0, "walk", true, true) end
        model.sceneObject:SetScale(goal.x < hero.transform.position.x and -1 or 1, 1, 1)
    end)
end

local function GreetAtPavilion(view, world)
    local trigger = ui.Find(world, "Pavilion", Reflect.Type("TriggerController"))
    local keeper = ui.Find(view, "Card/Portrait", SkeletonController)
    trigger.onMainPlayerEnter = function()
        print("entered the pavilion")
        ui.SetText(view, "Card/Line", "欢迎来到凉亭！")
        ui.Find(view, "Card", CameraShake):StartShake(400, 8, 4, 0, 80)
        keeper:SetAnimation(0, "salute", false, true)
        keeper:AddAnimation(0, "idle", true, 0)
    end
    trigger.onMainPlayerExit = function() ui.SetText(view, "Card/Line", "慢走，欢迎再来") end
end

function page.Open(view, assets)
    local world = assets:Spawn("World.template")
    local hero, camera = ui.Find(world, "Hero"), ui.Find(world, "Camera", Camera)

    local follow = camera:GetComponent(CameraFollow)
    follow:FollowTarget(hero)
    follow:StartFollow(WIDTH, HEIGHT, 0)
    hero:GetComponent(DepthController):StartDepth(hero.transform:Find("Model"))
    PlayerCast.SetCastData(CoveredCells(), WIDTH / CELL, CELL, CELL)

    HUDFollow.mRect, HUDFollow.mainCamera = view.transform, camera
    HUDFollow.mUICamera = SceneObject.Find("UICamera"):GetComponent(Camera)
    local plate = ui.Find(view, "Plate", HUDFollow)
    plate:SetTarget(hero, 1.5)
    plate.sceneObject:SetActive(true)

    WalkOnTap(view, hero, camera)
    GreetAtPavilion(view, world)
end

function page.Close()
    PlayerCast.SetCastData(nil, 0, 0, 0)
end

return page
