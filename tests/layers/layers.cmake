# The include rules between the layers, and the checker itself on small trees.
add_test(NAME layers_includes COMMAND bash ${CMAKE_SOURCE_DIR}/tools/check-layers.sh ${CMAKE_SOURCE_DIR})
add_test(NAME layers_checker COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers/check_layers_test.sh)
