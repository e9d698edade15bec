-- The assets and objects of one screen. A load's handle belongs to whoever receives it; this keeps them together, so
-- that the screen can let go of them in one call.
local await = require "await"

local Assets = {}
Assets.__index = Assets

-- Paths are below `folder`, unless they begin with "/"; both start from Assets/ArtResources.
function Assets.New(folder)
    return setmetatable({ folder = folder, handles = {}, objects = {} }, Assets)
end

-- Inside a routine. Gives nil after a failure, which the client has logged, or when released meanwhile.
function Assets:Load(path, type)
    local location = "ArtResources" .. (path:sub(1, 1) == "/" and path or "/" .. self.folder .. "/" .. path)
    local asset, handle = await(function(done) ResourcesMgr.Instance:LoadAssetLua(location, done, type, 0) end)
    if not handle then return nil end
    if self.isReleased then return handle:Release() end
    table.insert(self.handles, handle)
    return asset
end

-- Inside a routine. Makes an object from a template, under a transform or else in the world.
function Assets:Spawn(path, parent)
    local template = assert(self:Load(path, SceneObject), "cannot load " .. path)
    local object = Object.Instantiate(template, parent)
    object.name = template.name
    table.insert(self.objects, object)
    return object
end

function Assets:Release()
    for _, object in ipairs(self.objects) do
        if Object.IsAlive(object) then Object.Destroy(object) end
    end
    for _, handle in ipairs(self.handles) do handle:Release() end
    self.handles, self.objects, self.isReleased = {}, {}, true
end

return Assets
