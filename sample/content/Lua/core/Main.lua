-- The client runs this file and then calls Main.
function Main()
    require("launcher").Start()
end
