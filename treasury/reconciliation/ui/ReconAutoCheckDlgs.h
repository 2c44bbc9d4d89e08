// The questions of the automatic clearing: of voucher lines with each other
// (TRTAutoCheckDlg) and of statement lines with voucher lines
// (TETAutoCheckDlg). Each tells what will be cleared and by which number,
// and offers to confirm every group; the note on the order the lists are
// sorted in shows while that box is ticked. True on «بله», with the box's
// state.
//
//   bool each = false;
//   if (TRTAutoCheckDlg::Execute(kindName, count, each)) ...
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TLabel;

// What the two dialogs share: the labels, the box and the two buttons.
class TReconAutoCheckDlg : public TForm {
  VIVUR_CLASS(TReconAutoCheckDlg)
 public:
  explicit TReconAutoCheckDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_FocusedNum = nullptr, *lbl_TransCount = nullptr, *lbl_SortMsg = nullptr, *lbl_Confirm = nullptr;
  TCheckBox* cb_ConfirmEach = nullptr;
  TBitBtn *btn_Yes = nullptr, *btn_No = nullptr;

  void cb_ConfirmEachClick(TObject* Sender);

 protected:
  // Runs the dialog with the box as given; true on Yes, the box's state
  // then handed back.
  static bool run(TReconAutoCheckDlg* dlg, bool& confirmEach);
};

class TRTAutoCheckDlg : public TReconAutoCheckDlg {
  VIVUR_CLASS(TRTAutoCheckDlg)
 public:
  explicit TRTAutoCheckDlg(TComponent* owner) : TReconAutoCheckDlg(owner) {}
  void AfterConstruction() override;
  void Prepare(const QString& kindName, int count);

  static bool Execute(const QString& kindName, int count, bool& confirmEach);
};

class TETAutoCheckDlg : public TReconAutoCheckDlg {
  VIVUR_CLASS(TETAutoCheckDlg)
 public:
  explicit TETAutoCheckDlg(TComponent* owner) : TReconAutoCheckDlg(owner) {}
  void AfterConstruction() override;
  void Prepare(const QString& transKindName, const QString& extKindName, int extCount, int transCount);

  static bool Execute(const QString& transKindName, const QString& extKindName, bool& confirmEach, int extCount,
                      int transCount);
};
