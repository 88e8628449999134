# input sources are listed here as they land.
