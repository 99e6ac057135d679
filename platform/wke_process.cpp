#include "platform/wke_process.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Started {
    std::string program;
    std::unique_ptr<QProcess> process;
    int id;
};

int next_id = 1;

std::map<std::string, std::string> &titles()
{
    static std::map<std::string, std::string> t;
    return t;
}

std::vector<Started> &started()
{
    static std::vector<Started> s;
    return s;
}

// A process started with its program name, arguments and environment as the bytes given: the
// conversion to QString and back that QProcess makes would turn a byte that is no UTF-8 (a TEMP
// folder named with 0xE4, a name in code page 850) into another name. The child execs the byte
// vectors prepared here, before the fork; should that exec fail, QProcess's own exec fails the
// same way and reports it.
class Byte_Process : public QProcess {
public:
    Byte_Process(const char *program, const char *const *argv, const char *name, const char *value)
        : program_(program)
    {
        strings_.push_back(program);
        if (argv && argv[0])
            for (const char *const *a = argv + 1; *a; ++a)
                strings_.push_back(*a);
        for (const std::string &s : strings_)
            argv_.push_back(const_cast<char *>(s.c_str()));
        argv_.push_back(nullptr);
        if (name && *name && value) {
            const std::string prefix = std::string(name) + "=";
            for (char **e = environ; e && *e; ++e)
                if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0)
                    env_strings_.push_back(*e);
            env_strings_.push_back(prefix + value);
        } else {
            for (char **e = environ; e && *e; ++e)
                env_strings_.push_back(*e);
        }
        for (const std::string &s : env_strings_)
            envp_.push_back(const_cast<char *>(s.c_str()));
        envp_.push_back(nullptr);
    }

    // The child's standard output and error go to this open descriptor (-1: as QProcess set them).
    void Set_Output(int fd) { output_ = fd; }

protected:
    // In the child, between fork and exec: only the exec itself, of what was prepared above.
    void setupChildProcess() override
    {
        if (output_ >= 0) {
            dup2(output_, STDOUT_FILENO);
            dup2(output_, STDERR_FILENO);
        }
        execve(program_.c_str(), argv_.data(), envp_.data());
    }

private:
    int output_ = -1;
    std::string program_;
    std::vector<std::string> strings_, env_strings_;
    std::vector<char *> argv_, envp_;
};

bool running(QProcess &p)
{
    if (p.state() == QProcess::NotRunning)
        return false;
    p.waitForFinished(0);  // lets the process object notice an end without an event loop
    return p.state() != QProcess::NotRunning;
}

}  // namespace

int WKESpawnv(int mode, const char *program, const char *const *argv)
{
    return WKESpawnv_Env(mode, program, argv, nullptr, nullptr);
}

int WKESpawnv_Env(int mode, const char *program, const char *const *argv, const char *name, const char *value)
{
    if (!program || !*program || mode < 0 || mode > 2)
        return -1;
    QStringList args;
    if (argv && argv[0])
        for (const char *const *a = argv + 1; *a; ++a)
            args << QString::fromLocal8Bit(*a);
    std::unique_ptr<QProcess> p = std::make_unique<Byte_Process>(program, argv, name, value);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->setInputChannelMode(QProcess::ForwardedInputChannel);
    p->start(QString::fromLocal8Bit(program), args);
    if (!p->waitForStarted(10000))
        return -1;
    if (mode == 0) {
        p->waitForFinished(-1);
        if (p->exitStatus() != QProcess::NormalExit)
            return -1;
        return p->exitCode();
    }
    // Forget programs that have ended before keeping the new one.
    auto &s = started();
    for (size_t i = 0; i < s.size();)
        if (!running(*s[i].process))
            s.erase(s.begin() + (long)i);
        else
            ++i;
    const int id = next_id++;
    s.push_back(Started{program, std::move(p), id});
    return mode == 2 ? id : 0;
}

int WKESpawnv_Output(const char *program, const char *const *argv, int output, int limit_ms)
{
    if (!program || !*program)
        return -1;
    // A descriptor that is not open would leave the program's output on this program's own.
    if (output < 0 || fcntl(output, F_GETFD) == -1) {
        errno = EBADF;
        return -1;
    }
    QStringList args;
    if (argv && argv[0])
        for (const char *const *a = argv + 1; *a; ++a)
            args << QString::fromLocal8Bit(*a);
    Byte_Process p(program, argv, nullptr, nullptr);
    p.Set_Output(output);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QString::fromLocal8Bit(program), args);
    if (!p.waitForStarted(10000))
        return -1;
    if (!p.waitForFinished(limit_ms < 0 ? -1 : limit_ms)) {
        p.kill();
        p.waitForFinished(5000);
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void WKE_Set_Window_Title(const char *program, const char *title)
{
    if (!program)
        return;
    if (title)
        titles()[program] = title;
    else
        titles().erase(program);
}

void *FindWKEWindow(const char *title, int length)
{
    if (!title || length < 0)
        return nullptr;
    const std::string wanted(title, strnlen(title, (size_t)length));
    for (Started &s : started()) {
        auto t = titles().find(s.program);
        if (t == titles().end() || t->second != wanted)
            continue;
        if (running(*s.process))
            return s.process.get();
    }
    return nullptr;
}

void WKE_Process_Reset()
{
    for (Started &s : started()) {
        if (s.process->state() != QProcess::NotRunning) {
            s.process->kill();
            s.process->waitForFinished(5000);
        }
    }
    started().clear();
    titles().clear();
}

int CheckWKEProcess(int id, int *state)
{
    for (Started &s : started())
        if (s.id == id) {
            const bool runs = running(*s.process);
            if (state)
                *state = runs ? 0 : s.process->exitCode();
            return runs ? 0 : 1;
        }
    if (state)
        *state = 0;
    return 1;
}

int ShowWKEProcessWindow(int id, int)
{
    // The companion's window belongs to its own process: there is nothing to raise from here
    // beyond telling whether it still runs.
    return CheckWKEProcess(id, nullptr) ? 0 : 1;
}

int WKEKillProcess(int id)
{
    for (Started &s : started())
        if (s.id == id) {
            if (!running(*s.process))
                return 0;
            s.process->kill();
            s.process->waitForFinished(5000);
            return 1;
        }
    return 0;
}
