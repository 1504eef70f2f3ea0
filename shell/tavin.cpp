#include "shell/tavin.h"

#include "assets/frames.h"
#include "assets/main_art.h"
#include "assets/start_art.h"
#include "shell/cover_shape.h"
#include "machine/money_text.h"
#include "shell/picture_button.h"
#include "shell/picture_label.h"
#include "machine/player_record_store.h"
#include "shell/sound_bank.h"
#include "shell/tavin_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>

#include <future>
#include <utility>

namespace tavin {

namespace {

const QColor kGrey(192, 192, 192);
const QColor kYellow(255, 255, 0);
const QColor kPaleYellow(255, 255, 192);

QFont comicFont(qreal points)
{
    QFont f(QStringLiteral("Comic Neue"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

PictureButton* makeButton(QWidget* parent, const QString& name, const QString& tooltip = {})
{
    auto* button = new PictureButton(parent);
    button->setObjectName(name);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    return button;
}

QString centsLabel(std::int64_t cents) { return QString::fromStdString(centsText(cents)); }

// The user's own decimal separator, as the dollar labels are meant to read.
QString dollarsLabel(std::int64_t cents)
{
    return QString::fromStdString(dollarsText(cents, QLocale().decimalPoint().toStdString()));
}

// The X server refuses a caption of megabytes; a long name is cut for the caption only.
constexpr qsizetype kCaptionNameLength = 256;

QString captionName(QString name)
{
    if (name.size() > kCaptionNameLength)
        name.truncate(name.at(kCaptionNameLength - 1).isHighSurrogate() ? kCaptionNameLength - 1 : kCaptionNameLength);
    // "[*]" in a title is Qt's modified mark; doubled it shows as typed.
    return name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The screen check's message: each line ends in a lone carriage return.
QString largeFontsText()
{
    const char* const lines[] = {
        "You are still using Large Fonts!!,This Game Will Not Run Correctly.",
        "There is no facility in this software to change them.",
        "To Change Manually :-",
        "Right Click On DeskTop",
        "Select Properties",
        "Select Settings",
        "Click Advanced Button",
        "Select SMALL Fonts (or 96 DPI)",
        "A Re-Boot Is Then Required",
        "",
        "To Change Back After Do The Reverse :-",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QChar(13);
    return text;
}

}

Tavin::Tavin(platform::Platform platform, MachineState& machine, SoundBank& sounds)
    : platform_(platform), machine_(machine), sounds_(sounds)
{
    setWindowTitle(QStringLiteral("Slot Tavin (classics theme)"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kGrey);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    // The pictures are drawn on the thread pool while the window is built.
    std::future<art::StartArt> drawing = std::async(std::launch::async, art::startArt, qApp->devicePixelRatio());
    buildControls();
    applyLayout(*this, tavinLayout());
    centralWidget()->setFixedSize(centralWidget()->size());
    // A cell overlay never changes size, so a new frame asks no layout pass of its reel window.
    for (int cell = 1; cell <= kCells; ++cell)
        flasher[cell]->setFixedSize(flasher[cell]->size());
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Timerwincounter = new GameTimer(50, this);
    Timervosk = new GameTimer(60, this);
    Timerscatter = new GameTimer(100, this);
    timerballflash = new GameTimer(100, this);
    Timerflash = new GameTimer(100, this);

    mnuabout = menuBar()->addAction(QStringLiteral("&About"));
    mnuptble = menuBar()->addAction(QStringLiteral("&Paytable"));
    mnuplayer = menuBar()->addAction(QStringLiteral("&Options"));
    mnucredit = menuBar()->addAction(QStringLiteral("Quick Credit"));
    mnuexit = menuBar()->addAction(QStringLiteral("&Exit"));
    connect(mnucredit, &QAction::triggered, this, &Tavin::mnucredit_Click);
    connect(mnuexit, &QAction::triggered, this, &Tavin::mnuexit_Click);
    connect(COINSIN, &QAbstractButton::clicked, this, &Tavin::COINSIN_Click);
    for (int i = 1; i <= 5; ++i) {
        connect(payline[i], &QAbstractButton::clicked, this, [this, i] { payline_Click(i); });
        connect(play[i], &QAbstractButton::clicked, this, [this, i] { play_Click(i); });
    }
    connectGamble();
    connectSideWindows();
    connectPresentation();

    qApp->installEventFilter(this);
    // Made ready to show while the pictures are drawn, so that showing is little more than mapping.
    create();
    ensurePolished();
    layout()->activate();
    putStartArt(drawing.get());
}

Tavin::~Tavin() { qApp->removeEventFilter(this); }

void Tavin::buildControls()
{
    const qreal dpr = qApp->devicePixelRatio();
    auto* client = new PictureLabel(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The backdrop covers the whole client area: a change on it repaints nothing of the window below.
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    setCentralWidget(client);

    // Created bottom to top: what comes later lies over what came before.
    PANELBANK = makeLabel(client, "PANELBANK", kYellow);
    Lblcredit = makeLabel(client, "Lblcredit", kPaleYellow);
    LABWIN = makeLabel(client, "LABWIN", kYellow);
    lblwin = makeLabel(client, "lblwin", kPaleYellow);
    LABLAST = makeLabel(client, "LABLAST", kYellow);
    lbllast = makeLabel(client, "lbllast", kPaleYellow);
    for (QLabel* big : {PANELBANK, LABWIN, LABLAST}) {
        big->setFont(comicFont(14.25));
        big->setText(QStringLiteral(" "));
    }

    for (int i = 1; i <= 5; ++i) {
        payline[i] = makeButton(client, indexed("payline", i));
        play[i] = makeButton(client, indexed("play", i));
    }
    const char* const waysTips[] = {" Play 3 Lines", "Play 9 Lines", "Play 27 Lines", "Play 81 Lines", "Play 243 Lines"};
    const char* const betTips[] = {"Bet 1 Coin", "Bet 2 Coins", "Bet 5 Coins", "Bet 10 Coins", "Bet 20 Coins"};
    for (int i = 1; i <= 5; ++i) {
        payline[i]->setToolTip(QString::fromLatin1(waysTips[i - 1]));
        play[i]->setToolTip(QString::fromLatin1(betTips[i - 1]));
    }
    COINSIN = makeButton(client, QStringLiteral("COINSIN"), QStringLiteral("Click For Credit"));
    doublebutton = makeButton(client, QStringLiteral("doublebutton"), QStringLiteral("Click to double or lose win"));
    doublebutton->setEnabled(false);

    for (int r = 1; r <= 5; ++r) {
        auto* window = new QWidget(client);
        window->setObjectName(QStringLiteral("Picture%1").arg(r));
        window->setAutoFillBackground(true);
        QPalette white = window->palette();
        white.setColor(QPalette::Window, Qt::white);
        window->setPalette(white);
        Picture[r] = window;

        reel[r] = new ReelStrip(window);
        reel[r]->setObjectName(QStringLiteral("reel%1").arg(r));
        for (int row : {1, 3}) {
            const int cell = 3 * (r - 1) + row;
            if (r == 1)
                continue;
            Shape[cell] = new CoverShape(window);
            Shape[cell]->setObjectName(indexed("Shape", cell));
            Shape[cell]->hide();
        }
        for (int row = 1; row <= 3; ++row) {
            const int cell = 3 * (r - 1) + row;
            flasher[cell] = new PictureLabel(window);
            flasher[cell]->setObjectName(indexed("flasher", cell));
            // Every overlay picture fills its cell without a see-through pixel, so a new
            // frame repaints the overlay alone, not the reel window and strip below it.
            flasher[cell]->setAttribute(Qt::WA_OpaquePaintEvent);
            flasher[cell]->hide();
        }
    }

    pandouble = new PictureLabel(client);
    pandouble->setObjectName(QStringLiteral("pandouble"));
    pandouble->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pandouble->hide();
    risklab = makeLabel(pandouble, "risklab", kYellow);
    risklab->setAlignment(Qt::AlignCenter);
    risklab->setFont(comicFont(18));
    lblsuit = makeLabel(pandouble, "lblsuit", Qt::white);
    lblsuit->hide();
    lblblackred = makeLabel(pandouble, "lblblackred", kYellow);
    lblblackred->setFont(comicFont(8.25));
    piccardholder = new PictureLabel(pandouble);
    piccardholder->setObjectName(QStringLiteral("piccardholder"));
    piccardholder->setFrameShape(QFrame::Box);
    piccardholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int k = 1; k <= 4; ++k)
        suitbet[k] = makeButton(pandouble, indexed("suitbet", k));
    betred = makeButton(pandouble, QStringLiteral("betred"));
    cancelbet = makeButton(pandouble, QStringLiteral("cancelbet"));
    betblack = makeButton(pandouble, QStringLiteral("betblack"));
    for (int k = 1; k <= 5; ++k) {
        historypic[k] = makeButton(pandouble, indexed("historypic", k));
        historypic[k]->setEnabled(false);
        historypic[k]->hide();
    }
    Label1 = makeLabel(pandouble, "Label1", kYellow);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(comicFont(9.75));
    Label1->setText(QStringLiteral("past history"));
    gamblewin = new PictureLabel(pandouble);
    gamblewin->setObjectName(QStringLiteral("gamblewin"));
    gamblelose = new PictureLabel(pandouble);
    gamblelose->setObjectName(QStringLiteral("gamblelose"));

    pannomoney = new QLabel(client);
    pannomoney->setObjectName(QStringLiteral("pannomoney"));
    pannomoney->setText(QStringLiteral("Not Enough Credit For This Bet !!"));
    pannomoney->setAlignment(Qt::AlignCenter);
    pannomoney->setFont(comicFont(14.25));
    pannomoney->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pannomoney->setLineWidth(2);
    pannomoney->setAutoFillBackground(true);
    QPalette red = pannomoney->palette();
    red.setColor(QPalette::Window, QColor(192, 0, 0));
    red.setColor(QPalette::WindowText, Qt::white);
    pannomoney->setPalette(red);
    pannomoney->hide();

    // The animations play only after a spin: their frames are drawn when first asked for.
    ImageList1 = ImageList(ImageList::Builder([dpr] { return art::clefFrames(dpr); }));
    ImageList2 = ImageList(ImageList::Builder([dpr] { return art::portraitFrames(dpr); }));
    ImageList3 = ImageList(ImageList::Builder([dpr] { return art::ballFrames(dpr); }));
}

void Tavin::putStartArt(const art::StartArt& pictures)
{
    setWindowIcon(art::programIcon());
    static_cast<QLabel*>(centralWidget())->setPixmap(pictures.backdrop);
    for (int i = 1; i <= 5; ++i) {
        payline[i]->setFace(pictures.ways[i]);
        play[i]->setFace(pictures.bets[i]);
    }
    COINSIN->setFace(pictures.coins);
    doublebutton->setFace(pictures.doubleUp);
    doublebutton->setDisabledFace(pictures.doubleUpOff);
    for (int r = 1; r <= 5; ++r)
        reel[r]->setCells(art::reelCells(r, pictures.tiles));
    imagelistcards = ImageList(ImageList::Builder([this] {
        putGambleArt();
        return gambleArt_->cards;
    }));
}

void Tavin::startGambleArt()
{
    if (!gambleDrawing_.valid() && !gambleArt_)
        gambleDrawing_ = std::async(std::launch::async, art::gambleArt, qApp->devicePixelRatio());
}

void Tavin::putGambleArt()
{
    if (gambleArt_)
        return;
    startGambleArt();
    gambleArt_ = gambleDrawing_.get();
    pandouble->setPixmap(gambleArt_->backdrop);
    betred->setFace(gambleArt_->red);
    cancelbet->setFace(gambleArt_->takeWin);
    betblack->setFace(gambleArt_->black);
    gamblewin->setPixmap(gambleArt_->winBanner);
    gamblelose->setPixmap(gambleArt_->loseBanner);
}

bool Tavin::IsScreenFontSmall()
{
    machine_.screendpi = platform_.screen.logicalDpiX();
    return machine_.screendpi == 96;
}

bool Tavin::Form_Load()
{
    IsScreenFontSmall();
    if (machine_.screendpi != 96) {
        platform_.dialogs.inform(QStringLiteral("               LARGE FONTS BEING USED !!!"), largeFontsText());
        platform_.process.endNow(0);
        return false;
    }
    platform_.display.set(800, 600);
    move(0, 0);
    show();
    startGambleArt();
    sounds_.load();
    machine_.playerslot = std::to_string(1);   // not = "1": GCC 12 warns falsely (-Wrestrict) on that
    LoadPlayerRecord(platform_.store, 1, machine_.record);
    setPlayerCaption(QString::fromStdString(machine_.record.currentplayer));
    showCredit();
    platform_.pointer.setArrow();
    if (machine_.record.reelspeed < 1)
        machine_.record.reelspeed = 1;
    waysLevel = 1;
    sounds_.play(Sound::welcome);
    move(0, 0);
    play[1]->setFocus();
    return true;
}

void Tavin::setPlayerCaption(const QString& name)
{
    setWindowTitle(QStringLiteral("Current Player       ") + captionName(name));
}

void Tavin::showCredit()
{
    PANELBANK->setText(centsLabel(machine_.record.bank));
    PANELBANK->adjustSize();
    Lblcredit->setText(dollarsLabel(machine_.record.bank));
}

void Tavin::showLastBet(std::int64_t cents)
{
    LABLAST->setText(centsLabel(cents));
    lbllast->setText(dollarsLabel(cents));
}

void Tavin::showWin(std::int64_t cents)
{
    LABWIN->setText(centsLabel(cents));
    LABWIN->adjustSize();
    lblwin->setText(dollarsLabel(cents));
}

HandlerChain::HandlerChain(Tavin& window) : window_(window) { window_.beginHandlerChain(); }
HandlerChain::~HandlerChain() { window_.endHandlerChain(); }

void Tavin::closeEvent(QCloseEvent* event)
{
    // The game ends by its closing steps, never by Qt closing the window underneath it.
    event->ignore();
    Form_QueryUnload();
}

void Tavin::mnuexit_Click() { Form_QueryUnload(); }

void Tavin::Form_QueryUnload()
{
    // A close never waits for the player: a message box open meanwhile is answered as Esc
    // would, and the handler that showed it returns before the closing steps run.
    platform_.dialogs.dismiss();
    // Before the record is read, start-up is at its screen check, whose box then ends the game.
    if (!recordRead())
        return;
    if (runningChains_ > 0) {
        closePending_ = true;
        return;
    }
    runClosingSteps();
}

void Tavin::endHandlerChain()
{
    if (--runningChains_ == 0 && closePending_) {
        closePending_ = false;
        runClosingSteps();
    }
}

void Tavin::runClosingSteps()
{
    if (closing_)
        return;
    closing_ = true;
    sounds_.play(Sound::click);
    // A record that could not be saved shows in the exit status, for a launcher or a script.
    const bool saved = saveWholeRecord();
    platform_.display.restore();
    platform_.process.endNow(saved ? 0 : 1);
}

void Tavin::runForcedEndSteps()
{
    if (closing_)
        return;
    closing_ = true;
    if (recordRead())
        saveWholeRecord();
    platform_.display.restore();
}

bool Tavin::saveWholeRecord()
{
    // Ended inside a won spin's yields: the saved record still balances.
    creditWin(machine_.record, std::exchange(uncreditedWin_, 0));
    return SavePlayerRecord(platform_.store, machine_.playerslot, machine_.record);
}

bool Tavin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !keyPreview_ || forwardingKey_ || !isEnabled())
        return false;
    // Only the first delivery, to the focused control; propagation to parents is not a new key.
    auto* target = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (!target || target->window() != this || target != (focus ? focus : this))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1)
        return false;
    int keyAscii = key->text().at(0).unicode();
    const QPointer<QWidget> receiver(target);
    Form_KeyPress(keyAscii);
    // The handler may have moved or cleared the focus (a spin disables the
    // button that had it), so the key is delivered here, once, and the
    // original stops: left to Qt, it would reach this window a second time.
    if (receiver) {
        const bool replaced = keyAscii != key->text().at(0).unicode();
        QKeyEvent delivered(QEvent::KeyPress, replaced ? int(Qt::Key_Space) : key->key(),
                            replaced ? Qt::NoModifier : key->modifiers(), QString(QChar(keyAscii)),
                            key->isAutoRepeat(), ushort(key->count()));
        forwardingKey_ = true;
        QCoreApplication::sendEvent(receiver, &delivered);
        forwardingKey_ = false;
    }
    return true;
}

}
