/*
 * Builds the about window's controls, places them with a shared layout, and handles its buttons
 * and keys. OK, Return, Enter and Escape each tell the main window that the side window closed and
 * then close it; closing through the frame does the same before unloading. The maker's button
 * opens the link through ExecuteLink, using the platform this window was given.
 */
#include "records/abouttavin.h"

#include "records/execute_link.h"
#include "records/maker_link.h"
#include "records/side_window_layouts.h"
#include "records/side_window_style.h"
#include "shell/tavin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tavin {

namespace {
const QString kApplicationTitle = QStringLiteral("slot_tavin");

// With automatic fill and the palette's Window colour set, the frame draws as a solid bar in the
// given colour; its object name carries the index as Line1(n).
QFrame* makeLine(QWidget* parent, int index, const QColor& colour)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1(%1)").arg(index));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    return line;
}
}

abouttavin::abouttavin(Tavin& main, platform::Platform platform) : SideWindow(main, "abouttavin"), platform_(platform)
{
    setWindowTitle(QStringLiteral("Slot_Tavin"));
    setFont(sansFont(8.25));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));

    cmdOK = new QPushButton(QStringLiteral("OK"), client);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QAbstractButton::clicked, this, &abouttavin::cmdOK_Click);

    picIcon = new QLabel(client);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(main.windowIcon().pixmap(32, 32));

    lblTitle = new QLabel(QStringLiteral("Slot Tavin"), client);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(serifFont(20, true));
    setTextColour(*lblTitle, Qt::black);
    lblTitle->hide();

    Label2 = new QLabel(QStringLiteral("See More Slots At :-"), client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(sansFont(9.75, true));
    setTextColour(*Label2, kCaptionBlue);

    cmddravikslots = new QPushButton(QStringLiteral("Dravik_Slots"), client);
    cmddravikslots->setObjectName(QStringLiteral("cmddravikslots"));
    cmddravikslots->setFont(serifFont(14.25, true));
    setTextColour(*cmddravikslots, kRed);
    connect(cmddravikslots, &QAbstractButton::clicked, this, &abouttavin::cmddravikslots_Click);

    Line1[0] = makeLine(client, 0, Qt::white);
    Line1[1] = makeLine(client, 1, QColor(128, 128, 128));

    // The layout sizes the client widget, so the window's fixed width and its size are read from
    // the client only after the layout is applied.
    applyLayout(*this, abouttavinLayout());
    setFixedWidth(client->width());
    resize(client->size());
    cmdOK->setFocus();
}

void abouttavin::Form_Load() { setWindowTitle(QStringLiteral("About ") + kApplicationTitle); }

void abouttavin::setOuterHeight(int twips)
{
    // frameGeometry includes the window decoration, so its extra height is taken off and the outer
    // height ends up matching the twips given.
    const int frame = frameGeometry().height() - height();
    setFixedHeight(twipsToPixels(twips) - frame);
}

void abouttavin::centreform(QWidget& window)
{
    // While the main window is minimised or maximised, the target window stays where it is.
    if (main_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    window.move(0, 0);
}

void abouttavin::cmdOK_Click()
{
    Handler handler(*this);
    main_.sideWindowClosed();
    close();
}

void abouttavin::cmddravikslots_Click()
{
    Handler handler(*this);
    ExecuteLink(platform_, QString::fromLatin1(kMakerLink));
}

void abouttavin::keyPressEvent(QKeyEvent* event)
{
    // OK is the window's default and cancel button.
    switch (event->key()) {
    // These keys go through the OK button's click, so they run cmdOK_Click and close the window
    // like a mouse click.
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
        cmdOK->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void abouttavin::Form_QueryUnload()
{
    main_.sideWindowClosed();
    unload();
}

}
