/*
 * Feeds damaged records with forged text into the reader and checks that the log shows that text
 * escaped and on one line.
 */
#include "playerdata/StoredRecord.h"

#include "support/EngineFixture.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using StoredRecordTest = EngineFixture;

TEST_F(StoredRecordTest, AForgedKeyOrValueStaysOneEscapedLine) {
    using Counts = std::map<std::string, int>;
    const std::string forged(LogCapture::Forgery);
    const std::string escaped(LogCapture::EscapedForgery);
    // The forged text sits once inside the record and once in its key. The 200,000 extra letters
    // make the log cut the quoted part and state how many bytes are left.
    EXPECT_TRUE(
        ReadStoredRecord<Counts>("Counts", DumpJson(Json{{forged + std::string(200'000, 'k'), "many"}})).empty());
    EXPECT_TRUE(ReadStoredRecord<Counts>(forged, "[").empty());
    EXPECT_THAT(Logged.Lines("is unreadable"),
                ElementsAre(AllOf(HasSubstr("\"Counts\" is unreadable, so its default is used: " + escaped),
                                  HasSubstr(" more bytes")),
                            StartsWith("The stored value \"" + escaped + "\" is unreadable")));
    EXPECT_TRUE(Logged.HasKeptPeerTextsEscaped());
}

} // namespace
} // namespace dusk
