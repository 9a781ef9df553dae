#include "fuzz/scene.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sanitizer/allocator_interface.h>
#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fuzz/snapshot.h"

// The linker's bounds of the coverage counters that libFuzzer reads.
extern "C" uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace vrk::fuzz {
namespace {

// Of the processor's time, so that a busy machine is not taken for a hang.
constexpr int HangSeconds = 20;
constexpr size_t LargestInput = 1 << 16;

// What an input may hold at once beyond the prepared game: a save file, a level and what reading them takes several
// times over, but not a save at the size cap read whole.
constexpr int MostHeldMiB = 256;
constexpr int64_t MostHeldBytes = int64_t{MostHeldMiB} << 20;

const std::span<uint8_t> counters(__start___sancov_cntrs, __stop___sancov_cntrs);

template <class T> T *SharedMemory(size_t size)
{
    return static_cast<T *>(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
}

// How a copy ends that finds the fuzzer gone, and one that took the scene's rest.
constexpr int Finished = 3;
constexpr int RestTaken = 4;

// What goes over a scene's sockets, a byte at a time. On the one that the copies share, the fuzzer sends an input to
// try, or a rest, and the answers come back. On the other, the scene's process says that it has rested, and the fuzzer
// wakes it. A closed socket reads as None.
enum class Message : uint8_t { None, Ready, Try, Rest, Survived, Failed, Killed, Rested, Wake };

struct Exchange {
    size_t inputSize;
    std::atomic<pid_t> runner;  // the copy that took the input
    std::atomic<bool> answered; // by the runner, or by the scene's process once the runner has died
    uint8_t input[LargestInput];
};

Exchange *const exchange = SharedMemory<Exchange>(sizeof(Exchange));
uint8_t *const reportedCounters = SharedMemory<uint8_t>(counters.size());
uint8_t *const everRun = SharedMemory<uint8_t>(counters.size()); // by any copy that survived
int copySocket;

void Send(int socket, Message message)
{
    send(socket, &message, sizeof message, MSG_NOSIGNAL);
}

Message Receive(int socket)
{
    Message message = Message::None;
    while (recv(socket, &message, sizeof message, 0) == -1 && errno == EINTR) {
    }
    return message;
}

// A signal that the game never sends itself: the kernel's out-of-memory killer, or a person, ended the process.
bool KilledFromOutside(int status)
{
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A process that would hold a scene's socket open once the process it serves has died, which would leave the fuzzer
// waiting for an answer that never comes.
void EndWithParent(pid_t parent)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(EXIT_FAILURE);
}

// The sanitizer must not inspect these copies: the counters of all files together are not one object.
[[clang::no_sanitize("address", "coverage")]] void CopyCounters(volatile uint8_t *to, const uint8_t *from)
{
    for (size_t i = 0, count = counters.size(); i < count; i++)
        to[i] = from[i];
}

[[clang::no_sanitize("address", "coverage")]] void AddToEverRun()
{
    for (size_t i = 0, count = counters.size(); i < count; i++)
        everRun[i] |= counters[i];
}

// What the input covered counts as run by a copy that survived.
void ReportCoverage()
{
    CopyCounters(reportedCounters, counters.data());
    AddToEverRun();
}

void Answer()
{
    exchange->answered = true;
    Send(copySocket, Message::Survived);
}

// Before the copy is put back, which would undo it.
bool Leaked()
{
    return checkLeaks && __lsan_do_recoverable_leak_check() != 0;
}

// Counted in a copy from the start of each input. Frees of what was held before make it smaller.
std::atomic<int64_t> heldBytes;
bool countingHeld;

void CountAllocation(const volatile void *, size_t size)
{
    if (!countingHeld || heldBytes.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size) <= MostHeldBytes)
        return;
    countingHeld = false; // The report allocates.
    char what[64];
    std::snprintf(what, sizeof what, "the input held more than %d MiB at once", MostHeldMiB);
    Fail(what);
}

void CountFree(const volatile void *pointer)
{
    if (countingHeld)
        heldBytes -= static_cast<int64_t>(__sanitizer_get_allocated_size(pointer));
}

sigjmp_buf inputEnded;
bool inputAccepted;

// A fatal error that the target allows ends the input, not the copy, until the input is accepted.
void EndInput()
{
    if (inputAccepted)
        Fail("a fatal error after the door had accepted the input");
    siglongjmp(inputEnded, 1);
}

// Tries inputs until the fuzzer has gone. A copy that cannot be put back as it was tries one only. It answers before
// it is put back, which the next input need not wait for, unless the putting back is checked.
[[noreturn]] void ServeInCopy(const Target &target)
{
    // Aborting prints where the copy was.
    std::atexit(target.mayBeFatal ? EndInput : std::abort);
    std::signal(SIGPROF, [](int) { std::abort(); });
    __sanitizer_install_malloc_and_free_hooks(CountAllocation, CountFree);
    const Bytes zeros(counters.size());
    const bool lasting = TakeSnapshot(); // last: what comes after it would be undone
    for (;;) {
        const Message message = Receive(copySocket);
        if (message == Message::Rest)
            _exit(RestTaken);
        if (message != Message::Try)
            _exit(Finished);
        exchange->runner = getpid();
        exchange->answered = false;
        inputAccepted = false;
        const itimerval limit{.it_value = {.tv_sec = HangSeconds}};
        setitimer(ITIMER_PROF, &limit, nullptr);
        bool returned = false;
        if (sigsetjmp(inputEnded, 0) == 0) {
            CopyCounters(counters.data(), zeros.data());
            Bytes input(exchange->input, exchange->input + exchange->inputSize);
            heldBytes = 0;
            countingHeld = true;
            target.attempt(input);
            returned = true;
        }
        countingHeld = false;
        const itimerval stop{};
        setitimer(ITIMER_PROF, &stop, nullptr);
        // What an input that ended with a fatal error had on the stack is lost, as in the game, and is no leak.
        if (returned && Leaked())
            std::abort();
        ReportCoverage();
        // The counters are set to zero before each input.
        if (checkPutBack && lasting
            && (!PutBack() || !MatchesSnapshot(counters.data(), counters.data() + counters.size())))
            std::abort();
        Answer();
        if (!lasting || (!checkPutBack && !PutBack()))
            _exit(EXIT_SUCCESS);
    }
}

// The scene's copies, in its own process.
constexpr int MostCopies = 2;
pid_t copies[MostCopies];
int copyCount;

void StartCopy(const Target &target)
{
    const pid_t scene = getpid();
    const pid_t copy = fork();
    if (copy == 0) {
        EndWithParent(scene);
        ServeInCopy(target);
    }
    if (copy > 0)
        copies[copyCount++] = copy;
}

void Forget(pid_t copy)
{
    const auto end = std::remove(copies, copies + copyCount, copy);
    copyCount = static_cast<int>(end - copies);
}

// Only between inputs, when every copy waits for the next.
void EndCopies()
{
    while (copyCount > 0) {
        const pid_t copy = copies[--copyCount];
        kill(copy, SIGKILL);
        while (waitpid(copy, nullptr, 0) == -1 && errno == EINTR) {
        }
    }
}

bool EndedWith(int status, int code)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

// Whichever ready copy receives the next input tries it; the others wait for theirs. Each that ends is replaced, and
// one that died holding an input is answered for: as killed, where the signal came from outside. One copy is enough
// where a copy is put back after each input, as it is ready again once it answers; where it cannot be, a second is
// forked while the first works. A scene starts at rest and is woken for its first input; a rest ends its copies, once
// the copy that took it has told, and waits to be woken again. It ends once the fuzzer has gone.
[[noreturn]] void Serve(const Target &target, int socket, int control)
{
    copySocket = socket;
    Send(socket, Message::Ready);
    int readyCopies = 1;
    bool finished = false;
    for (;;) {
        if (copyCount == 0 && !finished) {
            if (Receive(control) != Message::Wake)
                _exit(EXIT_SUCCESS);
            while (copyCount < readyCopies)
                StartCopy(target);
        }
        int status = 0;
        const pid_t ended = wait(&status);
        if (ended == -1 && errno == EINTR)
            continue;
        if (ended == -1)
            _exit(EXIT_SUCCESS);
        Forget(ended);
        if (ended == exchange->runner && !exchange->answered) {
            exchange->answered = true;
            Send(socket, status == 0                 ? Message::Survived
                         : KilledFromOutside(status) ? Message::Killed
                                                     : Message::Failed);
        }
        if (EndedWith(status, RestTaken)) {
            EndCopies();
            Send(control, Message::Rested);
            continue;
        }
        finished = finished || EndedWith(status, Finished);
        if (finished)
            continue;
        if (EndedWith(status, EXIT_SUCCESS))
            readyCopies = MostCopies;
        while (copyCount < readyCopies)
            StartCopy(target);
    }
}

} // namespace

void AcceptInput()
{
    inputAccepted = true;
}

bool InputAccepted()
{
    return inputAccepted;
}

bool SurvivesAside(void (*check)())
{
    const pid_t copy = getpid();
    const pid_t aside = fork();
    if (aside == 0) {
        EndWithParent(copy);
        // A timer is not inherited.
        const itimerval limit{.it_value = {.tv_sec = HangSeconds}};
        setitimer(ITIMER_PROF, &limit, nullptr);
        check();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    while (aside > 0 && waitpid(aside, &status, 0) == -1 && errno == EINTR) {
    }
    // So that the scene reports the copy as killed, and not as failed.
    if (aside > 0 && KilledFromOutside(status))
        raise(SIGKILL);
    return aside > 0 && EndedWith(status, EXIT_SUCCESS);
}

void Fail(const char *what)
{
    std::fprintf(stderr, "FINDING: %s.\n", what);
    std::abort();
}

void Require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "FINDING: it is not so that %s.\n", what);
    std::abort();
}

bool checkPutBack = false;
bool checkLeaks = false;

[[clang::no_sanitize("address", "coverage")]] bool ReachedNewCode()
{
    for (size_t i = 0, count = counters.size(); i < count; i++) {
        if (counters[i] != 0 && everRun[i] == 0)
            return true;
    }
    return false;
}

Scene::Scene(const Target &target, const std::function<void()> &prepare)
{
    int sockets[2], controls[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0 || socketpair(AF_UNIX, SOCK_STREAM, 0, controls) != 0)
        std::abort();
    const pid_t fuzzer = getpid();
    process_ = fork();
    if (process_ == 0) {
        EndWithParent(fuzzer);
        close(sockets[0]);
        close(controls[0]);
        prepare();
        // Else every input would be blamed for them.
        if (__lsan_do_recoverable_leak_check() != 0) {
            std::fputs("Preparing the scene leaked.\n", stderr);
            std::abort();
        }
        Serve(target, sockets[1], controls[1]);
    }
    close(sockets[1]);
    close(controls[1]);
    socket_ = sockets[0];
    control_ = controls[0];
    if (Receive(socket_) != Message::Ready) {
        EndIfKilled();
        std::abort();
    }
}

void Scene::rest()
{
    if (resting_)
        return;
    Send(socket_, Message::Rest);
    resting_ = restTold_ = true;
}

bool Scene::survives(ByteSpan input)
{
    if (resting_) {
        if (restTold_ && Receive(control_) != Message::Rested) {
            EndIfKilled();
            std::abort();
        }
        Send(control_, Message::Wake);
        resting_ = restTold_ = false;
    }
    exchange->inputSize = std::min(input.size(), LargestInput);
    std::copy_n(input.begin(), exchange->inputSize, exchange->input);
    Send(socket_, Message::Try);
    const Message answer = Receive(socket_);
    if (answer == Message::Killed)
        EndKilled("a copy of the game");
    if (answer == Message::None)
        EndIfKilled();
    if (answer != Message::Survived)
        return false;
    CopyCounters(counters.data(), reportedCounters);
    return true;
}

// Once the scene's socket has closed, its process has ended.
void Scene::EndIfKilled() const
{
    int status = 0;
    while (waitpid(process_, &status, 0) == -1 && errno == EINTR) {
    }
    if (KilledFromOutside(status))
        EndKilled("the process that holds the scene");
}

void EndKilled(const char *what)
{
    std::fprintf(stderr,
                 "KILLED: %s was killed from outside (signal %d), as the kernel does when memory runs out. No input "
                 "was at fault and none is kept, but the run could not try them all.\n",
                 what, SIGKILL);
    _exit(KilledStatus);
}

} // namespace vrk::fuzz
