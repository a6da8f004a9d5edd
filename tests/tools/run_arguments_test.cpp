/*
 * Checks ParseRunArguments, which turns a command line into run options and a list of data files,
 * or returns nothing and fills error. The first test covers the defaults, -j with a separate or
 * joined value, and the -- that ends options. The second feeds argument lists that must each be
 * refused with a message.
 */
#include "tools/run_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace torven::cli {
namespace {

TEST(RunArguments, OptionsAndFiles) {
    std::string error;
    // After -- every argument is a file, even one starting with a dash, and files keep the order
    // given.
    auto parsed = ParseRunArguments({"-j", "3", "a.tv5d", "--verbose", "--keep-scratch", "--", "-b.tv5d"}, error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->options.jobs, 3);
    EXPECT_TRUE(parsed->options.verbose);
    EXPECT_TRUE(parsed->options.run.keepScratch);
    EXPECT_EQ(parsed->files, (std::vector<std::string>{"a.tv5d", "-b.tv5d"}));

    parsed = ParseRunArguments({"a.tv5d"}, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->options.jobs, 1);
    EXPECT_FALSE(parsed->options.verbose);
    EXPECT_FALSE(parsed->options.run.keepScratch);

    // -j0 asks for one job per hardware thread, but never fewer than one, since
    // hardware_concurrency may report 0.
    parsed = ParseRunArguments({"-j0", "a.tv5d"}, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->options.jobs, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
}

TEST(RunArguments, MistakesAreNamed) {
    // Each list is wrong for its own reason: no file at all, -j followed by no file, a file where
    // the count should be, a negative count, a count too large, a count with trailing characters,
    // an unknown option, and -j with nothing after it.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"-j", "2"}, {"-j", "a.tv5d"}, {"-j-1", "a.tv5d"}, {"-j", "1000", "a.tv5d"}, {"-j2x", "a.tv5d"},
        {"--fast", "a.tv5d"}, {"a.tv5d", "-j"},
    };
    for (const auto& args : wrong) {
        std::string error;
        EXPECT_FALSE(ParseRunArguments(args, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace torven::cli
