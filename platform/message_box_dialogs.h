#pragma once
#include "platform/dialogs.h"

namespace tavin::platform {

class MessageBoxDialogs : public Dialogs {
public:
    void inform(const QString& title, const QString& text, Icon icon = Icon::Information) override;
    bool askYesNo(const QString& title, const QString& text, Icon icon) override;
};

// The game's texts end lines with a lone carriage return; a message box wants line feeds.
QString withLineFeeds(QString text);

}
