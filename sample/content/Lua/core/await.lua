-- Inside a routine, waits for a callback and returns its arguments:
--     local ok = await(function(done) ResourcesUpdateMgr.StartDelayUpdate(2, 0, false, done) end)
return function(start)
    local results
    start(function(...) results = { n = select("#", ...), ... } end)
    while not results do Routine.NextFrame() end
    return unpack(results, 1, results.n)
end
