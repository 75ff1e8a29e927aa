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

/// Whether a text follows the character at `end`, rather than a comment or, in a flow collection, its punctuation.
bool IsFollowedByText(std::string_view line, std::size_t end, bool inFlow) {
    const std::size_t next = end == None ? None : line.find_first_not_of(Blanks, end + 1);
    return next != None && line[next] != '#' && !(inFlow && IsFlowIndicator(line, next));
}

/// Whether the line begins a key or an item in block style.
bool StartsEntry(std::string_view line, std::size_t indent) {
    const std::string_view rest = line.substr(indent);
    const std::size_t colon = rest.find(':');
    return ((rest[0] == '-' || rest[0] == '?') && IsBlankOrEnd(rest, 1)) ||
           (colon != None && colon > 0 && IsBlankOrEnd(rest, colon + 1) &&
            rest.substr(0, colon).find_first_of("\"'") == None);
}

/// Where the [ at `at` is closed on its line, past the brackets inside it.
std::size_t MatchingBracket(std::string_view line, std::size_t at) {
    for (int depth = 0; at < line.size(); ++at) {
        depth += line[at] == '[' ? 1 : line[at] == ']' ? -1 : 0;
        if (depth == 0) {
            return at;
        }
    }
    return None;
}

/// Whether the text at `at` is one without quotation marks, rather than an indicator or a quoted text.
bool StartsPlain(std::string_view line, std::size_t at) {
    constexpr std::string_view indicators = "-?:,[]{}#&*!|>'\"%@`";
    return indicators.find(line[at]) == None ||
           (std::string_view("-?:").find(line[at]) != None && !IsBlankOrEnd(line, at + 1));
}

/// "---" and "...", which begin and end a document.
bool IsDocumentMarker(std::string_view line) {
    return (line.starts_with("---") || line.starts_with("...")) && IsBlankOrEnd(line, 3);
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

/// Whether the key that `line` begins with at `at` is written against its colon, as "en:text".
bool LacksSpaceAfterColon(std::string_view line, std::size_t at) {
    const std::size_t colon = line.find(':', at);
    const std::size_t name =
        line.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-", at);
    return colon != None && colon == name && colon > at && !IsBlankOrEnd(line, colon + 1);
}

YamlSlip Unclosed(std::string_view mark, int line, std::string_view hint = "") {
    return {line, fmt::format("the {} opened on this line is not closed{}", mark, hint)};
}

YamlSlip WithoutColon(std::string_view line, std::size_t at, int number) {
    return {number, LacksSpaceAfterColon(line, at) ? "a colon without the space after it; write \"key: value\""
                                                   : "a key without its colon"};
}

YamlSlip EndedEarly(char mark, int line) {
    return {line, fmt::format("a {0} inside the text in quotation marks ends it early; write it as {1}", mark,
                              mark == '"' ? "\\\"" : "''")};
}

YamlSlip BeginsWithIndicator(std::string_view indicator, int line) {
    return {line, fmt::format("a text beginning with \"{}\" must be in quotation marks", indicator)};
}

YamlSlip ColonInText(int line) {
    return {line, "a colon followed by a space in a text without quotation marks; put the text in them"};
}

/// Reads a YAML file line by line just far enough to tell where its texts, keys and flow collections begin and end.
class SlipScanner {
public:
    /// Through `failedLine`, where the parser failed, every mistake is told. After a successful parse, there is no
    /// such line, and only the mistakes that the parser lets through are told: a quoted text that runs on into a line
    /// indented no more than its key and swallows the key or item there, and a key without its colon.
    explicit SlipScanner(std::optional<int> failedLine) : _failedLine(failedLine) {}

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
        if (_flow.empty() && IsDocumentMarker(line)) {
            *this = SlipScanner(_failedLine);
            return ReadTokens(line, 3, number);
        }
        if (_flow.empty() && indent == 0 && line[0] == '%') {
            return std::nullopt;
        }
        if (_flow.empty() && IsTold() && line.substr(0, indent).find('\t') != None) {
            return YamlSlip{number, "a tab in the indentation; indent with spaces"};
        }
        if (auto slip = ContinuePlain(line, indent)) {
            return slip;
        }
        if (line[indent] == '#' || _plain) {
            return std::nullopt;
        }
        if (!_flow.empty()) {
            _keyless.reset();
            return ReadTokens(line, indent, number);
        }
        _awaitsValue = false;
        _hasKey = false;
        _keyColumn.reset();
        _dashColumn.reset();
        if (auto slip = ReadTokens(line, indent, number)) {
            return slip;
        }
        return CheckColon(line, indent, number);
    }

    /// A quotation mark still open at the end of what was read. After a successful parse, none is.
    std::optional<YamlSlip> OpenQuote() const {
        return IsTold() && _quote ? std::optional(Unclosed(std::string_view(&_quote->Mark, 1), _quote->Line))
                                  : std::nullopt;
    }

    /// The innermost { } or [ ] still open at the end of what was read.
    std::optional<YamlSlip> OpenFlow() const {
        if (_flow.empty()) {
            return std::nullopt;
        }
        const bool isMap = _flow.back().IsMap;
        return Unclosed(isMap ? "{" : "[", _flow.back().OpenLine, fmt::format("; close it with {}", isMap ? "}" : "]"));
    }

private:
    struct Quote {
        char Mark;
        int Line;
        /// The column of the key or "- " that the text belongs to; the lines that continue it are indented more.
        std::optional<std::size_t> Owner;
    };
    struct Level {
        bool IsMap;
        int OpenLine;
        /// Since the last comma: whether an entry has begun, on which line, and whether it has had its key.
        bool HasEntry = false;
        int EntryLine = 0;
        bool HasKey = false;
    };
    struct KeylessLine {
        int Line;
        std::size_t Indent;
        std::string Text;
    };
    /// A text without quotation marks that is a value in block style, and may go on over the lines indented more than
    /// its key.
    struct PlainValue {
        int Line;
        std::size_t Owner;
        /// Whether a comment has come between its lines.
        bool IsCut = false;
    };

    bool IsTold() const { return _failedLine.has_value(); }
    bool IsFailedLine(int number) const { return _failedLine == number; }

    /// The line goes on with a text without quotation marks, or ends it. A comment among its lines cuts it there, and
    /// the parser fails at the next line of the text.
    std::optional<YamlSlip> ContinuePlain(std::string_view line, std::size_t indent) {
        if (!_plain) {
            return std::nullopt;
        }
        if (indent <= _plain->Owner) {
            _plain.reset();
            return std::nullopt;
        }
        if (line[indent] == '#') {
            _plain->IsCut = true;
        } else if (_plain->IsCut && IsTold()) {
            return CommentCut(_plain->Line);
        }
        return std::nullopt;
    }

    /// The column of the key or "- " that a value at `column` of the line belongs to.
    std::optional<std::size_t> OwnerOf(std::size_t column) const {
        if (!_flow.empty()) {
            return _flowOwner;
        }
        if (_keyColumn) {
            return _keyColumn;
        }
        if (_dashColumn) {
            return _dashColumn;
        }
        const auto above = std::ranges::find_if(_keyColumns.rbegin(), _keyColumns.rend(),
                                                [&](std::size_t key) { return key < column; });
        return above == _keyColumns.rend() ? std::nullopt : std::optional(*above);
    }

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
            return above && above->Indent == column ? std::optional(WithoutColon(above->Text, 0, above->Line))
                                                    : std::nullopt;
        }
        if (_quote || !_flow.empty() || _plain || !StartsPlain(line, indent)) {
            return std::nullopt;
        }
        if (!_keyColumns.empty() && _keyColumns.back() == indent) {
            return WithoutColon(line, indent, number);
        }
        _keyless = KeylessLine{number, indent, std::string(line.substr(indent))};
        return std::nullopt;
    }

    /// A quoted text that goes on no further in than its key is a mark left open. The parser takes what follows
    /// into the text, which after a successful parse is told when it swallowed the next key or item.
    std::optional<YamlSlip> ContinueQuote(std::string_view line, std::size_t indent, int number) {
        const Quote quote = *_quote;
        if (quote.Owner && indent <= *quote.Owner && (IsTold() || StartsEntry(line, indent))) {
            return Unclosed(std::string_view(&quote.Mark, 1), quote.Line,
                            "; if the text goes on, indent its next lines more than its key");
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
            const bool isValue = std::exchange(_awaitsValue, false);
            if (c == '"' || c == '\'') {
                BeginEntry(number);
                _tokenStart = at;
                const std::size_t close = FindClosingMark(line, at + 1, c);
                if (close == None) {
                    _quote = Quote{c, number, OwnerOf(at)};
                    return std::nullopt;
                }
                if (auto slip = AfterQuote(line, at + 1, close, number, number)) {
                    return slip;
                }
                at = close + 1;
            } else if (auto slip = ReadIndicatorOrPlain(line, at, number, isValue)) {
                return slip;
            } else if (at == None) {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    /// Moves `at` past one indicator or plain text; `None` when the rest of the line is a block text.
    std::optional<YamlSlip> ReadIndicatorOrPlain(std::string_view line, std::size_t& at, int number, bool isValue) {
        const char c = line[at];
        if (auto slip = CheckValueStart(line, at, number, isValue)) {
            return slip;
        }
        if (c == '{' || c == '[') {
            BeginEntry(number);
            if (_flow.empty()) {
                _flowOwner = OwnerOf(at);
            }
            _flow.push_back({c == '{', number});
        } else if (!_flow.empty() && (c == '}' || c == ']' || c == ',')) {
            if (auto slip = EndEntry()) {
                return slip;
            }
            if (c != ',' && _flow.back().IsMap != (c == '}') && IsTold()) {
                return OpenFlow();
            }
            if (c == ',') {
                _flow.back() = {_flow.back().IsMap, _flow.back().OpenLine};
            } else {
                _flow.pop_back();
            }
        } else if ((c == '-' || c == '?') && _flow.empty() && IsBlankOrEnd(line, at + 1)) {
            _hasKey = false;
            _dashColumn = at;
        } else if (c == ':' && IsBlankOrEnd(line, at + 1)) {
            SetKey();
        } else if (c == '&' || c == '*' || c == '!') {
            at = std::min(line.find_first_of(" \t,[]{}", at), line.size());
            _awaitsValue = isValue;
            return std::nullopt;
        } else if ((c == '|' || c == '>') && _flow.empty()) {
            _literalIndent = line.find_first_not_of(Blanks);
            at = None;
            return std::nullopt;
        } else {
            return ReadPlain(line, at, number, isValue);
        }
        ++at;
        return std::nullopt;
    }

    /// On the line where the parser failed, a value that begins with an indicator is most likely a text that was
    /// meant to begin with that character: always so for "- ", "? ", "@", "`" and "%", and for a [ ] or an alias
    /// that more text follows.
    std::optional<YamlSlip> CheckValueStart(std::string_view line, std::size_t at, int number, bool isValue) const {
        if (!isValue || !IsFailedLine(number)) {
            return std::nullopt;
        }
        const bool inFlow = !_flow.empty();
        const char c = line[at];
        if ((c == '-' || c == '?') && IsBlankOrEnd(line, at + 1)) {
            return BeginsWithIndicator(std::string(1, c) + " ", number);
        }
        const bool isText = std::string_view("@`%").find(c) != None ||
                            (c == '[' && IsFollowedByText(line, MatchingBracket(line, at), inFlow)) ||
                            (c == '*' && IsFollowedByText(line, line.find_first_of(" \t,[]{}", at) - 1, inFlow));
        return isText ? std::optional(BeginsWithIndicator(std::string_view(&line[at], 1), number)) : std::nullopt;
    }

    /// A text without quotation marks ends at a colon and a blank, which makes it a key.
    std::optional<YamlSlip> ReadPlain(std::string_view line, std::size_t& at, int number, bool isValue) {
        BeginEntry(number);
        _tokenStart = at;
        at = PlainEnd(line, at);
        if (at < line.size() && line[at] == ':') {
            if (HasKey() && IsTold()) {
                return ColonInText(number);
            }
            SetKey();
            ++at;
        } else if (_flow.empty() && (isValue || _dashColumn) && line.find_first_not_of(Blanks, at) == None) {
            _plain = PlainValue{number, *OwnerOf(_tokenStart)};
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

    /// An entry of a flow map that ends at a comma or a brace without a key. YAML takes it for a key without a value,
    /// so it is only told once the parser has failed.
    std::optional<YamlSlip> EndEntry() const {
        const Level& level = _flow.back();
        if (IsTold() && level.IsMap && level.HasEntry && !level.HasKey) {
            return YamlSlip{level.EntryLine, "a key without its colon"};
        }
        return std::nullopt;
    }

    void SetKey() {
        if (_flow.empty() && !_hasKey) {
            _keyColumn = _tokenStart;
        }
        HasKey() = true;
        _awaitsValue = true;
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
        if (!IsTold()) {
            return std::nullopt;
        }
        const std::string_view inside = line.substr(open, close - open);
        const std::size_t last = inside.find_last_not_of(Blanks);
        if (last != None && (inside[last] == ':' || (!_flow.empty() && inside[last] == ','))) {
            return Unclosed(std::string_view(&line[close], 1), openLine);
        }
        return EndedEarly(line[close], number);
    }

    bool& HasKey() { return _flow.empty() ? _hasKey : _flow.back().HasKey; }

    std::optional<int> _failedLine;
    std::optional<Quote> _quote;
    /// The flow collections open, innermost last, and the column of the key or "- " that the outermost belongs to.
    std::vector<Level> _flow;
    std::optional<std::size_t> _flowOwner;
    std::optional<PlainValue> _plain;
    /// Whether the line in block style has had its key, and in which column that key begins.
    bool _hasKey = false;
    std::optional<std::size_t> _keyColumn;
    /// The column of the last "- " of the line in block style.
    std::optional<std::size_t> _dashColumn;
    /// Whether the next token is a value, after a key's colon.
    bool _awaitsValue = false;
    /// The columns of the keys of the block maps that are open, outermost first.
    std::vector<std::size_t> _keyColumns;
    /// The line above, when it was a text without a key in block style.
    std::optional<KeylessLine> _keyless;
    /// Where the text or indicator that is being read begins.
    std::size_t _tokenStart = 0;
    /// The indentation of a line that starts a block text with | or >; the lines indented more are its text.
    std::optional<std::size_t> _literalIndent;
};

/// Reads `source` through `lastLine`, or to its end, and gives the first slip that `scanner` tells.
std::optional<YamlSlip> Scan(std::string_view source, int lastLine, SlipScanner& scanner) {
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
    return std::nullopt;
}

} // namespace

YamlSlip CommentCut(int line) {
    return {line, "a # at the start of a line or after a space begins a comment, which cuts this text short; put the "
                  "text in quotation marks, and a comment on a line of its own"};
}

std::optional<YamlSlip> FindYamlSlip(std::string_view source, int failedLine, bool isFlowOpen) {
    // The lines after a { or [ left open read as its entries, so the line where it opens is found before any slip.
    if (SlipScanner quiet(std::nullopt); isFlowOpen && !Scan(source, failedLine, quiet)) {
        if (auto open = quiet.OpenFlow()) {
            return open;
        }
    }
    SlipScanner scanner(failedLine);
    if (auto slip = Scan(source, failedLine, scanner)) {
        return slip;
    }
    return scanner.OpenQuote();
}

std::optional<YamlSlip> FindHiddenSlip(std::string_view source) {
    SlipScanner scanner(std::nullopt);
    return Scan(source, std::numeric_limits<int>::max(), scanner);
}

} // namespace dusk
