/*
 * Builds the object names of control-array elements and holds the About box's texts in one shared
 * table.
 */
#include "core/accessible_names.h"

namespace tw {

std::string ElementName(std::string_view control, int index) {
    return std::string(control) + "_" + std::to_string(index);
}

const AccessibleNames& AboutNames() {
    static const AccessibleNames names = {
        {"cmdOK", {"OK, close the About box", ""}},
    };
    return names;
}

}  // namespace tw
