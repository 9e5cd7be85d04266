#pragma once

#include "core/model/BauleistungRecords.h"

#include <optional>
#include <vector>

namespace tessarin {

// The objects of one work item, always in ascending start station and numbered 1, 2, 3 ...
// in that order. Equal start stations keep the order in which they came.
class BLObjektList {
public:
    BLObjektList() = default;
    explicit BLObjektList(std::vector<CBLObjekt> objects);

    // Appends an object and puts the list back into station order.
    void add(const CBLObjekt& object);
    const CBLObjekt* findByLfdNr(int lfdNr) const;
    // Replaces the object with the same LfdNr; re-sorts when its start station changed.
    bool replace(const CBLObjekt& object);
    bool removeByLfdNr(int lfdNr);

    // Number of objects whose start station lies in [from, to].
    int countStartingIn(float from, float to) const;
    // The first object with Station_Anfang <= x < Station_Ende, or none.
    const CBLObjekt* containing(float x) const;

    // Index of the next object after `position` whose start lies at or before x (and, when a
    // sheet range is given, inside it); -1 when there is none. Start with position -1.
    int nextStartingAtOrBefore(int position, float x,
                               std::optional<std::pair<float, float>> range = {}) const;

    // Sorts by start station (stable) and renumbers from 1.
    void sortAndRenumber();

    const std::vector<CBLObjekt>& objects() const { return m_objects; }
    int size() const { return static_cast<int>(m_objects.size()); }
    const CBLObjekt& operator[](int index) const { return m_objects[index]; }
    CBLObjekt& operator[](int index) { return m_objects[index]; }

private:
    int indexOf(int lfdNr) const;

    std::vector<CBLObjekt> m_objects;
};

// containing() for many stations in a row, in O(log n) each: an evaluation asks once per
// measuring point, and long work items have thousands of objects. The list must not change
// while the search is in use.
class ObjektSuche {
public:
    explicit ObjektSuche(const BLObjektList& objekte);
    const CBLObjekt* containing(float x) const;

private:
    const BLObjektList& m_objekte;
    // The largest end station of the objects up to each index. It first exceeds x at the first
    // object that ends after x; since starts ascend, only that one can be the first to contain x.
    std::vector<float> m_hoechstesEnde;
};

} // namespace tessarin
