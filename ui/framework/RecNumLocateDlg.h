// The go-to-row dialog of dataset frames: a row number counted from the
// start or the end of the list, or a number of rows to jump forward or
// back. It only collects the request; the frame moves its dataset.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TLabel;
class TPageControl;
class TRadioGroup;
class TTabSheet;
class TZfdNumEdit;

inline constexpr char SRecCountCaption[] = "تعداد سطرها: %d";

class TRecNumLocateDlg : public TForm {
  VIVUR_CLASS(TRecNumLocateDlg)
 public:
  explicit TRecNumLocateDlg(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TLabel* lbl_RecCount = nullptr;
  TPageControl* PageCtrl = nullptr;
  TTabSheet* ts_JumpAbs = nullptr;
  TLabel* lbl_RecNum = nullptr;
  TZfdNumEdit* edt_RecNum = nullptr;
  TRadioGroup* rg_CountType = nullptr;
  TTabSheet* ts_JumpRel = nullptr;
  TLabel* lbl_Jump = nullptr;
  TZfdNumEdit* edt_Jump = nullptr;
  TRadioGroup* rg_JumpType = nullptr;
  TBitBtn* btn_OK = nullptr;
  TBitBtn* btn_Cancel = nullptr;

  // The count label and the current row over all pages.
  void Fill(int totalCount, int currentRow);
  // Relative: the jump page is active. Count: that page's number (empty
  // gives 0), negated when its choice is the second one.
  void GetLocateRequest(bool& relative, int& count) const;
  void FormShow(TObject* Sender);
};
