vandrel_packages(${target} stb)
