/*
 * Splits a word table into pages by a hash of the id, and reads a page from its config when a
 * lookup first lands on it. `Paginate` and `PageOf` must agree on the hash and the page count, or
 * words are looked for in the wrong page. One mutex covers the public lookups and edits, including
 * the reading of a page.
 */
#include "content/text/WordList.h"

#include "engine/data/AssetLoading.h"

#include <cstdint>

namespace dusk {
namespace {

constexpr std::size_t WordsPerPage = 64;

/// FNV-1a. Packed pages depend on the value, so it cannot be `std::hash`, which differs between libraries.
std::size_t PageNumber(const std::string& id, std::size_t pageCount) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : id) {
        // Without the cast, a byte above 127 would be negative where `char` is signed, and the
        // hash would differ between platforms.
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return hash % pageCount;
}

} // namespace

std::vector<std::vector<Word>> WordList::Paginate(std::vector<Word> words) {
    // The extra page keeps the count above zero for the modulo: 0 to 63 words make one page, 64
    // make two.
    std::vector<std::vector<Word>> pages((words.size() / WordsPerPage) + 1);
    for (Word& word : words) {
        pages[PageNumber(word.Id, pages.size())].push_back(std::move(word));
    }
    return pages;
}

std::optional<std::string> WordList::Find(const std::string& id) const {
    const std::scoped_lock lock(_lock);
    const Texts& texts = PageOf(id);
    const auto found = texts.find(id);
    // Hands out a copy, since another thread may change the entry once the lock is gone.
    return found == texts.end() ? std::nullopt : std::optional(found->second);
}

void WordList::Set(const std::string& id, std::string text) {
    const std::scoped_lock lock(_lock);
    PageOf(id)[id] = std::move(text);
}

void WordList::Remove(const std::string& id) {
    const std::scoped_lock lock(_lock);
    PageOf(id).erase(id);
}

std::vector<Word> WordList::All() const {
    const std::scoped_lock lock(_lock);
    std::vector<Word> words;
    for (Page& page : _pages) {
        for (const auto& [id, text] : page.Open()) {
            words.push_back({id, text});
        }
    }
    return words;
}

WordList::Texts& WordList::PageOf(const std::string& id) const {
    return _pages[PageNumber(id, _pages.size())].Open();
}

WordList::Texts& WordList::Page::Open() {
    if (Unread) {
        // If the read throws, `Unread` stays set and the next lookup tries again.
        Fill(std::move(*ReadConfig<std::vector<Word>>(*Unread, false)));
        Unread.reset();
    }
    return Loaded;
}

void WordList::Page::Fill(std::vector<Word> words) {
    for (Word& word : words) {
        // `try_emplace` keeps the text already there, which is how the first of two equal ids
        // counts; `Set` overwrites instead.
        Loaded.try_emplace(std::move(word.Id), std::move(word.Text));
    }
}

void JsonCodec<WordList>::Read(const Json& json, WordList& list, const ReadContext& context) {
    std::vector<WordList::Page> pages;
    if (json.contains(WordList::PagesKey)) {
        std::vector<std::string> names;
        FromJson(json[WordList::PagesKey], names, context);
        ExpectJson(!names.empty(), "at least one page", json);
        for (const std::string& name : names) {
            pages.push_back({.Unread = LocateAsset<Word>(context.Source, name)});
        }
    } else {
        std::vector<Word> words;
        FromJson(json, words, context);
        pages.emplace_back().Fill(std::move(words));
    }
    // Assigned last, so JSON that fails to parse leaves the list as it was.
    list._pages = std::move(pages);
}

// Opens the pages still unread and writes one flat list, even for a table that was read from
// pages.
Json JsonCodec<WordList>::Write(const WordList& list) {
    return ToJson(list.All());
}

} // namespace dusk
