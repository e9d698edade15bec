add_dependencies(${target} vandrel)
