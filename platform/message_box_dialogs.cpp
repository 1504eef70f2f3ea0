#include "platform/message_box_dialogs.h"

#include <QMessageBox>

namespace tavin::platform {

namespace {

QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::None: return QMessageBox::NoIcon;
    case Dialogs::Icon::Information: break;
    }
    return QMessageBox::Information;
}

int show(const QString& title, const QString& text, Dialogs::Icon icon, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(boxIcon(icon), title, withLineFeeds(text), buttons);
    // Player names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

}

QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void MessageBoxDialogs::inform(const QString& title, const QString& text, Icon icon)
{
    show(title, text, icon, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxDialogs::askYesNo(const QString& title, const QString& text, Icon icon)
{
    return show(title, text, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}
