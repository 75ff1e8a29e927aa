#pragma once

#include "content/model/ContentList.h"

#include <string>

namespace dusk {

/// A link in the chain that play follows through the chapters, the scenes of a chapter or the sentences of a scene.
class IContentData {
public:
    virtual ~IContentData() = default;

    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    virtual bool First() const = 0;
    virtual void SetFirst(bool first) = 0;
    virtual bool Last() const = 0;
    virtual void SetLast(bool last) = 0;
    virtual const std::string& Next() const = 0;
    virtual void SetNext(std::string id) = 0;
    virtual const std::string& Previous() const = 0;
    virtual void SetPrevious(std::string id) = 0;
};

/// What the three linked levels hold under the same names.
class ContentData : public Object, public IContentData {
public:
    /// A GUID, and the record's key in the story's word tables.
    std::string Id;
    bool IsFirst = false;
    bool IsLast = false;

    const std::string& ID() const final { return Id; }
    void SetID(std::string id) final { Id = std::move(id); }
    bool First() const final { return IsFirst; }
    void SetFirst(bool first) final { IsFirst = first; }
    bool Last() const final { return IsLast; }
    void SetLast(bool last) final { IsLast = last; }
};

/// The first record in list order that is flagged first, or an empty handle.
template <std::derived_from<IContentData> T>
Ref<T> FindFlaggedFirst(const ContentList<T>& list) {
    for (T& record : list) {
        if (record.First()) {
            return &record;
        }
    }
    return nullptr;
}

} // namespace dusk
