#include "pack/support/YamlTextCuts.h"

#include <boost/locale/utf.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace dusk {
namespace {

constexpr std::size_t None = std::string_view::npos;
constexpr std::string_view Blanks = " \t\r";

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(Blanks) == None;
}

std::size_t IndentOf(std::string_view line) {
    return std::min(line.find_first_not_of(Blanks), line.size());
}

/// One line of a source after another, found as they are read.
class LineCursor {
public:
    /// At line `number`, from 1, or at the end.
    LineCursor(std::string_view source, int number) : _source(source) {
        for (int line = 1; line < number && !AtEnd(); ++line) {
            Next();
        }
    }

    bool AtEnd() const { return _start > _source.size(); }
    std::string_view Line() const {
        if (AtEnd()) {
            return {};
        }
        const std::size_t end = std::min(_source.find('\n', _start), _source.size());
        return _source.substr(_start, end - _start);
    }
    void Next() { _start = std::min(_source.find('\n', _start), _source.size()) + 1; }

private:
    std::string_view _source;
    std::size_t _start = 0;
};

/// Follows a text without quotation marks through the source, where YAML joins its lines with a space, or with a
/// line break for each blank line between them.
class PlainReader {
public:
    PlainReader(LineCursor line, std::size_t column) : _line(line), _at(column) {}

    /// Whether the source reads as `value`, leaving the reader just past it.
    bool Read(std::string_view value) {
        for (std::size_t next = 0; next < value.size();) {
            if (_line.AtEnd()) {
                return false;
            }
            const std::string_view line = _line.Line();
            const bool isLineEnd = IsBlank(line.substr(std::min(_at, line.size())));
            if (_at < line.size() && line[_at] == value[next]) {
                ++_at;
                ++next;
            } else if (isLineEnd && (value[next] == ' ' || value[next] == '\n')) {
                next = value[next] == ' ' ? next + 1 : SkipBlankLines(value, next);
                _line.Next();
                _at = _line.AtEnd() ? 0 : IndentOf(_line.Line());
            } else {
                return false;
            }
        }
        return true;
    }

    std::string_view Rest() const { return _line.Line().substr(std::min(_at, _line.Line().size())); }

    /// The first line below that is not blank, or none.
    std::optional<std::string_view> NextLine() const {
        LineCursor below = _line;
        for (below.Next(); !below.AtEnd(); below.Next()) {
            if (!IsBlank(below.Line())) {
                return below.Line();
            }
        }
        return std::nullopt;
    }

private:
    /// Each line break of the value stands for a blank line of the source.
    std::size_t SkipBlankLines(std::string_view value, std::size_t next) {
        for (; next < value.size() && value[next] == '\n'; ++next) {
            _line.Next();
        }
        return next;
    }

    LineCursor _line;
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
    const LineCursor key(source, keyLine);
    const LineCursor start(source, line);
    if (keyLine < 1 || keyLine > line || start.AtEnd()) {
        return std::nullopt;
    }
    PlainReader reader(start, column);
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
    if (!below || IndentOf(*below) <= IndentOf(key.Line())) {
        return std::nullopt;
    }
    const std::string_view comment = below->substr(IndentOf(*below));
    const bool goesOn = comment.size() > 1 && comment[0] == '#' && Blanks.find(comment[1]) == None;
    return goesOn ? std::optional(CommentCut(keyLine)) : std::nullopt;
}

} // namespace dusk
