#include "support/TestClock.h"

#include <gtest/gtest.h>

// Core tests: the fixed clock is in place before the first test reads the time.
int main(int argc, char* argv[])
{
    SetClock(&TestClock());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
