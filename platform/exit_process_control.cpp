#include "platform/exit_process_control.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace tavin::platform {

void ExitProcessControl::endNow()
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

}
