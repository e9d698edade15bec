local game = {}

function game.Open()
    print(require("settings").title)
end

return game
