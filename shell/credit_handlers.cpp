// Credit in and the Space key.
#include "shell/picture_button.h"
#include "shell/sound_bank.h"
#include "shell/tavin.h"

#include <QLabel>
#include <limits>

namespace tavin {

void Tavin::COINSIN_Click()
{
    COINSIN->setEnabled(true);
    pannomoney->hide();
    PlayerRecord& r = machine_.record;
    // The coin goes into both or, when either would pass 32 bits, into neither.
    if (fitsInt32(std::int64_t{r.bank} + 10) && fitsInt32(std::int64_t{r.amountinvested} + 10)) {
        r.bank += 10;
        r.amountinvested += 10;
    }
    showCredit();
    repaint();
    setKeyPreview(true);
}

void Tavin::mnucredit_Click()
{
    sounds_.stop();
    PlayerRecord& r = machine_.record;
    const std::int64_t raised = std::int64_t{r.bank} + 5000;
    const std::int64_t invested = std::int64_t{r.amountinvested} + 5000;
    // Decided before anything changes, so the labels never show a refused credit.
    if (raised > 50000 || !fitsInt32(invested)) {
        platform_.dialogs.inform(QStringLiteral("SLOT TAVIN"),
                                 QStringLiteral("Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)"));
        return;
    }
    r.bank = static_cast<std::int32_t>(raised);
    pannomoney->hide();
    r.amountinvested = static_cast<std::int32_t>(invested);
    showCredit();
    setKeyPreview(true);
}

void Tavin::Form_KeyPress(int& keyAscii)
{
    if (std::int64_t{coinMultiplier} * waysLevel > machine_.record.bank) {
        sounds_.play(Sound::refusal);
        pannomoney->show();
        repaint();
        return;
    }
    // A 16-bit count: at its top it stays there rather than wrap round to "not latched".
    if (keyRepeatCount < std::numeric_limits<std::int16_t>::max())
        ++keyRepeatCount;
    if (keyRepeatCount > 1)
        return;
    if (keyAscii != 32) {
        keyAscii = 32;
        keyRepeatCount = 0;
        return;
    }
    int button = 0;
    switch (coinMultiplier) {
    case 1: button = 1; break;
    case 2: button = 2; break;
    case 5: button = 3; break;
    case 10: button = 4; break;
    case 20: button = 5; break;
    default: return;
    }
    play[button]->press();
    keyRepeatCount = 0;
}

}
