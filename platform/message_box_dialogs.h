#pragma once
#include "platform/dialogs.h"

#include <QMessageBox>

namespace tavin::platform {

class MessageBoxDialogs : public Dialogs {
public:
    void inform(const QString& title, const QString& text, Icon icon = Icon::Information) override;
    bool askYesNo(const QString& title, const QString& text, Icon icon) override;
    void dismiss() override;

private:
    // Its Esc answer is also its default.
    int show(const QString& title, const QString& text, Icon icon, QMessageBox::StandardButtons buttons,
             QMessageBox::StandardButton defaultButton);

    QMessageBox* open_ = nullptr;
};

// The game's texts end lines with a lone carriage return; a message box wants line feeds.
QString withLineFeeds(QString text);

}
