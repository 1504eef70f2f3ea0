#include "records/tavinpays.h"

#include "assets/pay_table_picture.h"
#include "records/side_window_layouts.h"
#include "records/side_window_style.h"
#include "shell/tavin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace tavin {

namespace {
// Where the window was designed to stand: its client area at (840, 1530) twips.
constexpr int kClientLeft = 840;
constexpr int kClientTop = 1530;

// Composed at the first opening and kept: it never changes while the game runs.
QPixmap payTable(qreal dpr)
{
    static QPixmap picture;
    if (picture.isNull() || picture.devicePixelRatio() != dpr)
        picture = art::payTablePicture(dpr);
    return picture;
}
}

tavinpays::tavinpays(Tavin& main) : SideWindow(main, "tavinpays")
{
    setWindowTitle(QStringLiteral("PAYTABLE"));
    setFont(sansFont(8.25));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Drawn unscaled from the top left; its bottom rows lie outside the window.
    auto* backdrop = new QLabel(client);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    backdrop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    backdrop->setPixmap(payTable(qApp->devicePixelRatio()));
    Command1 = new QPushButton(QStringLiteral("close  paytable"), client);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(sansFont(8.25));
    connect(Command1, &QAbstractButton::clicked, this, &tavinpays::Command1_Click);
    applyLayout(*this, tavinpaysLayout());
    setFixedSize(client->size());
    setGeometry(QRect(QPoint(twipsToPixels(kClientLeft), twipsToPixels(kClientTop)), client->size()));
    Command1->setFocus();
}

void tavinpays::Command1_Click()
{
    Handler handler(*this);
    main_.sideWindowClosed();
    close();
}

void tavinpays::Form_QueryUnload()
{
    main_.sideWindowClosed();
    unload();
}

}
