# What the reference compiler makes of the schema and of one message.
find_program(PROTOC protoc REQUIRED)
set(here ${CMAKE_CURRENT_LIST_DIR})
add_custom_command(OUTPUT player.descriptors player.encoded
    COMMAND ${PROTOC} -I${here} --descriptor_set_out=player.descriptors player.proto
    COMMAND ${PROTOC} -I${here} --encode=game.Player player.proto < ${here}/player.textproto > player.encoded
    DEPENDS ${here}/player.proto ${here}/player.textproto)
target_sources(${target} PRIVATE player.descriptors player.encoded)
