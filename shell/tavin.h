#pragma once
#include "assets/start_art.h"
#include "platform/platform.h"
#include "shell/game_timer.h"
#include "shell/image_list.h"
#include "shell/reel_strip.h"
#include "machine/player_record.h"
#include "presentation/ball_animation.h"
#include "presentation/blink.h"
#include "presentation/overlay_change.h"
#include "presentation/portrait_animation.h"
#include "presentation/scatter_animation.h"
#include "spin/reel_animation.h"
#include "spin/settlement.h"
#include "spin/spin_record.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <future>
#include <optional>

class QLabel;

namespace tavin {

class CoverShape;
class PictureButton;
class SoundBank;
class Tavin;

// Held by every handler that yields to the event loop: a close asked for
// meanwhile waits until the last such handler has returned.
class HandlerChain {
public:
    explicit HandlerChain(Tavin& window);
    ~HandlerChain();
    HandlerChain(const HandlerChain&) = delete;
    HandlerChain& operator=(const HandlerChain&) = delete;

private:
    Tavin& window_;
};

// The main window: the play surface, with its controls named as designed.
// Control arrays are indexed from 1 (element 0 is unused), covers by cell number.
class Tavin : public QMainWindow {
    Q_OBJECT
public:
    Tavin(platform::Platform platform, MachineState& machine, SoundBank& sounds);
    ~Tavin() override;

    // Start-up: screen check, display mode, sounds, slot 1's record. False when
    // the screen check failed and the game ends without showing the window.
    bool Form_Load();

    // Key preview: the window's key handler sees character keys before the focused control.
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool keyPreview() const { return keyPreview_; }

    // Money display pairs.
    void showCredit();
    void showLastBet(std::int64_t cents);
    void showWin(std::int64_t cents);

    // The one routine that shows, hides and fills the cell overlays.
    void applyOverlay(const OverlayChange& change);
    void hideOverlays();
    // An empty cell: ImageList3's last image.
    QPixmap blankTile() const;

    // Top strip.
    QLabel* PANELBANK;
    QLabel* Lblcredit;
    QLabel* LABWIN;
    QLabel* lblwin;
    QLabel* LABLAST;
    QLabel* lbllast;

    // Reel windows, strips, overlays by cell, covers by cell.
    std::array<QWidget*, 6> Picture{};
    std::array<ReelStrip*, 6> reel{};
    std::array<QLabel*, 16> flasher{};
    std::array<CoverShape*, 16> Shape{};

    // Buttons.
    std::array<PictureButton*, 6> payline{};
    std::array<PictureButton*, 6> play{};
    PictureButton* COINSIN;
    PictureButton* doublebutton;
    QLabel* pannomoney;

    // Gamble panel.
    QLabel* pandouble;
    QLabel* risklab;
    QLabel* lblsuit;
    QLabel* lblblackred;
    QLabel* piccardholder;
    std::array<PictureButton*, 5> suitbet{};
    PictureButton* betred;
    PictureButton* cancelbet;
    PictureButton* betblack;
    std::array<PictureButton*, 6> historypic{};
    QLabel* Label1;
    QLabel* gamblewin;
    QLabel* gamblelose;

    ImageList imagelistcards;
    ImageList ImageList3;
    ImageList ImageList1;
    ImageList ImageList2;

    GameTimer* Timerwincounter;
    GameTimer* Timervosk;
    GameTimer* Timerscatter;
    GameTimer* timerballflash;
    GameTimer* Timerflash;

    QAction* mnuabout;
    QAction* mnuptble;
    QAction* mnuplayer;
    QAction* mnucredit;
    QAction* mnuexit;

    // Spin state.
    std::int16_t waysLevel = 0;
    std::int16_t coinMultiplier = 0;
    std::int16_t keyRepeatCount = 0;
    SpinRecord spinRecord;
    SleepAdders sleepAdders;
    std::int32_t spinWin = 0;
    std::int32_t scatterWin = 0;
    std::int32_t riskAmount = 0;
    std::int16_t countStep = 0;
    std::int32_t countShown = 0;

    // Handlers.
    void COINSIN_Click();
    void mnucredit_Click();
    void mnuexit_Click();
    void payline_Click(int index);
    void play_Click(int index);
    // The key handler; it may change the character that the focused control receives.
    void Form_KeyPress(int& keyAscii);

    // Win presentation: the timers' ticks (presentation/presentation_handlers.cpp).
    void Timerflash_Timer();
    void Timervosk_Timer();
    void timerballflash_Timer();
    void Timerscatter_Timer();
    void Timerwincounter_Timer();

    // The gamble (gamble/gamble_handlers.cpp).
    std::int16_t historyCount = 0;
    void doublebutton_Click();
    void cancelbet_Click();
    void betred_Click();
    void betblack_Click();
    void suitbet_Click(int index);

    // For an end forced from outside, as when the display connection breaks and Qt ends
    // the process: the record is saved once it has been read, and the display mode is
    // handed back where a display is left. Nothing of the window is touched.
    void runForcedEndSteps();

    // The side windows: the menu commands that open them, and the few operations
    // they call on this window (records/side_window_handlers.cpp).
    void mnuabout_Click();
    void mnuptble_Click();
    void mnuplayer_Click();
    // The caption that names the current player, the name cut and shown as given: every
    // caption after start-up's design caption is made here.
    void setPlayerCaption(const QString& name);
    // Both credit labels empty, as after clearing a record.
    void blankCredit();
    void disableDoubleUp();
    // Switches the display and puts the window back at the top left corner.
    void applyScreenSize(int width, int height);
    // A side window has closed: the window is enabled and shown again.
    void sideWindowClosed();
    // True from a bet button's click until its spin has returned.
    bool spinRunning() const { return spinsRunning_ > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void putStartArt(const art::StartArt& pictures);
    // The gamble panel's pictures are first needed after a won spin: they are drawn from the
    // showing on, and put in place when the panel or its cards are first asked for.
    void startGambleArt();
    void putGambleArt();
    std::future<art::GambleArt> gambleDrawing_;
    std::optional<art::GambleArt> gambleArt_;
    void Form_QueryUnload();
    void runClosingSteps();
    // Slot 1 is read right after its number is set; before that there is nothing to save.
    bool recordRead() const { return !machine_.playerslot.empty(); }
    // Saves the record with any win the settlement booked and the spin has not yet credited.
    bool saveWholeRecord();
    bool IsScreenFontSmall();
    friend class HandlerChain;
    void beginHandlerChain() { ++runningChains_; }
    void endHandlerChain();
    // The spin's chain: each draw hands on to the next, the last to the settlement.
    void StartSpin();
    Verdict PickReelStop2();
    Verdict PickReelStop3();
    Verdict PickReelStop4();
    Verdict PickReelStop5();
    Verdict FinishSpin();
    void drawReelStop(int reel);
    void animateReels();
    void setCovers();
    // Booked into total by the settlement and not yet credited to the bank.
    std::int32_t uncreditedWin_ = 0;

    platform::Platform platform_;
    MachineState& machine_;
    SoundBank& sounds_;
    bool keyPreview_ = true;
    bool forwardingKey_ = false;
    int runningChains_ = 0;
    bool closePending_ = false;
    bool closing_ = false;
    // What each overlay holds, so that only a change is drawn.
    struct OverlayPicture {
        OverlayChange::Picture picture = OverlayChange::Picture::unchanged;
        int frame = 0;
    };
    std::array<OverlayPicture, 16> overlayPictures_{};

    // The gamble's own state and steps (gamble/gamble_handlers.cpp).
    void connectGamble();
    void runPick(const struct Pick& pick);
    void winPick(const struct Pick& pick);
    void losePick();
    void offerPicks();
    void showHistoryTile(int tile);
    void slideBanner(QLabel* banner);
    bool pickRunning_ = false;     // one pick at a time: the panel ignores clicks meanwhile
    int gamblesEntered_ = 0;       // lets a spin see a Double Up clicked inside its settlement

    // The side windows (records/side_window_handlers.cpp).
    void connectSideWindows();
    friend class SpinRunning;
    int spinsRunning_ = 0;

    // Win presentation: each timer's own step values, kept from spin to spin.
    void connectPresentation();
    Blink blink_;
    PortraitAnimation portraitAnimation_;
    BallAnimation ballAnimation_;
    ScatterAnimation scatterAnimation_;
};

// Held by play_Click for its whole body, so that Options knows a spin runs.
class SpinRunning {
public:
    explicit SpinRunning(Tavin& window) : window_(window) { ++window_.spinsRunning_; }
    ~SpinRunning() { --window_.spinsRunning_; }
    SpinRunning(const SpinRunning&) = delete;
    SpinRunning& operator=(const SpinRunning&) = delete;

private:
    Tavin& window_;
};

}
