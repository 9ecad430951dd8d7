/*
 * Turns a fight into what the players may see, then into text, JSON and a web page. MakeBoard
 * reads the roster, the order and the turn state into a Board, with names already in UTF-8; the
 * text functions and BoardJson work from that Board alone, so window and page show the same lines.
 * BoardPageHtml embeds one such JSON as the first state and takes later ones over a WebSocket. The
 * route, code and address functions agree on the "/board/<code>" form. The MainForm toggles at the
 * end flip the flags that decide what is left out.
 */
#include "desk/board.h"

#include <algorithm>
#include <array>

#include "combat/damage.h"
#include "core/numbers.h"
#include "core/settings.h"
#include "desk/main_form.h"
#include "initiative/effects.h"
#include "initiative/fight_status.h"

namespace tw {

// Spelled as bytes, so that the text is UTF-8 whatever character set the compiler uses for
// literals.
const char* const kBoardMarker = "\xE2\x96\xB6";  // U+25B6

namespace {

// 0x80..0x9F of Windows-1252.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, which covers code points up to U+FFFF; the callers pass a byte value
// or a char16_t from kHigh, so nothing larger arrives. Example: 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out.push_back(static_cast<char>(u));
    } else if (u < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (u >> 6)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (u >> 12)));
        out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
    }
}

const char* const kEmDash = "\xE2\x80\x94";  // U+2014
const char* const kDot = "\xC2\xB7";         // U+00B7

// The row's condition cell: the condition in words, the physical track always, the stun track
// when it carries damage. What else the board may show of how a combatant stands (the effects
// marked for it) joins these words here, after them, so that Show Conditions and Hide
// Conditions From Board leave it out with them.
std::string ConditionCell(const Player& p) {
    std::string words = ConditionOf(p.CurDamPhysical).physical;
    // The clamp only decides whether the stun words appear: a negative count reads as no damage.
    // ConditionOf still gets the count as stored.
    if (std::clamp<int>(p.CurDamStun, 0, kTrackBoxes) > 0)
        words += std::string(", ") + ConditionOf(p.CurDamStun).stun;
    // The effect lines carry commas of their own ("Stunned, 2 passes").
    for (const std::string& line : BoardEffectLines(p)) words += "; " + Cp1252ToUtf8(line);
    return words;
}

// The slots that took an action in `pass` at a step before the one on display. A delay's start
// is no action; an end marker belongs to no pass.
std::array<bool, kMaxSlot + 1> ActedIn(const TurnState& s, int pass) {
    std::array<bool, kMaxSlot + 1> acted{};
    // MakeBoard passes 0 when no pass is on; the answer is then that nobody has acted.
    if (pass < 1 || pass > kLastPass) return acted;
    // The loop stops before `shown`, so the step on display is left out: at SeqNum 4 it reads
    // steps 1 to 3. The cap keeps the last index read at kHistoryLast when SeqNum has run past the
    // history.
    const int shown = std::min<int>(s.SeqNum, kHistoryLast + 1);
    for (int step = 1; step < shown; ++step) {
        const int slot = s.Turn[static_cast<size_t>(step)];
        if (s.Turn2[static_cast<size_t>(step)] == pass && slot >= 1 && slot <= kMaxSlot)
            acted[static_cast<size_t>(slot)] = true;
    }
    return acted;
}

// Who Next would reach from here, skipping the combatants hidden from the board: a step of
// the history replays; otherwise the sweep of the current pass goes on, then the later passes.
int NextSlot(const Fight& fight) {
    const TurnState& s = fight.table.State;
    const Roster& roster = fight.roster;
    const int step = s.SeqNum + 1;
    // A nonzero entry after the step on display means that Next would replay it, so the record
    // decides and the sweep below is not used.
    if (step >= 1 && step <= kHistoryLast && s.Turn[step] != 0) {
        // The end marker answers 0, which MakeBoard shows as "End of turn".
        if (s.Turn[step] == kEndOfTurnMarker && s.Turn2[step] == 0) return 0;
        const int slot = s.Turn[step];
        if (slot >= 1 && slot <= kMaxSlot && roster.Players[slot].Used() &&
            !roster.Players[slot].HideBoard)
            return slot;
        return 0;
    }
    const int used = static_cast<int>(roster.UsedSlots().size());
    // PhaseCnt may still be 0 before the first step; the sweep then starts at pass 1.
    for (int pass = std::max<int>(s.PhaseCnt, 1); pass <= kLastPass; ++pass) {
        for (int position = 1; position <= used; ++position) {
            const int slot = fight.table.Order.Order[static_cast<size_t>(position)];
            if (slot < 1 || slot > kMaxSlot || !roster.Players[slot].Used()) continue;
            const Player& c = roster.Players[slot];
            // A pass change clears every TurnDone.
            const bool done = pass == s.PhaseCnt ? c.TurnDone : false;
            if (done) continue;
            // Each pass takes 10 off the result: an FRSLT of 14 acts in pass 1 (14) and pass 2 (4)
            // but not in pass 3 (-6). A delaying combatant qualifies whatever its result.
            if (c.Delay || c.FRSLT - (pass - 1) * 10 > 0) {
                // A hidden combatant is passed over without ending the sweep, so the next visible
                // one is named in its place.
                if (!c.HideBoard) return slot;
            }
        }
    }
    return 0;
}

// Appends `text` as a quoted JSON string. Bytes from 0x80 up are copied unchanged, so the text
// must already be UTF-8. The loop variable is unsigned because a signed char would make those
// bytes negative and send them into the control character branch.
void JsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            // Kept out of the page's script element and of any HTML around it.
            case '<':
                out += "\\u003c";
                break;
            case '>':
                out += "\\u003e";
                break;
            case '&':
                out += "\\u0026";
                break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 15]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

// `comma` is false for the last field of an object, since JSON allows no trailing comma.
void JsonField(std::string& out, const char* key, std::string_view value, bool comma = true) {
    JsonString(out, key);
    out.push_back(':');
    JsonString(out, value);
    if (comma) out.push_back(',');
}

// Always ends with a comma, so a bool can't be the last field. Text must come as std::string or
// string_view: a bare literal converts to bool more readily than to string_view and would pick
// this overload.
void JsonField(std::string& out, const char* key, bool value) {
    JsonString(out, key);
    out += value ? ":true," : ":false,";
}

}  // namespace

// Three ranges: ASCII is copied, 0x80 to 0x9F goes through kHigh, and from 0xA0 the byte is its
// own code point (0xE9 becomes C3 A9). The result can be up to three times as long as the input;
// the reserve is only a start.
std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0xA0)
            AppendUtf8(out, kHigh[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

Board MakeBoard(const Fight& fight, bool showConditions) {
    Board board;
    const Roster& roster = fight.roster;
    const TurnState& s = fight.table.State;
    board.conditions = showConditions;
    board.turn = CombatTurn(roster);
    int pass = 0;
    // The turn is over when the pass count has run past the last pass, or when the step on display
    // is the recorded end marker.
    const bool ended =
        s.PhaseCnt > kLastPass || (s.SeqNum >= 1 && s.SeqNum <= kHistoryLast &&
                                   s.Turn[s.SeqNum] == kEndOfTurnMarker && s.Turn2[s.SeqNum] == 0);
    if (ended) {
        board.pass = "End of turn";
    } else if (s.SeqNum < 1) {
        board.pass = "Beginning of turn";
    } else {
        // Browsing the history shows the pass of the step on display.
        const int16_t recorded = s.SeqNum <= kHistoryLast ? s.Turn2[s.SeqNum] : 0;
        // A step past the history, or one without a valid pass, falls back to the running pass
        // count.
        pass = recorded >= 1 && recorded <= kLastPass ? recorded : s.PhaseCnt;
        board.pass = "Pass " + PlainDecimal(pass);
    }
    // Before the first step and after the last, no pass is on: nobody is marked.
    const std::array<bool, kMaxSlot + 1> acted = ActedIn(s, pass);
    const int used = static_cast<int>(roster.UsedSlots().size());
    for (int position = 1; position <= used; ++position) {
        const int slot = fight.table.Order.Order[static_cast<size_t>(position)];
        if (slot < 1 || slot > kMaxSlot || !roster.Players[slot].Used()) continue;
        const Player& p = roster.Players[slot];
        // Skipped before anything is read into the board, so a hidden combatant who is acting
        // leaves `now` empty.
        if (p.HideBoard) continue;
        BoardRow row;
        row.name = Cp1252ToUtf8(p.Name);
        // SetGreen alone is not enough: before the first step and after the end of the turn nobody
        // is shown as acting, even if the flag is set.
        row.current = p.SetGreen && s.SeqNum >= 1 && !ended;
        if (showConditions && !p.HideConditions) row.condition = ConditionCell(p);
        // Inactive wins when a combatant is also delaying.
        row.state = p.inactive ? "Inactive" : p.Delay ? "Delaying" : "";
        // One who acted earlier in the pass and holds the action again is shown only as current.
        row.acted = acted[static_cast<size_t>(slot)] && !row.current;
        if (row.current && board.now.empty()) board.now = row.name;
        board.rows.push_back(std::move(row));
    }
    if (ended) {
        board.next.clear();
    } else if (const int next = NextSlot(fight)) {
        // Slots count from 1, so 0 from NextSlot is free to mean that nobody visible is left.
        board.next = Cp1252ToUtf8(roster.Players[next].Name);
    } else {
        board.next = "End of turn";
    }
    return board;
}

std::string BoardTurnText(const Board& board) {
    return "Combat Turn " + PlainDecimal(board.turn) + " " + kDot + " " + board.pass;
}

// The dash stands for nobody acting and for a hidden combatant acting alike, so the line does not
// give the hidden one away.
std::string BoardNowText(const Board& board) {
    return "Now: " + (board.now.empty() ? std::string(kEmDash) : board.now);
}

std::string BoardNextText(const Board& board) {
    return "Next: " + (board.next.empty() ? std::string(kEmDash) : board.next);
}

// Four spaces take the place of the marker on the other rows; the page keeps them through its
// pre-wrap style. The condition comes before the state, each after a dash and only when not empty.
std::string BoardRowText(const BoardRow& row) {
    std::string text = row.current ? std::string(kBoardMarker) + " " : std::string("    ");
    text += row.name;
    if (row.current) text += " (now)";
    if (row.acted) text += " (acted)";
    if (!row.condition.empty()) text += std::string(" ") + kEmDash + " " + row.condition;
    if (!row.state.empty()) text += std::string(" ") + kEmDash + " " + row.state;
    return text;
}

// Carries the finished lines beside the plain values. The page's script reads turnText, nowText,
// nextText and, for each row, text, current and acted; renaming one of these keys means changing
// the script too.
std::string BoardJson(const Board& board) {
    std::string out = "{";
    out += "\"turn\":" + PlainDecimal(board.turn) + ",";
    JsonField(out, "pass", board.pass);
    JsonField(out, "now", board.now);
    JsonField(out, "next", board.next);
    JsonField(out, "conditions", board.conditions);
    JsonField(out, "turnText", BoardTurnText(board));
    JsonField(out, "nowText", BoardNowText(board));
    JsonField(out, "nextText", BoardNextText(board));
    out += "\"rows\":[";
    for (size_t i = 0; i < board.rows.size(); ++i) {
        const BoardRow& row = board.rows[i];
        // The comma goes before each row but the first, so an empty list is written as [].
        if (i) out.push_back(',');
        out.push_back('{');
        JsonField(out, "name", row.name);
        JsonField(out, "current", row.current);
        JsonField(out, "condition", row.condition);
        JsonField(out, "state", row.state);
        JsonField(out, "acted", row.acted);
        JsonField(out, "text", BoardRowText(row), false);
        out.push_back('}');
    }
    out += "]}";
    return out;
}

// `json` goes into the script element as it stands, so it must come from BoardJson, whose escaped
// '<' cannot close the element early. `livePath` is appended to the host and has to begin with
// '/'. After a close the page reconnects in 2 seconds, or 10 on code 4029; code 4001 ends the
// retries, and 4000 keeps the paused message up until a connection opens.
std::string BoardPageHtml(const std::string& json, const std::string& livePath) {
    std::string live;
    // Quoted and escaped as JSON, which the script reads as a string literal.
    JsonString(live, livePath);
    return R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Players' Board</title>
<style>
html,body{margin:0;background:#111;color:#f4f4f4;font-family:sans-serif}
body{padding:4vmin}
#turn{font-size:2.2em;font-weight:bold;margin:0 0 .3em}
#now,#next{font-size:1.8em;margin:.15em 0;overflow-wrap:anywhere}
#rows{list-style:none;padding:0;margin:.6em 0 0;font-size:1.7em}
#rows li{padding:.35em .4em;border-bottom:1px solid #444;white-space:pre-wrap;overflow-wrap:anywhere}
#rows li.current{background:#1d4d1d;font-weight:bold;outline:3px solid #9f9}
#rows li.acted{color:#b8b8b8;font-style:italic}
#status{font-size:1em;color:#aaa;margin-top:1em}
</style></head><body>
<h1 id="turn"></h1><div id="now"></div><div id="next"></div>
<ol id="rows"></ol><div id="status" role="status"></div>
<script id="state" type="application/json">)" +
           json + R"(</script>
<script>
"use strict";
function show(s){
  document.getElementById("turn").textContent=s.turnText;
  document.getElementById("now").textContent=s.nowText;
  document.getElementById("next").textContent=s.nextText;
  var list=document.getElementById("rows");
  while(list.firstChild)list.removeChild(list.firstChild);
  s.rows.forEach(function(r){
    var li=document.createElement("li");
    li.textContent=r.text;
    if(r.current)li.className="current";
    else if(r.acted)li.className="acted";
    list.appendChild(li);
  });
}
show(JSON.parse(document.getElementById("state").textContent));
var paused=false;
function connect(){
  var ws=new WebSocket(location.protocol.replace("http","ws")+"//"+location.host+)" +
           live + R"();
  var status=document.getElementById("status");
  ws.onopen=function(){paused=false;status.textContent="";};
  ws.onmessage=function(e){show(JSON.parse(e.data));};
  ws.onclose=function(e){
    if(e.code===4001){status.textContent="The board has a new address: scan its new code.";return;}
    if(e.code===4000)paused=true;
    status.textContent=paused?"The game master has paused the board":
      e.code===4029?"Too many viewers; trying again.":"Reconnecting...";
    setTimeout(connect,e.code===4029?10000:2000);
  };
}
connect();
</script></body></html>
)";
}

BoardPath RouteBoard(std::string_view path, std::string_view code) {
    // Without this, an empty code would make "/board/" the page's path. The comparisons below are
    // exact: a trailing slash or a query string gives None.
    if (code.empty()) return BoardPath::None;
    const std::string base = "/board/" + std::string(code);
    if (path == base) return BoardPath::Page;
    if (path == base + "/state") return BoardPath::State;
    if (path == base + "/live") return BoardPath::Live;
    return BoardPath::None;
}

std::string BoardCode(const std::vector<uint32_t>& randomWords) {
    static const char* alphabet = "abcdefghijkmnpqrstuvwxyz23456789";  // no l, o, 0, 1
    // The empty code returned here matches no path in RouteBoard.
    if (randomWords.size() < static_cast<size_t>(kBoardCodeLength)) return {};
    std::string code;
    // The remainder picks one of the 32 letters: a word of 33 gives index 1, 'b'. Words beyond the
    // code's length are ignored.
    for (int i = 0; i < kBoardCodeLength; ++i) code.push_back(alphabet[randomWords[i] % 32]);
    return code;
}

std::string BoardAddress(const std::string& host, int port, const std::string& code) {
    // A colon marks a bare IPv6 address, which a URL needs in brackets to tell it from the port.
    // `host` must therefore come without a port of its own.
    const bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + PlainDecimal(port) + "/board/" + code;
}

std::string BoardStartFailure(int port, const std::string& reason) {
    return "The players' board cannot start on port " + PlainDecimal(port) + " (" + reason +
           "). Another program may be using the port: close it, or set NetBoardPort in " +
           kSettingsFileName + " to a free port.";
}

void MainForm::ToggleHideBoard() {
    // The pointer is tested first, so Current() is not called when no combatant is selected.
    if (fight_.roster.CurrentPCpointer < 1 || !fight_.roster.Current().Used()) return;
    Player& p = fight_.roster.Current();
    p.HideBoard = !p.HideBoard;
    // The menu's flag is set from the combatant's, not flipped by itself, so the two cannot drift
    // apart.
    fight_.mnuPHideBoard = p.HideBoard;
}

// Takes only the condition cell, effect lines included, off the board; the combatant keeps its
// row, name and state.
void MainForm::ToggleHideConditions() {
    if (fight_.roster.CurrentPCpointer < 1 || !fight_.roster.Current().Used()) return;
    Player& p = fight_.roster.Current();
    p.HideConditions = !p.HideConditions;
    fight_.mnuPHideConditions = p.HideConditions;
}

// Switches the condition words for the whole board; a combatant with HideConditions set stays
// without them even when this is on.
void MainForm::ToggleBoardConditions() {
    settings_.BoardConditions = !settings_.BoardConditions;
    // On for the run even when the file cannot keep it; the message has said so.
    WriteSettingsKey("BoardConditions", FreeNumber(settings_.BoardConditions ? 1 : 0), prompter_);
}

}  // namespace tw
