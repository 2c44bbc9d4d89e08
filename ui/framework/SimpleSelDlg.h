// A modal choice of one of a few values, each a text with an integer:
//
//   TSimpleSelDlg* dlg = Create<TSimpleSelDlg>(nullptr);
//   dlg->SetCaption(...); dlg->SetTitle(...);
//   dlg->ClearItems(); dlg->AddItem(text, value); ...; dlg->FitListWidth();
//   dlg->SelectValue(current);
//   if (dlg->ShowModal() == mrOk) value = dlg->GetSelectedValue();
//   dlg->Free();
//
// OK without a selected row is refused with a message; the dialog stays.
#pragma once

#include "platform/ui/Forms.h"

#include <vector>

class TBitBtn;
class TLabel;
class TListBox;

inline constexpr char SNoRowSelected[] = "هيچيك از سطرها انتخاب نشدهاند.";

class TSimpleSelDlg : public TForm {
  VIVUR_CLASS(TSimpleSelDlg)
 public:
  explicit TSimpleSelDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_Title = nullptr;
  TListBox* lb_Select = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  void SetTitle(const QString& text);
  void ClearItems();
  void AddItem(const QString& text, int value);
  void FitListWidth();
  // The first item with the value, else the first item; nothing when empty.
  void SelectValue(int value);
  // -1 / empty when no item is selected.
  int GetSelectedValue() const;
  QString GetSelectedText() const;

  void lb_SelectDblClick(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  std::vector<int> values_;
};
