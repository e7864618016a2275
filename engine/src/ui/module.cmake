# Widgets: buttons, check boxes, vertical list views and edit boxes.
zv_library(eng_ui
    SOURCES
        src/ui/Button.cpp
        src/ui/CheckBox.cpp
        src/ui/EditBox.cpp
        src/ui/ListView.cpp
        src/ui/Utf8.cpp
        src/ui/Widget.cpp
    DEPS eng_core eng_media
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_ui_tests
    SOURCES
        tests/ui/ButtonTest.cpp
        tests/ui/CheckBoxTest.cpp
        tests/ui/EditBoxTest.cpp
        tests/ui/ListViewTest.cpp
    DEPS eng_ui eng_testing)
