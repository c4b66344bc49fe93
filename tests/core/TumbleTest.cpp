// The dice tumble: places, moves, bring-back rules, pictures and random draws.
#include "core/Game.h"
#include "support/Builders.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

using core::DieBank;
using core::DiePicture;

namespace {

/// Random numbers that draw the directions: 1 left, 2 right, 3 die 1 up and die 2 down.
double towards(int direction)
{
    // Aims at the middle of the direction's third of the range 0 to 1: direction 1 gives 0.1667, 2
    // gives 0.5 and 3 gives 0.8333. Staying away from the borders keeps rounding from changing the
    // direction.
    return (direction - 1 + 0.5) / 3.0;
}

// Left and top of both dice, compared as one value. The comparison is exact, which works because
// the places and steps in these tests are whole numbers.
struct Place
{
    double left1, top1, left2, top2;
    friend bool operator==(const Place &, const Place &) = default;
};

std::ostream &operator<<(std::ostream &out, const Place &p)
{
    return out << "(" << p.left1 << ", " << p.top1 << ") (" << p.left2 << ", " << p.top2 << ")";
}

class Tumble : public ::testing::Test
{
protected:
    core::State state;
    FakeHost host;
    core::Game game{state, host};

    // The tumble is on for every test here; those that need it off clear the flag themselves.
    void SetUp() override { state.GameDieOn = true; }

    // The drop point is kept as text in two captions, and the tumble reads its starting place back
    // from there. Writing them directly replaces a real drop.
    void dropPoint(double x, double y)
    {
        state.Mous[0].caption = core::numberText(x);
        state.Mous[1].caption = core::numberText(y);
    }
    // Queues one draw for each frame. A tumble has four frames, so a roll with two tumbles needs
    // eight directions before the draws for the dice.
    void directions(std::initializer_list<int> ds)
    {
        for (int d : ds)
            host.randoms.push_back(towards(d));
    }
    Place place() const
    {
        return {state.Die[1].left, state.Die[1].top, state.Die[2].left, state.Die[2].top};
    }
};

TEST_F(Tumble, MovesAndBringsTheDiceBack)
{
    // Die 1 starts on the drop point, die 2 252 to its right and 252 below its own old top. Each
    // frame moves by 160, and a left outside 500 to 4300 becomes 500, a top outside 1200 to 1800
    // becomes 1200. In the first row the moves cancel out: die 2 ends at 2000 + 252 = 2252 and
    // 1440 + 252 = 1692. Dice overlap when both distances are below 270. At the right edge 18 more
    // to the right would leave the area, so die 2 goes down from 1200 to 1300 + 270 = 1570.
    const struct
    {
        const char *name;
        double x, y, die2Top;
        std::vector<int> directions;
        Place end;
    } rows[] = {
        {"die 2 starts 252 below its own top, beside die 1",
         2000,
         1300,
         1440,
         {1, 2, 1, 2},
         {2000, 1300, 2252, 1692}},
        {"four moves to the left", 2000, 1300, 1440, {1, 1, 1, 1}, {1360, 1300, 1612, 1692}},
        {"die 2 from 1692 starts at 1944, lands on 1200 and rests 18 clear of die 1",
         2000,
         1300,
         1692,
         {1, 2, 1, 2},
         {2000, 1300, 2270, 1200}},
        {"up and down: die 1 leaves at the top, die 2 at the bottom",
         2000,
         1300,
         1440,
         {3, 3, 3, 3},
         {2000, 1200, 2252, 1680}},
        {"a left of 4320 becomes 500, not 4300",
         4160,
         1300,
         1440,
         {2, 1, 1, 1},
         {500, 1300, 500, 1692}},
        {"a left of exactly 500 stays", 660, 1300, 1440, {1, 1, 2, 1}, {500, 1300, 592, 1692}},
        {"a left of exactly 4300 stays", 3980, 1300, 1440, {2, 2, 1, 2}, {4300, 1300, 660, 1692}},
        {"tops of exactly 1200 and 1800 stay",
         2000,
         1360,
         1388,
         {3, 1, 2, 1},
         {1840, 1200, 2092, 1800}},
        {"X above 4048 puts die 2 beyond 4300, then on 500",
         4100,
         1300,
         1440,
         {2, 2, 2, 2},
         {820, 1300, 980, 1692}},
        {"X above 4048 comes back with a move to the left",
         4100,
         1300,
         1440,
         {1, 2, 1, 2},
         {4100, 1300, 660, 1692}},
        {"Y above 1800 puts die 1 on 1200",
         2000,
         1900,
         1440,
         {1, 2, 1, 2},
         {2000, 1200, 2252, 1692}},
        {"Y above 1800 comes back with a move up",
         2000,
         1900,
         1440,
         {3, 1, 2, 1},
         {1840, 1740, 2092, 1200}},
        // Dice that would rest one over the other: die 2 takes the smallest shift that
        // clears die 1 and keeps it in the area.
        {"both pulled back to 500 / 1200: die 2 goes beside die 1",
         4200,
         1200,
         1692,
         {2, 1, 1, 1},
         {500, 1200, 770, 1200}},
        {"at the right edge die 2 goes below, the smaller shift that fits",
         4048,
         1300,
         1692,
         {1, 2, 1, 2},
         {4048, 1300, 4300, 1570}},
        {"dice just touching stay", 2000, 1300, 1318, {1, 2, 1, 2}, {2000, 1300, 2252, 1570}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Die 2 starts from the top it had before, so without this line each row would depend on
        // where the previous one left it.
        state.Die[2].top = row.die2Top;
        dropPoint(row.x, row.y);
        for (int d : row.directions)
            host.randoms.push_back(towards(d));
        host.log.clear();
        game.DieTumble();
        EXPECT_EQ(place(), row.end);
        EXPECT_EQ(host.log, std::vector<std::string>(4, "frame"));
        EXPECT_TRUE(host.randoms.empty()) << "one draw a frame";
    }
}

/// Records the two dice's pictures and visibility each time a frame is shown.
class FrameHost : public FakeHost
{
public:
    explicit FrameHost(const core::State &state) : m_state(state) {}
    // The pictures must be copied while the frame is on show, since the next frame overwrites them
    // in the state.
    void showTumbleFrame() override
    {
        shown.emplace_back(m_state.Die[1].picture, m_state.Die[2].picture);
        visible.emplace_back(m_state.Die[1].visible, m_state.Die[2].visible);
    }
    std::vector<std::pair<DiePicture, DiePicture>> shown;
    std::vector<std::pair<bool, bool>> visible;

private:
    // A reference, so each frame is read from the live state. The state must outlive this host.
    const core::State &m_state;
};

TEST_F(Tumble, ShowsTheTurningPicturesFrameByFrame)
{
    dropPoint(2000, 1300);
    FrameHost frames(state);
    frames.randoms = {towards(1), towards(2), towards(1), towards(2)};
    // A second game on the fixture's state, but with the recording host. The fixture's own game is
    // not called in this test.
    core::Game watched(state, frames);
    watched.DieTumble();
    // Both dice turn one picture a frame, die 2 one picture behind die 1. The last frame's
    // pictures stay in the state after the tumble.
    const std::vector<std::pair<DiePicture, DiePicture>> expected{
        {{DieBank::R, 2}, {DieBank::R, 1}},
        {{DieBank::R, 3}, {DieBank::R, 2}},
        {{DieBank::R, 4}, {DieBank::R, 3}},
        {{DieBank::R, 5}, {DieBank::R, 4}},
    };
    EXPECT_EQ(frames.shown, expected);
    EXPECT_EQ(state.Die[1].picture, (DiePicture{DieBank::R, 5}));
    EXPECT_EQ(state.Die[2].picture, (DiePicture{DieBank::R, 4}));
    EXPECT_TRUE(state.Die[1].visible && state.Die[2].visible);
}

TEST_F(Tumble, ShowsTheDiceThatAPressHid)
{
    dropPoint(2000, 1300);
    FrameHost frames(state);
    frames.randoms = {towards(1), towards(2), towards(3), towards(2)};
    core::Game watched(state, frames);
    watched.diePress();
    ASSERT_FALSE(state.Die[1].visible || state.Die[2].visible);
    watched.DieTumble();
    // All four entries must be true: the dice have to be visible from the first frame on, not just
    // at the end.
    const std::vector<std::pair<bool, bool>> bothVisible(4, {true, true});
    EXPECT_EQ(frames.visible, bothVisible);
    EXPECT_TRUE(state.Die[1].visible && state.Die[2].visible);
}

TEST_F(Tumble, UncheckedChangesNothingNotEvenVisibility)
{
    state.GameDieOn = false;
    game.diePress();
    // Copied after the press, when the dice are already hidden, so the comparison covers the
    // tumble alone.
    const core::State before = state;
    game.DieTumble();
    EXPECT_FALSE(state.Die[1].visible);
    EXPECT_EQ(state.Die[1].left, before.Die[1].left);
    EXPECT_EQ(host.randomDraws, 0);
    EXPECT_EQ(host.events({"frame"}).size(), 0U);
}

TEST_F(Tumble, ARollTumblesTwiceThenDrawsTheDice)
{
    // Four directions for each of two tumbles. The first ends where it began; the second goes
    // right four times, so die 1 rests at 2000 + 4 x 160 = 2640.
    directions({1, 2, 1, 2, 2, 2, 2, 2});
    host.randoms.push_back(rollFor(6));
    host.randoms.push_back(rollFor(3));
    game.diePress();
    game.drop(2000, 1300);
    EXPECT_EQ(host.randomDraws, 10);
    // Eight frames and one reseed. With the reseed last, no frame can follow the draw of the dice.
    EXPECT_EQ(host.events({"frame", "reseed"}).size(), 9U);
    EXPECT_EQ(host.events({"frame", "reseed"}).back(), "reseed") << "dice after the tumbles";
    EXPECT_EQ(state.Die1Value.value(), 6);
    EXPECT_EQ(state.Die2Value.value(), 3);
    // The second tumble starts die 1 on the drop point again and die 2 252 lower than the
    // first tumble left it (1692): 1944, out of the area, so 1200 after its first frame.
    // It rests there 18 twips clear of die 1, which it would overlap at 2892.
    EXPECT_EQ(place(), (Place{2640, 1300, 2910, 1200}));
    EXPECT_EQ(state.Die[1].picture, (DiePicture{DieBank::S, 6}));
    EXPECT_EQ(state.Die[2].picture, (DiePicture{DieBank::S, 3}));
}

TEST_F(Tumble, WithTheTumbleOffARollDrawsTwoNumbers)
{
    state.GameDieOn = false;
    game.diePress();
    game.drop(2000, 1300);
    EXPECT_EQ(host.randomDraws, 2);
    EXPECT_EQ(place(), (Place{2280, 1200, 2400, 1440}));
}

TEST_F(Tumble, AComputerRollTumblesFromTheLastHumanDrop)
{
    dropPoint(3000, 1500);
    state.Players(1, core::Row::Name) = core::Cell::fromText("*pc");
    // With every flap locked the turn ends after a single roll. Only the eight directions are
    // queued; the two draws for the dice are left to the fake host.
    setFlaps(state, "LLLLLLLLL");
    directions({1, 1, 1, 1, 1, 1, 1, 1});
    game.PcPlay();
    // The turn's tumble and its roll's own; each starts die 1 on the drop point again.
    EXPECT_EQ(host.events({"frame"}).size(), 8U);
    EXPECT_EQ(host.randomDraws, 10);
    // Had the second tumble gone on from the end of the first, die 1 would lie another 640 further
    // left.
    EXPECT_EQ(state.Die[1].left, 3000 - 4 * 160);
}

} // namespace
