// The delete confirmation: Yes deletes the pattern it names and clears the editor; No changes nothing.

#include "patterns/deletepatternconfirm.h"

#include "patterns/customgame.h"

forms::FormRef<patterns::DeletePatternConfirm> DeletePatternConfirm{"DeletePatternConfirm"};

namespace patterns {

DeletePatternConfirm::DeletePatternConfirm() : app::YesNoDialog("DeletePatternConfirm") { Design(); }

void DeletePatternConfirm::Form_Load() {
  SetWidth(9375);
  SetHeight(4680);
}

bool DeletePatternConfirm::Yes() {
  // The editor asked; the pattern file and its list entries are gone before the grid is emptied. A deletion
  // that was refused leaves the editor and the game as they were.
  if (CustomGame* editor = ::CustomGame.IfLoadedAs()) {
    if (editor->DeletePattern()) editor->Image8_Click();
  }
  return true;
}

}  // namespace patterns
