#pragma once

#include "engine/data/AssetSource.h"
#include "engine/data/JsonFwd.h"

#include <boost/describe/class.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dusk {

struct ReadContext;
template <class T>
struct JsonCodec;

struct Word {
    std::string Id;
    std::string Text;
};
BOOST_DESCRIBE_STRUCT(Word, (), (Id, Text))

/// Texts by id, for any thread. Of two words with one id, the first counts.
///
/// A data file holds either the words or `{"Pages": [config names]}`. An id's hash picks its page and a page is read
/// when first asked, so a lookup costs the same however long the story is.
class WordList {
public:
    static constexpr const char* PagesKey = "Pages";

    /// Deals words into the pages in which they will be looked for.
    static std::vector<std::vector<Word>> Paginate(std::vector<Word> words);

    std::optional<std::string> Find(const std::string& id) const;
    void Set(const std::string& id, std::string text);
    void Remove(const std::string& id);
    std::vector<Word> All() const;

private:
    friend struct JsonCodec<WordList>;
    using Texts = std::map<std::string, std::string>;

    struct Page {
        Texts Loaded;
        std::optional<AssetFile> Unread;

        Texts& Open();
        void Fill(std::vector<Word> words);
    };

    /// The caller holds the lock.
    Texts& PageOf(const std::string& id) const;

    mutable std::mutex _lock;
    mutable std::vector<Page> _pages = std::vector<Page>(1);
};

template <>
struct JsonCodec<WordList> {
    static void Read(const Json& json, WordList& list, const ReadContext& context);
    static Json Write(const WordList& list);
};

} // namespace dusk
