#pragma once
// Helpers of the file-safety tests: a call that must come back soon (a reader that waits on a
// FIFO or reads /dev/zero for ever would otherwise hang the test run), a watch that frees a
// writer blocked on a FIFO, and a small tmpfs that can be filled to the last byte.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include "tests/temp_dir_template.h"

namespace filetest {

// The bytes of a file, or "<missing>" when it cannot be opened.
inline std::string read_all(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_all(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs f; when it has not returned after the given seconds, the test program ends with a
// message (the hanging call cannot be stopped).
inline void comes_back(const char *what, const std::function<void()> &f, int seconds = 10)
{
    auto done = std::async(std::launch::async, f);
    if (done.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not come back within %d s\n", what, seconds);
        std::fflush(stderr);
        std::_Exit(3);
    }
    done.get();
}

// For a call that must run in the calling thread (a window's action): opens the FIFO for
// reading once the call has not come back within the given seconds, and drains it, so that a
// writer blocked in its open goes on. fertig() (after the call) is true when that was needed.
// No watch for seconds <= 0.
class Fifo_Waechter {
public:
    Fifo_Waechter(std::string fifo, int sekunden) : fifo_(std::move(fifo))
    {
        if (sekunden <= 0)
            return;  // nothing to watch
        thread_ = std::thread([this, sekunden] {
            const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
            while (!fertig_ && std::chrono::steady_clock::now() < ende)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (fertig_)
                return;
            gehangen_ = true;
            const int fd = open(fifo_.c_str(), O_RDONLY);
            char puffer[4096];
            while (fd >= 0 && read(fd, puffer, sizeof puffer) > 0) {
            }
            if (fd >= 0)
                close(fd);
        });
    }
    ~Fifo_Waechter() { fertig(); }
    Fifo_Waechter(const Fifo_Waechter &) = delete;
    Fifo_Waechter &operator=(const Fifo_Waechter &) = delete;
    bool fertig()
    {
        fertig_ = true;
        if (thread_.joinable())
            thread_.join();
        return gehangen_;
    }

private:
    std::string fifo_;
    std::atomic<bool> fertig_{false}, gehangen_{false};
    std::thread thread_;
};

// A tmpfs of the given size mounted on a fresh folder (root only); mounted() false when the
// system does not allow it, and the test then says why it is skipped.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes)
    {
        std::string tmpl = Temp_Dir_Template("deck61-disk-");
        if (!mkdtemp(&tmpl[0]))
            return;
        dir_ = tmpl;
        const std::string opts = "size=" + std::to_string(bytes);
        mounted_ = mount("tmpfs", dir_.c_str(), "tmpfs", 0, opts.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(dir_.c_str(), MNT_DETACH);
        if (!dir_.empty())
            rmdir(dir_.c_str());
    }
    bool mounted() const { return mounted_; }
    const std::string &dir() const { return dir_; }
    // Writes filler files until the disk is full; true when the last write failed for space.
    bool fill() const
    {
        FILE *f = std::fopen((dir_ + "/filler").c_str(), "wb");
        if (!f)
            return false;
        std::setvbuf(f, nullptr, _IONBF, 0);
        char block[512] = {};
        while (std::fwrite(block, 1, sizeof block, f) == sizeof block)
            ;
        while (std::fwrite(block, 1, 1, f) == 1)
            ;
        std::fclose(f);
        return true;
    }

private:
    std::string dir_;
    bool mounted_ = false;
};

// The file-size limit of the process for the duration of a scope, with SIGXFSZ ignored so that
// a write past it fails with EFBIG instead of ending the program.
class Groessengrenze {
public:
    explicit Groessengrenze(rlim_t bytes)
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &signal_);
        getrlimit(RLIMIT_FSIZE, &saved_);
        struct rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~Groessengrenze()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        sigaction(SIGXFSZ, &signal_, nullptr);
    }

private:
    struct rlimit saved_;
    struct sigaction signal_;
};

}  // namespace filetest
