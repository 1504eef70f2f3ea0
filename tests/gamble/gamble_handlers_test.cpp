/*
 * Drives the main window's Double Up panel through its buttons, using fake randomness, sound,
 * sleep, store and process. After each pick it checks stakes, labels, locks, sounds and money.
 * Every yield of the event loop runs an observer: it first calls a check's atYield hook, then
 * checks that the money balances. This lets a check act in the middle of a pick or of a spin's
 * settlement. wonSpin books a win as the settlement would, enter also opens the panel, and pick
 * queues the drawn suit before its click and adds the stake to lostWins when that click closes the
 * panel.
 */
#include "assets/gamble_art.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "shell/window_layout.h"
#include "tests/support/tavin_fixture.h"

#include <QLabel>
#include <algorithm>

namespace tavin::test {
namespace {

// The uniform values that draw a suit and a reel stop.
double suit(int s) { return (s - 0.5) / 4.0; }
// Like suit, the middle of the s-th of 22 equal parts of [0,1), so stop(3) = 2.5/22. 22 is kStops.
double stop(int s) { return (s - 0.5) / 22.0; }
// Suit numbers as suit() draws them. The cases below pay betred on hearts and diamonds and
// betblack on clubs and spades.
constexpr int kHearts = 1, kClubs = 2, kDiamonds = 3, kSpades = 4;

QString text(const QLabel* label) { return label->text(); }

class Gamble : public TavinFixture {
protected:
    std::int32_t lostWins = 0;   // the wins of lost gambles, which total keeps
    int yields = 0;
    std::function<void(int)> atYield;   // runs inside the Nth yield, before the balance check

    void SetUp() override
    {
        ASSERT_TRUE(load());
        // The balance starts true only when money in equals the credit and nothing has been bet or
        // won.
        machine.record.amountinvested = 1000;
        machine.record.bank = 1000;
        // Runs at every yield of the code under check: it counts the yield, lets atYield act, then
        // checks the balance after that action.
        setYieldObserver([this] {
            ++yields;
            if (atYield)
                atYield(yields);
            expectBalanced();
        });
    }
    // Clears the observer, which captures this fixture, so it cannot run after the fixture is
    // gone.
    void TearDown() override { setYieldObserver({}); }

    // A won spin as the settlement leaves it: bet and win booked, the win credited.
    void wonSpin(std::int32_t win, std::int32_t bet = 25)
    {
        PlayerRecord& r = machine.record;
        r.wager += bet;
        // The credit takes the win net of the bet, so a 40 win on a bet of 25 leaves 1000 + 15.
        // Wager and total grow by the bet and the win separately.
        r.bank += win - bet;
        r.total += win;
        r.games += 1;
        window->spinWin = win;
        // Enabled here as the settlement would leave it, so the Double Up click takes effect.
        window->doublebutton->setEnabled(true);
    }
    void enter(std::int32_t win)
    {
        wonSpin(win);
        window->doublebutton->click();
    }
    void pick(PictureButton* button, int drawn)
    {
        // Queued before the click, because the pick draws its suit from the fake's values.
        fake.random.values.push_back(suit(drawn));
        const std::int32_t win = window->spinWin;
        // Read before the click: only a pick that closes an open panel has lost its stake.
        const bool open = !window->pandouble->isHidden();
        button->click();
        if (open && window->pandouble->isHidden())
            lostWins += win;
    }
    // bank + the win out in the gamble + the wins of lost gambles = money in - bets + wins.
    void expectBalanced()
    {
        const PlayerRecord& r = machine.record;
        // The win is out of the bank only while the panel is open. Once the panel closes, the win
        // is either back in the bank or counted in lostWins.
        const std::int64_t atRisk = window->pandouble->isHidden() ? 0 : window->spinWin;
        // Summed in 64 bits because some cases stake wins near the int32 maximum.
        EXPECT_EQ(std::int64_t{r.bank} + atRisk + lostWins, std::int64_t{r.amountinvested} - r.wager + r.total)
            << "at yield " << yields;
    }
    void expectLocked(bool locked)
    {
        // Locked means coins, bet lines, play buttons and key preview are off and the panel is
        // shown; unlocked means the reverse of each.
        EXPECT_EQ(window->COINSIN->isEnabled(), !locked);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(window->payline[k]->isEnabled(), !locked) << k;
            EXPECT_EQ(window->play[k]->isEnabled(), !locked) << k;
        }
        EXPECT_EQ(window->keyPreview(), !locked);
        EXPECT_EQ(window->pandouble->isHidden(), !locked);
    }
    bool showsCard(int image) const
    {
        // Compares images rather than pixmap objects, so any pixmap with the card's pixels
        // matches.
        return window->piccardholder->pixmap().toImage() == window->imagelistcards.image(image).toImage();
    }
};

TEST_F(Gamble, DoubleUpStakesTheWinAndLocksTheMachine)
{
    wonSpin(1);
    // A flasher and timers left running by the spin, which entering the gamble must hide and stop.
    window->flasher[5]->show();
    window->Timerwincounter->setEnabled(true);
    window->Timerflash->setEnabled(true);
    fake.sound.played.clear();
    window->doublebutton->click();

    // A 1-cent stake offers 2 for a colour pick and 4 for a suit pick.
    EXPECT_EQ(text(window->risklab), QStringLiteral("At Risk  1"));
    EXPECT_EQ(text(window->lblblackred), QStringLiteral("Black/Red Win = 2"));
    EXPECT_EQ(text(window->lblsuit), QStringLiteral("Suit Win = 4"));
    EXPECT_FALSE(window->lblsuit->isHidden());
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("1"));
    EXPECT_EQ(text(window->lblwin), QStringLiteral("$ 0.01"));
    // wonSpin leaves 1000 + 1 - 25 = 976, and entering takes the staked 1 back out, giving 975.
    EXPECT_EQ(machine.record.bank, 1000 - 25);
    EXPECT_EQ(text(window->PANELBANK), QStringLiteral("975"));
    EXPECT_EQ(window->riskAmount, 1);
    expectLocked(true);
    EXPECT_FALSE(window->doublebutton->isEnabled());
    for (PictureButton* b : {window->betred, window->betblack, window->cancelbet})
        EXPECT_TRUE(b->isEnabled());
    // Card image 5, the joker, is shown before any pick.
    EXPECT_TRUE(showsCard(5));
    EXPECT_TRUE(window->gamblewin->isHidden());
    EXPECT_TRUE(window->gamblelose->isHidden());
    EXPECT_TRUE(window->flasher[5]->isHidden());
    for (GameTimer* t : {window->Timerwincounter, window->Timervosk, window->Timerscatter, window->timerballflash,
                         window->Timerflash})
        EXPECT_FALSE(t->isEnabled());
    // The list was cleared just before the click, so this is everything that entering plays.
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{115}));
}

// The panel's pictures are drawn after the window shows; they are all there when it first opens.
TEST_F(Gamble, ThePanelOpensWithAllItsPictures)
{
    // A null result fails even against another null picture, so a picture that was never set
    // cannot match.
    const auto same = [](const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); };
    enter(1);
    EXPECT_TRUE(same(window->pandouble->pixmap(), art::gambleBackdrop(1.0)));
    EXPECT_TRUE(same(window->betred->face(), art::redFace(1.0)));
    EXPECT_TRUE(same(window->betblack->face(), art::blackFace(1.0)));
    EXPECT_TRUE(same(window->cancelbet->face(), art::takeWinFace(1.0)));
    EXPECT_TRUE(same(window->gamblewin->pixmap(), art::winBanner(1.0)));
    EXPECT_TRUE(same(window->gamblelose->pixmap(), art::loseBanner(1.0)));
    EXPECT_TRUE(showsCard(5));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(same(window->suitbet[k]->face(), window->imagelistcards.image(5 + k))) << k;
}

TEST_F(Gamble, TakeWinRightAwayGivesTheWinBack)
{
    enter(40);
    const PlayerRecord before = machine.record;
    fake.sound.played.clear();
    window->cancelbet->click();
    EXPECT_EQ(machine.record.bank, before.bank + 40);
    // Total stays the same: the spin already counted the win, and taking it only returns it to the
    // bank.
    EXPECT_EQ(machine.record.total, before.total);
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("40"));
    EXPECT_EQ(window->riskAmount, 40);
    EXPECT_FALSE(window->doublebutton->isEnabled());
    expectLocked(false);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{101}));
    expectBalanced();
}

TEST_F(Gamble, FiftyDoubledTwiceAndTaken)
{
    // 50 doubled twice is 200. Taking it credits 200 and adds the 150 gained in the gamble to
    // total.
    enter(50);
    const PlayerRecord during = machine.record;
    pick(window->betblack, kClubs);
    pick(window->betblack, kSpades);
    EXPECT_EQ(window->riskAmount, 200);
    // LABWIN keeps the entered win until the win is taken.
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("50"));
    window->cancelbet->click();
    EXPECT_EQ(machine.record.bank, during.bank + 200);
    EXPECT_EQ(machine.record.total, during.total + 150);
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("200"));
    EXPECT_EQ(text(window->lblwin), QStringLiteral("$ 2"));
    expectBalanced();
}

TEST_F(Gamble, DoubleUpWhileTheCounterCountsShowsTheFullWin)
{
    window->payline[5]->click();
    for (int s : {3, 3, 11, 1, 1})   // a 40-cent win at 243 ways
        fake.random.values.push_back(stop(s));
    setYieldObserver({});   // the settlement's yields come before the win is credited
    window->play[1]->click();
    ASSERT_TRUE(window->Timerwincounter->isEnabled());
    window->LABWIN->setText(QStringLiteral("12"));   // the count so far
    window->doublebutton->click();
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    // Entering stops the counter and shows the whole 40, not the 12 counted so far.
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("40"));
    EXPECT_EQ(text(window->risklab), QStringLiteral("At Risk  40"));
    expectBalanced();
}

TEST_F(Gamble, ColourAndSuitWinTests)
{
    // Each case enters with 10 and picks once. A win multiplies the stake by 2 for a colour or 4
    // for a suit; a loss leaves riskAmount at 10 and closes the panel.
    const struct { const char* name; int drawn; bool wins; int sound; } cases[] = {
        {"betblack", kClubs, true, 116}, {"betblack", kSpades, true, 116},
        {"betblack", kHearts, false, 113}, {"betblack", kDiamonds, false, 113},
        {"betred", kHearts, true, 117}, {"betred", kDiamonds, true, 117},
        {"betred", kClubs, false, 113}, {"betred", kSpades, false, 113},
        {"suitbet(3)", kDiamonds, true, 117}, {"suitbet(3)", kHearts, false, 113},
        {"suitbet(3)", kClubs, false, 113}, {"suitbet(3)", kSpades, false, 113},
        {"suitbet(1)", kHearts, true, 117}, {"suitbet(4)", kSpades, true, 117}};
    for (const auto& c : cases) {
        enter(10);
        // Buttons are looked up by object name, so each name here must match a widget's object
        // name.
        auto* button = window->findChild<PictureButton*>(QString::fromLatin1(c.name));
        fake.sound.played.clear();
        pick(button, c.drawn);
        const int factor = QString::fromLatin1(c.name).startsWith(QLatin1String("suitbet")) ? 4 : 2;
        EXPECT_EQ(window->riskAmount, c.wins ? 10 * factor : 10) << c.name << " " << c.drawn;
        EXPECT_EQ(window->pandouble->isHidden(), !c.wins) << c.name << " " << c.drawn;
        EXPECT_EQ(soundsPlayed(), (std::vector<int>{115, c.sound})) << c.name << " " << c.drawn;
        EXPECT_TRUE(showsCard(c.drawn));
        // A won case takes its win so the next case starts with the panel closed; a lost case has
        // closed it already.
        if (c.wins)
            window->cancelbet->click();
    }
}

TEST_F(Gamble, AWonSuitPickQuadruplesAndOffersTheNext)
{
    enter(25);
    // suitbet[2] is clubs, matching kClubs. 25 x 4 = 100, so the next colour pick offers 200 and
    // the next suit pick 400.
    pick(window->suitbet[2], kClubs);
    EXPECT_EQ(text(window->risklab), QStringLiteral("At Risk  100"));
    EXPECT_EQ(text(window->lblblackred), QStringLiteral("Black/Red Win = 200"));
    EXPECT_EQ(text(window->lblsuit), QStringLiteral("Suit Win = 400"));
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("25"));
    EXPECT_FALSE(window->gamblewin->isHidden());
    // The WIN banner's place is given in twips and converted as the layout converts it.
    EXPECT_EQ(window->gamblewin->pos(), QPoint(twipsToPixels(700), twipsToPixels(4740)));
    for (PictureButton* b : {window->betred, window->betblack, window->cancelbet, window->suitbet[1]})
        EXPECT_TRUE(b->isEnabled());
    expectLocked(true);

    // The next pick hides the WIN banner before its card is decided.
    atYield = [this](int) { EXPECT_TRUE(window->gamblewin->isHidden()); };
    // A second clubs win: 100 x 4 = 400.
    pick(window->suitbet[2], kClubs);
    EXPECT_EQ(window->riskAmount, 400);
}

TEST_F(Gamble, ALostPickPaintsItsStatePausesAndUnlocks)
{
    enter(30);
    const PlayerRecord during = machine.record;
    int lossYields = 0;
    // Acts only at yields after the loss is painted, when the risk label reads No Win.
    atYield = [&](int) {
        if (window->risklab->text() != QStringLiteral("No Win  "))
            return;
        ++lossYields;   // the lost state is painted before the pause, with the panel still open
        EXPECT_TRUE(fake.sleeper.sleeps.empty());
        EXPECT_FALSE(window->pandouble->isHidden());
        EXPECT_TRUE(window->lblblackred->isHidden());
        EXPECT_TRUE(window->lblsuit->isHidden());
        EXPECT_FALSE(window->gamblelose->isHidden());
        EXPECT_FALSE(window->cancelbet->isEnabled());
    };
    fake.sound.played.clear();
    pick(window->betred, kSpades);

    EXPECT_EQ(lossYields, 1);
    // Exactly one pause of 3000 comes after the lost state is painted.
    EXPECT_EQ(fake.sleeper.sleeps, (std::vector<int>{3000}));
    EXPECT_EQ(text(window->risklab), QStringLiteral("No Win  "));
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("No Win"));
    EXPECT_EQ(text(window->lblwin), QStringLiteral(" "));
    // A lost pick changes no record field: the stake left the bank on entry, and total keeps the
    // spin's win.
    EXPECT_EQ(machine.record, during);
    EXPECT_EQ(text(window->PANELBANK), QString::number(during.bank));
    EXPECT_FALSE(window->doublebutton->isEnabled());
    for (PictureButton* b : {window->betred, window->betblack, window->cancelbet})
        EXPECT_FALSE(b->isEnabled());
    expectLocked(false);
    EXPECT_EQ(soundsPlayed(), (std::vector<int>{115, 113}));
}

TEST_F(Gamble, HistoryRowKeepsTheLastFiveSuitsOfTheRun)
{
    // left gives a history button's x; place gives the x of place p, with places 600 twips apart
    // starting at 360.
    auto left = [this](int button) { return window->historypic[button]->x(); };
    auto place = [](int p) { return twipsToPixels(360 + 600 * (p - 1)); };
    enter(10);
    pick(window->betred, kHearts);
    EXPECT_FALSE(window->historypic[1]->isHidden());
    for (int k = 2; k <= 5; ++k)
        EXPECT_TRUE(window->historypic[k]->isHidden()) << k;

    // Three picks over two gambles: the fourth, first of a new gamble, fills place 4.
    pick(window->betblack, kHearts);   // lost
    enter(10);
    pick(window->betred, kDiamonds);
    window->cancelbet->click();
    enter(10);
    // Place 4 is still hidden after re-entering, because the row keeps the three earlier picks
    // across gambles.
    EXPECT_TRUE(window->historypic[4]->isHidden());
    pick(window->suitbet[4], kSpades);
    EXPECT_FALSE(window->historypic[4]->isHidden());
    // Card image 9 is spades, the fourth suit tile at 5 + 4.
    EXPECT_EQ(window->historypic[4]->face().toImage(), window->imagelistcards.image(9).toImage());

    pick(window->betred, kHearts);   // fifth
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(left(k), place(k));
    // historyCount climbs to 10 and the next pick sets it to 6, so picks 6 and 11 both give 6 and
    // the same layout.
    for (int n : {6, 11}) {
        while (window->historyCount != n - 1)
            pick(window->betred, kHearts);
        pick(window->betred, kClubs);   // lost: the row is kept, the panel closes
        EXPECT_EQ(window->historyCount, 6);
        // After the pick, buttons 2..5 sit one place to the left, and button 1 holds the newest
        // card at place 5.
        for (int k = 2; k <= 5; ++k)
            EXPECT_EQ(left(k), place(k - 1)) << "pick " << n << " button " << k;
        EXPECT_EQ(left(1), place(5));
        // Card image 7 is clubs, the losing pick just made.
        EXPECT_EQ(window->historypic[1]->face().toImage(), window->imagelistcards.image(7).toImage());
        // 3960 twips is the row's height on the panel.
        EXPECT_EQ(window->historypic[1]->y(), twipsToPixels(3960));
        // Re-entered because the lost pick closed the panel.
        enter(10);
    }
}

// Quick Credit turns key preview on in the gamble; the Space key then presses a disabled bet button.
TEST_F(Gamble, SpaceAfterQuickCreditStartsNoSpinInTheGamble)
{
    window->coinMultiplier = 1;
    enter(40);
    window->mnucredit_Click();
    EXPECT_TRUE(window->keyPreview());
    // 32 is the Space key code. games stays at the 1 that wonSpin booked, so no spin started.
    int key = 32;
    window->Form_KeyPress(key);
    EXPECT_EQ(machine.record.games, 1);
    EXPECT_FALSE(window->pandouble->isHidden());
    EXPECT_EQ(window->riskAmount, 40);
}

// A click on the panel inside a running pick's yields starts nothing.
TEST_F(Gamble, OnePickAtATime)
{
    enter(20);
    bool clicking = false;   // not again inside a pick that such a click might start
    atYield = [&](int) {
        if (clicking)
            return;
        clicking = true;
        // Queued for any pick the inner clicks might start. If one did start, the history count
        // and risk checked below would differ.
        fake.random.values.push_back(suit(kHearts));
        window->betred->click();
        window->suitbet[1]->click();
        window->cancelbet->click();
        clicking = false;
    };
    pick(window->betblack, kClubs);   // won, with clicks inside its yield
    // One pick recorded and the stake doubled once, so the inner clicks did nothing.
    EXPECT_EQ(window->historyCount, 1);
    EXPECT_EQ(window->riskAmount, 40);
    EXPECT_FALSE(window->pandouble->isHidden());

    pick(window->betblack, kHearts);   // lost, with clicks inside both its yields
    EXPECT_EQ(window->historyCount, 2);
    // wonSpin left 995, and entering took the 20 out. The loss returns nothing, and total keeps
    // the spin's 20.
    EXPECT_EQ(machine.record.bank, 1000 - 25);
    EXPECT_EQ(machine.record.total, 20);
    atYield = nullptr;

    // Once it is over the panel answers again.
    fake.random.values.clear();
    // The values cleared just before this were queued by the inner clicks, so this pick draws the
    // hearts it queues itself.
    enter(20);
    pick(window->betred, kHearts);
    EXPECT_EQ(window->riskAmount, 40);
}

TEST_F(Gamble, ACloseInsideAPickEndsTheGameAfterIt)
{
    enter(20);
    atYield = [this](int) { window->close(); };
    pick(window->betred, kHearts);
    // The close asked for inside the pick ends the process once, after the pick finishes.
    EXPECT_EQ(fake.process.ends, 1);
    // The stake was still out of the credit: the saved credit is without it.
    EXPECT_EQ(fake.store.read("player1", "bank"), std::to_string(1000 - 25));
}

TEST_F(Gamble, OnlyPicksWhoseWinCanBePaidAreOffered)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // A colour pick is offered only when the credit plus twice the stake fits in int32, and a suit
    // pick only when the credit plus four times the stake fits. For example, (kMax/4 + 1) x 4 =
    // 2^31 overflows, and kMax/4 x 4 + 1000 does too.
    const struct { std::int32_t win, bank; bool colour, suit; } cases[] = {
        {1000, 1000, true, true},
        {kMax / 4 + 1, 0, true, false},
        {kMax / 2 + 1, 0, false, false},
        {kMax / 4, 1000, true, false},   // the suit win fits, but not with the credit beside it
    };
    for (const auto& c : cases) {
        // A fresh record each case, so the balance holds from its own start.
        machine.record = PlayerRecord{};
        machine.record.bank = c.bank;
        machine.record.amountinvested = c.bank;
        lostWins = 0;
        wonSpin(c.win, 0);
        window->doublebutton->click();
        EXPECT_EQ(window->betred->isEnabled(), c.colour) << c.win;
        EXPECT_EQ(window->betblack->isEnabled(), c.colour) << c.win;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(window->suitbet[k]->isEnabled(), c.suit) << c.win;
        EXPECT_TRUE(window->cancelbet->isEnabled());
        window->cancelbet->click();
        // Taking the win leaves the case's credit plus its win, since entering took the stake out.
        EXPECT_EQ(machine.record.bank, c.bank + c.win);
    }

    // A won pick re-offers from its new stake; what it won is paid in full.
    machine.record = PlayerRecord{};
    wonSpin(kMax / 4 + 1, 0);
    window->doublebutton->click();
    pick(window->betblack, kSpades);
    // The colour win gives 2^30. One more doubling would reach 2^31, past the maximum, so colour
    // and suit picks are both off.
    EXPECT_EQ(window->riskAmount, 2 * (kMax / 4 + 1));
    EXPECT_FALSE(window->betblack->isEnabled());
    EXPECT_FALSE(window->suitbet[1]->isEnabled());
    window->cancelbet->click();
    EXPECT_EQ(machine.record.bank, 2 * (kMax / 4 + 1));
    expectBalanced();
}

class GambleInSpin : public Gamble {
protected:
    void queueWin()
    {
        window->payline[5]->click();
        for (int s : {3, 3, 11, 1, 1})   // a 40-cent win at 243 ways, bet 25
            fake.random.values.push_back(stop(s));
    }
};

// The settlement yields with Double Up enabled before it starts the counter and credits
// the win; a Double Up there must leave the gamble locked and the money right.
TEST_F(GambleInSpin, DoubleUpInsideTheSettlement)
{
    // The first yield with Double Up enabled is the one between it and the counter.
    setYieldObserver([this] {
        // Replaces the fixture's observer, so the balance is not checked inside the settlement,
        // where the win is not yet credited.
        if (window->doublebutton->isEnabled())
            window->doublebutton->click();
    });
    queueWin();
    window->play[1]->click();

    EXPECT_FALSE(window->pandouble->isHidden());
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    expectLocked(true);
    EXPECT_EQ(window->riskAmount, 40);
    // The bet has been taken, and the 40 is out in the gamble rather than credited.
    EXPECT_EQ(machine.record.bank, 1000 - 25);
    EXPECT_EQ(text(window->PANELBANK), QStringLiteral("975"));
    expectBalanced();

    window->cancelbet->click();
    // Taking the win credits the 40 that the settlement had not yet paid.
    EXPECT_EQ(machine.record.bank, 1000 - 25 + 40);
    EXPECT_EQ(machine.record.total, 40);
    expectLocked(false);
    expectBalanced();
}

TEST_F(GambleInSpin, ALostGambleInsideTheSettlementLeavesTheCounterOff)
{
    setYieldObserver([this] {
        if (window->doublebutton->isEnabled()) {
            window->doublebutton->click();
            // Hearts loses a black pick, so the gamble ends within the same yield.
            fake.random.values.push_back(suit(kHearts));
            window->betblack->click();
        }
    });
    queueWin();
    window->play[1]->click();
    EXPECT_TRUE(window->pandouble->isHidden());
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    EXPECT_EQ(text(window->LABWIN), QStringLiteral("No Win"));
    expectLocked(false);
    // The lost 40 never reached the bank, so the balance must count it as lost.
    lostWins = 40;
    expectBalanced();
}

// A bet click runs its first yield while the last spin's Double Up is still enabled.
TEST_F(GambleInSpin, DoubleUpAtTheStartOfTheNextSpinStartsNoSpin)
{
    // A win from an earlier spin, with Double Up still enabled when the next bet is clicked.
    wonSpin(40);
    window->payline[5]->click();
    setYieldObserver([this] {
        if (window->doublebutton->isEnabled())
            window->doublebutton->click();
    });
    window->play[1]->click();
    // games stays 1, so the bet click started no second spin.
    EXPECT_EQ(machine.record.games, 1);
    EXPECT_FALSE(window->pandouble->isHidden());
    EXPECT_EQ(window->riskAmount, 40);
    expectLocked(true);
    expectBalanced();
    window->cancelbet->click();
    // Only the earlier spin's bet was booked: 1000 - 25 + 40.
    EXPECT_EQ(machine.record.bank, 1000 - 25 + 40);
    expectBalanced();
}

}
}
