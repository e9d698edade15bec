vandrel_packages(${target} luajit)
