#include "app/dialogs/notices.h"

forms::FormRef<app::HelpStuff> HelpStuff{"HelpStuff"};
forms::FormRef<app::ShortCuts2> ShortCuts2{"ShortCuts2"};
forms::FormRef<app::about> about{"about"};
forms::FormRef<app::CustomSaved> CustomSaved{"CustomSaved"};

namespace app {

HelpStuff::HelpStuff() : SmallDialog("HelpStuff") { Design(); }
void HelpStuff::GoBackButton_Click() { Unload(); }

ShortCuts2::ShortCuts2() : SmallDialog("ShortCuts2") { Design(); }
void ShortCuts2::GoBackButton_Click() { Unload(); }

about::about() : SmallDialog("about") { Design(); }
void about::ExitButton_Click() { Unload(); }

void about::Label3_Click() {
  // The program has no web site of its own: the link opens its README, which the build puts beside the
  // program. When no browser can open it, the desktop layer says so; the about box stays open either way.
  forms::OpenUrl(forms::ProgramPath("README.md"));
}

CustomSaved::CustomSaved() : SmallDialog("CustomSaved") { Design(); }
void CustomSaved::OKButton_Click() { Unload(); }

}  // namespace app
