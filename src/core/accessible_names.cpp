#include "core/accessible_names.h"

namespace tw {

std::string ElementName(std::string_view control, int index) {
    return std::string(control) + "_" + std::to_string(index);
}

}  // namespace tw
