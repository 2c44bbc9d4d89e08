// The designer side of the grouped multi-level balance (kind 780): the
// component-editor page "شرايط" (203) on which a pivot column's condition
// is written (the stored "_VQXML" that MLBalCond.h reads), and the form,
// column-set and print-template definition dialogs that give the page to
// the controls that can show a field. Only a control bound to one of the
// pivot templates (mlb_Deb_, mlb_Cre_, mlb_RemDebPos_, mlb_RemCrePos_) can
// carry a condition; for any other the page is disabled and saves an empty
// document.
//
//   ShowMLBalFormDefs(mainWindow);   // an open one of kind 780 comes forward
#pragma once

#include "accounting/balances/ui/CondPageDefDlg.h"

#include <array>

class TButton;
class TCheckListBox;
class TComboBox;
class TLabel;
class TPageControl;
class TParentMainForm;
class TRadioButton;
class TTabSheet;
class TTagsColCondFrame;
class TZfdCodeEdit;
class TZfdDateEdit;

inline constexpr int MLBalCondPage = 203;
inline constexpr char SMLBalCondsCaption[] = "شرايط";
inline constexpr char SMLBalBadDates[] = "تاريخ شروع بايد كوچكتر يا مساوي تاريخ خاتمه باشد.";
inline constexpr char SMLBalNoStates[] = "هيچيک از وضعيتهاي اسناد انتخاب نشدهاند.";
inline constexpr char SMLBalNoKinds[] = "هيچيک از انواع سند انتخاب نشدهاند.";
inline constexpr char SMLBalNoSWs[] = "هيچيک از نرمافزارها انتخاب نشدهاند.";
inline constexpr char SMLBalNoChkStates[] = "هيچيک از گزينههاي تصفيه شده يا تصفيه نشده انتخاب نشدهاند.";
inline constexpr char SMLBalNoDept[] = "\"بخش\" تعيين نشده است.";

// A field name that can carry a column condition.
bool IsMLBalPivotField(const QString& fieldName);

class TceMLBalParamsFrame : public TceFrame {
  VIVUR_CLASS(TceMLBalParamsFrame)
 public:
  TceMLBalParamsFrame(TComponent* owner, TCompEditDlg* editor);

  TPageControl* pc_Conds = nullptr;
  TTabSheet *ts_Arts = nullptr, *ts_Codes = nullptr, *ts_Tags = nullptr;
  TZfdDateEdit *edt_StDate = nullptr, *edt_EndDate = nullptr;
  TRadioButton *rb_AllDepts = nullptr, *rb_SingleDept = nullptr;
  TComboBox* cb_Depts = nullptr;
  TCheckListBox *cb_ArtStates = nullptr, *cb_ArtKinds = nullptr, *cb_ArtSWs = nullptr, *cb_ChkStates = nullptr;
  // Row 0 the account, rows 1..5 the details.
  std::array<TZfdCodeEdit*, 6> StCodes{}, EndCodes{}, CodePats{};
  std::array<TLabel*, 4> lbl_DetOp{};
  TButton* btn_DetOp = nullptr;
  TTagsColCondFrame* TagsColCondFrame = nullptr;

  bool CondsActive() const { return active_; }
  bool DetCondAnd() const { return detAnd_; }

  // The component's field decides whether the page is active; then the
  // stored condition, or the defaults without one.
  void LoadFromComponent(TDOMDocument* document, TPersistent* component) override;
  // Active: checked, then the condition written; else the document emptied.
  void SaveToComponent(TDOMDocument* document, TPersistent* component) override;
  virtual void SetCondsActive(bool active);
  // Raises the page's messages in their order.
  void Validate() const;

  void rb_DeptsClick(TObject* Sender);
  void btn_DetOpClick(TObject* Sender);

 private:
  void setDetOp(bool andOp);
  bool active_ = true;
  bool detAnd_ = false;
};

// The conditions page of the editor; none without one.
TceMLBalParamsFrame* FindMLBalParamsPage(TObject* editor);

// The page the grouped balance's designers give a pivot column.
struct TMLBalCondPage {
  using Page = TceMLBalParamsFrame;
  static constexpr int Id = MLBalCondPage;
  static constexpr const char* Caption = SMLBalCondsCaption;
  static bool TakesCondition(const QString& fieldName) { return IsMLBalPivotField(fieldName); }
};

class TMLBalZfdDlg : public TCondPageDefDlg<TZfdDefDlg, TMLBalCondPage> {
  VIVUR_CLASS(TMLBalZfdDlg)
 public:
  TMLBalZfdDlg(TComponent* owner, IAppServer* broker);
};

class TMLBalMDDlg : public TCondPageDefDlg<TMDDefDlg, TMLBalCondPage> {
  VIVUR_CLASS(TMLBalMDDlg)
 public:
  TMLBalMDDlg(TComponent* owner, TOrvaCDS* templates, IAppServer* broker);
};

class TMLBalZpdDlg : public TCondPageDefDlg<TZpdDefDlg, TMLBalCondPage> {
  VIVUR_CLASS(TMLBalZpdDlg)
 public:
  TMLBalZpdDlg(TComponent* owner, IAppServer* broker);
};

// Registers the page with the component editor.
void RegisterMLBalCeFrames();
// The definition dialogs of kind 780: an open one comes forward, else a
// new one, owned by the main window, is shown without waiting.
TZfdDefDlg* ShowMLBalFormDefs(TParentMainForm* mainWindow);
TMDDefDlg* ShowMLBalMDDefs(TParentMainForm* mainWindow);
TZpdDefDlg* ShowMLBalPrnDefs(TParentMainForm* mainWindow);
// The main window's definition dispatchers open them for kind 780.
void RegisterMLBalDefKinds(TParentMainForm* mainWindow);
