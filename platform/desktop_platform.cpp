/*
 * Gathers the desktop implementations into one Platform value.
 */
#include "platform/desktop_platform.h"

namespace tavin::platform {

Platform DesktopPlatform::platform()
{
    return {store_, sound_, display_, screen_, dialogs_, sleeper_, random_, pointer_, link_, process_};
}

}
