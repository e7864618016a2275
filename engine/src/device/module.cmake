find_package(Threads REQUIRED)

zv_library(eng_device
    SOURCES
        src/device/DesktopDevice.cpp
        src/device/Device.cpp
        src/device/Locale.cpp
    DEPS eng_base
    PRIVATE_DEPS Threads::Threads
    INCLUDES ${ENG_INCLUDE})

zv_test(eng_device_tests
    SOURCES
        tests/device/DeviceTest.cpp
    DEPS eng_device eng_testing)
