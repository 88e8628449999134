list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/HuntBoostTimeWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HuntMaterialChooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HuntMaterialDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HuntMaterialView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HuntScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialListTableView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialListTableViewCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProjectorView.cpp)
