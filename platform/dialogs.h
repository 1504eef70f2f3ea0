#pragma once
#include <QString>

namespace tavin::platform {

// Modal message boxes. Texts may break lines with a lone carriage return.
class Dialogs {
public:
    enum class Icon { Information, Critical, None };
    virtual ~Dialogs() = default;
    // An OK box.
    virtual void inform(const QString& title, const QString& text, Icon icon = Icon::Information) = 0;
    // Yes and No, No the default; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text, Icon icon) = 0;
    // Answers the box that is open, if any, as Esc would: OK, or No to a question.
    virtual void dismiss() = 0;
};

}
