// The games service: leaderboards and achievements through the host. Every call but the score
// request first asks whether the service is usable; when it is not, the error handler runs
// (when one is set) or, for a score submission, nothing happens.
//
// A score request is answered later by the host; the score arrives through callCppCallback on
// the main thread, is kept in localPlayerScore, and the request's callback runs.
#pragma once

#include <functional>

class GameSharing {
public:
    using Callback = std::function<void()>;

    static int localPlayerScore;  // -1 until a score arrives
    static Callback requestCallback;
    static bool requestIsBeingProcessed;
    static Callback errorHandler;

    // Nothing to set up; also registers the score-ready native's handler.
    static void initGameSharing();
    static bool IsGPGAvailable();
    static void ShowLeaderboards(int leaderboardId);
    static void SubmitScore(int score, int leaderboardId);
    static void UnlockAchivement(int achievementId);
    static void ShowAchievementsUI();
    // No availability check; the id is not used (the host asks the board it has open).
    static void RequestCurrentScoreFromLeaderboard(int leaderboardId, Callback callback);
    // The host's callCppCallback: the score is ready.
    static void onScoreReady();
    static void SetErrorHandler(Callback handler);
    // An error handler that opens "A problem with Google Play Games was encountered." titled "Error".
    static void ActivateStdErrorHandler();
    static void ExitGame();

private:
    static void runErrorHandler();
};
