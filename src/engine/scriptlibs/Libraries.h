// The Lua modules that scripts may require beyond the standard ones.
#pragma once

struct lua_State;

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
}

namespace vandrel::lua {

int OpenProtobuf(lua_State* L);
int OpenStruct(lua_State* L);

} // namespace vandrel::lua
