// Frame cost of the engine core: a scene of 2,000 nodes each running a sequence of moves,
// fades and a call, and one tap dispatched through 200 touch listeners.
#include <benchmark/benchmark.h>

#include "engine/ActionComposite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/headless/Headless.h"

using namespace engine;

namespace {

// Both benchmarks start from this scene and end by resetting the director, so each measures only
// the nodes, actions or listeners it adds itself. The frame stepped here keeps the new scene's
// first-frame work out of the timed loops.
Scene* freshScene() {
    Director* director = Director::getInstance();
    director->reset();
    headless::install();
    headless::createView({768, 1024})->setDesignResolutionSize(768, 1024, ResolutionPolicy::NO_BORDER);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    headless::stepFrame(1.0f / 30);
    return scene;
}

void BM_FrameWith2000Sequences(benchmark::State& state) {
    Scene* scene = freshScene();
    long calls = 0;
    for (int i = 0; i < 2000; ++i) {
        Node* node = Node::create();
        // Spreads the nodes over the design area: x wraps at 768 and y climbs by one every two
        // nodes, so node 1999 stands at (463, 999).
        node->setPosition(static_cast<float>(i % 768), static_cast<float>(i / 2));
        scene->addChild(node);
        // One round lasts 0.5 + 0.3 + 0.4 + 0.3 = 1.5 s, or about 45 frames. The nodes start
        // together, so their calls arrive in bursts of 2,000.
        node->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(0.5f, {10, 0}), FadeOut::create(0.3f), MoveTo::create(0.4f, {5, 5}),
            FadeIn::create(0.3f), CallFunc::create([&calls] { ++calls; }))));
    }
    headless::stepFrame(1.0f / 30);
    for (auto _ : state) headless::stepFrame(1.0f / 30);
    state.counters["calls"] = static_cast<double>(calls);
    // The callbacks hold a reference to the local counter, so the scene has to go before this
    // function returns.
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWith2000Sequences)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TapThrough200Listeners(benchmark::State& state) {
    Scene* scene = freshScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    long heard = 0;
    for (int i = 0; i < 200; ++i) {
        Node* node = Node::create();
        // Seven z orders make the listeners' scene-graph priority differ from the order in which
        // they were added.
        scene->addChild(node, i % 7);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&heard](Touch*, Event*) {
            ++heard;
            // Claiming the touch is what entitles this listener to the matching end.
            return true;
        };
        listener->onTouchEnded = [&heard](Touch*, Event*) { ++heard; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    }
    headless::stepFrame(1.0f / 30);
    GLView* view = Director::getInstance()->getOpenGLView();
    for (auto _ : state) {
        view->handleTouchBegin(0, 100, 100);
        view->handleTouchEnd(0, 100, 100);
        // No frame is stepped in this loop, so the queued begin and end are delivered by hand.
        view->dispatchPendingInput();
    }
    state.counters["heard"] = static_cast<double>(heard);
    Director::getInstance()->reset();
}
BENCHMARK(BM_TapThrough200Listeners)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
