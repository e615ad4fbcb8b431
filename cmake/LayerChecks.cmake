# For each layer, a program that takes in every object of the layer's library
# and links nothing above it: a call against the arrows leaves a symbol
# undefined, and the build fails there.
function(tenvale_layer_check layer)
  add_executable(layer_check_${layer} ${PROJECT_SOURCE_DIR}/tests/layers/empty_main.cpp)
  target_link_libraries(layer_check_${layer} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tenvale_${layer}>")
  add_test(NAME layers.${layer} COMMAND layer_check_${layer})
  set_tests_properties(layers.${layer} PROPERTIES LABELS layers)
endfunction()

foreach(layer platform console scoring screens game sheet league run command_line)
  tenvale_layer_check(${layer})
endforeach()
