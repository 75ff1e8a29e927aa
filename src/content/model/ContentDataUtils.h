#pragma once

#include "content/model/ContentData.h"
#include "engine/core/Guid.h"

/// Changes one level of a story while keeping its chain whole.
namespace dusk::ContentDataUtils {

inline void Link(IContentData& earlier, IContentData& later) {
    earlier.SetNext(later.ID());
    later.SetPrevious(earlier.ID());
}

/// Gives the element its id and inserts it behind `before`. With no `after` it ends the chain.
template <std::derived_from<IContentData> T>
T& AddContentUnderElement(ContentList<T>& list, std::shared_ptr<T> newElement, std::type_identity_t<Ref<T>> before,
                          std::type_identity_t<Ref<T>> after, std::string id = NewGuid()) {
    const bool isOnly = list.IsEmpty();
    T& added = list.Insert(isOnly ? 0 : list.IndexOf(*before) + 1, std::move(newElement));
    added.SetID(std::move(id));
    added.SetFirst(isOnly);
    added.SetLast(isOnly || !after);
    if (!isOnly) {
        before->SetLast(false);
        Link(*before, added);
        if (after) {
            Link(added, *after);
        }
    }
    return added;
}

/// Gives the element its id and makes it the last of the list and of the chain.
template <std::derived_from<IContentData> T>
T& AddContent(ContentList<T>& list, std::shared_ptr<T> newElement, std::string id = NewGuid()) {
    const Ref<T> last = list.IsEmpty() ? nullptr : &list.Back();
    return AddContentUnderElement(list, std::move(newElement), last, nullptr, std::move(id));
}

/// Removes the element, if the list holds it, and joins its neighbours.
template <std::derived_from<IContentData> T>
void DeleteContent(ContentList<T>& list, const T& element) {
    const int position = list.IndexOf(element);
    if (position < 0) {
        return;
    }
    const bool hasEarlier = position > 0;
    const bool hasLater = position + 1 < list.Count();
    if (hasEarlier && hasLater) {
        Link(list[position - 1], list[position + 1]);
    } else if (hasLater) {
        list[position + 1].SetFirst(true);
    } else if (hasEarlier) {
        list[position - 1].SetLast(true);
    }
    list.RemoveAt(position);
}

/// Exchanges list positions only: the chain, and so play, is unchanged.
template <std::derived_from<IContentData> T>
void SwapElementsInList(ContentList<T>& list, const T& first, const T& second) {
    list.Swap(list.IndexOf(first), list.IndexOf(second));
}

/// Swaps the element with the one `offset` places further on, if there is one.
template <std::derived_from<IContentData> T>
void MoveInList(ContentList<T>& list, const T& element, int offset) {
    const int from = list.IndexOf(element);
    if (const int to = from + offset; from >= 0 && to >= 0 && to < list.Count()) {
        SwapElementsInList(list, element, list[to]);
    }
}

} // namespace dusk::ContentDataUtils
