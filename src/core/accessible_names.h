#pragma once
// What a screen reader says for a window's controls: a name that tells what the control does and,
// where the name alone does not, a description. Kept by object name, beside the captions, which
// stay as they are: the "+" beside the combat pool is read as "Combat pool: one die more".

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

struct AccessibleText {
    AccessibleText(std::string name = {}, std::string description = {}, std::string label = {})
        : name(std::move(name)), description(std::move(description)), label(std::move(label)) {}
    std::string name;         // empty: the control's own caption is name enough
    std::string description;  // empty: the tool tip, if any, describes it
    std::string label;        // the object name of the label beside it, which is tied to it
};

// One window's controls, with every page it shows, by object name ("txtRVar_3" for element 3).
using AccessibleNames = std::map<std::string, AccessibleText, std::less<>>;

// The object name of element `index` of a control array: ElementName("cmdShots1", 0) is
// "cmdShots1_0".
std::string ElementName(std::string_view control, int index);

// The About box both programs share.
const AccessibleNames& AboutNames();

}  // namespace tw
