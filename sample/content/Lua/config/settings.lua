return { greeting = "欢迎回来，%s", guest = "旅行者" }
