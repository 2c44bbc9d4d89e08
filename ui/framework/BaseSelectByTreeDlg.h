// The base of the dialogs that pick one item from a code tree (a location,
// an organisation unit, a centre, a good): the descendant's form holds the
// tree frame; the base adds the jump to a typed code and reads the choice.
// Enter in the code edit jumps, elsewhere it accepts.
#pragma once

#include "platform/ui/Forms.h"

class TBaseTreeFrame;
class TBitBtn;
class TLabel;
class TPanel;
class TZfdCodeEdit;

class TBaseSelectByTreeDlg : public TForm {
  VIVUR_CLASS(TBaseSelectByTreeDlg)
 public:
  explicit TBaseSelectByTreeDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TPanel* pnl_Bottom = nullptr;
  TLabel* lbl_Code = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TBitBtn* btn_Jump = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  int ResultKey = -1;
  QString ResultCode;

  // A descendant calls the base first and then checks the result; a silent
  // abort (after its own message) keeps the dialog open.
  virtual void ReadSelection();
  virtual int SelectedKey();
  virtual TBaseTreeFrame* TreeFrame() = 0;

  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void edt_CodeEnter(TObject* Sender);
  void edt_CodeExit(TObject* Sender);
  void btn_JumpClick(TObject* Sender);

 private:
  void focusTree();
};
