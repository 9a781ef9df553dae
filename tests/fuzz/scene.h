// A process that holds a prepared game, and tries the inputs on forked copies of itself.
//
// The game lives in globals and its fatal errors end the process. A copy that is put back as it was after each input,
// or a fresh copy for each where it cannot be, means that none can spoil the next, that a finding replays from its one
// input, and that the game needs no switch for being fuzzed.
#pragma once

#include <functional>

#include <sys/types.h>

#include "fuzz/fuzz_target.h"

namespace vrk::fuzz {

class Scene {
public:
    // Returns when the new process has run `prepare`, at rest. That process ends with this one.
    Scene(const Target &target, const std::function<void()> &prepare);

    // False after a sanitizer's report, a crash, a hang, or a fatal error that the target does not allow.
    // What the copy covered counts as covered by this process. A copy killed from outside ends this process, with
    // `KilledStatus`. A scene at rest is woken first, which takes a moment.
    bool survives(ByteSpan input);

    // Ends the copies, which hold most of a scene's memory, until the next input. It takes no time here.
    void rest();

private:
    void EndIfKilled() const;

    int socket_, control_;
    pid_t process_;
    bool resting_ = true;
    bool restTold_ = false; // and not yet done
};

// How the fuzzer ends when a process of a scene was killed from outside, such as by the kernel's out-of-memory killer:
// the run is not complete, but no input is at fault.
constexpr int KilledStatus = 75;
[[noreturn]] void EndKilled(const char *what);

// Whether each copy is checked to be as it was once it has been put back, before it answers: slow, and for the brief
// run.
extern bool checkPutBack;

// Whether each copy is checked for leaks after each input: slow, and for the brief run and the leak run.
extern bool checkLeaks;

// In a copy: whether the input has so far run code that none before it ran, which is so for the first, as in a replay.
bool ReachedNewCode();

// In a copy: the input has passed its door. A damaged input may end the game there with its error; one that the door
// let in may not end it later, in play or in a save, for to a player that loses the play since the load.
void AcceptInput();
bool InputAccepted();

// In a copy: runs `check` in a process forked from it, which ends with it, so that the copy goes on as it was whatever
// the check changed. False when that process failed, which has printed its report.
bool SurvivesAside(void (*check)());

// Ends the copy with a report of what the input broke, which makes it a finding.
[[noreturn]] void Fail(const char *what);
void Require(bool condition, const char *what);

} // namespace vrk::fuzz
