// The gamble on a won spin: Double Up, TAKE WIN, and the colour and suit picks.
#include "gamble/card_draw.h"
#include "gamble/history_row.h"
#include "gamble/pick.h"
#include "gamble/stake.h"
#include "shell/event_yield.h"
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"
#include "shell/window_layout.h"

#include <QLabel>

namespace tavin {

namespace {

// Banner placement in twips: slideBanner steps the top from 10 to 4740 one twip at a time, which
// is 4731 moves.
constexpr int kBannerLeftTwips = 700;
constexpr int kBannerFirstTopTwips = 10;
constexpr int kBannerLastTopTwips = 4740;
// How long losePick blocks with the lose banner showing before the gamble panel closes.
constexpr int kLostPickPauseMs = 3000;

// Two blanks separate the caption and the number, so a stake of 250 reads "At Risk  250".
QString riskText(std::int32_t stake) { return QStringLiteral("At Risk  ") + QString::number(stake); }

// A label whose product does not fit 32 bits keeps its previous text.
void showOffer(QLabel* label, const char* caption, std::int32_t stake, int factor)
{
    // For example, a stake of 1,500,000,000 with factor 2 makes 3,000,000,000, which does not fit,
    // so the label stays as it was.
    if (const auto won = multipliedStake(stake, factor))
        label->setText(QString::fromLatin1(caption) + QString::number(*won));
}

}

// Each suit button passes its index 1 to 4, and suitbet_Click casts it to Suit, so suitbet[1] is
// hearts and suitbet[4] is spades.
void Tavin::connectGamble()
{
    connect(doublebutton, &QAbstractButton::clicked, this, &Tavin::doublebutton_Click);
    connect(cancelbet, &QAbstractButton::clicked, this, &Tavin::cancelbet_Click);
    connect(betred, &QAbstractButton::clicked, this, &Tavin::betred_Click);
    connect(betblack, &QAbstractButton::clicked, this, &Tavin::betblack_Click);
    for (int k = 1; k <= 4; ++k)
        connect(suitbet[k], &QAbstractButton::clicked, this, [this, k] { suitbet_Click(k); });
}

void Tavin::doublebutton_Click()
{
    HandlerChain chain(*this);
    ++gamblesEntered_;
    sounds_.play(Sound::click);
    putGambleArt();
    // The joker stays in the card holder until a pick draws a card.
    piccardholder->setPixmap(imagelistcards.image(kJokerImage));
    for (int k = 1; k <= 4; ++k)
        suitbet[k]->setFace(imagelistcards.image(tileImage(static_cast<Suit>(k))));
    hideOverlays();
    Timervosk->setEnabled(false);
    timerballflash->setEnabled(false);
    Timerflash->setEnabled(false);
    Timerscatter->setEnabled(false);
    Timerwincounter->setEnabled(false);
    doublebutton->setEnabled(false);
    COINSIN->setEnabled(false);
    cancelbet->setEnabled(true);
    pandouble->show();
    gamblewin->hide();
    gamblelose->hide();
    for (int k = 1; k <= 5; ++k) {
        payline[k]->setEnabled(false);
        play[k]->setEnabled(false);
    }
    // The whole spin win becomes the stake; stakeWin takes it from the bank, and takeWin later
    // returns whatever riskAmount has grown to.
    riskAmount = spinWin;
    showWin(riskAmount);
    risklab->setText(riskText(riskAmount));
    lblblackred->show();
    lblsuit->show();
    showOffer(lblblackred, "Black/Red Win = ", riskAmount, 2);
    showOffer(lblsuit, "Suit Win = ", riskAmount, 4);
    // This must run before offerPicks, because winPayable tests bank plus the win against the bank
    // already reduced by the stake.
    stakeWin(machine_.record, riskAmount);
    offerPicks();
    showCredit();
    setKeyPreview(false);
    yieldToEventLoop();
}

void Tavin::cancelbet_Click()
{
    // runPick yields before paying a win, so TAKE WIN during that yield would pay the stake before
    // it is multiplied.
    if (pickRunning_)
        return;
    setKeyPreview(true);
    pandouble->hide();
    doublebutton->setEnabled(false);
    // For example, a spin win of 10 doubled once gives 20, so the bank gains 20 and the total
    // gains 20 minus 10, which is 10.
    takeWin(machine_.record, riskAmount, spinWin);
    sounds_.play(Sound::welcome);
    showCredit();
    showWin(riskAmount);
    // A gamble ended inside a spin's yields leaves the unlocking to that spin's end.
    if (!spinRunning()) {
        for (int k = 1; k <= 5; ++k) {
            payline[k]->setEnabled(true);
            play[k]->setEnabled(true);
        }
        COINSIN->setEnabled(true);
    }
}

void Tavin::betred_Click() { runPick({Pick::Kind::red}); }
void Tavin::betblack_Click() { runPick({Pick::Kind::black}); }
void Tavin::suitbet_Click(int index) { runPick({Pick::Kind::suit, static_cast<Suit>(index)}); }

// Only picks whose win can be paid are offered; TAKE WIN always is.
void Tavin::offerPicks()
{
    // The two checks are separate, so colour picks can stay enabled while suit picks turn off once
    // four times the stake no longer fits.
    const bool colour = winPayable(riskAmount, 2, machine_.record, spinWin);
    const bool suit = winPayable(riskAmount, 4, machine_.record, spinWin);
    betred->setEnabled(colour);
    betblack->setEnabled(colour);
    for (int k = 1; k <= 4; ++k)
        suitbet[k]->setEnabled(suit);
}

void Tavin::runPick(const Pick& pick)
{
    // A click inside a running pick's yields starts nothing.
    if (pickRunning_)
        return;
    HandlerChain chain(*this);
    pickRunning_ = true;
    sounds_.play(Sound::click);
    gamblewin->hide();
    // The count runs 1 to 10, then cycles 6 to 10, and it picks which history button gets the
    // tile.
    historyCount = nextHistoryCount(historyCount);
    risklab->setText(riskText(riskAmount));
    const Suit drawn = drawSuit(platform_.random.uniform());
    showHistoryTile(tileImage(drawn));
    piccardholder->setPixmap(imagelistcards.image(cardImage(drawn)));
    // The drawn card and tile get a chance to show before the outcome is handled.
    yieldToEventLoop();
    if (pickWins(pick, drawn))
        winPick(pick);
    else
        losePick();
    pickRunning_ = false;
}

void Tavin::showHistoryTile(int tile)
{
    // For example, count 7 gives button 2 and places 1 to 5 holding buttons 3, 4, 5, 1 and 2, so
    // button 2 moves to the right end and gets the new tile.
    const HistoryStep step = historyStep(historyCount);
    if (step.shifts)
        for (int place = 1; place <= 5; ++place)
            historypic[step.buttonAt[place]]->move(twipsToPixels(historyLeftTwips(place)),
                                                  twipsToPixels(kHistoryTopTwips));
    // Display only: disabled, yet showing its tile undimmed.
    PictureButton* button = historypic[step.button];
    button->setFace(imagelistcards.image(tile));
    button->setDisabledFace(imagelistcards.image(tile));
    button->show();
}

void Tavin::winPick(const Pick& pick)
{
    sounds_.play(pickWinSound(pick));
    // value_or keeps the stake when the product overflows; offerPicks enables only picks whose
    // product fits.
    riskAmount = multipliedStake(riskAmount, pickFactor(pick)).value_or(riskAmount);
    // Rechecked with the new stake, so a pick whose next win could not be paid is disabled.
    offerPicks();
    cancelbet->setEnabled(true);
    risklab->setText(riskText(riskAmount));
    showOffer(lblblackred, "Black/Red Win = ", riskAmount, 2);
    showOffer(lblsuit, "Suit Win = ", riskAmount, 4);
    slideBanner(gamblewin);
}

void Tavin::losePick()
{
    // The stake already left the bank at Double Up, so a loss changes no record value here.
    doublebutton->setEnabled(false);
    sounds_.play(Sound::refusal);
    slideBanner(gamblelose);
    lblblackred->hide();
    lblsuit->hide();
    risklab->setText(QStringLiteral("No Win  "));
    betred->setEnabled(false);
    betblack->setEnabled(false);
    // TAKE WIN stays off through the pause, so nothing can be paid after a loss.
    cancelbet->setEnabled(false);
    yieldToEventLoop();
    // This blocks the GUI thread for the whole pause.
    platform_.sleeper.sleep(kLostPickPauseMs);
    pandouble->hide();
    showCredit();
    LABWIN->setText(QStringLiteral("No Win"));
    LABWIN->adjustSize();
    lblwin->setText(QStringLiteral(" "));
    // A loss inside a spin's yields leaves the unlocking to that spin's end, just as TAKE WIN
    // does.
    if (!spinRunning()) {
        for (int k = 1; k <= 5; ++k) {
            payline[k]->setEnabled(true);
            play[k]->setEnabled(true);
        }
        COINSIN->setEnabled(true);
    }
    repaint();
    setKeyPreview(true);
}

// Runs back to back without a yield: only the banner's last place is ever painted.
void Tavin::slideBanner(QLabel* banner)
{
    for (int top = kBannerFirstTopTwips; top <= kBannerLastTopTwips; ++top) {
        banner->show();
        banner->move(twipsToPixels(kBannerLeftTwips), twipsToPixels(top));
    }
}

}
