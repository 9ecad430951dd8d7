/*
 * Maps the window's control names to their spoken names and descriptions, built once at first
 * call.
 */
#include "state/gm_names.h"

namespace tw {

const AccessibleNames& GMWindowNames() {
    static const AccessibleNames names = {
        {"lstGMinfo", {"GM log", "The game master's log, one line an entry"}},
        {"cmdAddNote", {"", "Adds a line of your own to the log"}},
    };
    return names;
}

}  // namespace tw
