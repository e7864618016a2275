# The node tree, actions and the scheduler, input dispatch, the director and the engine itself.
zv_library(eng_core
    SOURCES
        src/action/Action.cpp
        src/action/ActionManager.cpp
        src/action/CompositeActions.cpp
        src/action/InstantActions.cpp
        src/action/IntervalActions.cpp
        src/action/Scheduler.cpp
        src/app/Engine.cpp
        src/input/EventDispatcher.cpp
        src/input/EventListener.cpp
        src/scene/Director.cpp
        src/scene/Layer.cpp
        src/scene/Node.cpp
        src/scene/Scene.cpp
        src/scene/TransitionFade.cpp
        src/scene/WeakNode.cpp
    DEPS eng_base)

zv_test(eng_core_tests
    SOURCES
        tests/core/ActionTest.cpp
        tests/core/DirectorTest.cpp
        tests/core/HarnessTest.cpp
        tests/core/SchedulerTest.cpp
        tests/core/TouchTest.cpp
        tests/core/WeakNodeTest.cpp
    DEPS eng_testing)
