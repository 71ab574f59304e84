# What a publisher sets, for example: cmake --preset release -DGRAVEMINT_CHANNEL_SUFFIX=.store
set(GRAVEMINT_WISHLIST_LINK "" CACHE STRING "Store page opened before the full game is released")
set(GRAVEMINT_PURCHASE_LINK "" CACHE STRING "Store page opened once the full game is released")
set(GRAVEMINT_LOOKUP_HOST_FIRST "" CACHE STRING "First host asked for the player's region")
set(GRAVEMINT_LOOKUP_HOST_SECOND "" CACHE STRING "Second host asked for the player's region")
set(GRAVEMINT_LOOKUP_HOST_FALLBACK "" CACHE STRING "Fallback host asked for the player's region")
set(GRAVEMINT_CHANNEL_SUFFIX "" CACHE STRING "Ending of the application identifier that marks the distribution channel")
set(GRAVEMINT_ACHIEVEMENTS_PASSWORD "" CACHE STRING "Password of the achievements file")
set(GRAVEMINT_CONTENT_DIR "${CMAKE_SOURCE_DIR}/content" CACHE PATH "Where the game finds its content")
