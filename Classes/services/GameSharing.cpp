// Leaderboards and achievements through the host.
#include "services/GameSharing.h"

#include <utility>

#include "engine/MessageBox.h"
#include "host/HostBridge.h"
#include "host/HostNatives.h"
#include "tools/Resets.h"

using host::HostBridge;

int GameSharing::localPlayerScore = -1;
GameSharing::Callback GameSharing::requestCallback;
bool GameSharing::requestIsBeingProcessed = false;
GameSharing::Callback GameSharing::errorHandler;
const ResetRegistration stateReset("GameSharing", ResetStage::Services, [] {
    GameSharing::localPlayerScore = -1;
    GameSharing::requestCallback = nullptr;
    GameSharing::requestIsBeingProcessed = false;
    GameSharing::errorHandler = nullptr;
});

void GameSharing::initGameSharing() {
    host::HostNatives::setScoreReadyHandler(&GameSharing::onScoreReady);
}

bool GameSharing::IsGPGAvailable() {
    return HostBridge::isGPGSupported();
}

void GameSharing::runErrorHandler() {
    if (errorHandler) errorHandler();
}

void GameSharing::ShowLeaderboards(int leaderboardId) {
    if (!IsGPGAvailable()) {
        runErrorHandler();
        return;
    }
    // The UI call takes no id: it relies on the board opened just before.
    HostBridge::openLeaderboard(leaderboardId);
    HostBridge::openLeaderboardUI();
}

void GameSharing::SubmitScore(int score, int leaderboardId) {
    if (!IsGPGAvailable()) return;
    HostBridge::openLeaderboard(leaderboardId);
    HostBridge::submitScoreToLeaderboard(score);
}

void GameSharing::UnlockAchivement(int achievementId) {
    if (!IsGPGAvailable()) {
        runErrorHandler();
        return;
    }
    // The update carries no id, so the achievement has to be opened first.
    HostBridge::openAchievement(achievementId);
    HostBridge::updateAchievement(100);
}

void GameSharing::ShowAchievementsUI() {
    if (!IsGPGAvailable()) {
        runErrorHandler();
        return;
    }
    HostBridge::showAchievements();
}

void GameSharing::RequestCurrentScoreFromLeaderboard(int leaderboardId, Callback callback) {
    // Registered here as well, so a score request works even when initGameSharing was not called.
    host::HostNatives::setScoreReadyHandler(&GameSharing::onScoreReady);
    HostBridge::requestScoreFromLeaderboard();
    requestIsBeingProcessed = true;
    // An empty callback keeps the earlier one, which then runs again for this score.
    if (callback) requestCallback = std::move(callback);
}

void GameSharing::onScoreReady() {
    // The score and the flag are settled before the callback runs, so it reads the new
    // localPlayerScore and can tell that no request is open.
    localPlayerScore = HostBridge::collectScore();
    requestIsBeingProcessed = false;
    // A copy: the callback may ask for the next score.
    Callback callback = requestCallback;
    if (callback) callback();
}

void GameSharing::SetErrorHandler(Callback handler) {
    // An empty handler takes the error handler away; runErrorHandler then does nothing.
    errorHandler = std::move(handler);
}

void GameSharing::ActivateStdErrorHandler() {
    // Replaces whatever handler was set, and stays until the next SetErrorHandler.
    errorHandler = [] { engine::MessageBox("A problem with Google Play Games was encountered.", "Error"); };
}

void GameSharing::ExitGame() {
    HostBridge::exitGame();
}
