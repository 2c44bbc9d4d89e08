// The question a list page asks when the data set its items show changes:
// delete every item (0, chosen at first) or clear only their fields (1).
// A double click on the form with Ctrl and Alt held clears the choice, so
// that OK keeps the items as they are.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TRadioGroup;

class TDataSetChangeDlg : public TForm {
  VIVUR_CLASS(TDataSetChangeDlg)
 public:
  TDataSetChangeDlg(TComponent* owner, const QString& question, const QString& deleteAll, const QString& clearFields);
  TLabel* lbl_Question = nullptr;
  TRadioGroup* rg_Op = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  void FormDblClick(TObject* sender);
};
