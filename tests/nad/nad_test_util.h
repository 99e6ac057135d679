#pragma once
// Helpers of the national-annex tests: streams over strings and a temporary environment with
// DRAM, DATA and EXEC pointing into a fresh folder.

#include "nad/nadset.h"
#include "platform/wke_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include "tests/temp_dir_template.h"

namespace nadtest {

// A read stream over a copy of text.
class In {
public:
    explicit In(const std::string &text) : text_(text)
    {
        fp_ = text_.empty() ? std::tmpfile() : fmemopen(&text_[0], text_.size(), "rb");
    }
    ~In() { if (fp_) std::fclose(fp_); }
    FILE *get() const { return fp_; }

private:
    std::string text_;
    FILE *fp_;
};

// Collects what a writer puts into a stream.
template <typename F>
std::string written(F writer)
{
    char *buf = nullptr;
    size_t size = 0;
    FILE *fp = open_memstream(&buf, &size);
    writer(fp);
    std::fclose(fp);
    std::string s(buf, size);
    std::free(buf);
    return s;
}

inline std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Fresh DRAM, DATA and EXEC folders for one test; the module starts as at program start.
class Env : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = Temp_Dir_Template("deck61-nad-");
        root = mkdtemp(&tmpl[0]);
        dram = root + "/dram";
        data = root + "/data";
        exec = root + "/exec";
        mkdir(dram.c_str(), 0755);
        mkdir(data.c_str(), 0755);
        mkdir((data + "/NAD").c_str(), 0755);
        mkdir(exec.c_str(), 0755);
        setenv("DRAM", dram.c_str(), 1);
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        WKE_Env_Reset();
        NAD_Module_Reset();
    }
    void TearDown() override
    {
        NAD_Module_Reset();
        unsetenv("DRAM");
        unsetenv("DATA");
        unsetenv("EXEC");
        WKE_Env_Reset();
        std::string cmd = "rm -rf '" + root + "'";
        if (std::system(cmd.c_str()) != 0)
            ADD_FAILURE() << "cannot remove " << root;
    }
    std::string root, dram, data, exec;
};

}  // namespace nadtest
