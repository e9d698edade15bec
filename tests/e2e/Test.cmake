add_dependencies(${target} vandrel vandrel-serve)
