// The shared table of listed slices as Qt Test data.
#pragma once

#include "../shared/step_table.h"

#include <QtTest>
#include <initializer_list>

Q_DECLARE_METATYPE(velmora::testing::ListedSlices)

namespace velmora::testing {

// Adds the column "row" and a data row, named as listed, for each listed row
// of the windows standing on `bases` and of the kinds `sums`.
inline void AddListedRows(std::initializer_list<int> bases, std::initializer_list<TSumKind> sums) {
    QTest::addColumn<ListedSlices>("row");
    for (const ListedSlices& row : ListedOf(bases, sums)) {
        QTest::newRow(row.name.c_str()) << row;
    }
}

} // namespace velmora::testing
