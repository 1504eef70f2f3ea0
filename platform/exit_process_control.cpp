/*
 * Flushes the C++ and C standard output streams, then ends with std::_Exit, which runs no atexit
 * handlers.
 */
#include "platform/exit_process_control.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tavin::platform {

void ExitProcessControl::endNow(int status)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

}
