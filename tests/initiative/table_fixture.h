#pragma once
// A combat table on a scripted desk: recording hooks, scripted prompts and dice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "initiative/combat_table.h"
#include "support/scripted_seams.h"

namespace tw::testing {

struct RecordingHooks : TurnHooks {
    int stores = 0;
    int poolRefills = 0;
    std::vector<int> shown;
    std::vector<int> clearedSheets;
    std::vector<std::string> log;

    void StorePC() override { ++stores; }
    void XFerPC(int slot) override { shown.push_back(slot); }
    void RefreshPools() override { ++poolRefills; }
    void AddLog(const std::string& line) override { log.push_back(line); }
    void ClearSheet(int sheetIndex) override { clearedSheets.push_back(sheetIndex); }
};

class TableTest : public ::testing::Test {
protected:
    Roster roster;
    ScriptedPrompter prompter;
    ScriptedUniform random;
    Settings settings;
    RecordingHooks hooks;
    CombatTable table{roster, prompter, random, settings, hooks};

    // A new combatant in the first free slot, added to the order like an import does.
    int Add(const std::string& name, int rolled, int sheet = 0) {
        int slot = FirstFreeSlot(roster);
        EXPECT_NE(slot, 0);
        Player& p = roster.Players[slot];
        p = Player{};
        p.Name = name;
        p.RRSLT = static_cast<int16_t>(rolled);
        p.SheetIndex = static_cast<int16_t>(sheet ? sheet : slot);
        AddToOrder(table.Order, slot);
        return slot;
    }
    Player& P(int slot) { return roster.Players[slot]; }
    const std::string& NameAt(int position) { return P(table.Order.Order[position]).Name; }
    // Selects the combatant as a click on its row does.
    void Select(int slot) { roster.CurrentPCpointer = static_cast<int16_t>(slot); }
    // Next, answering with the name of whoever is selected afterwards.
    std::string NextName() {
        table.Next();
        return roster.Current().Name;
    }
};

}  // namespace tw::testing
