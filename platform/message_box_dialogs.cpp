/*
 * Shows modal Qt message boxes with carriage-return line breaks turned into line feeds, and
 * remembers the box that is open so that dismiss() can answer it. show() makes one button both the
 * default and the Esc answer, so the answer dismiss() gives matches the default.
 */
#include "platform/message_box_dialogs.h"

#include <QAbstractButton>
#include <utility>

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

}

int MessageBoxDialogs::show(const QString& title, const QString& text, Icon icon,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(boxIcon(icon), title, withLineFeeds(text), buttons);
    // Player names are shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(defaultButton);
    // Boxes can nest; the outer box is saved and put back once exec returns, so dismiss() reaches
    // the innermost box that is open.
    QMessageBox* const outer = std::exchange(open_, &box);
    const int answer = box.exec();
    open_ = outer;
    return answer;
}

QString withLineFeeds(QString text)
{
    // Pairs go first; otherwise "a\r\nb" would turn into "a\n\nb", an empty line.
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

void MessageBoxDialogs::dismiss()
{
    if (open_)
        open_->escapeButton()->click();
}

}
