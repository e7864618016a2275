# Storage services: values, property lists, files, the settings store.
find_package(pugixml REQUIRED)

zv_library(eng_storage
    SOURCES
        src/storage/FileIo.cpp
        src/storage/FileUtils.cpp
        src/storage/NumberText.cpp
        src/storage/PropertyList.cpp
        src/storage/UserDefault.cpp
        src/storage/Value.cpp
    DEPS eng_base
    PRIVATE_DEPS pugixml::pugixml
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_storage_tests
    SOURCES
        tests/storage/FileUtilsTest.cpp
        tests/storage/PropertyListTest.cpp
        tests/storage/UserDefaultTest.cpp
        tests/storage/ValueTest.cpp
    DEPS eng_storage)
