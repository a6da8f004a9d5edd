// The command table: each command has its row, a rule and a name of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frontend/app/CommandRules.h"

namespace torven::frame {
namespace {

TEST(CommandTable, EveryCommandHasOneRowWithARuleAndItsOwnName) {
    std::set<std::string> names;
    for (int c = 0; c < kCommandCount; ++c) {
        const CommandRow& row = CommandTable()[c];
        SCOPED_TRACE("command " + std::to_string(c));
        EXPECT_EQ(static_cast<int>(row.command), c);
        ASSERT_NE(row.objectName, nullptr);
        EXPECT_NE(row.rule, nullptr);
        EXPECT_TRUE(names.insert(row.objectName).second) << row.objectName << " twice";
    }
}

TEST(CommandTable, EveryGraphHasItsGraphicsEntry) {
    for (int g = 0; g < kGraphCount; ++g) {
        const std::string id = GraphIds()[g];
        // "pltDef" -> "GraphDef", "PltCombine" -> "GraphCombine".
        EXPECT_EQ(ObjectName(GraphMenuCommand(static_cast<Graph>(g))), "Graph" + id.substr(3));
    }
}

}  // namespace
}  // namespace torven::frame
