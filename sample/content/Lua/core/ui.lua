-- Short ways to the parts of a screen. A path leads down from `view`.
local ui = {}

function ui.Find(view, path, type)
    local child = assert(view.transform:Find(path), path .. " is missing").sceneObject
    return type and child:GetComponent(type) or child
end

function ui.SetText(view, path, text)
    ui.Find(view, path, Text).text = text
end

-- The handler runs as a routine, so it may wait.
function ui.OnClick(view, path, handler)
    ui.Find(view, path, Button).onClick:Add(function() Routine.Start(handler) end)
end

return ui
