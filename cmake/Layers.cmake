# Each layer is one folder and one target. Its headers are included by layer name
# ("core/NumberText.h"), and only by targets that link it: the include root a layer exposes is
# a folder in the build tree that holds nothing but a link to that layer's own folder.
function(gaseos_layer target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
