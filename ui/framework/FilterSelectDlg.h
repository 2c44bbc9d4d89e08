// The choice of a stored condition set of one report group, with the
// deletion of sets the user no longer wants.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TListBox;
class TPanel;

class TFilterSelectDlg : public TForm {
  VIVUR_CLASS(TFilterSelectDlg)
 public:
  explicit TFilterSelectDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPanel* pnl_Top = nullptr;
  TListBox* lb_FilterDefs = nullptr;
  TBitBtn* btn_Delete = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The sets of the group, by name; raises when there is none.
  void Fill(int kind);
  // The key of the selected set, -1 when none is selected.
  int SelectedKey() const;

  void btn_DeleteClick(TObject* Sender);
  void lb_FilterDefsDblClick(TObject* Sender);
};

// Shows the sets of the report group; true with the chosen set's key.
bool ExecuteFilterSelectDlg(int kind, int& key);
