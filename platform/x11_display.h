#pragma once

namespace tavin::platform {

// True when Qt is going to use X11 (no other platform asked for, no Wayland session)
// and no X11 display can be opened; Qt would abort there with a core dump.
bool x11DisplayMissing();

}
