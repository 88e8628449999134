list(APPEND game_sources ${CMAKE_CURRENT_LIST_DIR}/HireCharaView.cpp)
list(APPEND game_sources ${CMAKE_CURRENT_LIST_DIR}/HireDocIconView.cpp)
list(APPEND game_sources ${CMAKE_CURRENT_LIST_DIR}/HireScene.cpp)
list(APPEND game_sources ${CMAKE_CURRENT_LIST_DIR}/HireWorkerView.cpp)
