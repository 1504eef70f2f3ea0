/*
 * Builds the options window and keeps the machine state's player record in step with it. Choosing
 * one of six slots loads that slot's record, typing a name and pressing Enter renames the current
 * player, and the win counter and speed options write straight into the record. Every save goes
 * through saveRecord, which remembers a record that failed to save, so a later return to its slot
 * takes it back instead of reloading. Form_Load fills the slot captions from the store and replays
 * the selections through their click handlers; closing saves, hides the overlays and tells the
 * main window.
 */
#include "records/frmtavinoptions.h"

#include "machine/player_name.h"
#include "machine/player_record_store.h"
#include "machine/player_statistics.h"
#include "machine/slot_selection.h"
#include "records/side_window_layouts.h"
#include "records/side_window_style.h"
#include "shell/event_yield.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tavin {

namespace {

// The reel speed stored for each speed option: option k is labelled k+1, so option 2, shown as 3,
// stores 4.
constexpr std::int16_t kSpeedScale[] = {1, 2, 4, 8, 10};

const QString kTitle = QStringLiteral("Slot_Tavin");

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

template <typename Control>
Control* make(QWidget* parent, const QString& name, const QFont& font, const QColor& colour = Qt::black)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setFont(font);
    setTextColour(*control, colour);
    return control;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QFont& font, const QColor& colour = Qt::black)
{
    auto* label = make<QLabel>(parent, QString::fromLatin1(name), font, colour);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const char* caption)
{
    auto* frame = make<QGroupBox>(parent, QString::fromLatin1(name), comicFont(9.75, true), kCaptionBlue);
    frame->setTitle(QString::fromLatin1(caption));
    return frame;
}

// The texts padded with runs of blanks were measured in the designed fonts,
// which run narrower than these: the letters close up until the text fits.
void squeezeToWidth(QLabel* label)
{
    // For example, text 300 px wide in a 260 px label with 60 characters gets −40/60, about −0.67
    // px of spacing per letter.
    const int excess = QFontMetrics(label->font()).horizontalAdvance(label->text()) - label->width();
    if (excess <= 0)
        return;
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -qreal(excess) / label->text().size());
    label->setFont(font);
}

// The statistics labels: a single border on white.
QLabel* makeStatistic(QWidget* parent, const char* name)
{
    QLabel* label = makeLabel(parent, name, comicFont(8.25), kDarkBlue);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    return label;
}

// Only a whole number from 1 to 6 names a slot; text that does not parse, or any other number,
// gives none.
std::optional<int> slotNumber(const std::string& playerslot)
{
    const auto slot = parseInt32(playerslot);
    if (!slot || *slot < 1 || *slot > 6)
        return std::nullopt;
    return *slot;
}

// Selecting an option from code runs its click handler, as a click would.
template <typename Handler>
void select(QRadioButton* option, Handler&& handler)
{
    // setChecked does not emit clicked, so the handler is called here by hand.
    option->setChecked(true);
    handler();
}

}

frmtavinoptions::frmtavinoptions(Tavin& main, platform::Platform platform, MachineState& machine, SoundBank& sounds)
    : SideWindow(main, "frmtavinoptions"), platform_(platform), machine_(machine), sounds_(sounds)
{
    setWindowTitle(QStringLiteral("Tavin Options"));
    setFont(sansFont(8.25));
    buildControls();
    applyLayout(*this, frmtavinoptionsLayout());
    // The squeeze runs after the layout, because the label widths it compares against are set by
    // the layout.
    squeezeToWidth(lblplayername);
    squeezeToWidth(fastslow);
    resize(findChild<QWidget*>(QStringLiteral("client"))->size());
    // Key presses in the name box pass through eventFilter, which turns them into key codes for
    // player1_KeyPress.
    player1->installEventFilter(this);
}

void frmtavinoptions::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    Framemain = makeFrame(client, "Framemain", "Tavin Options");

    lblplayername = makeLabel(Framemain, "lblplayername", sansFont(8.25));
    // The forty blanks space the two phrases apart inside the one label; squeezeToWidth tightens
    // the label if it runs too wide.
    lblplayername->setText(QStringLiteral("Input Player Name") + QString(40, u' ') + QStringLiteral("Then Enter"));
    player1 = make<QLineEdit>(Framemain, QStringLiteral("player1"), sansFont(8.25));
    lblcurrentplayer = makeLabel(Framemain, "lblcurrentplayer", sansFont(8.25), kRed);
    lblcurrentplayer->setFrameStyle(QFrame::Box | QFrame::Plain);
    for (int k = 1; k <= 6; ++k) {
        machine[k] = make<QRadioButton>(Framemain, indexed("machine", k), sansFont(9.75), kRed);
        machine[k]->setText(QStringLiteral(" "));
        // With click focus only, tabbing passes over the slot buttons.
        machine[k]->setFocusPolicy(Qt::ClickFocus);
        // Each button passes its own slot number, 1 to 6, to machine_Click.
        connect(machine[k], &QAbstractButton::clicked, this, [this, k] { machine_Click(k); });
    }
    lblgames = makeStatistic(Framemain, "lblgames");
    lblwager = makeStatistic(Framemain, "lblwager");
    lbltotalwon = makeStatistic(Framemain, "lbltotalwon");
    lblwinlose = makeStatistic(Framemain, "lblwinlose");
    lblreturned = makeStatistic(Framemain, "lblreturned");
    lblinvested = makeStatistic(Framemain, "lblinvested");
    Btndeletedetails = make<QPushButton>(Framemain, QStringLiteral("Btndeletedetails"), comicFont(9.75, true), kCaptionBlue);
    connect(Btndeletedetails, &QAbstractButton::clicked, this, &frmtavinoptions::Btndeletedetails_Click);
    btnokplayer = make<QPushButton>(Framemain, QStringLiteral("btnokplayer"), comicFont(9.75, true));
    btnokplayer->setText(QStringLiteral("O.K. Close and save changes"));
    connect(btnokplayer, &QAbstractButton::clicked, this, &frmtavinoptions::btnokplayer_Click);

    Framecounter = makeFrame(Framemain, "Framecounter", "Win Counter");
    for (int k = 1; k <= 2; ++k) {
        wincounter[k] = make<QRadioButton>(Framecounter, indexed("wincounter", k), sansFont(8.25));
        connect(wincounter[k], &QAbstractButton::clicked, this, [this, k] { wincounter_Click(k); });
    }

    Framespeed = makeFrame(Framemain, "Framespeed", "Reel Speed");
    // The speed options are indexed 0 to 4 to match kSpeedScale, but they are labelled 1 to 5.
    for (int k = 0; k <= 4; ++k) {
        setspeed[k] = make<QRadioButton>(Framespeed, indexed("setspeed", k), sansFont(8.25));
        setspeed[k]->setText(QString::number(k + 1));
        connect(setspeed[k], &QAbstractButton::clicked, this, [this, k] { setspeed_Click(k); });
    }
    fastslow = makeLabel(Framespeed, "fastslow", comicFont(8.25));
    fastslow->setText(QStringLiteral("<<<Faster") + QString(30, u' ') + QStringLiteral("Slower>>>"));
    speedlab = makeLabel(Framespeed, "speedlab", comicFont(8.25), kCaptionBlue);

    Frame1 = makeFrame(Framemain, "Frame1", "Screen Size");
    SSOption1 = make<QRadioButton>(Frame1, QStringLiteral("SSOption1"), comicFont(8.25));
    SSOption1->setText(QStringLiteral("800 X 600 Small"));
    connect(SSOption1, &QAbstractButton::clicked, this, &frmtavinoptions::SSOption1_Click);
    SSOption2 = make<QRadioButton>(Frame1, QStringLiteral("SSOption2"), comicFont(8.25));
    SSOption2->setText(QStringLiteral("640 X 480  Large"));
    connect(SSOption2, &QAbstractButton::clicked, this, &frmtavinoptions::SSOption2_Click);
    Label5 = makeLabel(Frame1, "Label5", comicFont(9), QColor(192, 64, 0));
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setText(QStringLiteral("Note:- Some machines  may not support this function."));
}

QString frmtavinoptions::capitals() const { return QString::fromStdString(machine_.record.currentplayer).toUpper(); }

void frmtavinoptions::writeDeleteCaption()
{
    const QString name = QString::fromStdString(machine_.record.currentplayer);
    Btndeletedetails->setText(literalCaption(QStringLiteral("Delete Currentplayer  (") + name + QStringLiteral(") Details")));
}

void frmtavinoptions::writeSlotCaption(int slot, const std::string& name)
{
    // An empty name shows as Vacant; any other name shows in capitals.
    machine[slot]->setText(name.empty() ? QStringLiteral("Vacant")
                                        : literalCaption(QString::fromStdString(name).toUpper()));
}

bool frmtavinoptions::saveRecord()
{
    // A successful save clears the remembered record only when it belongs to this same slot. A
    // failure replaces it with a copy of the current slot and record, so only one unsaved record
    // is ever kept.
    if (SavePlayerRecord(platform_.store, machine_.playerslot, machine_.record)) {
        if (unsaved_ && unsaved_->slot == machine_.playerslot)
            unsaved_.reset();
        return true;
    }
    unsaved_ = Unsaved{machine_.playerslot, machine_.record};
    return false;
}

void frmtavinoptions::Form_Load()
{
    Handler handler(*this);
    show();
    sounds_.play(Sound::click);
    // The record is saved first, so any change made to it before the window opened is written
    // under its slot.
    saveRecord();
    writeDeleteCaption();
    for (int k = 1; k <= 6; ++k)
        writeSlotCaption(k, platform_.store.read(playerSection(k), "currentplayer"));
    // When playerslot names a valid slot, its button is checked and the slot is reloaded, as a
    // click would do.
    if (const auto slot = slotNumber(machine_.playerslot))
        select(machine[*slot], [&] { machine_Click(*slot); });
    selectOptions();
    showStatistics(StatisticsColumn::opening);
}

void frmtavinoptions::machine_Click(int index)
{
    Handler handler(*this);
    // A click that arrives while a slot is being chosen (selectSlot yields to the event loop) is
    // only queued, and the loop below then picks up the latest queued slot. For example, clicking
    // 2, then 5 and 4 during that yield, loads slot 2 and then slot 4.
    if (selecting_) {
        queuedSlot_ = index;
        return;
    }
    selecting_ = true;
    // The loop stops when no click was queued or when the window has closed in the meantime.
    for (int next = index; next != 0 && !closed();) {
        queuedSlot_ = 0;
        selectSlot(next);
        next = queuedSlot_;
    }
    selecting_ = false;
}

void frmtavinoptions::selectSlot(int index)
{
    HandlerChain chain(main_);
    machine_.playerslot = std::to_string(index);
    // A record that failed to save is taken back rather than reloading the store's older copy.
    if (unsaved_ && unsaved_->slot == machine_.playerslot)
        machine_.record = unsaved_->record;
    else
        machine_.record = loadSelectedSlot(platform_.store, index);
    player1->setFocus();
    // Pending events run here; a slot click during this yield is only queued by machine_Click.
    yieldToEventLoop();
    const QString caps = capitals();
    lblcurrentplayer->setText(QStringLiteral("Current Player   ") + caps);
    main_.showCredit();
    main_.setPlayerCaption(caps);
    writeSlotCaption(index, machine_.record.currentplayer);
    writeDeleteCaption();
    showStatistics(StatisticsColumn::slotSelection);
    selectOptions();
}

void frmtavinoptions::showStatistics(StatisticsColumn column)
{
    const StatisticsTexts texts = statisticsTexts(machine_.record, column);
    // Each pair holds a reference into texts, which outlives the loop; a label whose text is an
    // empty optional keeps what it showed.
    const std::pair<QLabel*, const std::optional<std::string>&> labels[] = {
        {lblgames, texts.lblgames}, {lblwager, texts.lblwager}, {lbltotalwon, texts.lbltotalwon},
        {lblwinlose, texts.lblwinlose}, {lblreturned, texts.lblreturned}, {lblinvested, texts.lblinvested}};
    for (const auto& [label, text] : labels)
        if (text)
            label->setText(QString::fromStdString(*text));
    lblcurrentplayer->setText(QString::fromStdString(texts.currentPlayer) + capitals());
    // A failed step of the slot choice leaves the reel speed at 1.
    if (texts.stepFailed && column == StatisticsColumn::slotSelection)
        machine_.record.reelspeed = 1;
}

void frmtavinoptions::selectOptions()
{
    // Any winroll other than 1 counts as off.
    if (machine_.record.winroll == 1) {
        wincounter[1]->setText(QStringLiteral("Wincounter ON "));
        select(wincounter[1], [this] { wincounter_Click(1); });
    } else {
        wincounter[2]->setText(QStringLiteral("Wincounter OFF"));
        select(wincounter[2], [this] { wincounter_Click(2); });
    }
    // A reelspeed not found in kSpeedScale, such as 0, selects no speed option and leaves speedlab
    // as it was.
    for (int k = 0; k <= 4; ++k)
        if (machine_.record.reelspeed == kSpeedScale[k])
            select(setspeed[k], [this, k] { setspeed_Click(k); });
}

void frmtavinoptions::setspeed_Click(int index)
{
    machine_.record.reelspeed = kSpeedScale[index];
    speedlab->setText(QStringLiteral("Current Speed =   ") + QString::number(index + 1));
}

void frmtavinoptions::wincounter_Click(int index)
{
    // Only the chosen option carries a caption and the other is emptied; an index other than 1 or
    // 2 changes nothing.
    if (index == 1) {
        machine_.record.winroll = 1;
        wincounter[1]->setText(QStringLiteral("Wincounter ON"));
        wincounter[2]->setText(QString());
    } else if (index == 2) {
        machine_.record.winroll = 0;
        wincounter[2]->setText(QStringLiteral("Wincounter OFF"));
        wincounter[1]->setText(QString());
    }
}

void frmtavinoptions::SSOption1_Click() { main_.applyScreenSize(800, 600); }
void frmtavinoptions::SSOption2_Click() { main_.applyScreenSize(640, 480); }

bool frmtavinoptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != player1 || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Return and Enter map to 13; any other key with text maps to the code of its first character.
    int keyAscii = 0;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        keyAscii = 13;
    else if (key->text().isEmpty())
        return false;   // not a character key
    else
        keyAscii = key->text().at(0).unicode();
    player1_KeyPress(keyAscii);
    // The key is swallowed only when player1_KeyPress has zeroed the code, which happens for
    // Enter; other keys still reach the box.
    return keyAscii == 0;
}

void frmtavinoptions::player1_KeyPress(int& keyAscii)
{
    Handler handler(*this);
    // Any other key only refreshes the delete caption, which shows the current player's stored
    // name.
    if (keyAscii != 13) {
        writeDeleteCaption();
        return;
    }
    // Zeroing the code tells eventFilter to swallow the Enter key.
    keyAscii = 0;
    const QString text = player1->text();
    // Only empty and too-long names are refused here; any other result goes on to rename the
    // current player.
    switch (checkName(text.toStdString())) {
    case NameCheck::empty: refuseName(QStringLiteral("Nothing Entered")); return;
    case NameCheck::tooLong: refuseName(QStringLiteral("Name Too Long")); return;
    case NameCheck::taken: break;
    }
    machine_.record.currentplayer = text.toStdString();
    player1->clear();
    const QString caps = capitals();
    lblcurrentplayer->setText(QStringLiteral("Current Player  ") + caps);
    main_.showCredit();
    main_.setPlayerCaption(caps);
    // The slot caption is rewritten only when playerslot names a slot from 1 to 6.
    if (const auto slot = slotNumber(machine_.playerslot))
        writeSlotCaption(*slot, machine_.record.currentplayer);
    saveRecord();
    writeDeleteCaption();
}

void frmtavinoptions::refuseName(const QString& text)
{
    // After the box, the entry is cleared and the label is rewritten with the unchanged current
    // name.
    HandlerChain chain(main_);
    platform_.dialogs.inform(kTitle, text, platform::Dialogs::Icon::Information);
    player1->clear();
    lblcurrentplayer->setText(QStringLiteral("Current Player  ") + capitals());
}

void frmtavinoptions::Btndeletedetails_Click()
{
    Handler handler(*this);
    HandlerChain chain(main_);
    // Answering No closes the options window without clearing anything. Answering Yes runs
    // clearMoney on the record, saves it, refreshes the statistics and blanks the main window's
    // credit.
    if (!platform_.dialogs.askYesNo(kTitle, QStringLiteral("Are you sure you want to Delete Current Player's Details ?"),
                                    platform::Dialogs::Icon::Critical)) {
        close();
        return;
    }
    clearMoney(machine_.record);
    saveRecord();
    showStatistics(StatisticsColumn::clearing);
    main_.blankCredit();
}

void frmtavinoptions::btnokplayer_Click()
{
    Handler handler(*this);
    sounds_.play(Sound::click);
    saveRecord();
    player1->clear();
    main_.sideWindowClosed();
    main_.hideOverlays();
    // A reel speed of 0 becomes 1 as the window closes.
    if (machine_.record.reelspeed == 0)
        machine_.record.reelspeed = 1;
    close();
}

void frmtavinoptions::Form_QueryUnload()
{
    sounds_.play(Sound::click);
    main_.sideWindowClosed();
    main_.hideOverlays();
    // Closing through the frame also disables double-up, and it saves only after the reel speed
    // has been corrected.
    main_.disableDoubleUp();
    if (machine_.record.reelspeed == 0)
        machine_.record.reelspeed = 1;
    saveRecord();
    player1->clear();
    unload();
}

}
