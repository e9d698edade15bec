-- Stands in for config/settings.lua when the language is "Roro".
return { greeting = "歡迎回來，%s", guest = "旅人" }
