list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/AlphaLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AutoFadeSpriteView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BusinessCardWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CelebrationBurst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommonDialogView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CountdownPlate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurrentMoneyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListFoot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ModalView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectPolygon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScreenLockLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchAlphaLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskButtonListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VeskTableViewCellButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WhiteFrameWindowView.cpp)
