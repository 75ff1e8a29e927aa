/*
 * Tests the commands that drive the game from a text script. Play feeds a script to Script, which
 * drives the fixture itself, then keeps the printed lines in Answers and returns the message of
 * the failure that ended the run. The tests check both: a dump and values kept across a restart,
 * the report of a failed command, and errors in the log.
 */
#include "drive/Script.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "support/GameFixture.h"

#include <sstream>

namespace dusk {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class DriverScript : public GameFixture {
protected:
    /// Runs the script on a new launch, and gives why it failed; empty if it did not.
    std::string Play(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream answers;
        std::string failure;
        try {
            Script(*this).Run(commands, answers);
        } catch (const std::runtime_error& thrown) {
            // Only runtime_error and what derives from it counts as the script's failure; another
            // exception goes on to the test.
            failure = thrown.what();
        }
        // Holds the latest run only. The lines are read even after a failure, so a test can see
        // the dump printed before the throw.
        Answers.clear();
        for (std::string line; std::getline(answers, line);) {
            Answers.push_back(line);
        }
        return failure;
    }

    std::vector<std::string> Answers;
};

TEST_F(DriverScript, ADumpNamesButtonsThatATapAcceptsAndWhatIsStoredOutlivesARestart) {
    ASSERT_EQ(Play("# A comment.\n\n  until \"Welcome\"  \nwait 2\ndump"), "");
    // The comment and the empty line get no answer, which leaves one each for until, wait and
    // dump.
    ASSERT_EQ(Answers.size(), 3);
    const Json dump = ParseJson(Answers.back());
    EXPECT_EQ(dump["scene"], "StartUp");
    EXPECT_THAT(dump["texts"].get<std::vector<std::string>>(), Contains("Welcome"));
    const auto buttons = dump["buttons"].get<std::vector<std::string>>();
    const auto accept = std::ranges::find_if(buttons, [](const auto& path) { return path.ends_with("/Accept"); });
    ASSERT_NE(accept, buttons.end());

    const std::string shot = Data / "shot.png";
    ASSERT_EQ(Play("tap-when-ready " + *accept + "\nuntil-gone Accept\nshot " + shot + R"( 54 96
                    until-scene SelectStory
                    set-pref number -7
                    set-saved gems 12
                    set-saved words "two words"
                    restart
                    until-scene SelectStory
                    pref number
                    saved gems
                    saved words
                    pref absent)"),
              "");
    // The first three were set before the restart. A string comes back as JSON, with its quotes,
    // and a key that was not set as null.
    EXPECT_THAT(std::span(Answers).last(4), testing::ElementsAre("-7", "12", "\"two words\"", "null"));
    EXPECT_THAT(ReadFile(shot), StartsWith("\x89PNG"));
}

TEST_F(DriverScript, AFailedCommandPrintsADumpAndEndsTheScriptWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "no such command"},
        {"tap", "arguments do not fit"},
        {"expect-error", "arguments do not fit"},
        {"dump all", "arguments do not fit"},
        {"wait soon", "arguments do not fit"},
        {"wait -1", "not between"},
        {"shot a.png 0 0", "not between"},
        {"network slow", "none of the choices"},
        {"set-pref gems 99999999999", "expected"},
        {"scene Attic", "no scene"},
        {"tap Nothing", "not shown"},
        {"tap \"Welcome\"", "out of reach"},
        {"until-scene MainMenu", "waited 60 s in vain"},
    };
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT(Play("wait 2\n" + command + "\nwait 1"),
                    AllOf(StartsWith("line 2: " + command), HasSubstr(reason)));
        // One ok for wait 2, then the dump; a third answer would mean that wait 1 still ran.
        EXPECT_THAT(Answers, testing::ElementsAre("ok", StartsWith(R"({"scene":"StartUp")"))) << command;
    }
}

TEST_F(DriverScript, AnErrorInTheLogFailsItUnlessItWasAnnounced) {
    AfterFrame = [] { Log::Error("out of ink"); };
    EXPECT_THAT(Play("wait 1"), EndsWith("the log has the error: out of ink"));
    EXPECT_THAT(Play("expect-error paper\nwait 1"), EndsWith("out of ink"));
    // Part of the message is enough to announce an error: "of ink" is found in "out of ink", while
    // "paper" above is not.
    EXPECT_EQ(Play("expect-error of ink\nwait 1"), "");
    Logged.TakeErrors();
}

} // namespace
} // namespace dusk
