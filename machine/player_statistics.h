#pragma once
#include "machine/player_record.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavin {

// Which texts the options window's statistics labels get: on opening, on
// choosing a slot, or after clearing the record.
enum class StatisticsColumn { opening, slotSelection, clearing };

// One text per statistics label; empty where the label keeps the text it had.
struct StatisticsTexts {
    std::optional<std::string> lblgames, lblwager, lbltotalwon, lblwinlose, lblreturned, lblinvested;
    // lblcurrentplayer's text before the name in capitals.
    std::string currentPlayer;
    // The result or the percentage could not be formed.
    bool stepFailed = false;
};

StatisticsTexts statisticsTexts(const PlayerRecord& record, StatisticsColumn column);

// bank minus amountinvested; empty when it does not fit in 32 bits.
std::optional<std::int32_t> playerResult(std::int32_t bank, std::int32_t amountinvested);

// total / wager, times 100, in double precision, rounded down; empty when wager is 0.
std::optional<std::int64_t> returnPercentage(std::int32_t total, std::int32_t wager);

// Clearing keeps the name and both options.
void clearMoney(PlayerRecord& record);

}
