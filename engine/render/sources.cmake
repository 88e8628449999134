list(APPEND engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/BMFont.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureSet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PngFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererCover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererPageParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererSpans.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RendererStretchCache.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Texture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureCache.cpp)
