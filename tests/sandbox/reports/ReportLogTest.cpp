/*
 * Sends reports through the game's analytics services and reads back the JSON lines that the
 * report log leaves in the data folder. One test looks at the content of the lines, the other at
 * the size and order of the two files that the log keeps.
 */
#include "sandbox/reports/ReportLog.h"

#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "sandbox/StandIns.h"
#include "services/Attribution.h"
#include "services/EventAnalytics.h"
#include "services/Marketing.h"
#include "services/ProgressionAnalytics.h"
#include "support/EngineFixture.h"

#include <fstream>

namespace dusk {
namespace {

class ReportLogTest : public EngineFixture {
protected:
    ReportLogTest() { ProvideStandIns(); }

    std::vector<Json> Lines(const std::string& name = "reports.jsonl") const {
        std::vector<Json> lines;
        std::ifstream file(Data / name);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(ParseJson(line));
        }
        return lines;
    }
};

TEST_F(ReportLogTest, WritesEachReportAsALineWithoutItsCredentials) {
    // The line break in the name must not split the report: four reports have to give exactly four
    // lines.
    EventAnalytics().Report("level\nstart", {{"name", "Глава"}, {"number", 3}, {"connection", true}});
    Attribution().RecordTransaction("SECRET", {.ProductId = "gems", .Receipt = "SECRET", .Signature = "SECRET"});
    Marketing().ValidateAndRecord({"SECRET", "SECRET", "SECRET", "4.99", "USD"}, nullptr);
    ProgressionAnalytics().ReportBusiness({.Amount = 499, .Receipt = "SECRET", .Signature = "SECRET"});
    RunUntil([&] { return !Running->IsBusy(); });

    const std::vector<Json> lines = Lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(DumpJson(lines[0]["details"]), R"({"name":"Глава","number":3,"connection":true})");
    // Searches the raw text, so a credential would be found under whatever name it was written.
    EXPECT_THAT(ReadFile(Data / "reports.jsonl"), Not(testing::HasSubstr("SECRET")));
}

TEST_F(ReportLogTest, StaysBoundedAndKeepsTheNewestInOrderUpToTheQuit) {
    constexpr int Count = 3000;
    for (int number = 0; number < Count; ++number) {
        EventAnalytics().Report(std::string(1000, 'x'), {{"number", number}});
        // The last of these calls comes at 2900, which leaves the 99 reports after it to be
        // written by the quit at the latest.
        if (number % 100 == 0) {
            Service<ReportLog>().WritePending();
        }
    }
    Running.reset();

    std::vector<Json> kept;
    // The older file comes first, so that the numbers run upward across both.
    for (const char* name : {"reports.jsonl.1", "reports.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(Data / name), ReportLog::MaxFileSize);
        std::ranges::copy(Lines(name), std::back_inserter(kept));
    }
    // If 1200 lines were kept, they would have to be 1800 to 2999 without a gap.
    int expected = Count - static_cast<int>(kept.size());
    for (const Json& line : kept) {
        ASSERT_EQ(line["details"]["number"], expected++);
    }
}

} // namespace
} // namespace dusk
