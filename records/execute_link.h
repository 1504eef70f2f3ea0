#pragma once
#include "platform/platform.h"

#include <QString>

namespace tavin {

// Opens a link in the desktop's browser with the hourglass showing; a failure
// is told in a box with the link and the system's error number.
void ExecuteLink(platform::Platform& platform, const QString& link);

}
