// Layout rules of the main window.
#include "app/ui/shell/MainLayout.h"

#include <algorithm>

namespace zr {

MainLayout ComputeMainLayout(const MainLayoutInput& in) {
    MainLayout out;
    // The upper clamp first: a window narrower than 60 twips still gets the lower bound.
    int x = std::min(in.SplitterX, in.InnerWidth - MinSplitterTwips);
    x = std::max(x, MinSplitterTwips);
    out.SplitterX = x;

    const int top = in.ToolBarVisible ? in.ToolBarHeight : 0;
    int height = in.InnerHeight;
    if (in.StatusBarVisible) height -= in.StatusBarHeight;
    if (in.ToolBarVisible) height -= in.ToolBarHeight;
    height = std::max(height, 0);

    out.Tree = {0, top, x, height};
    out.SplitterBar = {x, top, GridGapTwips, height};
    const int gridLeft = x + GridGapTwips;
    out.Grid = {gridLeft, top, std::max(in.InnerWidth - gridLeft, MinGridWidthTwips),
                std::max(height - GridHeightTrimTwips, 0)};
    return out;
}

int ClampSplitterDrag(int x, int windowWidth) {
    return std::max(std::min(x, windowWidth / 2), MinSplitterTwips);
}

int FillerColumnWidth(int gridWidth, int dataColumnsWidth) {
    return std::max(gridWidth - dataColumnsWidth, 0);
}

}  // namespace zr
