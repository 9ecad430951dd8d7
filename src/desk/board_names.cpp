/*
 * Holds two tables that give the controls of the board windows a spoken name and a description,
 * keyed by control name. Each table is built on the first call and lives until the program ends,
 * so callers may keep the reference.
 */
#include "desk/board_names.h"

namespace tw {

// The keys repeat the object names BoardWindow gives its list and labels, so a rename has to be
// made in both places. BoardWindow applies the table at the end of its constructor, once those
// controls exist.
const AccessibleNames& BoardWindowNames() {
    static const AccessibleNames names = {
        {"lstBoard",
         {"Players' board", "The combatants in initiative order; the one acting now is marked"}},
        // The header lines are named by their own text at every redraw ("Now: Brekka Stone").
        {"lblBoardTurn", {"", "The combat turn and the pass"}},
        {"lblBoardNow", {"", "Who acts now"}},
        {"lblBoardNext", {"", "Who acts next"}},
    };
    return names;
}

const AccessibleNames& NetBoardWindowNames() {
    static const AccessibleNames names = {
        {"cmdNetBoardStart",
         {"Start the board on the network", "Serves the players' board on the local network"}},
        {"cmdNetBoardStop",
         {"Stop the board on the network", "Ends the board and closes every connection"}},
        {"lblNetBoardAddress", {"Address of the players' board", ""}},
        {"picNetBoardQR", {"QR code of the board's address", "For the players' cameras"}},
        {"lblNetBoardStatus", {"Viewers of the board", ""}},
        {"lblNetBoardNetwork", {"Network of the board", "Only phones on it can reach the board"}},
        {"cmdNetBoardCopy", {"Copy Address", "Copies the board's address to the clipboard"}},
        {"cmdNetBoardNewCode",
         {"New Code",
          "Makes a new address for the board and cuts off every viewer of the old one"}},
    };
    return names;
}

}  // namespace tw
