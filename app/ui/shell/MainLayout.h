// Layout rules of the main window: where tree, splitter bar and channel grid go for a
// splitter position, how far a drag may move the splitter, and the narrowest window. All
// values are twips (1440 per inch), the unit the window's design figures are given in; the
// window converts at its edge with TwipsPerPixel.
#pragma once

namespace zr {

inline constexpr int MinSplitterTwips = 30;
inline constexpr int GridGapTwips = 40;  // between splitter bar and grid
inline constexpr int MinGridWidthTwips = 10700;
inline constexpr int GridHeightTrimTwips = 30;
inline constexpr int MinWindowWidthTwips = 3000;
inline constexpr int DefaultSplitterTwips = 2400;

struct LayoutRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const LayoutRect&) const = default;
};

struct MainLayoutInput {
    int SplitterX = DefaultSplitterTwips;
    int InnerWidth = 0;  // the window's client area
    int InnerHeight = 0;
    int ToolBarHeight = 0;  // 0 when the bar lies outside the client area
    bool ToolBarVisible = true;
    int StatusBarHeight = 0;
    bool StatusBarVisible = true;
};

struct MainLayout {
    int SplitterX = 0;  // after clamping
    LayoutRect Tree;
    LayoutRect SplitterBar;
    LayoutRect Grid;
};

// `SizeControls`: the splitter position clamped to 30 .. client width - 30; the grid never
// narrower than MinGridWidthTwips (it then reaches past the right edge).
MainLayout ComputeMainLayout(const MainLayoutInput& in);

// Where the drag feedback bar may go while the splitter is being dragged: 30 .. half the
// window width.
int ClampSplitterDrag(int x, int windowWidth);

// The filler column's width: all grid width beyond the data columns, never negative.
int FillerColumnWidth(int gridWidth, int dataColumnsWidth);

// Twips per screen pixel at a logical resolution (96 dpi gives 15).
inline double TwipsPerPixel(double logicalDpi) { return logicalDpi > 0 ? 1440.0 / logicalDpi : 15; }

}  // namespace zr
