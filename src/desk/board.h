#pragma once
// The players' board: what the table may see of the fight, for the board window (frmBoard)
// and the board on the players' phones (frmNetBoard). The combatants in initiative order, who
// holds the current action and who acts next, the combat turn and pass, and each combatant's
// condition in words. Never dice, rolls, boxes, pools, weapons or notes, and never a
// combatant the game master hid from the board.
//
// Everything here is UTF-8: the names come from the fight's Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "desk/fight.h"

namespace tw {

// Windows-1252 bytes as UTF-8; the five undefined bytes become the C1 control points, as the
// windows read them.
std::string Cp1252ToUtf8(std::string_view bytes);

extern const char* const kBoardMarker;  // "▶", before the row of the combatant acting now

struct BoardRow {
    std::string name;
    bool current = false;   // holds the current action
    std::string condition;  // "Light Phys. Damage" ...; empty when conditions are hidden
    std::string state;      // "Inactive", "Delaying" or empty
    bool acted = false;     // has had its action in the pass on display (never the current one)
    bool operator==(const BoardRow&) const = default;
};

struct Board {
    int turn = 0;            // the combat turn, counted from the first reset
    std::string pass;        // "Pass 2", "Beginning of turn", "End of turn"
    std::string now;         // who holds the current action; empty when nobody
    std::string next;        // who acts next; "End of turn" when the turn ends first
    bool conditions = true;  // whether the rows carry the condition words
    std::vector<BoardRow> rows;
    bool operator==(const Board&) const = default;
};

// The board of a fight. A hidden combatant has no row and is never named as acting now or
// next (the next shown is the first visible one that would act). A combatant whose conditions
// the game master hid keeps its row without its condition cell. Who has acted is read from
// the steps of the pass up to the one on display, so Previous takes the marks back with it.
Board MakeBoard(const Fight& fight, bool showConditions);

// The lines of frmBoard: the turn and pass, "Now: ...", "Next: ..." (the header, lblBoard*),
// and one text per row, the acting one marked with kBoardMarker and "(now)", one that has
// acted in this pass with "(acted)".
std::string BoardTurnText(const Board& board);  // "Combat Turn 2 · Pass 1"
std::string BoardNowText(const Board& board);   // "Now: Vesna Kroll" / "Now: —"
std::string BoardNextText(const Board& board);  // "Next: Brekka Stone"
std::string BoardRowText(const BoardRow& row);  // "▶ Vesna Kroll (now) — Light Phys. Damage"

// The board as JSON (/board/<code>/state and the live channel): turn, pass, now, next,
// conditions, the header texts and the rows, names in UTF-8.
std::string BoardJson(const Board& board);

// The board's one web page: self-contained (no outside resources), large type, the first
// state inside it, updated by the live channel at `livePath`.
std::string BoardPageHtml(const std::string& json, const std::string& livePath);

// What a request path of the network board is. Only the three paths behind the code are
// anything; the rest is refused (404) without touching the desk.
enum class BoardPath { None, Page, State, Live };
BoardPath RouteBoard(std::string_view path, std::string_view code);

// The code of one Start: kBoardCodeLength characters of a 32-letter alphabet, one per random
// word (32 divides 2^32: no letter is more likely than another). Fewer words: the empty code.
constexpr int kBoardCodeLength = 16;
std::string BoardCode(const std::vector<uint32_t>& randomWords);
// "http://<host>:<port>/board/<code>"
std::string BoardAddress(const std::string& host, int port, const std::string& code);

// The message when Start cannot listen: the port, why, and where to set another.
std::string BoardStartFailure(int port, const std::string& reason);

// The limits of the network board.
constexpr int kBoardMaxViewers = 32;         // live channels at once; the next is refused
constexpr int kBoardMaxConnections = 96;     // connections of any kind at once
constexpr int kBoardMaxRequestBytes = 8192;  // one request, headers and body
constexpr int kBoardIdleMs = 15000;          // a connection without a request is closed
constexpr int kBoardPingMs = 10000;          // live channels are pinged; no answer: closed

}  // namespace tw
