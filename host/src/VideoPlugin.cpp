// The installed video plug-in and the one listener of each of its networks.
#include "host/VideoPlugin.h"

#include <utility>

#include "engine/MainThreadQueue.h"

namespace host {
namespace {

// Main thread only.
VideoPlugin* s_plugin = nullptr;
// These pointers own nothing, so a listener has to be forgotten before it is destroyed, or a
// queued event would reach a dead object.
ChartboostListener* s_chartboostListener = nullptr;
AdColonyListener* s_adColonyListener = nullptr;

}  // namespace

void VideoPlugin::install(VideoPlugin* plugin) {
    // The listeners are stored apart from the plug-in, so replacing or removing it leaves them
    // registered.
    s_plugin = plugin;
}

VideoPlugin* VideoPlugin::installed() {
    return s_plugin;
}

void VideoPlugin::setChartboostListener(ChartboostListener* listener) {
    s_chartboostListener = listener;
}

void VideoPlugin::forgetChartboostListener(ChartboostListener* listener) {
    // Clears the slot only if this listener still holds it, so an old listener that signs off
    // after its successor was set does not remove the successor.
    if (s_chartboostListener == listener) s_chartboostListener = nullptr;
}

ChartboostListener* VideoPlugin::chartboostListener() {
    return s_chartboostListener;
}

void VideoPlugin::setAdColonyListener(AdColonyListener* listener) {
    s_adColonyListener = listener;
}

void VideoPlugin::forgetAdColonyListener(AdColonyListener* listener) {
    if (s_adColonyListener == listener) s_adColonyListener = nullptr;
}

AdColonyListener* VideoPlugin::adColonyListener() {
    return s_adColonyListener;
}

void VideoPlugin::raiseChartboost(std::function<void(ChartboostListener&)> event) {
    // The listener is looked up only when the task runs, so another thread can raise an event
    // without touching the pointer.
    engine::MainThreadQueue::getInstance()->post([event = std::move(event)] {
        // With no listener at that moment the event is dropped, not kept for a later one.
        if (s_chartboostListener) event(*s_chartboostListener);
    });
}

void VideoPlugin::raiseAdColony(std::function<void(AdColonyListener&)> event) {
    engine::MainThreadQueue::getInstance()->post([event = std::move(event)] {
        if (s_adColonyListener) event(*s_adColonyListener);
    });
}

}  // namespace host
