-- The scripts' share of start-up, behind the loading screen: log in, fetch the other scripts, open the home screen.
local await = require "await"

local launcher = {}

local function ShowStep(text, progress)
    MainProcess.SetText(Lang.Get(text))
    MainProcess.SetProgress(math.max(progress, MainProcess.Instance:GetProgressValue()), 20)
end

-- Calls the SDK until it succeeds, with a notice after each failure, and gives what it answered.
local function Ask(method, successSlot, failureSlot)
    local sdk = SDKManager.Instance
    while true do
        local answer = await(function(done)
            sdk[successSlot] = function(...) done({ ... }) end
            sdk[failureSlot] = function() done(nil) end
            sdk[method](sdk)
        end)
        if answer then return unpack(answer) end
        await(function(done) MainProcess.ShowNotice(Lang.Get("登录失败"), Lang.Get("重试"), done) end)
    end
end

local function LogIn()
    Ask("LuaInitSDK", "luaInitSuccHandle", "luaInitFailureHandle")
    local id, token, name = Ask("Login", "luaLoginSuccHandle", "luaLoginFailureHandle")
    return { id = id, token = token, name = name }
end

function launcher.Run()
    -- After a restart of the scripts the screen has long been closed.
    if not MainProcess.Instance.sceneObject.activeSelf then MainProcess.Show() end
    MainProcess.SetVersion(GameVersionManager.localVersion.version, GameVersionManager.serverVersion.version)

    ShowStep("正在登录", 0.6)
    local player = GameSetting.UseSDK and LogIn() or {}

    ShowStep("正在进入游戏", 0.8)
    await(function(done) ResourcesMgr.Instance:LoadLuaBrach(done) end)
    local home = require "home"
    local isLoaded, failure = pcall(home.Load, player)
    if not isLoaded then
        print(failure)
        return MainProcess.ShowNotice(Lang.Get("资源下载失败，是否重试？"), Lang.Get("重试"), LuaUtil.ResetLuaModule)
    end

    -- A full bar closes the loading screen.
    MainProcess.SetFinishCallback(home.Show)
    MainProcess.SetProgress(1, 20)
end

return launcher
