// The lists of sheet kinds (receipt kinds, class 0; issue kinds, class 1)
// and of request kinds: maintenance lists for users with full use of
// inventory and the facilities 419 to 422 (requests 428 to 431), and
// pickers that may leave out the disabled kinds. A kind is checked before
// it is posted: a counterparty kind, an allowed transaction kind, a default
// among them. After the list opens and after every save the main window's
// kind menus are rebuilt through the hook its menu module sets.
//
//   int key = 0, code = 100;
//   SelectInvArtKindByDlg(0, code, true, key);   // a receipt kind
//   SelectInvArtKindByDlg(6, code, true, key);   // the class's own kind
#pragma once

#include "inventory/base/ui/InvDlgFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ReportCDSFrame.h"
#include "ui/framework/ZpdPrintDlg.h"

#include <functional>

class TToolButton;
class TZfdDBGrid;

inline constexpr char SNoOppKind[] = "هيچ يک از انواع طرف حساب انتخاب نشده است.";
inline constexpr char SNoTransKinds[] = "رخدادهاي قابل قبول انتخاب نشده است.";
inline constexpr char SNoDefaultTransKind[] = "نوع رخداد پيشفرض انتخاب نشده است.";
inline constexpr char SDefaultNotAllowed[] = "نوع رخداد پيشفرض ازبين رخدادهاي قابل قبول انتخاب نشده است.";
inline constexpr char SKindDisabled[] = "اين نوع برگه، غيرفعال شده است.";
inline constexpr char SKindOfClassMissing[] = "Sys Error: InvArtKind not found for class %d";
inline constexpr char SChooseKindClass[] = "انتخاب يك كلاس برگه انبار";
inline constexpr char SKindClassList[] = "فهرست كلاسهاي برگههاي انبار";
inline constexpr char SKindsPrintTitle[] = "چاپ فهرست انواع برگهها";
inline constexpr char SPreKindsPrintTitle[] = "چاپ فهرست انواع برگه درخواست";

// The designable numbers of the lists (their prints too) and of their
// dialogs: receipt kinds, issue kinds, request kinds.
inline constexpr int RcvKindsFormKind = 312;
inline constexpr int RcvKindDlgFormKind = 313;
inline constexpr int ExtKindsFormKind = 333;
inline constexpr int ExtKindDlgFormKind = 334;
inline constexpr int PreKindsFormKind = 314;
inline constexpr int PreKindDlgFormKind = 315;

// The position in the menu that disables a kind.
inline constexpr int KindDisabledPosition = 3;

// The hook the main window's menu module fills: rebuild the kind menus
// (requests: the request menus).
using TKindMenusRebuilder = std::function<void(bool requests)>;
void SetKindMenusRebuilder(TKindMenusRebuilder rebuild);
// Runs the hook when it is set.
void RebuildKindMenus(bool requests);

class TInvArtKindsParams : public TReportParams {
 public:
  TInvArtKindsParams(int cls, bool excludeDisabled);
  int Class;
  bool ExcludeDisabled;
};

class TInvPreArtKindsParams : public TReportParams {
 public:
  explicit TInvPreArtKindsParams(bool excludeDisabled);
  bool ExcludeDisabled;
};

// What the two lists share; prefix "iak" or "ipak".
class TKindsListCDSFrame : public TReportCDSFrame {
  VIVUR_CLASS(TKindsListCDSFrame)
 public:
  TKindsListCDSFrame(std::unique_ptr<TReportParams> params, bool pickerMode, const char* prefix);

  TZfdDBGrid* dbg_Kinds = nullptr;
  TToolButton* btn_Select = nullptr;
  // The dialog of one kind, on the list's dataset (Shift+Enter).
  TInvDlgFrame* DlgFrame = nullptr;

  bool PickerMode() const { return pickerMode_; }
  // The row of the code, else of the code less its last digit, and so on.
  void LocateNearestCode(int code);
  // The checks before a kind is posted, in order; raises the first.
  void CheckBeforePost();

  TReportDlg* CreateReportDlg() override { return nullptr; }
  bool ExecuteReportDlg() override { return false; }
  void DoCreate() override;
  void DynCDSBeforeInsert(TDataSet* DataSet) override;
  void DynCDSBeforeEdit(TDataSet* DataSet) override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void GetCloseAction(TCloseAction& action) override;

  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);

 protected:
  virtual bool IsRequests() const = 0;
  virtual int Facility(char op) const = 0;  // 'I', 'M', 'D'
  virtual const char* ItemName() const = 0;
  virtual void NewRowDefaults() {}
  virtual TInvDlgFrame* CreateDlgFrame() = 0;
  void UseEveryField();
  QString field(const char* stem) const { return QString::fromLatin1(prefix_) + QLatin1String(stem); }

 private:
  bool pickerMode_;
  const char* prefix_;
};

class TInvArtKindsRepCDSFrame : public TKindsListCDSFrame {
  VIVUR_CLASS(TInvArtKindsRepCDSFrame)
 public:
  TInvArtKindsRepCDSFrame(bool pickerMode, int cls, bool excludeDisabled = false);
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  void DoCreate() override;
  void ApplyParams() override;
  int Class() const;

 protected:
  bool IsRequests() const override { return false; }
  int Facility(char op) const override;
  const char* ItemName() const override { return "نوع برگه انبار"; }
  void NewRowDefaults() override;
  TInvDlgFrame* CreateDlgFrame() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
};

class TInvPreArtKindsRepCDSFrame : public TKindsListCDSFrame {
  VIVUR_CLASS(TInvPreArtKindsRepCDSFrame)
 public:
  TInvPreArtKindsRepCDSFrame(bool pickerMode, bool excludeDisabled = false);
  QStringList DfmResources() const override;
  void AfterConstruction() override;
  void ApplyParams() override;

 protected:
  bool IsRequests() const override { return true; }
  int Facility(char op) const override;
  const char* ItemName() const override { return "نوع برگه درخواست"; }
  void NewRowDefaults() override;
  TInvDlgFrame* CreateDlgFrame() override;
  TPrnTemplate* CreatePrnTemplate() override;
  TZpdPrintDlg* CreatePrnDlg() override;
};

// The dialog of one sheet kind (form 313, issue kinds 334): the fields of
// the class's definition.
class TInvArtKindsSlvCDSFrame : public TInvDlgFrame {
  VIVUR_CLASS(TInvArtKindsSlvCDSFrame)
 public:
  explicit TInvArtKindsSlvCDSFrame(TInvArtKindsRepCDSFrame* list);
  QStringList DfmResources() const override;
  void DoCreate() override;
  // The dialog of the definition dialogs' default form; cls is the class of
  // its list.
  static TInvArtKindsSlvCDSFrame* CreateForDefinitions(int cls);

 private:
  int class_;
};

// The dialog of one request kind (form 315).
class TInvPreArtKindsSlvCDSFrame : public TInvDlgFrame {
  VIVUR_CLASS(TInvPreArtKindsSlvCDSFrame)
 public:
  explicit TInvPreArtKindsSlvCDSFrame(TInvPreArtKindsRepCDSFrame* list);
  QStringList DfmResources() const override;
  static TInvPreArtKindsSlvCDSFrame* CreateForDefinitions();
};

// The print of the sheet kinds of one class (facility 419): report 312 for
// receipt kinds, 333 for issue kinds, with the column set the settings give
// that number; the list's class condition, ordered by code.
class TInvArtKindsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvArtKindsPrnTmpl)
 public:
  TInvArtKindsPrnTmpl(TComponent* owner, int cls);
  // The template the print designer lays out over the definition.
  TInvArtKindsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
  int Class() const { return class_; }

 private:
  int class_;
};

// The print of the request kinds (facility 428, report 314).
class TInvPreArtKindsPrnTmpl : public TSimpleTemplate {
  VIVUR_CLASS(TInvPreArtKindsPrnTmpl)
 public:
  explicit TInvPreArtKindsPrnTmpl(TComponent* owner);
  TInvPreArtKindsPrnTmpl(TComponent* owner, TDataDef* dataDef);
  void AfterConstruction() override;
};

// The print dialogs of the two lists, opening on the print settings.
class TInvArtKindsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvArtKindsPrnDlg)
 public:
  explicit TInvArtKindsPrnDlg(TComponent* owner);
  void AfterConstruction() override;
};

class TInvPreArtKindsPrnDlg : public TZpdPrintDlg {
  VIVUR_CLASS(TInvPreArtKindsPrnDlg)
 public:
  explicit TInvPreArtKindsPrnDlg(TComponent* owner);
  void AfterConstruction() override;
};

// The kinds list of class 0 or 1 (facility 419), on the key when above 0.
TInvArtKindsRepCDSFrame* OpenInvArtKindsList(int cls, int key);
// A kind of the class: class -1 asks for the class first; classes 2 to 7
// take that class's row; 0 and 1 the picker at the code.
bool SelectInvArtKindByDlg(int cls, int& code, bool excludeDisabled, int& key);
TInvPreArtKindsRepCDSFrame* OpenInvPreArtKindsList(int key);
bool SelectInvPreArtKindByDlg(int& code, int& key, bool excludeDisabled);
