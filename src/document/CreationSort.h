#pragma once

#include "document/Namespace.h"

#include <utility>
#include <vector>

namespace tallivoranda::document {

// The sort a new order of the in-memory table is made with: a quicksort over positions l..r
// around the middle element. It is not stable: the order of equal keys is exactly what these
// steps make of the list, and stored schedules rely on it. compare(a, b) returns below, at or
// above zero.
template <class T, class Compare>
void CreationSortRange(std::vector<T>& list, int l, int r, const Compare& compare)
{
    int i = 0;
    do {
        i = l;
        int j = r;
        const T pivot = list[(l + r) / 2];
        do {
            while (compare(list[i], pivot) < 0)
                ++i;
            while (compare(list[j], pivot) > 0)
                --j;
            if (i <= j) {
                std::swap(list[i], list[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (l < j)
            CreationSortRange(list, l, j, compare);
        l = i;
    } while (i < r);
}

template <class T, class Compare> void CreationSort(std::vector<T>& list, const Compare& compare)
{
    if (list.size() >= 2)
        CreationSortRange(list, 0, static_cast<int>(list.size()) - 1, compare);
}

} // namespace tallivoranda::document
