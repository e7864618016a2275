# Language keys of the code against the tables, and the built resources against the manifest.
# Needs the zv_resources target built (it is part of ALL).
add_test(NAME assets_keys_and_manifest
         COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_assets.py
                 --source ${CMAKE_SOURCE_DIR} --resources ${ZV_RESOURCE_DIR})
add_test(NAME assets_key_scanner
         COMMAND ${ZV_PYTHON} ${CMAKE_SOURCE_DIR}/tests/assets/check_assets.py --self-test)
