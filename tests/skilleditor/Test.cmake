add_dependencies(${target} vandrel-serve)
