// The definitions of the receipts, payments and balance summary (kind 531):
// its screen forms, print templates and column sets. A control bound to
// one of the pattern fields rcv_Pat, pay_Pat and inh_Pat gets page 105,
// "يكي از انواع گردش و مانده", on which the user says which turnover or
// balance of which period it shows; the summary then shows that field.
// The page is enabled by the control's content page whenever its field
// changes and after it loads: any other field, or none, disables it, and
// a disabled page leaves the control's XML data as it was.
//
//   ShowRcvPayInhMDDefDlg();   // an open one comes forward
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDCellPages.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/PceContentFrame.h"
#include "designer/print/ui/ZpdDefDlg.h"

class TComboBox;
class TLabel;

inline constexpr int RcvPayInhPatPage = 105;
inline constexpr char SRcvPayInhPatPageCaption[] = "يكي از انواع گردش و مانده";

class TceRcvPayInhFldPatFrame : public TceFrame {
  VIVUR_CLASS(TceRcvPayInhFldPatFrame)
 public:
  TceRcvPayInhFldPatFrame(TComponent* owner, TCompEditDlg* editor);

  TLabel *lbl_FieldKind = nullptr, *lbl_FieldType = nullptr;
  TComboBox *cb_FieldKind = nullptr, *cb_FieldType = nullptr;

  bool PatternEnabled() const { return enabled_; }
  void SetPatternEnabled(bool enabled);
  // The two lists from XMLFieldKind and XMLFieldType (0 when missing)
  // while enabled.
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  // Enabled: the XML data replaced by a document of the two indexes.
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;

 private:
  bool enabled_ = false;
};

// The pattern test: the editor's pattern page enabled for a pattern field,
// disabled for any other or none.
void RcvPayInhPatternTest(TObject* editor, const TDDField* field);

// The content pages that run the pattern test after they load (their
// field changes reach it through the definition dialog).
class TceRcvPayInhContentFrame : public TceContentFrame {
  VIVUR_CLASS(TceRcvPayInhContentFrame)
 public:
  using TceContentFrame::TceContentFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
};

class TpceRcvPayInhContentFrame : public TpceContentFrame {
  VIVUR_CLASS(TpceRcvPayInhContentFrame)
 public:
  using TpceContentFrame::TpceContentFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
};

class TpceRcvPayInhExprFrame : public TpceExprFrame {
  VIVUR_CLASS(TpceRcvPayInhExprFrame)
 public:
  using TpceExprFrame::TpceExprFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
};

class TpceRcvPayInhExprVarFrame : public TpceExprVarFrame {
  VIVUR_CLASS(TpceRcvPayInhExprVarFrame)
 public:
  using TpceExprVarFrame::TpceExprVarFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
};

class TmdceRcvPayInhCellContentFrame : public TmdceCellContentFrame {
  VIVUR_CLASS(TmdceRcvPayInhCellContentFrame)
 public:
  using TmdceCellContentFrame::TmdceCellContentFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
};

class TRcvPayInhZfdDefDlg : public TZfdDefDlg {
  VIVUR_CLASS(TRcvPayInhZfdDefDlg)
 public:
  TRcvPayInhZfdDefDlg(TComponent* owner, IAppServer* broker);
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  void FormFieldChanged(TObject* editor, TDDField* field) override;
};

class TRcvPayInhZpdDefDlg : public TZpdDefDlg {
  VIVUR_CLASS(TRcvPayInhZpdDefDlg)
 public:
  TRcvPayInhZpdDefDlg(TComponent* owner, IAppServer* broker);
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  void PrintFieldChanged(TObject* editor, TDDField* field) override;
};

class TRcvPayInhMDDefDlg : public TMDDefDlg {
  VIVUR_CLASS(TRcvPayInhMDDefDlg)
 public:
  TRcvPayInhMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker);
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
  void CellFieldChanged(TObject* editor, TDDField* field) override;
  void PrintFieldChanged(TObject* editor, TDDField* field) override;
};

// One open dialog of each kind: an open one comes forward.
TZfdDefDlg* ShowRcvPayInhZfdDefDlg(TParentMainForm* mainWindow);
TZpdDefDlg* ShowRcvPayInhZpdDefDlg(TParentMainForm* mainWindow);
TMDDefDlg* ShowRcvPayInhMDDefDlg(TParentMainForm* mainWindow);
// The pages with the component editor, the three dialogs with the main
// window's definition dispatchers for kind 531.
void RegisterRcvPayInhDefKinds(TParentMainForm* mainWindow);
