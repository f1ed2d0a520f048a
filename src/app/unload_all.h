#pragma once
// Unloading every window but one, and unloading windows by name.

#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace app {

// Unloads every loaded window whose name differs from AForm's name.
void UnloadAllForms(const forms::Form& AForm);
// Unloads each named window that is loaded, in the order given; a window that is not loaded is not created.
void UnloadIfLoaded(const std::vector<std::string>& names);

}  // namespace app
