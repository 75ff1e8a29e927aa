#include "pack/support/YamlSlips.h"

#include <gtest/gtest.h>

#include <optional>

namespace dusk {
namespace {

TEST(YamlSlipsTest, AfterAParseOnlyWhatYamlForbidsIsTold) {
    struct Case {
        const char* Source;
        /// The line of the slip told, if any.
        std::optional<int> Line;
    };
    const Case cases[] = {
        // Valid YAML, however its lines look.
        {"---\na: b\n", std::nullopt},
        {"%YAML 1.2\n---\na: b\n", std::nullopt},
        {"--- {a: {ru: b\n    c, en: d\n    e},\n  f: g}\n", std::nullopt},
        {"a:\n  en:\n    \"x\n    y\"\n  ru: z\n", std::nullopt},
        {"a: {b: c,\n  d: \"x\n  y\"}\n", std::nullopt},
        {"a:\n  en: He said\n    \"no, and\n    left\n  ru: x\n", std::nullopt},
        {"- \"x\n  y\"\n- z\n", std::nullopt},
        {"a: |\n  \"open\n  b: c\nd: e\n", std::nullopt},
        {"a: {b, c: d}\n", std::nullopt},
        // What the parser takes although YAML does not, in the shape that its writer meant.
        {"a:\n  b: {x: \"q\n  r\"}\n", std::nullopt},
        {"- \"x\ny\"\n", std::nullopt},
        // A quoted text that goes on no further in than its key, and swallows the next key or item.
        {"a:\n  ru: \"x\n  en: y\"\n", 2},
        {"a:\n  - \"x\n  - y\"\n", 2},
    };
    for (const Case& each : cases) {
        const auto slip = FindHiddenSlip(each.Source);
        EXPECT_EQ(slip ? std::optional(slip->Line) : std::nullopt, each.Line) << each.Source;
    }
}

} // namespace
} // namespace dusk
