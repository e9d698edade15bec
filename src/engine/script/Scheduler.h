// The scripts' Frame and Routine. Coroutines are Lua's own business, so this part of the binding is written in Lua.
#pragma once

#include <string_view>

namespace vandrel::lua {

// Takes a function that logs a message and its traceback, and the engine's clocks: functions that give the time,
// the time since the last frame, and the frame's number. Gives the update, late-update and fixed-update ticks.
inline constexpr std::string_view kScheduler = R"lua(
local report, now, deltaTime, frameCount = ...
-- What scripts put in the place of these later changes nothing here: it keeps the functions, not the tables.
local _G, error, ipairs, setmetatable, tostring, type, xpcall = _G, error, ipairs, setmetatable, tostring, type, xpcall
local create, resume, running, status, yield =
    coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield
local format, sub = string.format, string.sub
local traceback = debug.traceback

local function expect(subject, value, wanted)
    if type(value) ~= wanted then
        error(format("%s: argument 1: expected %s, got %s", subject, wanted, type(value)), 3)
    end
end

local function publish(name, members)
    _G[name] = setmetatable(members, {
        __newindex = function(_, key) error(format("%s.%s: there is no such member", name, tostring(key)), 2) end,
    })
end

local function reportHere(message)
    report(tostring(message), sub(traceback("", 2), 2))
end

-- Frame. A list is replaced, never changed, so a handler may add and remove handlers while it runs.

local Frame, events = {}, {}

local function newEvent(name)
    local event = {list = {}, has = {}}
    events[#events + 1] = event
    Frame[name] = function(handler)
        expect("Frame." .. name, handler, "function")
        if event.has[handler] then return end
        event.has[handler] = true
        local list = {}
        for i, other in ipairs(event.list) do list[i] = other end
        list[#list + 1] = handler
        event.list = list
    end
    return function()
        for _, handler in ipairs(event.list) do
            if event.has[handler] then xpcall(handler, reportHere, deltaTime()) end
        end
    end
end

function Frame.Remove(handler)
    expect("Frame.Remove", handler, "function")
    for _, event in ipairs(events) do
        if event.has[handler] then
            event.has[handler] = nil
            local list = {}
            for _, other in ipairs(event.list) do
                if other ~= handler then list[#list + 1] = other end
            end
            event.list = list
        end
    end
end

local update, lateUpdate, fixedUpdate = newEvent("OnUpdate"), newEvent("OnLateUpdate"), newEvent("OnFixedUpdate")

-- Routine

local Routine, queue, states = {}, {}, {}
local ROUNDING = 1e-6

local function proceed(thread, ...)
    local state = states[thread]
    state.due = 0
    local ok, message = resume(thread, ...)
    if not ok then report(tostring(message), traceback(thread)) end
    state.frame = frameCount()
    if status(thread) == "dead" then states[thread] = nil end
end

local function suspend(subject, due)
    local thread = running()
    if not thread then error(subject .. ": it only works inside Routine.Start", 3) end
    if states[thread] then states[thread].due = due end
    yield()
end

function Routine.Start(body, ...)
    expect("Routine.Start", body, "function")
    local thread = create(body)
    states[thread] = {}
    queue[#queue + 1] = thread
    proceed(thread, ...)
    return thread
end

function Routine.Stop(thread)
    expect("Routine.Stop", thread, "thread")
    states[thread] = nil
end

function Routine.Wait(seconds)
    expect("Routine.Wait", seconds, "number")
    suspend("Routine.Wait", now() + seconds)
end

function Routine.NextFrame()
    suspend("Routine.NextFrame", 0)
end

local function resumeDue()
    local due, frame = now() + ROUNDING, frameCount()
    for i = 1, #queue do
        local state = states[queue[i]]
        if state and state.frame ~= frame and not (due < state.due) then proceed(queue[i]) end
    end
    local kept = 0
    for i = 1, #queue do
        local thread = queue[i]
        queue[i] = nil
        if states[thread] then
            kept = kept + 1
            queue[kept] = thread
        end
    end
end

publish("Frame", Frame)
publish("Routine", Routine)
return function() update(); resumeDue() end, lateUpdate, fixedUpdate
)lua";

} // namespace vandrel::lua
