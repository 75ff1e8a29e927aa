/*
 * Turns a YAML file into a tree of values that remember their lines, and reads typed values out of
 * that tree. Load checks the bytes, feeds the parser's events to Builder, and scans the source
 * once more after a parse that succeeded. Builder keeps a stack of the lists and maps still open;
 * a finished value goes into the one on top, or becomes the root when none is open. The reading
 * methods then work on the finished tree and refuse through Fail, which puts the file, line and
 * key before the fault. The nodes of a tree share one Source, whose text ShownText reads again to
 * find what a comment cut off.
 */
#include "pack/support/YamlNode.h"

#include "pack/support/PackFaults.h"
#include "pack/support/YamlSlips.h"
#include "pack/support/YamlTextCuts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace dusk {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number: "12px" stops before its end, an empty text gives an
    // error, and so does a number too large for the type. The last test refuses "inf" and "nan",
    // which from_chars accepts for floating-point types.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

constexpr const char* IndentationHint = "; the indentation of this line or the one above is the likely cause";

/// What the parser says when a line is indented more or less than its neighbours.
bool IsStructureFault(const std::string& fault) {
    static const std::unordered_set<std::string> faults = {YAML::ErrorMsg::MAP_VALUE, YAML::ErrorMsg::MAP_KEY,
                                                           YAML::ErrorMsg::BLOCK_ENTRY, YAML::ErrorMsg::END_OF_MAP,
                                                           YAML::ErrorMsg::END_OF_SEQ};
    return faults.contains(fault);
}

/// Names the mistake where it begins when the source shows one, and else what the parser says, where it failed.
std::string DescribeParseFault(const std::string& file, std::string_view source, const YAML::Exception& failure) {
    // The parser counts lines from 0, while messages and the slip scanner count from 1.
    const int line = failure.mark.line + 1;
    const bool isFlowOpen =
        failure.msg == YAML::ErrorMsg::END_OF_MAP_FLOW || failure.msg == YAML::ErrorMsg::END_OF_SEQ_FLOW;
    if (const auto slip = FindYamlSlip(source, line, isFlowOpen)) {
        return fmt::format("{}:{}: {} ({} at line {})", file, slip->Line, slip->Cause, failure.msg, line);
    }
    const char* hint = IsStructureFault(failure.msg) ? IndentationHint : "";
    return fmt::format("{}:{}: {}{}", file, line, failure.msg, hint);
}

/// Why a key without a value in a flow map, which the map does not know, is there: most likely a text without
/// quotation marks that a comma cut in two, or a key that lost its colon or the space after it.
std::string DescribeKeyWithoutValue(const std::string& key, std::initializer_list<std::string_view> keys) {
    // In {en:Hello} the parser takes "en:Hello" for one key without a value.
    if (key.find(':') != std::string::npos) {
        return "a colon without the space after it; write \"key: value\"";
    }
    // In {en Hello} the key is "en Hello"; its first word is a known key, so only the colon can be
    // lacking.
    if (std::ranges::find(keys, key.substr(0, key.find(' '))) != keys.end()) {
        return "a key without its colon";
    }
    // In {en: Hello, world} the value ends at the comma, and "world" arrives as a key of its own.
    return "a comma in a text without quotation marks ends the text there, and what follows it is taken for a key; "
           "put the text in quotation marks";
}

} // namespace

/// Builds the tree from the parser's events. The library's own nodes accept duplicate keys, and are many times
/// heavier on a long script.
class YamlNode::Builder final : public YAML::EventHandler {
public:
    Builder(const std::string& file, std::string source) {
        // Set before the first event, because Make copies it into each node. It also lets a root
        // that no event replaces say where it is.
        _root._source = std::make_shared<const Source>(Source{file, std::move(source)});
    }

    YamlNode TakeRoot() { return std::move(_root); }

private:
    using Style = YAML::EmitterStyle::value;

    // A list or map whose end has not been reached. In a map, keys and values arrive by turns, and
    // PendingKey holds the key until its value is complete, however deeply that value is nested.
    struct Open {
        YamlNode Node;
        YAML::anchor_t Anchor;
        std::optional<YamlNode> PendingKey;
        std::unordered_set<std::string> Keys;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Kind::Empty, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // Add registers an anchor only once its value is complete. In "&a [*a]" the alias comes
        // while the list is still open, so it is not found here.
        if (!_anchored.contains(anchor)) {
            Make(Kind::Empty, mark).Fail("a value cannot contain itself");
        }
        // The alias gets a copy of the whole value, and no anchor of its own to register.
        Add(_anchored[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The parser gives the tag "?" to a plain scalar without a tag and "!" to a quoted one;
        // anything else was written in the file.
        const bool isPlain = tag == "?";
        YamlNode node = Make(isPlain ? Kind::Plain : Kind::Quoted, mark);
        node._text = value;
        if (tag != "?" && tag != "!") {
            node._prefix = '!';
        } else if (isPlain && anchor != YAML::NullAnchor) {
            node._prefix = '&';
        }
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, Style) override {
        _open.push_back({Make(Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, Style style) override {
        _open.push_back({Make(Kind::Map, mark), anchor});
        _open.back().Node._isFlow = style == Style::Flow;
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    YamlNode Make(Kind kind, const YAML::Mark& mark) const {
        YamlNode node;
        node._kind = kind;
        node._line = mark.line + 1;
        // Both lines start out the same. Add later moves _line to the key's line, while _valueLine
        // stays where the value begins.
        node._valueLine = node._line;
        node._column = mark.column;
        node._source = _root._source;
        return node;
    }

    void Close() {
        // Taken off the stack before Add, so that Add finds the enclosing list or map on top and
        // not the closed one itself.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.Node), closed.Anchor);
    }

    // Puts a finished value in its place. For "en: Hello", the first call parks "en" as the
    // pending key, and the second gives "Hello" that key, its line and its column, and appends it
    // to the map.
    void Add(YamlNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Copied before a key is filled in, so that an alias takes the key it stands under and
            // not that of the anchored value.
            _anchored[anchor] = node;
        }
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        if (parent.PendingKey) {
            node._key = std::move(parent.PendingKey->_text);
            node._line = parent.PendingKey->_line;
            node._keyColumn = parent.PendingKey->_column;
            parent.PendingKey.reset();
        } else if (parent.Node.IsMap()) {
            // Text refuses an empty key, and also a list or map as a key, since these have no
            // text. The set keeps its own copy, because the key's text is moved into the value
            // later.
            if (!parent.Keys.insert(node.Text()).second) {
                node.Fail(fmt::format("\"{}\" occurs twice", node._text));
            }
            parent.PendingKey = std::move(node);
            return;
        }
        parent.Node._children.push_back(std::move(node));
    }

    YamlNode _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, YamlNode> _anchored;
};

YamlNode YamlNode::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw PackError(file.string() + ": cannot be read");
    }
    const std::string source{std::istreambuf_iterator<char>(stream), {}};
    const auto fault = [&](const YamlSlip& slip) {
        return PackError(fmt::format("{}:{}: {}", file.string(), slip.Line, slip.Cause));
    };
    // Comes before the parser, so that a bad byte is reported as such and not as whatever the
    // parser makes of it.
    if (const auto slip = FindNonUtf8(source)) {
        throw fault(*slip);
    }
    std::istringstream text(source);
    Builder builder(file.string(), source);
    try {
        YAML::Parser(text).HandleNextDocument(builder);
    } catch (const YAML::Exception& failure) {
        throw PackError(DescribeParseFault(file.string(), source, failure));
    }
    // Only meaningful after a successful parse: it looks for mistakes that the parser read as
    // something else, such as a key without its colon.
    if (const auto slip = FindHiddenSlip(source)) {
        throw fault(*slip);
    }
    return builder.TakeRoot();
}

std::string YamlNode::Where() const {
    return fmt::format("{}:{}", _source->File, _line);
}

void YamlNode::Fail(std::string_view fault) const {
    throw PackError(fmt::format("{}: {}{}{}", Where(), _key, _key.empty() ? "" : ": ", fault));
}

const std::vector<YamlNode>& YamlNode::ChildrenOf(Kind kind, std::string_view fault) const {
    // A key with nothing after it, as "tags:", passes here and gives its empty list of children. A
    // scalar, or a list where a map is asked for, throws.
    if (_kind != kind && _kind != Kind::Empty) {
        Fail(fault);
    }
    return _children;
}

// Null means only that the key is absent; on a list or a scalar, Entries throws. The pointer leads
// into this node's children and is valid no longer than they are. Add refuses duplicates, so the
// first match is the only one.
const YamlNode* YamlNode::Find(std::string_view key) const {
    for (const YamlNode& entry : Entries()) {
        if (entry._key == key) {
            return &entry;
        }
    }
    return nullptr;
}

const YamlNode& YamlNode::operator[](std::string_view key) const {
    const YamlNode* value = Find(key);
    if (!value) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *value;
}

const YamlNode& YamlNode::Optional(std::string_view key) const {
    // Made by a Builder so that it has a _source, which Where reads when a caller asks this value
    // for something it is not. It is static because a reference to it is returned.
    static const YamlNode empty = Builder("", "").TakeRoot();
    const YamlNode* value = Find(key);
    return value ? *value : empty;
}

void YamlNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const YamlNode& entry : Entries()) {
        if (std::ranges::find(keys, entry._key) != keys.end()) {
            continue;
        }
        // Only in a flow map can a stray comma produce such a key, so elsewhere the plain message
        // with the expected keys is given.
        if (_isFlow && entry._kind == Kind::Empty) {
            entry.Fail(DescribeKeyWithoutValue(entry._key, keys));
        }
        entry.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
    }
}

const YamlNode* YamlNode::AllowOneOf(std::initializer_list<std::string_view> keys) const {
    const YamlNode* chosen = nullptr;
    for (const std::string_view key : keys) {
        if (const YamlNode* value = Find(key)) {
            // The order is that of `keys`, not of the file: the fault is reported at the key
            // listed later and names the earlier one.
            if (chosen) {
                value->Fail(fmt::format("cannot go together with \"{}\"", chosen->_key));
            }
            chosen = value;
        }
    }
    return chosen;
}

const std::string& YamlNode::Text() const {
    // Covers an empty value, "" in quotation marks, and lists and maps, whose _text is never
    // filled. A plain 12 passes as the text "12".
    if (_text.empty()) {
        Fail("expected a text");
    }
    return _text;
}

const std::string& YamlNode::ShownText() const {
    // The parser has already removed the first word: "&more to come" leaves only "to come", which
    // would look like a complete text.
    if (_prefix) {
        Fail(fmt::format("a text beginning with \"{}\" must be in quotation marks, or its first word is taken for {}",
                         _prefix, _prefix == '&' ? "an anchor" : "a tag"));
    }
    const auto cut = [this]() -> std::optional<YamlSlip> {
        if (_kind == Kind::Plain) {
            return FindCommentCut(_source->Text, _line, _valueLine, _column, _text);
        }
        // An empty text may be one that a comment took whole, just after its key's colon.
        const int afterColon = _keyColumn + static_cast<int>(_key.size()) + 1;
        // With the key "en" at column 2, the colon is at 4 and the search starts at 2 + 2 + 1 = 5.
        // A list item has no key, so its _keyColumn is -1 and it is not searched.
        return _kind == Kind::Empty && _keyColumn >= 0 ? FindCommentCut(_source->Text, _line, _line, afterColon, "")
                                                       : std::nullopt;
    }();
    // Comes before Text, which would report a text lost to a comment merely as missing.
    if (cut) {
        Fail(cut->Cause);
    }
    return Text();
}

int YamlNode::Int() const {
    // Goes by the text alone, so a quoted "12" is accepted too, unlike in ToJson; "1.0" is
    // refused.
    const auto number = ParseNumber<int>(_text);
    if (!number) {
        Fail("expected a whole number");
    }
    return *number;
}

float YamlNode::Number() const {
    const auto number = ParseNumber<float>(_text);
    if (!number) {
        Fail("expected a number");
    }
    return *number;
}

bool YamlNode::Bool() const {
    if (_text != "true" && _text != "false") {
        Fail("expected true or false");
    }
    return _text == "true";
}

std::string YamlNode::TextOr(std::string_view key, std::string_view fallback) const {
    const YamlNode* value = Find(key);
    // The fallback stands in for an absent key only. A key that is there with an empty value still
    // throws, here and in the other methods with a fallback.
    return value ? value->Text() : std::string(fallback);
}

int YamlNode::IntOr(std::string_view key, int fallback) const {
    const YamlNode* value = Find(key);
    return value ? value->Int() : fallback;
}

int YamlNode::CountOr(std::string_view key, int fallback) const {
    const int count = IntOr(key, fallback);
    // The fallback must not be negative either: without the key, the lookup for the message would
    // itself throw that the key is missing.
    if (count < 0) {
        (*this)[key].Fail("must not be negative");
    }
    return count;
}

float YamlNode::NumberOr(std::string_view key, float fallback) const {
    const YamlNode* value = Find(key);
    return value ? value->Number() : fallback;
}

bool YamlNode::BoolOr(std::string_view key, bool fallback) const {
    const YamlNode* value = Find(key);
    return value ? value->Bool() : fallback;
}

Json YamlNode::ToJson() const {
    Json json;
    switch (_kind) {
    case Kind::Empty:
        break;
    case Kind::Quoted:
        json = _text;
        break;
    case Kind::Plain:
        // Whole numbers are tried first, so 3 stays an integer and 3.5 becomes a double. One too
        // large for 64 bits also becomes a double, and "12 apples" fails both and stays a text.
        if (const auto whole = ParseNumber<std::int64_t>(_text)) {
            json = *whole;
        } else if (const auto number = ParseNumber<double>(_text)) {
            json = *number;
        } else {
            json = _text == "true" || _text == "false" ? Json(Bool()) : Json(_text);
        }
        break;
    case Kind::List:
        json = Json::array();
        for (const YamlNode& item : _children) {
            json.push_back(item.ToJson());
        }
        break;
    case Kind::Map:
        json = Json::object();
        for (const YamlNode& entry : _children) {
            json[entry._key] = entry.ToJson();
        }
        break;
    }
    return json;
}

} // namespace dusk
