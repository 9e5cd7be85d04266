// The line tables serve writing and reading at once, so an index typed twice would go unnoticed
// by a round trip: one member is written there, and both are read from it.
#include "exchange/EdxLineTables.h"

#include "exchange/EdxBauleistungTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace tessarin;
using namespace tessarin::edx;

namespace {

// Collects the field indices a table names, whatever the form.
struct FieldIndices {
    std::vector<size_t> all;

    void text(size_t index, auto&) { all.push_back(index); }
    void integer(size_t index, auto&) { all.push_back(index); }
    void integerOr(size_t index, auto&, auto) { all.push_back(index); }
    void flag(size_t index, auto&) { all.push_back(index); }
    void dec(size_t index, auto&, int) { all.push_back(index); }
    void decUnlessZero(size_t index, auto&, int, bool = true) { all.push_back(index); }
    void named(size_t index, auto&, const auto&) { all.push_back(index); }
    void fixedFlag(size_t index, bool) { all.push_back(index); }
    void fixedDec(size_t index, double, int) { all.push_back(index); }
};

template <class Table> void expectEachIndexOnceWithinTheLine(const char* table) {
    typename Table::Record record;
    FieldIndices indices;
    Table::exchange(indices, record);
    std::vector<size_t> sorted = indices.all;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_FALSE(sorted.empty()) << table;
    EXPECT_LT(sorted.back(), Table::kSection.fields) << table;
    const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
    if (twice != sorted.end())
        ADD_FAILURE() << table << ": field " << *twice << " named twice";
}

} // namespace

TEST(EdxLineTables, EachTableNamesAFieldAtMostOnceAndNoneBeyondItsLine) {
    expectEachIndexOnceWithinTheLine<BaumassnahmeLine>("ProjectLine");
    expectEachIndexOnceWithinTheLine<BauleistungLine>("WorkItemLine");
    expectEachIndexOnceWithinTheLine<ObjectLine>("ObjectLine");
    expectEachIndexOnceWithinTheLine<AbrechnungsbereichLine>("BillingAreaLine");
    expectEachIndexOnceWithinTheLine<PointLine>("PointLine");
    expectEachIndexOnceWithinTheLine<AufmassblattLine>("SheetLine");
    expectEachIndexOnceWithinTheLine<RowLine>("RowLine");
}
