#include "cards/warnings.h"

#include "cards/printpatternv5.h"

forms::FormRef<cards::DeleteGenCardWarning> DeleteGenCardWarning{"DeleteGenCardWarning"};
forms::FormRef<cards::MaxNumExceedWarn> MaxNumExceedWarn{"MaxNumExceedWarn"};

namespace cards {

namespace {

// Deletes every generated card from the card sheet; false while the sheet is in the middle of saving or
// printing (the warning then stays open for another try).
bool DeleteAllFromSheet() {
  cards::PrintPatternV5& sheet = *::PrintPatternV5;
  if (sheet.Busy()) return false;
  sheet.DeleteAllGeneratedCards();
  return true;
}

}  // namespace

DeleteGenCardWarning::DeleteGenCardWarning() : YesNoDialog("DeleteGenCardWarning") { Design(); }

void DeleteGenCardWarning::Form_Load() {
  SetWidth(12015);
  SetHeight(7890);
}

bool DeleteGenCardWarning::Yes() { return DeleteAllFromSheet(); }

MaxNumExceedWarn::MaxNumExceedWarn() : SmallDialog("MaxNumExceedWarn") { Design(); }

void MaxNumExceedWarn::OKButton_Click() {
  if (DeleteAllFromSheet()) Unload();
}

void MaxNumExceedWarn::CancelButton_Click() { Unload(); }

}  // namespace cards
