# Language keys of the code against the tables, and the built resources against the manifest.
# Needs the zv_resources target built (it is part of ALL).
add_test(NAME assets_keys_and_manifest
         COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_assets.py
                 --source ${CMAKE_SOURCE_DIR} --resources ${ZV_RESOURCE_DIR})
add_test(NAME assets_key_scanner
         COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_assets.py --self-test)
# One picture serves both languages: the generated pictures draw no words.
add_test(NAME assets_pictures_without_words
         COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_no_words.py --source ${CMAKE_SOURCE_DIR})
add_test(NAME assets_word_finder
         COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_no_words.py --source ${CMAKE_SOURCE_DIR}
                 --self-test)
