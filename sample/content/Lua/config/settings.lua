return { title = "Vandrel sample" }
