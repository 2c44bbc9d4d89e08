// The window list: every visible form of the program, the main window
// first with its prefix; choosing another brings it forward.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TListBox;

inline constexpr char SMainWindowPrefix[] = "پنجره اصلي - ";

class TFormListDlg : public TForm {
  VIVUR_CLASS(TFormListDlg)
 public:
  explicit TFormListDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  TListBox* lb_FormList = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;
  // The listed forms, in the list's order.
  std::vector<TCustomForm*> Forms;
  void FillList(TCustomForm* mainForm);
  void lb_FormListDblClick(TObject* Sender);
};

void ShowFormListDlg(TCustomForm* mainForm);
