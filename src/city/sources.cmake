list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/CityEventHintDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityEventView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CityScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventScreenLayout.cpp)
