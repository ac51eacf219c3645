// Layout rules of the main window, as functions and as the user drags the splitter bar.
#include <QTreeWidget>
#include <QtTest>

#include "app/ui/shell/MainLayout.h"
#include "app/ui/shell/MainWindow.h"
#include "support/UiFixture.h"

using namespace zr;
using zr::test::UiFixture;

class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void splitterPositionIsClamped_data();
    void splitterPositionIsClamped();
    void barsTakeTheirHeight();
    void dragStopsAtThirtyAndHalfTheWidth();
    void draggingTheBarMovesTreeAndGrid();
};

// Each row gives a requested splitter x and inner width, in twips, and the expected clamped x and
// grid width.
void LayoutTest::splitterPositionIsClamped_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("clamped");
    QTest::addColumn<int>("gridWidth");
    // 3000 is in range: the grid starts at 3040 and its width is 20000 - 3040 = 16960.
    QTest::newRow("inside") << 3000 << 20000 << 3000 << 20000 - 3040;
    // 10 is raised to the floor of 30, so the grid starts at 70.
    QTest::newRow("below 30") << 10 << 20000 << 30 << 20000 - 70;
    // 19990 is capped at 19970, 30 short of the width; the grid would have no room left, so it
    // takes its minimum width of 10700.
    QTest::newRow("past the right edge") << 19990 << 20000 << 19970 << 10700;
    // 12000 - 5040 = 6960 is below 10700, so the grid keeps 10700 and runs past the window's right
    // edge.
    QTest::newRow("grid never narrower than 10700") << 5000 << 12000 << 5000 << 10700;
    // In a 40-twip window the cap of 40 - 30 = 10 is below the floor, and the floor of 30 wins.
    QTest::newRow("tiny window") << 500 << 40 << 30 << 10700;
}

void LayoutTest::splitterPositionIsClamped() {
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, clamped);
    QFETCH(int, gridWidth);
    MainLayoutInput in;
    in.SplitterX = x;
    in.InnerWidth = width;
    in.InnerHeight = 9000;
    const MainLayout out = ComputeMainLayout(in);
    QCOMPARE(out.SplitterX, clamped);
    QCOMPARE(out.Tree.Width, clamped);
    QCOMPARE(out.SplitterBar.Left, clamped);
    // The grid starts 40 twips right of the splitter, past the bar.
    QCOMPARE(out.Grid.Left, clamped + 40);
    QCOMPARE(out.Grid.Width, gridWidth);
}

void LayoutTest::barsTakeTheirHeight() {
    struct Case {
        bool Tool, Status;
        int Top, Height;
    };
    // Tree and grid start below the 400-twip toolbar only when it is shown, and they lose the
    // height of each bar that is shown: 9000 - 400 - 300 = 8300 with both.
    for (const Case c : {Case{true, true, 400, 9000 - 400 - 300}, Case{false, true, 0, 8700},
                         Case{true, false, 400, 8600}, Case{false, false, 0, 9000}}) {
        MainLayoutInput in;
        in.InnerWidth = 15000;
        in.InnerHeight = 9000;
        in.ToolBarHeight = 400;
        in.ToolBarVisible = c.Tool;
        in.StatusBarHeight = 300;
        in.StatusBarVisible = c.Status;
        const MainLayout out = ComputeMainLayout(in);
        QCOMPARE(out.Tree.Top, c.Top);
        QCOMPARE(out.Tree.Height, c.Height);
        QCOMPARE(out.Grid.Top, c.Top);
        // The grid is always 30 twips shorter than the tree and the splitter bar.
        QCOMPARE(out.Grid.Height, c.Height - 30);
        QCOMPARE(out.SplitterBar.Height, c.Height);
    }
}

// A drag is held between 30 and half the width: 7000 on a 12000-wide window stops at 6000, and
// -200 or 20 rise to 30. Unlike ComputeMainLayout, the cap here is half the width.
void LayoutTest::dragStopsAtThirtyAndHalfTheWidth() {
    QCOMPARE(ClampSplitterDrag(5000, 12000), 5000);
    QCOMPARE(ClampSplitterDrag(7000, 12000), 6000);
    QCOMPARE(ClampSplitterDrag(-200, 12000), 30);
    QCOMPARE(ClampSplitterDrag(20, 12000), 30);
}

void LayoutTest::draggingTheBarMovesTreeAndGrid() {
    UiFixture f;
    MainWindow window(*f.App);
    window.resize(1000, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget* bar = window.findChild<QWidget*>("imgSplitter");
    QWidget* feedback = window.findChild<QWidget*>("picSplitter");
    QWidget& tree = window.Tree();
    QVERIFY(!feedback->isVisible());

    // Pressing on the bar shows the feedback widget, which follows the drag until the button is
    // released.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(1, 10));
    QVERIFY(feedback->isVisible());
    // The move event is built by hand with the left button held. Its local point is window point
    // (900, 10) mapped into the bar's coordinates.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(bar->mapFromGlobal(window.mapToGlobal(QPoint(900, 10)))),
        window.mapToGlobal(QPointF(900, 10)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    // Held at half the window width.
    QCOMPARE(feedback->x(), 500);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(1, 10));
    QVERIFY(!feedback->isVisible());
    // Release applies the drag: the tree is 500 pixels wide, stored as 7500 twips at 15 twips per
    // pixel, and the grid starts 3 pixels further right, the 40-twip bar rounded to pixels.
    QCOMPARE(tree.width(), 500);
    QCOMPARE(window.SplitterTwips(), 7500);
    QCOMPARE(window.findChild<QWidget*>("MSFlexGrid1")->x(), 503);
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
