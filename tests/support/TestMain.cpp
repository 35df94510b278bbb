#include <gtest/gtest.h>

// Core tests. Nothing is installed: each test hands its ports, with the fixed clock, to what it
// runs (FakeUser).
int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
