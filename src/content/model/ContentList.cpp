/*
 * Implements the shared list behind chapters, scenes, sentences and answers, and its JSON form.
 * Reading a name only notes the file in `_unread`; Records() loads it on first use, and the
 * lookups and edits all go through Records(), so even a const call may read a file.
 */
#include "content/model/ContentList.h"

#include "content/model/Chapter.h"
#include "engine/data/AssetLoading.h"
#include "engine/graphics/Picture.h"

#include <algorithm>
#include <stdexcept>

namespace dusk {
namespace {

template <class Range, class Predicate>
int PositionWhere(const Range& range, Predicate matches) {
    const auto found = std::ranges::find_if(range, matches);
    return found == range.end() ? -1 : static_cast<int>(found - range.begin());
}

} // namespace

template <class T>
Ref<T> ContentList<T>::Find(const std::string& id) const {
    const int position = IndexOf(id);
    return position < 0 ? nullptr : _records[position].get();
}

// A walk, not an index: an author may change an id in place, and no list is long enough to need one.
template <class T>
int ContentList<T>::IndexOf(const std::string& id) const {
    return PositionWhere(Records(), [&](const auto& record) { return record->Id == id; });
}

template <class T>
int ContentList<T>::IndexOf(const T& record) const {
    // Appending asks for the last record each time.
    if (!IsEmpty() && &Back() == &record) {
        return Count() - 1;
    }
    // Compares addresses, so a copy with the same id is not found.
    return PositionWhere(Records(), [&](const auto& held) { return held.get() == &record; });
}

template <class T>
T& ContentList<T>::Insert(int position, std::shared_ptr<T> record) {
    // A position equal to Count() appends: with 3 records, 0 to 3 are valid. Add comes through
    // here too, so null is kept out and iterators can dereference unchecked.
    if (!record || position < 0 || position > Count()) {
        throw std::out_of_range("No record, or no such place in the list");
    }
    Storage& records = Records();
    return **records.insert(records.begin() + position, std::move(record));
}

template <class T>
void ContentList<T>::RemoveAt(int position) {
    // Throws for a bad position before anything changes, and keeps the record alive until the
    // erase is done, so its destructor does not run while the vector is shifting.
    const std::shared_ptr<T> leaving = Share(position);
    Records().erase(_records.begin() + position);
}

template <class T>
void ContentList<T>::Swap(int first, int second) {
    Storage& records = Records();
    // A -1 from IndexOf becomes a huge index here, so at() throws. Only the pointers trade places;
    // the records stay where they are in memory.
    std::swap(records.at(first), records.at(second));
}

template <class T>
auto ContentList<T>::Records() const -> Storage& {
    if (_unread) {
        const auto stored = ReadConfig<ContentList>(*_unread, false);
        _records = std::move(stored->_records);
        // Cleared only after the records are in, so if reading throws, the next use tries again.
        _unread.reset();
    }
    return _records;
}

template <class T>
void JsonCodec<ContentList<T>>::Read(const Json& json, ContentList<T>& list, const ReadContext& context) {
    list = {};
    if (json.is_string()) {
        list._unread = std::make_unique<AssetFile>(LocateAsset<T>(context.Source, json.get<std::string>()));
        return;
    }
    // Null passes as an empty list, since iterating over it yields nothing.
    ExpectJson(json.is_array() || json.is_null(), "a list or the name of one", json);
    for (const Json& record : json) {
        FromJson(record, list.Add(std::make_shared<T>()), context);
    }
}

template <class T>
Json JsonCodec<ContentList<T>>::Write(const ContentList<T>& list) {
    Json records = Json::array();
    if (list.IsEmpty()) {
        return records;
    }
    // A blank Sentence draws new GUIDs, so real ids differ from these defaults and are written,
    // while a MessageSeconds of 4 is left out.
    const Json defaults = ToJson(T{});
    for (const T& record : list) {
        Json& written = records.emplace_back(Json::object());
        ForEachField<T>([&](auto field) {
            if (Json value = ToJson(record.*field.pointer); value != defaults.at(field.name)) {
                written[field.name] = std::move(value);
            }
        });
    }
    return records;
}

// The member bodies live in this source file, so a list of another record type needs its own two
// lines here to link.
template class ContentList<Chapter>;
template class ContentList<SceneDialog>;
template class ContentList<Sentence>;
template class ContentList<Answer>;
template struct JsonCodec<ContentList<Chapter>>;
template struct JsonCodec<ContentList<SceneDialog>>;
template struct JsonCodec<ContentList<Sentence>>;
template struct JsonCodec<ContentList<Answer>>;

} // namespace dusk
