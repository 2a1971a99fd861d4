// Frames too low for their lists take the room their neighbours can spare:
// the edges of a closed tiling move for every frame along them, a
// neighbour without room first takes it from beyond, and what cannot be
// fitted stays as it was.
#include <gtest/gtest.h>

#include <ostream>

#include "mainwindow/FrameFit.h"

namespace {

using framefit::Frame;

// The standard layout of a 1000 x 600 tab: the rate panel over the top; the
// order list over the positions on the left, the rate list over the
// summary on the right.
enum { Panel, Orders, Positions, Rates, Summary };

QList<Frame> standardTiling(int ordersLeast, int positionsLeast, int summaryLeast, int panelLeast = 150,
                            int ratesLeast = 120, int positionsWanted = 0)
{
    return {{QRect(0, 0, 1000, 240), panelLeast, panelLeast},
            {QRect(0, 240, 550, 130), ordersLeast, ordersLeast},
            {QRect(0, 370, 550, 230), positionsLeast, std::max(positionsLeast, positionsWanted)},
            {QRect(550, 240, 450, 210), ratesLeast, ratesLeast},
            {QRect(550, 450, 450, 150), summaryLeast, summaryLeast}};
}

struct FitCase
{
    const char *what;
    QList<Frame> frames;
    QList<QRect> expected;
};

void PrintTo(const FitCase &c, std::ostream *os)
{
    *os << c.what;
}

class FrameFitTest : public ::testing::TestWithParam<FitCase>
{};

TEST_P(FrameFitTest, FramesTakeWhatTheirNeighboursSpare)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(framefit::fitted(c.frames, QSize(1000, 600)), c.expected) << c.what;
}

const FitCase kCases[] = {
    {"every list shows a row: nothing moves",
     standardTiling(120, 200, 140),
     {QRect(0, 0, 1000, 240), QRect(0, 240, 550, 130), QRect(0, 370, 550, 230), QRect(550, 240, 450, 210),
      QRect(550, 450, 450, 150)}},
    {"the order list takes from the positions below it",
     standardTiling(170, 150, 140),
     {QRect(0, 0, 1000, 240), QRect(0, 240, 550, 170), QRect(0, 410, 550, 190), QRect(550, 240, 450, 210),
      QRect(550, 450, 450, 150)}},
    {"the positions spare nothing: the edge above moves for the rate list too",
     standardTiling(170, 230, 140),
     {QRect(0, 0, 1000, 200), QRect(0, 200, 550, 170), QRect(0, 370, 550, 230), QRect(550, 200, 450, 250),
      QRect(550, 450, 450, 150)}},
    {"the summary at the tab's bottom takes from the rate list",
     standardTiling(120, 200, 180),
     {QRect(0, 0, 1000, 240), QRect(0, 240, 550, 130), QRect(0, 370, 550, 230), QRect(550, 240, 450, 180),
      QRect(550, 420, 450, 180)}},
    {"the positions take through the order list, which takes from the panel",
     standardTiling(130, 250, 140),
     {QRect(0, 0, 1000, 220), QRect(0, 220, 550, 130), QRect(0, 350, 550, 250), QRect(550, 220, 450, 230),
      QRect(550, 450, 450, 150)}},
    {"no neighbour can spare it: all stays",
     standardTiling(200, 230, 140, 230),
     {QRect(0, 0, 1000, 240), QRect(0, 240, 550, 130), QRect(0, 370, 550, 230), QRect(550, 240, 450, 210),
      QRect(550, 450, 450, 150)}},
    {"a panel that tells no need gives nothing",
     standardTiling(170, 230, 140, 0),
     {QRect(0, 0, 1000, 240), QRect(0, 240, 550, 130), QRect(0, 370, 550, 230), QRect(550, 240, 450, 210),
      QRect(550, 450, 450, 150)}},
    {"the positions want a row in both lists: given from what the others spare over their least",
     standardTiling(120, 200, 140, 150, 120, 260),
     {QRect(0, 0, 1000, 220), QRect(0, 220, 550, 120), QRect(0, 340, 550, 260), QRect(550, 220, 450, 230),
      QRect(550, 450, 450, 150)}},
    {"a lone frame grows down, or up where the tab's edge is near",
     {{QRect(100, 100, 400, 100), 150, 150}, {QRect(600, 500, 300, 80), 150, 150}},
     {QRect(100, 100, 400, 150), QRect(600, 430, 300, 150)}},
};

INSTANTIATE_TEST_SUITE_P(Tilings, FrameFitTest, ::testing::ValuesIn(kCases));

} // namespace
