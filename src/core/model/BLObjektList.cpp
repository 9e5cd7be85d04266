/*
 * Keeps a work item's objects sorted by start station and renumbers them whenever the order may
 * change; lookups by LfdNr scan linearly, while ObjektSuche answers station containment with a
 * running maximum of end stations and a binary search.
 */
#include "core/model/BLObjektList.h"

#include <algorithm>
#include <utility>

namespace tessarin {

BLObjektList::BLObjektList(std::vector<CBLObjekt> objects) : m_objects(std::move(objects)) {
    sortAndRenumber();
}

void BLObjektList::add(const CBLObjekt& object) {
    m_objects.push_back(object);
    sortAndRenumber();
}

int BLObjektList::indexOf(int lfdNr) const {
    for (int i = 0; i < size(); ++i)
        if (m_objects[i].LfdNr == lfdNr)
            return i;
    return -1;
}

const CBLObjekt* BLObjektList::findByLfdNr(int lfdNr) const {
    int index = indexOf(lfdNr);
    return index < 0 ? nullptr : &m_objects[index];
}

bool BLObjektList::replace(const CBLObjekt& object) {
    int index = indexOf(object.LfdNr);
    if (index < 0)
        return false;
    // Only a new start can break the order; a changed end or name keeps positions and numbers.
    bool startChanged = m_objects[index].Station_Anfang != object.Station_Anfang;
    m_objects[index] = object;
    if (startChanged)
        sortAndRenumber();
    return true;
}

bool BLObjektList::removeByLfdNr(int lfdNr) {
    int index = indexOf(lfdNr);
    if (index < 0)
        return false;
    // No renumbering here: deleting object 2 of 3 leaves numbers 1 and 3 until sortAndRenumber
    // runs.
    m_objects.erase(m_objects.begin() + index);
    return true;
}

int BLObjektList::countStartingIn(float from, float to) const {
    int count = 0;
    for (const auto& object : m_objects)
        if (object.Station_Anfang >= from && object.Station_Anfang <= to)
            ++count;
    return count;
}

const CBLObjekt* BLObjektList::containing(float x) const {
    // Builds the maximum table anew on each call, O(n); for many stations keep one ObjektSuche.
    return ObjektSuche(*this).containing(x);
}

int BLObjektList::nextStartingAtOrBefore(int position, float x,
                                         std::optional<std::pair<float, float>> range) const {
    for (int i = position + 1; i < size(); ++i) {
        float start = m_objects[i].Station_Anfang;
        if (start > x)
            return -1; // sorted: no later object starts earlier
        if (range && (start < range->first || start > range->second))
            continue;
        return i;
    }
    return -1;
}

void BLObjektList::sortAndRenumber() {
    // A neighbour-swapping sort that only swaps on a strictly greater start, so objects at the
    // same station stay in the order the user entered them.
    const int n = size();
    // Each pass carries the smallest remaining start down to index i-1; O(n²) swaps at most.
    for (int i = 1; i < n; ++i)
        for (int j = n - 1; j >= i; --j)
            if (m_objects[j - 1].Station_Anfang > m_objects[j].Station_Anfang)
                std::swap(m_objects[j - 1], m_objects[j]);
    for (int i = 0; i < n; ++i)
        m_objects[i].LfdNr = static_cast<int16_t>(i + 1);
}

ObjektSuche::ObjektSuche(const BLObjektList& objekte) : m_objekte(objekte) {
    m_hoechstesEnde.reserve(objekte.size());
    for (const CBLObjekt& objekt : objekte.objects())
        m_hoechstesEnde.push_back(m_hoechstesEnde.empty()
                                      ? objekt.Station_Ende
                                      : std::max(m_hoechstesEnde.back(), objekt.Station_Ende));
}

const CBLObjekt* ObjektSuche::containing(float x) const {
    // Example: objects [0,10), [5,8), [12,20) give maxima 10, 10, 20; x 9 finds index 0 and the
    // first object, x 11 finds index 2 whose start 12 is above 11, so none; x 20 finds no maximum
    // above it, since ends are exclusive.
    const auto ende = std::upper_bound(m_hoechstesEnde.begin(), m_hoechstesEnde.end(), x);
    if (ende == m_hoechstesEnde.end())
        return nullptr;
    const CBLObjekt& objekt = m_objekte[static_cast<int>(ende - m_hoechstesEnde.begin())];
    return objekt.Station_Anfang <= x ? &objekt : nullptr;
}

} // namespace tessarin
