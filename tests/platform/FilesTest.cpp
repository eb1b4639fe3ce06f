#include "platform/Files.h"
#include "support/ProcessState.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OwnFolder : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetProcessState(); }
};

TEST_F(OwnFolder, HoldsFilesOnlyWhenWritableAndNoSystemFolder)
{
    const std::string copied = testing_support::NewFolder("copied");
    const std::string namedLikeSystem = testing_support::NewFolder("usr");
    const struct {
        std::string folder;
        bool holds;
    } cases[] = {
        {copied, true},
        {copied + "bin", false}, // missing
        {namedLikeSystem, true},
        {testing_support::NewFolder("opt-copy"), true},
        // Root may write to these; an installed program still keeps out.
        {"/usr/bin", false},
        {"/usr/local/bin", false},
        {"/usr", false},
        {"/opt", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::OwnFolderHoldsFiles(c.folder), c.holds) << c.folder;
}

} // namespace
