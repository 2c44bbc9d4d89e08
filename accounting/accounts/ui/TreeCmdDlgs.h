// The option dialogs of the bulk commands of the account and detail tree
// screens: move or copy of the selected nodes, copy of complementary
// information down a subgroup, and the department of a subgroup. The move,
// copy and copy-information dialogs start from the options last confirmed
// in the same run of the program.
#pragma once

#include "platform/ui/Forms.h"

class TBitBtn;
class TCheckBox;
class TComboBox;
class TLabel;
class TRadioGroup;

inline constexpr char SAccCopyInfNone[] = "هيچيك از مشخصات حساب براي كپي انتخاب نشدهاند.";
inline constexpr char SDetCopyInfNone[] = "هيچيك از مشخصات تفصيلي براي كپي انتخاب نشدهاند.";

// Move or copy; the copy options (detail relations only in the account tree).
struct TTreeDropOptions {
  bool Copy = true;
  bool CopyChildren = false, CopyDeptInf = false, CopyStdDescs = false, CopyDetRel = false;
};

// What to copy from a node to its whole subgroup (detail relations only in
// the account tree).
struct TTreeCopyInfOptions {
  bool Unit = false, Curr = false, CtrlInf = false, OtherInf = false, DetRel = false;
  bool Any() const { return Unit || Curr || CtrlInf || OtherInf || DetRel; }
};

// "جابجايي يا كپي حسابها" / "... تفصيليها": the copy boxes are enabled only
// for a copy.
class TTreeDropDlg : public TForm {
  VIVUR_CLASS(TTreeDropDlg)
 public:
  explicit TTreeDropDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TRadioGroup* rg_OpKind = nullptr;
  TCheckBox *cb_CopyChildren = nullptr, *cb_CopyDeptInf = nullptr, *cb_CopyStdDescs = nullptr, *cb_CopyDetRel = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  // Account (true) or detail wording, for `count` selected nodes.
  void Prepare(bool accounts, int count, const TTreeDropOptions& options);
  TTreeDropOptions Options() const;
  void rg_OpKindClick(TObject* Sender);

 private:
  bool accounts_ = true;
};

// The dialog of the accounts tree and of the details tree.
class TAccDropDlg : public TTreeDropDlg {
  VIVUR_CLASS(TAccDropDlg)
 public:
  using TTreeDropDlg::TTreeDropDlg;
};

class TDetDropDlg : public TTreeDropDlg {
  VIVUR_CLASS(TDetDropDlg)
 public:
  using TTreeDropDlg::TTreeDropDlg;
};

// "كپي مشخصات تكميلي حساب به زيرگروه خود" / "... تفصيلي ...": OK with no
// box ticked keeps the dialog open.
class TTreeCopyInfDlg : public TForm {
  VIVUR_CLASS(TTreeCopyInfDlg)
 public:
  explicit TTreeCopyInfDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel* lbl_Msg = nullptr;
  TCheckBox *cb_Unit = nullptr, *cb_Curr = nullptr, *cb_CtrlInf = nullptr, *cb_OtherInf = nullptr, *cb_DetRel = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void Prepare(bool accounts, const QString& code, const QString& name, const TTreeCopyInfOptions& options);
  TTreeCopyInfOptions Options() const;
  void FormCloseQuery(TObject* Sender, bool& CanClose);

 private:
  bool accounts_ = true;
};

// "تعيين بخش (شعبه)": department-free, or the department chosen in the list.
class TDeptInfDlg : public TForm {
  VIVUR_CLASS(TDeptInfDlg)
 public:
  explicit TDeptInfDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;

  TLabel *lbl_Msg = nullptr, *lbl_Dept = nullptr;
  TCheckBox* cb_DeptFree = nullptr;
  TComboBox* cb_Dept = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;

  void cb_DeptFreeClick(TObject* Sender);
  // The number of the chosen department, 0 when none is listed.
  int SelectedDept() const;
};

// The dialogs start from the options of their last confirmed use (in the
// tree of the same kind); on OK the chosen options are given back and kept
// for the next use.
bool AskAccDropOptions(int count, TTreeDropOptions& options);
bool AskDetDropOptions(int count, TTreeDropOptions& options);
bool AskAccCopyInfOptions(const QString& code, const QString& name, TTreeCopyInfOptions& options);
bool AskDetCopyInfOptions(const QString& code, const QString& name, TTreeCopyInfOptions& options);
// Department-free or a department for a node and its subgroup, in the
// account or the detail wording; starts from the given values.
bool AskDeptInf(const QString& code, const QString& name, int& dept, bool& deptFree, bool detailMode);
