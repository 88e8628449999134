list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/CharaDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HireCharaView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HireDocIconView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HireFloorList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HireListTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HireScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HireWorkerView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyAdButton.cpp
)
