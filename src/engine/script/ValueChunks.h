// The binding's Lua for value types. Each is fixed text in which `${name}` stands for a list that depends on the value
// types at hand: their fields, or the arguments of a call. Private to this library.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vandrel::lua {

// Gives `(${parameters})` a new table of the fields, with the value type's metatable: a table constructor fills a
// table faster than native code can, one field at a time. Splices:
//     parameters   a1, a2, a3
//     fields       ["x"] = a1, ["y"] = a2, ["z"] = a3
inline constexpr std::string_view kMakeValue = R"lua(
local setmetatable, metatable = ...
return function(${parameters})
    return setmetatable({${fields}}, metatable)
end
)lua";

// What this Lua reads of a value is what scripts cannot change under it. `metatableOf` gives a value's own metatable,
// where `getmetatable` would honour a __metatable that a script may have put in any open one. And a field that a table
// lacks is read through the metatable's __index only while that is still the binding's own, `i1`, which gives nil as
// the table itself would, and the general way then refuses the value; another __index could make up the field, so then
// the value goes the general way at once, which reads the table itself.

// Calls a native function that takes value types, handing their fields over as numbers when each argument has its
// type's metatable; anything else goes the general way, which converts it or says what was wrong. `withFields` takes
// the arguments followed by the fields of those that are values, and gives a value result as its fields, from which
// `make` makes the table. Splices:
//     metatables   , m1, i1, m3, i3            of the arguments that are values: the metatable and its __index
//     arguments    a1, a2, a3
//     checks       and metatableOf(a1) == m1 and m1.__index == i1 and metatableOf(a3) == m3 and ...
//     call         withFields(a1, a2, a3, a1["x"], a1["y"], a3["x"], a3["y"]), or make(withFields(...)) for a value
//                  result
inline constexpr std::string_view kCallWithFields = R"lua(
local withFields, general, make, metatableOf, select${metatables} = ...
return function(...)
    local ${arguments} = ...
    if select("#", ...) == ${count} ${checks} then return ${call} end
    return general(...)
end
)lua";

// The __newindex of a class with members of value types: the setters of each value type are found by the key in a
// table of their own, and given (self, value, the value's fields...) when the value has that type's metatable. Any
// other key or value goes to the general __newindex, which converts it or says what was wrong. Splices:
//     setters      , s1, m1, i1, s2, m2, i2     a value type's setters, its metatable and that one's __index
//     branches     one kSetValueBranch for each value type
inline constexpr std::string_view kSetValue = R"lua(
local general, metatableOf${setters} = ...
return function(self, key, value)
    local set
    ${branches}
    return general(self, key, value)
end
)lua";

// Splices:
//     i            the value type's number
//     fields       value["x"], value["y"], value["z"]
inline constexpr std::string_view kSetValueBranch = R"lua(
    set = s${i}[key]
    if set ~= nil then
        if metatableOf(value) == m${i} and m${i}.__index == i${i} then return set(self, value, ${fields}) end
        return general(self, key, value)
    end
)lua";

// A text as a Lua string literal, which any name can be spliced as.
std::string Quoted(std::string_view text);

// Puts each text in the place of its `${name}`.
std::string Splice(std::string_view source, std::initializer_list<std::pair<std::string_view, std::string>> lists);

} // namespace vandrel::lua
