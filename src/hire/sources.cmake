list(APPEND game_sources ${CMAKE_CURRENT_LIST_DIR}/HireScene.cpp)
