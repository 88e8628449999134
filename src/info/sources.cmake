list(APPEND game_sources ${CMAKE_CURRENT_LIST_DIR}/InfoScene.cpp)
