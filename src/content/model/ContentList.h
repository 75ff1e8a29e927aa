#pragma once

#include "engine/core/Ref.h"
#include "engine/data/AssetSource.h"
#include "engine/data/JsonFwd.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace dusk {

struct ReadContext;
template <class T>
struct JsonCodec;

/// The chapters, scenes, sentences or answers of one parent, in list order. Main thread only.
///
/// Records never move in memory, and every way to one is checked. A data file holds either the records or the name of
/// a config that does; that config is read when the list is first used, so a story costs only what is read of it.
template <class T>
class ContentList {
    using Storage = std::vector<std::shared_ptr<T>>;

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(Storage::const_iterator place) : _place(place) {}

        T& operator*() const { return **_place; }
        T* operator->() const { return _place->get(); }
        Iterator& operator++() { return *this = Iterator(_place + 1); }
        Iterator operator++(int) { return Iterator(_place++); }
        bool operator==(const Iterator&) const = default;

    private:
        Storage::const_iterator _place;
    };

    Iterator begin() const { return Iterator(Records().begin()); }
    Iterator end() const { return Iterator(Records().end()); }

    int Count() const { return static_cast<int>(Records().size()); }
    bool IsEmpty() const { return Records().empty(); }

    /// These throw for a position that the list does not have.
    T& operator[](int position) const { return *Share(position); }
    T& Front() const { return (*this)[0]; }
    T& Back() const { return (*this)[Count() - 1]; }
    const std::shared_ptr<T>& Share(int position) const { return Records().at(position); }

    /// The first record with exactly this id, or an empty handle.
    Ref<T> Find(const std::string& id) const;
    /// Its position, or -1.
    int IndexOf(const std::string& id) const;
    /// The position of this very record, or -1.
    int IndexOf(const T& record) const;

    /// These change the list alone; `ContentDataUtils` keeps the records' links in step.
    T& Add(std::shared_ptr<T> record) { return Insert(Count(), std::move(record)); }
    T& Insert(int position, std::shared_ptr<T> record);
    void RemoveAt(int position);
    void Swap(int first, int second);

private:
    friend struct JsonCodec<ContentList>;

    Storage& Records() const;

    mutable Storage _records;
    mutable std::unique_ptr<AssetFile> _unread;
};

/// Fields that hold their default are not written.
template <class T>
struct JsonCodec<ContentList<T>> {
    static void Read(const Json& json, ContentList<T>& list, const ReadContext& context);
    static Json Write(const ContentList<T>& list);
};

} // namespace dusk
