// The accounts' operation patterns: the list of _AccGovPats in code order,
// edited in its grid or in the dialog of one pattern, printed, and shown
// in select mode as the pattern picker of the account screens. Working
// with patterns needs at least one enabled account tag and one enabled
// line tag.
//
//   int key = 0, code = 5;
//   if (SelectAccGovPat(key, code)) ...   // stands on 3 when only 3 and 8 exist
#pragma once

#include "ui/framework/MasterCDSFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"

class TAccGovPatDlgFrame;
class TMenuItem;
class TPopupMenu;
class TToolButton;
class TZfdDBGrid;

inline constexpr char SGovPatsNeedTags[] =
    "براي کار با الگوهاي عمليات حساب، لازم است تا ابتدا برچسبهاي حساب و رخداد تعريف شده باشند. هيچيک از برچسبهاي "
    "مذکور فعال نيستند.";
inline constexpr char SGovPatItem[] = "الگوي عمليات حساب";
inline constexpr char SGovPatsPrintTitle[] = "چاپ فهرست الگوهاي عمليات حساب";

// The list's form kind, the dialog's and the print's report kind.
inline constexpr int GovPatsFormKind = 937;
inline constexpr int GovPatDlgFormKind = 938;
inline constexpr int GovPatsPrintKind = 937;

class TAccGovPatsCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TAccGovPatsCDSFrame)
 public:
  explicit TAccGovPatsCDSFrame(bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_Pats = nullptr;
  TToolButton* btn_Select = nullptr;
  TPopupMenu* InsertMenu = nullptr;
  TMenuItem* mi_Insert = nullptr;
  TMenuItem* mi_CopyPrevLine = nullptr;
  TAccGovPatDlgFrame* DlgFrame = nullptr;

  bool IsSelectMode() const { return selectMode_; }
  // The row of the code, else the row before the first larger code (the
  // first row when none is smaller, the last when none is larger).
  void GoToCode(int code);

  // ---- overrides ----
  void ApplyParams() override;
  TReportDlg* CreateReportDlg() override { return nullptr; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;
  // The database's refusals of a pattern in the words of this screen;
  // other errors as the application translates them.
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;

  // ---- handlers ----
  void DynCDSAfterInsert(TDataSet* DataSet);
  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void mi_CopyPrevLineClick(TObject* Sender);

 private:
  // The row above the insertion point, remembered before an insert.
  struct TPrevRow {
    QString Name, OName, Note;
    QVariant Values[8];
  };
  void rememberPrevRow();
  bool selectMode_ = false;
  bool hasPrev_ = false;
  TPrevRow prev_;
};

// The dialog of one pattern, on the list's dataset.
class TAccGovPatDlgFrame : public TMstDlgFrame {
  VIVUR_CLASS(TAccGovPatDlgFrame)
 public:
  explicit TAccGovPatDlgFrame(TAccGovPatsCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
};

// The print of the list (report kind 937); making it needs facility 1215.
class TAccGovPatsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TAccGovPatsPrnTmpl)
 public:
  TAccGovPatsPrnTmpl(TComponent* owner, bool showWait, int mdNum, TOrvaCDS* mdDataSet, TOrvaCDS* templateDataSet,
                     IAppServer* broker, TDataDef* dataDef);
};

// Facility 1215 and the tags' check; raises with its message.
void RequireGovPatsUsable();
// The list, located on the key when it is above 0.
TAccGovPatsCDSFrame* ShowAccGovPats(int patKey);
// The picker modally, standing on the code; OK gives the row's key and code.
bool SelectAccGovPat(int& key, int& code);
