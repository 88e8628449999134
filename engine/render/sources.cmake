# render sources are listed here as they land.
