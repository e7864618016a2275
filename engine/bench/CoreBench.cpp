// One frame of a board-sized scene: ~300 nodes, 50 running actions, 500 touch
// listeners, and the dispatch of one touch through all of them.
#include <benchmark/benchmark.h>

#include "eng/action/CompositeActions.h"
#include "eng/action/IntervalActions.h"
#include "eng/app/Engine.h"
#include "eng/input/EventDispatcher.h"
#include "eng/input/Touch.h"
#include "eng/scene/Layer.h"
#include "eng/scene/Scene.h"

namespace {

// Fixture that each benchmark builds before its timed loop, so building the scene stays out of the
// measurements.
struct BoardLikeScene {
    BoardLikeScene() {
        engine.director().setDesignResolutionSize(480, 800, eng::ResolutionPolicy::ExactFit);
        auto* scene = eng::Scene::create();
        auto* layer = eng::Layer::create();
        scene->addChild(layer);
        auto& dispatcher = engine.eventDispatcher();
        auto* templ = eng::EventListenerTouchOneByOne::create();
        templ->setSwallowTouches(true);
        // Takes the node from the event instead of capturing one, so the same callback fits clones
        // registered on different nodes.
        templ->onTouchBegan = [](eng::Touch* t, eng::Event* e) {
            return e->getCurrentTarget()->hitTest(t->getLocation());
        };
        // Counts across both passes. The 30 rows of 9 nodes take 270, which leaves 230 for the
        // groups: 28 groups get 8 each, the next gets 6 and the last none.
        int listeners = 0;
        for (int row = 0; row < 30; ++row) {
            auto* group = eng::Node::create();
            group->setPosition({0, static_cast<float>(row * 26)});
            layer->addChild(group, row % 3);
            for (int i = 0; i < 9; ++i) {
                auto* n = eng::Node::create();
                n->setContentSize({48, 24});
                n->setAnchorPoint({0.5f, 0.5f});
                n->setPosition({static_cast<float>(24 + i * 52), 12});
                n->setScale(i % 2 ? 1.3f : 1.f);
                group->addChild(n);
                if (listeners < 500) {
                    dispatcher.addEventListenerWithSceneGraphPriority(templ->clone(), n);
                    ++listeners;
                }
            }
        }
        // The rest of the 500 listeners sit on the layer and the groups, as
        // clones on dialogs and rows do.
        for (eng::Node* group : layer->getChildren())
            for (int k = 0; k < 8 && listeners < 500; ++k, ++listeners)
                dispatcher.addEventListenerWithSceneGraphPriority(templ->clone(), group);
        // The first 50 nodes visited each get a loop of 0.1 + 0.1 + 0.2 + 0.2 = 0.6 s, or 60
        // frames of 10 ms. RepeatForever is never done, so the load does not fade during a long
        // run.
        int actions = 0;
        for (eng::Node* group : layer->getChildren())
            for (eng::Node* n : group->getChildren())
                if (actions++ < 50)
                    n->runAction(eng::RepeatForever::create(eng::Sequence::create(
                        eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.f),
                        eng::RotateTo::create(0.2f, 35.f), eng::RotateTo::create(0.2f, 0.f))));
        // The 0.01 s interval equals the 10'000 microsecond frame step, so the timer comes due at
        // the frame rate.
        layer->schedule([](float) {}, 0.01f, "tick");
        engine.director().runWithScene(scene);
        // Runs the first frame here, so its one-time work is not timed.
        engine.frame(10'000);
    }
    // Members are constructed before the constructor body, so the engine is ready there although
    // it is declared last.
    eng::Engine engine;
};

void BM_FrameUpdate(benchmark::State& state) {
    BoardLikeScene board;
    for (auto _ : state) board.engine.frame(10'000);
    // Read after the loop, so the counts reported beside the time cost nothing in it.
    state.counters["actions"] = static_cast<double>(board.engine.actionManager().getNumberOfRunningActions());
    state.counters["listeners"] = static_cast<double>(board.engine.eventDispatcher().listenerCount());
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_DispatchOneTouch(benchmark::State& state) {
    BoardLikeScene board;
    auto& d = board.engine.eventDispatcher();
    for (auto _ : state) {
        // With the layer at the origin, this point lies in row 15, column 4: centre (232, 402),
        // half size 24 by 12. Ending the touch in the same iteration lets the next one reuse id 0.
        d.touchBegan(0, {240, 400});
        d.touchEnded(0, {240, 400});
    }
}
BENCHMARK(BM_DispatchOneTouch)->Unit(benchmark::kMicrosecond);

} // namespace
