// Where a window's frame goes on a screen: kept where it fits, else moved and shrunk onto it.

#include "core/window_placement.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(FitInside, KeptWhereItFitsMovedAndShrunkWhereNot) {
    const ScreenRect screen{0, 0, 960, 540};  // 1920x1080 at scale 2
    const struct {
        const char* what;
        ScreenRect frame, fitted;
    } cases[] = {
        {"inside", {67, 67, 784, 400}, {67, 67, 784, 400}},
        {"filling the screen exactly", {0, 0, 960, 540}, {0, 0, 960, 540}},
        {"too tall: shrunk, then up", {67, 67, 784, 569}, {67, 0, 784, 540}},
        {"too wide and too tall", {10, 10, 2000, 1200}, {0, 0, 960, 540}},
        {"off to the right and below", {2667, 2000, 300, 200}, {660, 340, 300, 200}},
        {"off to the left and above", {-600, -400, 300, 200}, {0, 0, 300, 200}},
        {"hanging over the right edge by one", {661, 0, 300, 200}, {660, 0, 300, 200}},
    };
    for (const auto& c : cases) {
        const ScreenRect got = FitInside(c.frame, screen);
        EXPECT_EQ(got, c.fitted) << c.what << ": " << got.Left << "," << got.Top << " " << got.Width
                                 << "x" << got.Height;
    }
}

TEST(FitInside, AScreenThatDoesNotStartAtTheOrigin) {
    // A second screen to the right of the first, its task bar along the top.
    const ScreenRect second{1920, 40, 1280, 984};
    EXPECT_EQ(FitInside({2000, 100, 800, 600}, second), (ScreenRect{2000, 100, 800, 600}));
    EXPECT_EQ(FitInside({1800, 0, 800, 600}, second), (ScreenRect{1920, 40, 800, 600}));
    EXPECT_EQ(FitInside({3000, 900, 800, 1200}, second), (ScreenRect{2400, 40, 800, 984}));
}

}  // namespace
}  // namespace tw
