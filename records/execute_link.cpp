/*
 * Shows the busy pointer while the platform opens a link; on failure it restores the arrow and
 * then reports the link and the last error number in a box.
 */
#include "records/execute_link.h"

namespace tavin {

void ExecuteLink(platform::Platform& platform, const QString& link)
{
    platform.pointer.setBusy();
    if (!platform.link.open(link)) {
        platform.pointer.setArrow();
        platform.dialogs.inform(QStringLiteral("ExecuteLink"),
                                QStringLiteral("error Opening Link to ") + link + QStringLiteral("\r\n\r\n")
                                    + QString::number(platform.link.lastError()),
                                platform::Dialogs::Icon::None);
    }
    platform.pointer.setArrow();
}

}
