#include "gamble/history_row.h"

namespace tavin {

std::int16_t nextHistoryCount(std::int16_t count)
{
    const int next = count + 1;
    return static_cast<std::int16_t>(next > 10 ? 6 : next);
}

HistoryStep historyStep(std::int16_t count)
{
    if (count <= 5)
        return {count, false, {}};
    // Button k holds the oldest suit: the others close up from k + 1 on, k takes the right end.
    const int k = count - 5;
    HistoryStep step{k, true, {}};
    for (int place = 1; place <= 5; ++place)
        step.buttonAt[place] = (k - 1 + place) % 5 + 1;
    return step;
}

}
