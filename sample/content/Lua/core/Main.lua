-- The client runs this file and then calls Main.
function Main()
    Routine.Start(require("launcher").Run)
end

-- The scripts are about to end or to restart. What they put on the screen goes with them.
function OnDestroy()
    local home = package.loaded.home
    if home then home.Close() end
end
