// What one frame's write to the display server costs the writer, in CPU time: a write of a frame's size to a unix
// socket every 25 ms, as Kivora and the cheapest ticker send one, waking a reader blocked on it, with the reader on
// the writer's core and on another. The difference is what a frame's wake-up of the server costs across cores.
// Usage: kivora_wake_cost [WRITES=400] [CORE=1] [OTHER=CORE+1], WRITES each way in two turns
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// The bytes of one frame of the idle trading screen's requests.
constexpr std::size_t FrameBytes = 92;

double threadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

bool pin(int core) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// Microseconds of the writer's CPU for each write, on average, with the reader on `readerCore`.
double perWrite(int writes, int writerCore, int readerCore) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return -1;
    const pid_t reader = fork();
    if (reader == 0) {
        close(ends[0]);
        std::array<char, 4096> sink{};
        if (pin(readerCore))
            while (read(ends[1], sink.data(), sink.size()) > 0) {
            }
        _exit(0);
    }
    close(ends[1]);
    const std::array<char, FrameBytes> frame{};
    double spent = 0;
    bool ok = reader > 0 && pin(writerCore);
    for (int i = 0; ok && i < writes; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        const double before = threadCpuUs();
        // A reader that could not pin itself has gone: the send fails rather than raising SIGPIPE.
        ok = send(ends[0], frame.data(), frame.size(), MSG_NOSIGNAL) == ssize_t(frame.size());
        spent += threadCpuUs() - before;
    }
    close(ends[0]);
    if (reader > 0)
        waitpid(reader, nullptr, 0);
    return ok ? spent / writes : -1;
}

} // namespace

int main(int argc, char** argv) {
    const int writes = argc > 1 ? std::atoi(argv[1]) : 400;
    const int core = argc > 2 ? std::atoi(argv[2]) : 1;
    const int other = argc > 3 ? std::atoi(argv[3]) : core + 1;
    // Each turn takes half of them each way.
    if (writes < 2)
        return 2;
    // In turns, so that both see the machine alike.
    for (int turn = 0; turn < 2; ++turn) {
        const double same = perWrite(writes / 2, core, core);
        const double across = perWrite(writes / 2, core, other);
        if (same < 0 || across < 0) {
            std::fprintf(stderr, "cannot pin to cores %d and %d\n", core, other);
            return 1;
        }
        std::printf("reader on the same core %.1f us a write, on core %d %.1f us\n", same, other, across);
    }
    return 0;
}
