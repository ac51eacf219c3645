// The rows of a QtTest data function from a table of cases that have a Name: one row per
// case, carrying its index in the column "index".
#pragma once

#include <QtTest>

namespace zr::test {

template <class Cases>
void AddCaseRows(const Cases& cases) {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) QTest::newRow(cases[i].Name) << i;
}

}  // namespace zr::test
