// The tree frame's tool windows: the jump to a typed code and the search by
// name. Both stay on top while the user works in the tree; the frame wires
// their buttons.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TEdit;
class TLabel;
class TRadioGroup;
class TZfdCodeEdit;

class TCodeJumpForm : public TForm {
  VIVUR_CLASS(TCodeJumpForm)
 public:
  explicit TCodeJumpForm(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_Code = nullptr;
  TZfdCodeEdit* edt_Code = nullptr;
  TBitBtn* btn_Jump = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  void FormShow(TObject* Sender);
  void edt_CodeChange(TObject* Sender);
  void btn_CancelClick(TObject* Sender);
};

class TNameJumpForm : public TForm {
  VIVUR_CLASS(TNameJumpForm)
 public:
  explicit TNameJumpForm(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;

  TLabel* lbl_Name = nullptr;
  TEdit* edt_Name = nullptr;
  TRadioGroup* rg_SearchKind = nullptr;
  TRadioGroup* rg_SearchScope = nullptr;
  TBitBtn* btn_Srch = nullptr;
  TBitBtn* btn_SrchAgain = nullptr;
  TBitBtn* btn_Close = nullptr;

  void FormShow(TObject* Sender);
  void btn_CloseClick(TObject* Sender);
};
