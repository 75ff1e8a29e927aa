/*
 * Checks how described structs are read from JSON and written back. A small recursive record
 * stands in for real ones and covers text, enums, numbers, optional values and lists. What does
 * not fit must end in a DataError that does not repeat the input, while numbers too large for a
 * double are held to its limits by ParseJson.
 */
#include "engine/data/RecordJson.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

namespace dusk {
namespace {

enum class Mood { Calm, Cross };
// The reader finds "Cross" through this description, so a value missing here could not be read by
// name.
BOOST_DESCRIBE_ENUM(Mood, Calm, Cross)

struct Pet {
    // The defaults matter to the tests: they are what remains when the text lacks a field.
    std::string Name = "Tom";
    Mood Temper = Mood::Calm;
    int Age = 3;
    std::optional<std::string> Owner;
    // A vector may hold the type that is still being declared, which lets records nest.
    std::vector<Pet> Litter;
};
// Fields are written in the order of this list, and a field left out of it would not take part at
// all.
BOOST_DESCRIBE_STRUCT(Pet, (), (Name, Temper, Age, Owner, Litter))

TEST(RecordJson, WritesFieldsInOrderAndKeepsDefaultsForWhatTheTextLacks) {
    // An enum is read by number or by name and written as a number. A null Age counts as lacking
    // and stays 3, and the unknown "Tail" is passed over.
    const auto pet = ParseRecord<Pet>(R"({"Litter": [{"Temper": 1}], "Temper": "Cross", "Age": null, "Tail": true})");
    EXPECT_EQ(ToJsonText(pet), R"({"Name":"Tom","Temper":1,"Age":3,"Owner":null,"Litter":[)"
                               R"({"Name":"Tom","Temper":1,"Age":3,"Owner":null,"Litter":[]}]})");
}

TEST(RecordJson, RefusesWhatDoesNotFitWithoutQuotingIt) {
    // 2147483648 is one more than a 32-bit int holds. The last text nests so deeply that a parser
    // recursing without a limit could run out of stack.
    const std::string texts[] = {"",
                                 R"({"Name": "secret)",
                                 R"(["secret"])",
                                 R"({"Age": "secret"})",
                                 R"({"Age": 1.5})",
                                 R"({"Age": 2147483648})",
                                 R"({"Age": 1e999})",
                                 R"({"Temper": "secret"})",
                                 R"({"Litter": {}})",
                                 std::string(100'000, '[')};
    for (const std::string& text : texts) {
        EXPECT_THAT([&] { ParseRecord<Pet>(text); },
                    testing::ThrowsMessage<DataError>(testing::Not(testing::HasSubstr("secret"))))
            << text.substr(0, 40);
    }
}

TEST(RecordJson, ReadsANumberThatNoDoubleCanHoldAsTheLargestOfItsSign) {
    // 400 digits exceed the largest double, about 1.8e308, without any exponent.
    const std::string digits(400, '9');
    // The same digits inside a string, after an escaped quote, must stay text, and the ordinary
    // numbers behind the long ones must come through unchanged.
    const Json json = ParseJson(R"({"up":1e400,"down":-1e400,"text":"1e400 \" 1e400","list":[)" + digits + ",-" +
                                digits + R"(,2.5,7]})");
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(json["up"].get<double>(), largest);
    EXPECT_EQ(json["down"].get<double>(), -largest);
    EXPECT_EQ(json["text"], "1e400 \" 1e400");
    EXPECT_EQ(json["list"], Json::parse(fmt::format("[{},{},2.5,7]", largest, -largest)));
}

} // namespace
} // namespace dusk
