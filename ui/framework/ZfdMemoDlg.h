// A long read-only text (a tool's report, a list of results) under a
// message line, shown until the user closes it.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TMemo;

class TZfdMemoDlg : public TForm {
  VIVUR_CLASS(TZfdMemoDlg)
 public:
  explicit TZfdMemoDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  TLabel* lbl_Msg = nullptr;
  TMemo* mem_Msg = nullptr;
  TBitBtn* btn_Close = nullptr;
  // Esc in the memo closes the dialog.
  void mem_MsgKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);
};

// dialogClass: TZfdMemoDlg or a descendant (null: TZfdMemoDlg).
void ShowMemoDlg(const TClassInfo* dialogClass, const QString& caption, const QString& message, const QString& text);
