/*
 * Runs the tests, giving each one a scratch folder that is made before it starts and removed after
 * it ends, and whose path is also in the environment for processes started meanwhile.
 */
#include "support/folders.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace vrk::test {
namespace {

namespace fs = std::filesystem;

// A death test that runs in a fresh process hears of no test's start, and inherits its parent's folder.
constexpr const char *ScratchVariable = "DUSKHOLLOW_SCRATCH";
std::string scratchFolder = std::getenv(ScratchVariable) != nullptr ? std::getenv(ScratchVariable) : "";

class ScratchFolderKeeper : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        // mkdtemp writes the folder's real name over the Xs, so it needs a string that may be
        // changed.
        std::string path = fs::temp_directory_path() / "duskhollow-test-XXXXXX";
        if (mkdtemp(path.data()) == nullptr)
            std::abort();
        scratchFolder = path + '/';
        setenv(ScratchVariable, scratchFolder.c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo &) override
    {
        std::error_code ignored;
        // A folder that can't be removed is left behind without failing the test.
        fs::remove_all(scratchFolder, ignored);
    }
};

} // namespace

const std::string &ScratchFolder()
{
    return scratchFolder;
}

} // namespace vrk::test

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The list takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new vrk::test::ScratchFolderKeeper);
    return RUN_ALL_TESTS();
}
