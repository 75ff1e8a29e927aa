#pragma once

#include "engine/data/JsonFwd.h"

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// A value of a YAML file that knows where it was written. Asking it for something that it is not throws a
/// `PackError` with the file and the line. An empty value passes for an empty list or map.
class YamlNode {
public:
    /// Also refuses a byte that is no UTF-8, a key that occurs twice in one map, and what the parser accepts although
    /// YAML does not. When the parser fails, the message names the writer's likely mistake at the line where it
    /// begins.
    static YamlNode Load(const std::filesystem::path& file);

    /// The key that this value stands under in its map.
    const std::string& Key() const { return _key; }
    /// "FILE:LINE".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view fault) const;

    bool IsMap() const { return _kind == Kind::Map; }
    bool IsList() const { return _kind == Kind::List; }
    const std::vector<YamlNode>& Items() const { return ChildrenOf(Kind::List, "expected a list"); }
    const std::vector<YamlNode>& Entries() const { return ChildrenOf(Kind::Map, "expected keys with values"); }

    /// Null when the map has no such key.
    const YamlNode* Find(std::string_view key) const;
    /// The value of a key that must be there.
    const YamlNode& operator[](std::string_view key) const;
    /// The value of a key, or an empty value.
    const YamlNode& Optional(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Refuses a map with several of these keys, and gives the value of the one it has, or null.
    const YamlNode* AllowOneOf(std::initializer_list<std::string_view> keys) const;

    /// Never empty.
    const std::string& Text() const;
    /// A text that players read. Also refuses one without quotation marks that YAML did not take whole: cut short by
    /// a comment, or begun with a word that it took for an anchor or a tag.
    const std::string& ShownText() const;
    int Int() const;
    float Number() const;
    bool Bool() const;

    /// The choice that this text names.
    template <class T>
    const T& OneOf(const std::map<std::string, T>& choices) const {
        const auto found = choices.find(Text());
        if (found == choices.end()) {
            std::string names;
            for (const auto& choice : choices) {
                names += (names.empty() ? "" : ", ") + choice.first;
            }
            Fail("expected one of " + names);
        }
        return found->second;
    }

    std::string TextOr(std::string_view key, std::string_view fallback) const;
    int IntOr(std::string_view key, int fallback) const;
    /// Refuses a negative number.
    int CountOr(std::string_view key, int fallback) const;
    float NumberOr(std::string_view key, float fallback) const;
    bool BoolOr(std::string_view key, bool fallback) const;

    /// A plain scalar that reads as a number or as true or false becomes one; a quoted one stays a text.
    Json ToJson() const;

private:
    class Builder;
    enum class Kind { Empty, Plain, Quoted, List, Map };
    struct Source {
        std::string File;
        std::string Text;
    };

    const std::vector<YamlNode>& ChildrenOf(Kind kind, std::string_view fault) const;

    Kind _kind = Kind::Empty;
    /// Of its key, in a map.
    int _line = 1;
    /// Where the value itself begins, from 1 and from 0.
    int _valueLine = 1;
    int _column = 0;
    /// Where its key begins, in a map.
    int _keyColumn = -1;
    /// "&" or "!" for a text without quotation marks that began with an anchor or a tag.
    char _prefix = 0;
    bool _isFlow = false;
    std::shared_ptr<const Source> _source;
    std::string _key;
    std::string _text;
    std::vector<YamlNode> _children;
};

} // namespace dusk
