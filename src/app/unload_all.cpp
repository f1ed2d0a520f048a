#include "app/unload_all.h"

#include "forms/form.h"

namespace app {

// Forms are compared by name, not by address.
void UnloadAllForms(const forms::Form& AForm) {
  const std::string keep = AForm.Name();
  for (forms::Form* f : forms::LoadedForms()) {
    if (f->Name() != keep) f->Unload();
  }
}

void UnloadIfLoaded(const std::vector<std::string>& names) {
  for (const auto& name : names) {
    // The search goes on after a match, so every handle bearing the name is unloaded.
    for (forms::FormRefBase* h : forms::AllFormHandles()) {
      if (name == h->Name()) h->Unload();
    }
  }
}

}  // namespace app
