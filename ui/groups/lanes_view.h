// The lanes view (pnllanes): the product each of the twelve lanes offers, per
// group entry. The twelve lane lists work alike through laneBoxes(); which
// products a lane may offer and which number a choice stores are
// model/group_rules' to say, and a choice reaches the menu as a command of
// the document.
//
// Only a choice the user makes is stored. The lists are filled and their
// stored products selected with their signals blocked, so that showing never
// writes a lane byte: a stored number that is not eligible (switched off,
// not a member, beyond 40) shows no selection and stays as it is.
#pragma once

#include <QComboBox>
#include <QLabel>

#include <array>
#include <cstdint>

#include "model/records.h"
#include "ui/document/menu_change.h"
#include "ui/editing_state.h"
#include "ui/widgets.h"

namespace brisa {

class MenuDocument;

class LanesView : public ViewPanel {
    Q_OBJECT
public:
    LanesView(MenuDocument& document, EditingState& state, QWidget* parent = nullptr);

    // ---------------------------------------------------------- controls
    QLabel* lanegrouplabel = nullptr;
    QComboBox* lanegroup = nullptr;
    QLabel* languageselectionlabel = nullptr;
    QComboBox* languageselection = nullptr;
    QComboBox* lane1 = nullptr;
    QComboBox* lane2 = nullptr;
    QComboBox* lane3 = nullptr;
    QComboBox* lane4 = nullptr;
    QComboBox* lane5 = nullptr;
    QComboBox* lane6 = nullptr;
    QComboBox* lane7 = nullptr;
    QComboBox* lane8 = nullptr;
    QComboBox* lane9 = nullptr;
    QComboBox* lane10 = nullptr;
    QComboBox* lane11 = nullptr;
    QComboBox* lane12 = nullptr;
    // lane1 .. lane12 in lane order.
    std::array<QComboBox*, kEditableLanes> laneBoxes() const;
    LinkLabel* lblMenuProducts = nullptr;

    // ------------------------------------------------------------- state
    // Position + 1 of the remembered lanegroup entry (0: none yet), and
    // index + 1 of the remembered language.
    std::int32_t SelectLaneGroup = 0;
    std::int32_t SelectLaneLanguage = 0;

    EditingState& state() { return state_; }

    // --------------------------------------------------------- operations
    // What "Lane Products" does before the view is shown: English, the
    // entries afresh, then the "ALL RECIPE" entry with its stored lanes.
    void openFromLink();
    // The stored lanes of the remembered entry; a lane whose product is not
    // eligible shows none.
    void loadSelectionFeilds();
    // Empties the twelve lane lists.
    void lanesclear();
    // Stores item laneProductIndex of lane laneIndex (1..12) for the
    // lanegroup entry at lanegroupIndex.
    void SaveData(int lanegroupIndex, int laneProductIndex, int laneIndex);
    // The group entries afresh (no entry selected), or renamed in the
    // current language (the selected one kept).
    void rebuildGroupEntries();
    void renameGroupEntries();
    // The lane lists filled, without a selection, with the eligible
    // products of the group entry at `entry` (a group shown on the groups view).
    void showGroupProducts(int entry);
    // The language box back on the current input language (New, Open).
    void startOver();

    // ---------------------------------------------------------- handlers
    void lanegroup_SelectedIndexChanged();
    void languageselection_SelectedIndexChanged();
    void lane1_SelectedIndexChanged();
    void lane2_SelectedIndexChanged();
    void lane3_SelectedIndexChanged();
    void lane4_SelectedIndexChanged();
    void lane5_SelectedIndexChanged();
    void lane6_SelectedIndexChanged();
    void lane7_SelectedIndexChanged();
    void lane8_SelectedIndexChanged();
    void lane9_SelectedIndexChanged();
    void lane10_SelectedIndexChanged();
    void lane11_SelectedIndexChanged();
    void lane12_SelectedIndexChanged();

private:
    void buildControls();
    void connectHandlers();
    void menuChanged(const MenuChange& change);
    // Fills the twelve lane lists, without a selection, with the eligible
    // products of the lanegroup entry at position `entry`.
    void fillLaneLists(int entry);
    // Selects in each lane the stored product of the entry, if eligible.
    void showStoredLanes(int entry);
    // The user chose an item in lane `lane` (1..12).
    void laneSelectionChanged(int lane);

    MenuDocument& document_;
    EditingState& state_;
};

}  // namespace brisa
