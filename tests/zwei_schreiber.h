#pragma once
// Two programs writing the same file at once, played by two child processes of the test: each runs
// its part (its number 0 or 1) and writes what it saw, one line each, into its own report; a
// barrier in shared memory lets both step off together, as often as they call it. The parent
// waits for both within a bound and hands back their reports.

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace zwei_schreiber {

// Both children wait here until the other arrives.
class Treffpunkt {
public:
    Treffpunkt()
    {
        void *p = mmap(nullptr, sizeof(pthread_barrier_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        barrier_ = p == MAP_FAILED ? nullptr : static_cast<pthread_barrier_t *>(p);
        if (!barrier_)
            return;
        pthread_barrierattr_t attr;
        pthread_barrierattr_init(&attr);
        pthread_barrierattr_setpshared(&attr, PTHREAD_PROCESS_SHARED);
        pthread_barrier_init(barrier_, &attr, 2);
        pthread_barrierattr_destroy(&attr);
    }
    ~Treffpunkt()
    {
        if (barrier_) {
            pthread_barrier_destroy(barrier_);
            munmap(barrier_, sizeof(pthread_barrier_t));
        }
    }
    Treffpunkt(const Treffpunkt &) = delete;
    Treffpunkt &operator=(const Treffpunkt &) = delete;
    bool bereit() const { return barrier_ != nullptr; }
    void warten() const { pthread_barrier_wait(barrier_); }

private:
    pthread_barrier_t *barrier_ = nullptr;
};

struct Ergebnis {
    bool beide_fertig = false;  // both children ended by returning 0 within the bound
    std::string wie;            // otherwise what happened
    std::vector<std::string> berichte[2];  // each child's report lines
};

// Runs teil(k, treffpunkt, report) in two child processes (k = 0, 1) that start together; report
// lines go to "<ordner>/bericht-<k>". Each child ends with what teil returns; a child that has
// not ended after grenze is killed.
inline Ergebnis gleichzeitig(const std::string &ordner,
                             const std::function<int(int k, const Treffpunkt &t, std::FILE *bericht)> &teil,
                             std::chrono::seconds grenze = std::chrono::seconds(60))
{
    Ergebnis e;
    Treffpunkt t;
    if (!t.bereit()) {
        e.wie = "no shared barrier";
        return e;
    }
    pid_t kinder[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        kinder[k] = fork();
        if (kinder[k] == 0) {
            std::FILE *bericht = std::fopen((ordner + "/bericht-" + std::to_string(k)).c_str(), "w");
            int ende = 120;
            if (bericht) {
                t.warten();
                ende = teil(k, t, bericht);
                std::fclose(bericht);
            }
            std::_Exit(ende);
        }
    }
    const auto bis = std::chrono::steady_clock::now() + grenze;
    bool alle = kinder[0] > 0 && kinder[1] > 0;
    for (int k = 0; k < 2; ++k) {
        if (kinder[k] <= 0)
            continue;
        int status = 0;
        pid_t fertig = 0;
        while ((fertig = waitpid(kinder[k], &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < bis)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (fertig == 0) {
            kill(kinder[k], SIGKILL);
            waitpid(kinder[k], &status, 0);
            e.wie += "child " + std::to_string(k) + " frozen; ";
            alle = false;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            e.wie += "child " + std::to_string(k) + " ended with " + std::to_string(status) + "; ";
            alle = false;
        }
    }
    e.beide_fertig = alle;
    for (int k = 0; k < 2; ++k) {
        std::ifstream in(ordner + "/bericht-" + std::to_string(k));
        for (std::string z; std::getline(in, z);)
            e.berichte[k].push_back(z);
    }
    return e;
}

}  // namespace zwei_schreiber
