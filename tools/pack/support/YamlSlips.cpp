#include "pack/support/YamlSlips.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace dusk {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr std::string_view Blanks = " \t";

bool IsBlankOrEnd(std::string_view line, std::size_t at) {
    return at >= line.size() || line[at] == ' ' || line[at] == '\t';
}

bool IsFlowIndicator(std::string_view line, std::size_t at) {
    return at < line.size() && std::string_view(",[]{}").find(line[at]) != None;
}

/// Whether the text at `at` is one without quotation marks, rather than an indicator or a quoted text.
bool StartsPlain(std::string_view line, std::size_t at) {
    constexpr std::string_view indicators = "-?:,[]{}#&*!|>'\"%@`";
    return indicators.find(line[at]) == None ||
           (std::string_view("-?:").find(line[at]) != None && !IsBlankOrEnd(line, at + 1));
}

/// Where the quoted text that runs from `from` ends with `mark`, past the escapes \" and ''.
std::size_t FindClosingMark(std::string_view line, std::size_t from, char mark) {
    for (std::size_t at = from; at < line.size(); ++at) {
        if (mark == '"' && line[at] == '\\') {
            ++at;
        } else if (line[at] == mark) {
            if (mark == '\'' && at + 1 < line.size() && line[at + 1] == '\'') {
                ++at;
            } else {
                return at;
            }
        }
    }
    return None;
}

YamlSlip Unclosed(char mark, int line, std::string_view hint = "") {
    return {line, fmt::format("the {} opened on this line is not closed{}", mark, hint)};
}

YamlSlip WithoutColon(int line) {
    return {line, "a key without its colon"};
}

YamlSlip EndedEarly(char mark, int line) {
    return {line, fmt::format("a {0} inside the text in quotation marks ends it early; write it as {1}", mark,
                              mark == '"' ? "\\\"" : "''")};
}

/// Reads a YAML file line by line just far enough to tell where its texts, keys and flow collections begin and end.
class SlipScanner {
public:
    /// With `afterParse`, only the mistakes that a successful parse can hide are told: a quotation mark left open and a
    /// key without its colon. The rest is told only once the parser has failed.
    explicit SlipScanner(bool afterParse) : _afterParse(afterParse) {}

    /// Gives the first mistake that the line shows.
    std::optional<YamlSlip> Read(std::string_view line, int number) {
        const std::size_t indent = line.find_first_not_of(Blanks);
        if (indent == None || (_literalIndent && indent > *_literalIndent)) {
            return std::nullopt;
        }
        _literalIndent.reset();
        if (_quote) {
            _keyless.reset();
            return ContinueQuote(line, indent, number);
        }
        if (line[indent] == '#') {
            return std::nullopt;
        }
        if (!_flow.empty()) {
            _keyless.reset();
            return ReadTokens(line, indent, number);
        }
        if (!_afterParse && line.substr(0, indent).find('\t') != None) {
            return YamlSlip{number, "a tab in the indentation; indent with spaces"};
        }
        _hasKey = false;
        _keyColumn.reset();
        if (auto slip = ReadTokens(line, indent, number)) {
            return slip;
        }
        return CheckColon(line, indent, number);
    }

    /// A quotation mark still open at the end.
    std::optional<YamlSlip> OpenQuote() const {
        return _quote ? std::optional(Unclosed(_quote->Mark, _quote->Line)) : std::nullopt;
    }

private:
    struct Quote {
        char Mark;
        int Line;
        /// Of the line where it opens; the lines that continue its text are indented more.
        std::size_t Indent;
    };
    struct Level {
        bool IsMap;
        /// Since the last comma: whether an entry has begun, on which line, and whether it has had its key.
        bool HasEntry = false;
        int EntryLine = 0;
        bool HasKey = false;
    };
    struct KeylessLine {
        int Line;
        std::size_t Indent;
    };

    /// A text alone on a line in the column of the keys of a block map that is open, or just above a key in its
    /// column, is a key that has lost its colon. The parser takes it for a key all the same, and blames the line
    /// below or none.
    std::optional<YamlSlip> CheckColon(std::string_view line, std::size_t indent, int number) {
        const std::optional<KeylessLine> above = std::exchange(_keyless, std::nullopt);
        const std::size_t column = _keyColumn.value_or(indent);
        while (!_keyColumns.empty() && _keyColumns.back() > column) {
            _keyColumns.pop_back();
        }
        if (_keyColumn) {
            if (_keyColumns.empty() || _keyColumns.back() < column) {
                _keyColumns.push_back(column);
            }
            return above && above->Indent == column ? std::optional(WithoutColon(above->Line)) : std::nullopt;
        }
        if (_quote || !_flow.empty() || !StartsPlain(line, indent)) {
            return std::nullopt;
        }
        if (!_keyColumns.empty() && _keyColumns.back() == indent) {
            return WithoutColon(number);
        }
        _keyless = KeylessLine{number, indent};
        return std::nullopt;
    }

    std::optional<YamlSlip> ContinueQuote(std::string_view line, std::size_t indent, int number) {
        const Quote quote = *_quote;
        if (indent <= quote.Indent) {
            return Unclosed(quote.Mark, quote.Line, "; if the text goes on, indent its next lines more than this one");
        }
        const std::size_t close = FindClosingMark(line, 0, quote.Mark);
        if (close == None) {
            return std::nullopt;
        }
        _quote.reset();
        if (auto slip = AfterQuote(line, 0, close, quote.Line, number)) {
            return slip;
        }
        return ReadTokens(line, close + 1, number);
    }

    std::optional<YamlSlip> ReadTokens(std::string_view line, std::size_t at, int number) {
        for (at = line.find_first_not_of(Blanks, at); at != None && line[at] != '#';
             at = line.find_first_not_of(Blanks, at)) {
            const char c = line[at];
            if (c == '"' || c == '\'') {
                BeginEntry(number);
                _tokenStart = at;
                const std::size_t close = FindClosingMark(line, at + 1, c);
                if (close == None) {
                    _quote = Quote{c, number, line.find_first_not_of(Blanks)};
                    return std::nullopt;
                }
                if (auto slip = AfterQuote(line, at + 1, close, number, number)) {
                    return slip;
                }
                at = close + 1;
            } else if (auto slip = ReadIndicatorOrPlain(line, at, number)) {
                return slip;
            } else if (at == None) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    /// Moves `at` past one indicator or plain text; `None` when the rest of the line is a block text.
    std::optional<YamlSlip> ReadIndicatorOrPlain(std::string_view line, std::size_t& at, int number) {
        const char c = line[at];
        if (c == '{' || c == '[') {
            BeginEntry(number);
            _flow.push_back({c == '{'});
        } else if (!_flow.empty() && (c == '}' || c == ']' || c == ',')) {
            if (auto slip = EndEntry()) {
                return slip;
            }
            if (c == ',') {
                _flow.back() = {_flow.back().IsMap};
            } else {
                _flow.pop_back();
            }
        } else if ((c == '-' || c == '?') && _flow.empty() && IsBlankOrEnd(line, at + 1)) {
            _hasKey = false;
        } else if (c == ':' && IsBlankOrEnd(line, at + 1)) {
            SetKey();
        } else if (c == '&' || c == '*' || c == '!') {
            at = std::min(line.find_first_of(" \t,[]{}", at), line.size());
            return std::nullopt;
        } else if ((c == '|' || c == '>') && _flow.empty()) {
            _literalIndent = line.find_first_not_of(Blanks);
            at = None;
            return std::nullopt;
        } else {
            return ReadPlain(line, at, number);
        }
        ++at;
        return std::nullopt;
    }

    /// A text without quotation marks ends at a colon and a blank, which makes it a key.
    std::optional<YamlSlip> ReadPlain(std::string_view line, std::size_t& at, int number) {
        BeginEntry(number);
        _tokenStart = at;
        at = PlainEnd(line, at);
        if (at < line.size() && line[at] == ':') {
            if (HasKey() && !_afterParse) {
                return YamlSlip{number,
                                "a colon followed by a space in a text without quotation marks; put the text in them"};
            }
            SetKey();
            ++at;
        }
        return std::nullopt;
    }

    /// Notes where an entry of the flow map that is open begins.
    void BeginEntry(int number) {
        if (!_flow.empty() && !_flow.back().HasEntry) {
            _flow.back().HasEntry = true;
            _flow.back().EntryLine = number;
        }
    }

    /// An entry of a flow map that ends at a comma or a brace without a key.
    std::optional<YamlSlip> EndEntry() const {
        const Level& level = _flow.back();
        if (level.IsMap && level.HasEntry && !level.HasKey) {
            return WithoutColon(level.EntryLine);
        }
        return std::nullopt;
    }

    void SetKey() {
        if (_flow.empty() && !_hasKey) {
            _keyColumn = _tokenStart;
        }
        HasKey() = true;
    }

    std::size_t PlainEnd(std::string_view line, std::size_t at) const {
        for (++at; at < line.size() && !EndsPlain(line, at); ++at) {
        }
        return at;
    }

    bool EndsPlain(std::string_view line, std::size_t at) const {
        const bool inFlow = !_flow.empty();
        switch (line[at]) {
        case ':':
            return IsBlankOrEnd(line, at + 1) || (inFlow && IsFlowIndicator(line, at + 1));
        case '#':
            return IsBlankOrEnd(line, at - 1);
        default:
            return inFlow && IsFlowIndicator(line, at);
        }
    }

    /// What follows a closing quotation mark has to end the value or make the text a key; anything else shows a mark
    /// inside the text, or one missing, when the closing mark stands where the next value would open.
    std::optional<YamlSlip> AfterQuote(std::string_view line, std::size_t open, std::size_t close, int openLine,
                                       int number) const {
        const std::size_t next = line.find_first_not_of(Blanks, close + 1);
        if (next == None || (line[next] == '#' && next > close + 1) || line[next] == ':' ||
            (!_flow.empty() && IsFlowIndicator(line, next))) {
            return std::nullopt;
        }
        if (_afterParse) {
            return std::nullopt;
        }
        const std::string_view inside = line.substr(open, close - open);
        const std::size_t last = inside.find_last_not_of(Blanks);
        if (last != None && (inside[last] == ':' || (!_flow.empty() && inside[last] == ','))) {
            return Unclosed(line[close], openLine);
        }
        return EndedEarly(line[close], number);
    }

    bool& HasKey() { return _flow.empty() ? _hasKey : _flow.back().HasKey; }

    const bool _afterParse;
    std::optional<Quote> _quote;
    /// The flow collections open, innermost last.
    std::vector<Level> _flow;
    /// Whether the line in block style has had its key, and in which column that key begins.
    bool _hasKey = false;
    std::optional<std::size_t> _keyColumn;
    /// The columns of the keys of the block maps that are open, outermost first.
    std::vector<std::size_t> _keyColumns;
    /// The line above, when it was a text without a key in block style.
    std::optional<KeylessLine> _keyless;
    /// Where the text or indicator that is being read begins.
    std::size_t _tokenStart = 0;
    /// The indentation of a line that starts a block text with | or >; the lines indented more are its text.
    std::optional<std::size_t> _literalIndent;
};

/// Reads `source` through `lastLine`, or to its end.
std::optional<YamlSlip> Scan(std::string_view source, int lastLine, bool afterParse) {
    SlipScanner scanner(afterParse);
    for (int number = 1; !source.empty() && number <= lastLine; ++number) {
        const std::size_t end = std::min(source.find('\n'), source.size());
        std::string_view line = source.substr(0, end);
        source.remove_prefix(std::min(end + 1, source.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (auto slip = scanner.Read(line, number)) {
            return slip;
        }
    }
    return scanner.OpenQuote();
}

} // namespace

std::optional<YamlSlip> FindYamlSlip(std::string_view source, int failedLine) {
    return Scan(source, failedLine, false);
}

std::optional<YamlSlip> FindHiddenSlip(std::string_view source) {
    return Scan(source, std::numeric_limits<int>::max(), true);
}

} // namespace dusk
