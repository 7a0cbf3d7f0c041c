// Entry point of every test executable: quiet, deterministic platform defaults, then GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No sound device and no display in tests unless a test asks for one itself. Values already set in
    // the environment win.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
#ifdef QUOR_TEST_TMP_DEFAULT
    setenv("QUOR_TEST_TMP", QUOR_TEST_TMP_DEFAULT, 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
