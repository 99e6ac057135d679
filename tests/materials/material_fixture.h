#pragma once
// Switches the national-annex EC5 record that the material functions look at.

#include "nad/nadec5.h"

#include <gtest/gtest.h>

class WithRecord {
public:
    explicit WithRecord(bool loaded)
    {
        Init_NAD_EC5(&record_);
        EC5_NAD_Parameters = loaded ? &record_ : nullptr;
    }
    ~WithRecord() { EC5_NAD_Parameters = nullptr; }
    NAD_EC5_Parameters &record() { return record_; }

private:
    NAD_EC5_Parameters record_;
};
