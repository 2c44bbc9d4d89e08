// The designer pages of the set analyses: the "شرايط" page (101 for the
// account-set report, 102 for the detail-set report) that writes a placed
// column's conditions into the control's XML data as the root "_VQXML"
// (SetAnalysisParams.h reads it), the content pages that switch it on only
// for the four component fields, and the definition dialogs of the form
// designer, the print designer and the column sets that list it second
// among a bound control's pages.
//
//   ShowAccSetDetFormDefs(mainForm);   // one dialog per kind, brought forward
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/ContentFrame.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/ExprFrames.h"
#include "designer/print/ui/MDCellPages.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/PceContentFrame.h"
#include "designer/print/ui/ZpdDefDlg.h"

class TCheckBox;
class TComboBox;
class TLabel;
class TPageControl;
class TTabSheet;
class TTagsColCondFrame;
class TZfdCodeEdit;
class TParentMainForm;

inline constexpr int AccSetDetCondPage = 101, DetSetAccCondPage = 102;
inline constexpr char SAccSetDetRangeOrder[] = "\"کد تفصيلي\" شروع بايد کوچکتر از \"کد تفصيلي\" خاتمه باشد.";
inline constexpr char SDetSetAccRangeOrder[] = "\"کد حساب\" شروع بايد کوچکتر از \"کد حساب\" خاتمه باشد.";

// The conditions page: the account-set twin chooses details (and an account
// pattern), the detail-set twin accounts (and a detail pattern).
class TceSetAnalysisCodeFrame : public TceFrame {
  VIVUR_CLASS(TceSetAnalysisCodeFrame)
 public:
  TceSetAnalysisCodeFrame(TComponent* owner, TCompEditDlg* editor, bool detailSet);
  const bool DetailSet;

  TPageControl* pc_Conds = nullptr;
  TTabSheet *ts_Codes = nullptr, *ts_Tags = nullptr;
  TLabel* lbl_FieldKind = nullptr;
  TComboBox* cb_FieldKind = nullptr;
  // The chosen kind's code, range and pattern, then the other pattern.
  TLabel *lbl_Code = nullptr, *lbl_StCode = nullptr, *lbl_EndCode = nullptr, *lbl_Pattern = nullptr,
         *lbl_OtherPattern = nullptr;
  TZfdCodeEdit *edt_Code = nullptr, *edt_StCode = nullptr, *edt_EndCode = nullptr, *edt_Pattern = nullptr,
               *edt_OtherPattern = nullptr;
  TCheckBox* cb_SumLine = nullptr;
  TTagsColCondFrame* TagsFrame = nullptr;

  // The stored kind of a combo position and back (-1: none).
  int KindOfItem(int item) const;
  int ItemOfKind(int kind) const;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_FieldKindChange(TObject* Sender);
  // Every control at every depth; on enabling only the kind's controls.
  void SetConditionsEnabled(bool enabled);

  // The kind-0 code resolved to a stored one (the tree picker may ask);
  // tests replace it.
  std::function<QString(const QString& code)> ResolveCode;
};

class TceAccSetDetCodeFrame : public TceSetAnalysisCodeFrame {
  VIVUR_CLASS(TceAccSetDetCodeFrame)
 public:
  TceAccSetDetCodeFrame(TComponent* owner, TCompEditDlg* editor) : TceSetAnalysisCodeFrame(owner, editor, false) {}
};

class TceDetSetAccCodeFrame : public TceSetAnalysisCodeFrame {
  VIVUR_CLASS(TceDetSetAccCodeFrame)
 public:
  TceDetSetAccCodeFrame(TComponent* owner, TCompEditDlg* editor) : TceSetAnalysisCodeFrame(owner, editor, true) {}
};

// The conditions page of the editor, 101 or 102; none without one.
TceSetAnalysisCodeFrame* FindSetAnalysisCodePage(TCompEditDlg* editor);
// The rule of the content pages: a component field is chosen.
bool IsSetAnalysisComponentField(const TDDField* field);

// The form designer's content page: the conditions for a component field.
class TceAccSetDetContentFrame : public TceContentFrame {
  VIVUR_CLASS(TceAccSetDetContentFrame)
 public:
  using TceContentFrame::TceContentFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_FieldNameChange(TObject* sender) override;
};

class TceDetSetAccContentFrame : public TceAccSetDetContentFrame {
  VIVUR_CLASS(TceDetSetAccContentFrame)
 public:
  using TceAccSetDetContentFrame::TceAccSetDetContentFrame;
};

// The print designer's pages that choose a field switch the conditions page
// the same way: after the page's own handling of a change of field (of
// content kind, dataset definition or operation) and of loading.
class TpceAccSetDetContentFrame : public TpceContentFrame {
  VIVUR_CLASS(TpceAccSetDetContentFrame)
 public:
  using TpceContentFrame::TpceContentFrame;
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void cb_FieldNameChange(TObject* sender) override;
};

class TpceDetSetAccContentFrame : public TpceAccSetDetContentFrame {
  VIVUR_CLASS(TpceDetSetAccContentFrame)
 public:
  using TpceAccSetDetContentFrame::TpceAccSetDetContentFrame;
};

// Conditions for an aggregate of a component field; a count or a free
// formula has none.
class TpceAccSetDetExprFrame : public TpceExprFrame {
  VIVUR_CLASS(TpceAccSetDetExprFrame)
 public:
  TpceAccSetDetExprFrame(TComponent* owner, TCompEditDlg* editor);
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void UpdateConditions();
};

class TpceDetSetAccExprFrame : public TpceAccSetDetExprFrame {
  VIVUR_CLASS(TpceDetSetAccExprFrame)
 public:
  using TpceAccSetDetExprFrame::TpceAccSetDetExprFrame;
};

// Conditions for a variable that reads a component field of a dataset (the
// first item, a fixed value, has none).
class TpceAccSetDetExprVarFrame : public TpceExprVarFrame {
  VIVUR_CLASS(TpceAccSetDetExprVarFrame)
 public:
  TpceAccSetDetExprVarFrame(TComponent* owner, TCompEditDlg* editor);
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void UpdateConditions();
};

class TpceDetSetAccExprVarFrame : public TpceAccSetDetExprVarFrame {
  VIVUR_CLASS(TpceDetSetAccExprVarFrame)
 public:
  using TpceAccSetDetExprVarFrame::TpceAccSetDetExprVarFrame;
};

// Conditions for a column-set cell that shows a component field.
class TmdceAccSetDetCellContentFrame : public TmdceCellContentFrame {
  VIVUR_CLASS(TmdceAccSetDetCellContentFrame)
 public:
  TmdceAccSetDetCellContentFrame(TComponent* owner, TCompEditDlg* editor);
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  void UpdateConditions();
};

class TmdceDetSetAccCellContentFrame : public TmdceAccSetDetCellContentFrame {
  VIVUR_CLASS(TmdceDetSetAccCellContentFrame)
 public:
  using TmdceAccSetDetCellContentFrame::TmdceAccSetDetCellContentFrame;
};

// The definition dialogs: the conditions page second among the pages of a
// component that can show a field; the content page of the report.
class TAccSetDetZfdDefDlg : public TZfdDefDlg {
  VIVUR_CLASS(TAccSetDetZfdDefDlg)
 public:
  TAccSetDetZfdDefDlg(TComponent* owner, IAppServer* broker, bool detailSet);
  const bool DetailSet;
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
};

class TDetSetAccZfdDefDlg : public TAccSetDetZfdDefDlg {
  VIVUR_CLASS(TDetSetAccZfdDefDlg)
 public:
  TDetSetAccZfdDefDlg(TComponent* owner, IAppServer* broker) : TAccSetDetZfdDefDlg(owner, broker, true) {}
};

class TAccSetDetZpdDefDlg : public TZpdDefDlg {
  VIVUR_CLASS(TAccSetDetZpdDefDlg)
 public:
  TAccSetDetZpdDefDlg(TComponent* owner, IAppServer* broker, bool detailSet);
  const bool DetailSet;
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
};

class TDetSetAccZpdDefDlg : public TAccSetDetZpdDefDlg {
  VIVUR_CLASS(TDetSetAccZpdDefDlg)
 public:
  TDetSetAccZpdDefDlg(TComponent* owner, IAppServer* broker) : TAccSetDetZpdDefDlg(owner, broker, true) {}
};

class TAccSetDetMDDefDlg : public TMDDefDlg {
  VIVUR_CLASS(TAccSetDetMDDefDlg)
 public:
  TAccSetDetMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker, bool detailSet);
  const bool DetailSet;
  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override;
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override;
  QString GetFrameCaption(int id) override;
};

class TDetSetAccMDDefDlg : public TAccSetDetMDDefDlg {
  VIVUR_CLASS(TDetSetAccMDDefDlg)
 public:
  TDetSetAccMDDefDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker)
      : TAccSetDetMDDefDlg(owner, templates, broker, true) {}
};

// Registers the pages of both reports with the component editor.
void RegisterSetAnalysisCeFrames();

// The definition dialogs of kind 298 (299): an open one of the kind comes
// forward, else a new one, owned by the main window, is shown without
// waiting.
TZfdDefDlg* ShowAccSetDetFormDefs(TParentMainForm* mainWindow);
TZpdDefDlg* ShowAccSetDetPrnDefs(TParentMainForm* mainWindow);
TMDDefDlg* ShowAccSetDetMDDefs(TParentMainForm* mainWindow);
TZfdDefDlg* ShowDetSetAccFormDefs(TParentMainForm* mainWindow);
TZpdDefDlg* ShowDetSetAccPrnDefs(TParentMainForm* mainWindow);
TMDDefDlg* ShowDetSetAccMDDefs(TParentMainForm* mainWindow);
// The main window's definition dispatchers open them for both kinds.
void RegisterSetAnalysisDefKinds(TParentMainForm* mainWindow);
