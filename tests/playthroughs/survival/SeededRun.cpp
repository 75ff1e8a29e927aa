/*
 * Ties a random run to its seed, a fixed first day and the environment, so that it can be
 * repeated. The constructor seeds the dice and sets the clock, and after a failure TearDown prints
 * the command with the same seed and length.
 */
#include "playthroughs/survival/SeededRun.h"

#include <fmt/format.h>

#include <cstdlib>

namespace dusk {
namespace {

constexpr const char* SeedVariable = "DUSKMIRROR_SEED";
constexpr const char* LengthVariable = "DUSKMIRROR_LENGTH";
constexpr const char* TraceVariable = "DUSKMIRROR_TRACE";

constexpr DateTime FirstDay = std::chrono::sys_days(std::chrono::year(2030) / 3 / 1);

// An unset variable counts as 1, which is the default seed and leaves the length as it is. Text
// that does not start with a number makes stoi throw.
int NumberIn(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : 1;
}

std::string TestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

void SetClock(SteppedClock& clock, DateTime moment) {
    // The second step takes up what the first one's floating point lost.
    clock.Advance(moment - clock.Now());
    clock.Advance(moment - clock.Now());
}

} // namespace

// The test's name is part of the seed, so tests run with the same number still take different
// courses.
SeededRun::SeededRun() : Luck(std::hash<std::string>()(TestName()) + NumberIn(SeedVariable)) {
    SetClock(*Clock, FirstDay);
    if (std::getenv(TraceVariable)) {
        _console = Log::ToConsole(LogLevel::Message);
    }
}

void SeededRun::TearDown() {
    GameFixture::TearDown();
    // The game quits before the log is read, so errors from quitting count too. The check for
    // failures comes last to include them.
    Quit();
    EXPECT_THAT(Logged.TakeErrors(), testing::IsEmpty());
    if (HasFailure()) {
        fmt::print("To replay: {}={} {}={} {}=1 {} --gtest_filter={}\n", SeedVariable, NumberIn(SeedVariable),
                   LengthVariable, NumberIn(LengthVariable), TraceVariable,
                   std::filesystem::read_symlink("/proc/self/exe").native(), TestName());
    }
}

void SeededRun::Match(Driver& other) const {
    other.WorkPatience = WorkPatience;
    other.Phone->Id = Phone->Id;
    SetClock(*other.Clock, Clock->Now());
}

int SeededRun::Repeats(int inShortRun) {
    return inShortRun * NumberIn(LengthVariable);
}

void SeededRun::ExpectNoErrorsButTheLogins() {
    // An empty list of errors passes as well.
    EXPECT_THAT(Logged.TakeErrors(),
                testing::Each(testing::ContainsRegex("^(Try again: |Tried 10 times|Something went wrong with login)")));
}

void Trace(std::string_view step) {
    if (std::getenv(TraceVariable)) {
        fmt::print(stderr, "> {}\n", step);
    }
}

} // namespace dusk
