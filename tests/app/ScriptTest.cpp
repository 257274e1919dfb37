/*
 * Passes script text to parseScript and checks both outcomes: a list of commands in order, or no
 * script and a message for each bad line, prefixed with the given name.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace mh::app {
namespace {

TEST(Script, ReadsEveryCommand) {
  const auto r = parseScript(
      "# a comment\n"
      "wait 0.5\n"
      "press 100 200\n"
      "move 300 200 0.25   # drag\n"
      "release\n"
      "tap-world 1.5 -2\n"
      "key escape\n"
      "dump out/state#1.json\n"
      "shot a.png\n"
      "key back\n"
      "load KitchenScene\n",
      "s.txt");
  // The message is built only on failure, so errors[0] is not read when the list is empty.
  ASSERT_TRUE(r.script) << r.errors[0];
  const auto& c = r.script->commands;
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_FLOAT_EQ(c[0].seconds, 0.5f);
  EXPECT_EQ(c[2].kind, ScriptCommand::Kind::Move);
  EXPECT_FLOAT_EQ(c[2].seconds, 0.25f);
  EXPECT_EQ(c[2].line, 4);
  EXPECT_TRUE(c[4].world);
  EXPECT_FLOAT_EQ(c[4].y, -2.0f);
  // A # inside a word stays part of it; the one after spaces in the move line starts a comment.
  EXPECT_EQ(c[6].argument, "out/state#1.json");
  EXPECT_EQ(c[8].kind, ScriptCommand::Kind::Key);
  EXPECT_EQ(c[9].kind, ScriptCommand::Kind::Load);
  EXPECT_EQ(c[9].argument, "KitchenScene");
}

TEST(Script, ReportsBadLinesWithTheirNumbers) {
  const auto r = parseScript(
      "wait\npress 1\nmove a b\njump 3\nwait -1\nkey f5\nrelease-world\nload ../../etc/passwd\nload\nwait 1\n", "s.txt");
  EXPECT_FALSE(r.script);
  // Parsing continues past bad lines, with one message each: 'move a b' names only 'a'. The valid
  // last line adds none.
  EXPECT_EQ(r.errors, (std::vector<std::string>{
                          "s.txt:1: 'wait' takes 1 argument",
                          "s.txt:2: 'press' takes 2 arguments",
                          "s.txt:3: 'a' is not a number",
                          "s.txt:4: 'jump' is not a command",
                          "s.txt:5: '-1' is not a time from 0 to 86400 seconds",
                          "s.txt:6: unknown key 'f5' (known: back, escape)",
                          "s.txt:7: 'release-world' is not a command",
                          "s.txt:8: '../../etc/passwd' is not a scene name",
                          "s.txt:9: 'load' takes 1 argument",
                      }));
}

}  // namespace
}  // namespace mh::app
