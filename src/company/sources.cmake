# My company upgrades and the business-card shop.
list(APPEND game_sources)
