#pragma once
#include "machine/player_record.h"
#include "platform/platform.h"
#include "records/side_window.h"

#include <array>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tavin {

class SoundBank;
enum class StatisticsColumn;

// The options window: the six player slots with the current player's
// statistics, name entry and clearing, and the game options. It works on the
// machine state directly and on the main window only through its operations.
class frmtavinoptions : public SideWindow {
    Q_OBJECT
public:
    frmtavinoptions(Tavin& main, platform::Platform platform, MachineState& machine, SoundBank& sounds);

    // Shows the window and fills it from the current record; it yields once, in the slot choice.
    void Form_Load();

    QGroupBox* Framemain;
    QLabel* lblplayername;
    QLineEdit* player1;
    QLabel* lblcurrentplayer;
    std::array<QRadioButton*, 7> machine{};   // by slot, 1 to 6
    QLabel* lblgames;
    QLabel* lblwager;
    QLabel* lbltotalwon;
    QLabel* lblwinlose;
    QLabel* lblreturned;
    QLabel* lblinvested;
    QPushButton* Btndeletedetails;
    QPushButton* btnokplayer;
    QGroupBox* Framecounter;
    std::array<QRadioButton*, 3> wincounter{};   // 1 on, 2 off
    QGroupBox* Framespeed;
    std::array<QRadioButton*, 5> setspeed{};
    QLabel* fastslow;
    QLabel* speedlab;
    QGroupBox* Frame1;
    QRadioButton* SSOption1;
    QRadioButton* SSOption2;
    QLabel* Label5;

    void machine_Click(int index);
    void btnokplayer_Click();
    void player1_KeyPress(int& keyAscii);
    void Btndeletedetails_Click();
    void setspeed_Click(int index);
    void wincounter_Click(int index);
    void SSOption1_Click();
    void SSOption2_Click();

protected:
    void Form_QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void selectSlot(int index);
    void selectOptions();
    void showStatistics(StatisticsColumn column);
    void writeDeleteCaption();
    void writeSlotCaption(int slot, const std::string& name);
    void refuseName(const QString& text);
    bool saveRecord();
    QString capitals() const;

    platform::Platform platform_;
    MachineState& machine_;
    SoundBank& sounds_;
    // One slot choice at a time; the last slot clicked meanwhile runs after it.
    bool selecting_ = false;
    int queuedSlot_ = 0;
    // The record as it was when its save failed: reloading its slot takes it
    // from here, not the older one in the store.
    struct Unsaved {
        std::string slot;
        PlayerRecord record;
    };
    std::optional<Unsaved> unsaved_;
};

}
