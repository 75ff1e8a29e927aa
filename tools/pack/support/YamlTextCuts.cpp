#include "pack/support/YamlTextCuts.h"

#include <boost/locale/utf.hpp>
#include <fmt/format.h>

#include <vector>

namespace dusk {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr std::string_view Blanks = " \t\r";

std::vector<std::string_view> LinesOf(std::string_view source) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= source.size();) {
        const std::size_t end = std::min(source.find('\n', start), source.size());
        lines.push_back(source.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(Blanks) == None;
}

std::size_t IndentOf(std::string_view line) {
    return std::min(line.find_first_not_of(Blanks), line.size());
}

/// Follows a text without quotation marks through the source, where YAML joins its lines with a space, or with a
/// line break for each blank line between them.
class PlainReader {
public:
    PlainReader(std::vector<std::string_view> lines, std::size_t line, std::size_t column)
        : _lines(std::move(lines)), _line(line), _at(column) {}

    /// Whether the source reads as `value`, leaving the reader just past it.
    bool Read(std::string_view value) {
        for (std::size_t next = 0; next < value.size();) {
            if (_line >= _lines.size()) {
                return false;
            }
            const std::string_view line = _lines[_line];
            if (_at < line.size() && line[_at] == value[next]) {
                ++_at;
                ++next;
            } else if (IsBlank(line.substr(std::min(_at, line.size()))) &&
                       (value[next] == ' ' || value[next] == '\n')) {
                next = value[next] == ' ' ? next + 1 : SkipBlankLines(value, next);
                ++_line;
                _at = _line < _lines.size() ? IndentOf(_lines[_line]) : 0;
            } else {
                return false;
            }
        }
        return true;
    }

    std::string_view Rest() const { return _lines[_line].substr(std::min(_at, _lines[_line].size())); }

    /// The first line below that is not blank, or none.
    std::optional<std::string_view> NextLine() const {
        for (std::size_t line = _line + 1; line < _lines.size(); ++line) {
            if (!IsBlank(_lines[line])) {
                return _lines[line];
            }
        }
        return std::nullopt;
    }

private:
    /// Each line break of the value stands for a blank line of the source.
    std::size_t SkipBlankLines(std::string_view value, std::size_t next) {
        for (; next < value.size() && value[next] == '\n'; ++next) {
            ++_line;
        }
        return next;
    }

    std::vector<std::string_view> _lines;
    std::size_t _line;
    std::size_t _at;
};

} // namespace

std::optional<YamlSlip> FindNonUtf8(std::string_view source) {
    using Utf = boost::locale::utf::utf_traits<char>;
    int line = 1;
    for (auto at = source.begin(); at != source.end();) {
        const auto start = at;
        if (!boost::locale::utf::is_valid_codepoint(Utf::decode(at, source.end()))) {
            return YamlSlip{line, fmt::format("the byte {:#04x} is no UTF-8; save the file as UTF-8",
                                              static_cast<unsigned char>(*start))};
        }
        line += *start == '\n';
    }
    return std::nullopt;
}

std::optional<YamlSlip> FindCommentCut(std::string_view source, int keyLine, int line, int column,
                                       std::string_view value) {
    const std::vector<std::string_view> lines = LinesOf(source);
    if (line < 1 || static_cast<std::size_t>(line) > lines.size() || keyLine < 1 || keyLine > line) {
        return std::nullopt;
    }
    PlainReader reader(lines, line - 1, column);
    if (!reader.Read(value)) {
        return std::nullopt;
    }
    const std::string_view rest = reader.Rest();
    const std::size_t next = rest.find_first_not_of(Blanks);
    if (next != None) {
        return rest[next] == '#' ? std::optional(CommentCut(keyLine)) : std::nullopt;
    }
    // A comment line where the text would go on, such as "#12 was empty", rather than "# a note".
    const std::optional<std::string_view> below = reader.NextLine();
    if (!below || IndentOf(*below) <= IndentOf(lines[keyLine - 1])) {
        return std::nullopt;
    }
    const std::string_view comment = below->substr(IndentOf(*below));
    const bool goesOn = comment.size() > 1 && comment[0] == '#' && Blanks.find(comment[1]) == None;
    return goesOn ? std::optional(CommentCut(keyLine)) : std::nullopt;
}

} // namespace dusk
