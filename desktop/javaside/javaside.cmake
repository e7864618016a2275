# The desktop stand-in for the app's Java side.
get_filename_component(ZV_JAVASIDE_ROOT ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)

zv_library(zorvel_desktop_javaside
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DesktopJavaSide.cpp
    DEPS eng_bridge eng_storage eng_device
    INCLUDES ${ZV_JAVASIDE_ROOT})

zv_test(zorvel_desktop_javaside_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tests/DesktopJavaSideTest.cpp
    DEPS zorvel_desktop_javaside)
