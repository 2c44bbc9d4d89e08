// The payroll print-template bases. A payroll print takes its data from the
// payroll data-definition manager of its parameters (stored print texts
// name its definitions "WDDDataDef", "WDDMstDSD" and "WDDDetDSD"), and the
// stored template chosen may attach one of the other programs
// (pt_PrgKey), which then runs over the opened rows and fills the
// program's variable columns. TWSimpleTmpl prints the master rows in one
// band, TWMDTmpl master and detail rows; TWXLMonths carries a payroll month
// range between a template and the Excel output.
//
//   class TMyPrn : public TWSimpleTmpl {
//     TMyPrn(TComponent* o) : TWSimpleTmpl(o, kind, mdNum, [] { return std::make_unique<TMyParams>(); }) {}
//   };
#pragma once

#include "core/ui/DynamicCDS.h"
#include "payroll/runtime/ui/WDDMngr.h"
#include "payroll/screens/ui/WRepCDSFrame.h"
#include "ui/framework/PrnTemplate.h"

#include <functional>
#include <memory>
#include <vector>

class TWXLMonths;
class TXlsxTable;

inline constexpr char SWXLNoTransKind[] =
    "براي صدور گزارشهاي مبتني بر رخدادهاي دستمزد، لازم است تا کد نوع رخداد دستمزد را در فايل Excel تعيين "
    "کنيد.\r\rبه اين منظور بايد با استفاده از امکان Name Manager براي جدول گزارش مورد نظر اقدام به تعيين Comment "
    "نماييد.\r\rدر اين Comment بايد عبارتي شبيه WTK=nn وجود داشته باشد که در آن nn همان کد توع رخداد مورد نظر شما "
    "است.";
inline constexpr char SWXLBadTransKind[] = "عبارت \"%s\" به عنوان کد نوع رخداد دستمزد قابل قبول نيست.";
inline constexpr char SWXLTransKindNotFound[] = "نوع رخداد دستمزد با کد %d يافت نشد.";
inline constexpr char SWXLBadPrgCode[] = "عبارت \"%s\" به عنوان کد يکي از ساير برنامهها قابل قبول نيست.";
inline constexpr char SWXLPrgNotFound[] = "در ساير برنامهها، هيچ برنامهاي با کد %d يافت نشد.";

// The payroll layer every payroll print template carries, whatever its
// band layout.
class TWPrnLayer {
 public:
  using TParamsFactory = std::function<std::unique_ptr<TWRepParams>()>;
  TWPrnLayer(TPrnTemplate* tmpl, std::unique_ptr<TWRepParams> params);
  virtual ~TWPrnLayer();
  TWPrnLayer(const TWPrnLayer&) = delete;
  TWPrnLayer& operator=(const TWPrnLayer&) = delete;

  std::unique_ptr<TWRepParams> RepParams;
  TWDDMngr* DDMngr = nullptr;
  // The attached other program; 0: none.
  int PrgKey = 0;
  // The Excel list object's comment (Name Manager): lines of name=value,
  // ";" also breaking a line.
  QString XLComment;
  std::unique_ptr<TWXLMonths> XLMonths;

  // ---- introduced operations, in slot order ----
  virtual TWRepPrgRunnerClass PrgRunnerClass() { return &TWRepPrgRunner::New<TWRepPrgRunner>; }
  virtual int GetStartMonth();
  virtual int GetEndMonth() { return 0; }
  virtual void SetStartMonth(int month);
  virtual void SetEndMonth(int) {}
  // The event kind key the comment's WTK code names; raises without one.
  virtual int GetXLTransKindKey();
  // The same for a comment not yet given to a template: a template made
  // for one event kind reads its kind from the comment first.
  static int XLTransKindKeyOf(const QString& comment);
  // The other program the comment's WP code names; 0 without one.
  virtual int GetXLPrgKey();

  // For the Excel output: the months object, and the program the comment
  // names with its columns.
  void PrepareForExcel(const QString& comment);
  // The comment of the workbook's table of a report's rows: the first
  // whose name, trailing digits removed, is the base name (case aside);
  // empty without one.
  static QString XLTableComment(const QString& baseName, const std::vector<TXlsxTable*>& tables);

 protected:
  // The program stored template n attaches, with its columns.
  void loadTemplatePrg(int templateNum);
  void beginWait();
  void dynCDSAfterOpen();
  // The master and detail definitions the template's dataset is bound to.
  TDataSetDef* boundMaster() const;
  TDataSetDef* boundDetail() const;

 private:
  void addProgramColumns();
  // A comment entry's value; empty without the entry.
  QString xlValue(const char* name) const { return xlValueOf(XLComment, name); }
  static QString xlValueOf(const QString& comment, const char* name);
  TPrnTemplate* tmpl_;
};

// The payroll layer over a template class of the framework.
template <class Base>
class TWPrnTmplT : public Base, public TWPrnLayer {
 public:
  using TParamsFactory = TWPrnLayer::TParamsFactory;
  // The payroll print: the parameters made first, their manager's data
  // definition printed with the effective column set mdDefNum of formKind.
  TWPrnTmplT(TComponent* owner, int formKind, int mdDefNum, const TParamsFactory& makeParams)
      : TWPrnTmplT(owner, formKind, mdDefNum, makeParams()) {}
  // The print designer's: the design over a given data definition.
  TWPrnTmplT(TComponent* owner, TDataDef* dataDef) : Base(owner, dataDef), TWPrnLayer(this, nullptr) {}

  // The program's columns come first: the stored texts read after them
  // may print them.
  void LoadTemplateDfm(int templateNum) override {
    loadTemplatePrg(templateNum);
    Base::LoadTemplateDfm(templateNum);
  }
  TDataDef* AdjustDataDef(TDataDef* dataDef) override { return DDMngr ? DDMngr->DataDef() : dataDef; }
  // Always the runner's wait form: a program may run after the read.
  void BeginWait() override { beginWait(); }
  void DynCDSAfterOpen(TDataSet*) { dynCDSAfterOpen(); }

 private:
  TWPrnTmplT(TComponent* owner, int formKind, int mdDefNum, std::unique_ptr<TWRepParams> params);
};

class TWPrnTmpl : public TWPrnTmplT<TPrnTemplate> {
  VIVUR_CLASS(TWPrnTmpl)
 public:
  using TWPrnTmplT<TPrnTemplate>::TWPrnTmplT;
};

// One band of the manager's master rows.
class TWSimpleTmpl : public TWPrnTmplT<TSimpleTemplate> {
  VIVUR_CLASS(TWSimpleTmpl)
 public:
  using TWPrnTmplT<TSimpleTemplate>::TWPrnTmplT;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// The manager's master rows with their detail rows.
class TWMDTmpl : public TWPrnTmplT<TMDTemplate> {
  VIVUR_CLASS(TWMDTmpl)
 public:
  using TWPrnTmplT<TMDTemplate>::TWPrnTmplT;

 protected:
  void BindDataDef(TDataDef* dataDef) override;
};

// A payroll month range: the template's when it has one, else its own.
// The workbook export carries it from one report's tables to the next
// among the reports' parameter objects.
class TWXLMonths : public TObject {
 public:
  explicit TWXLMonths(TWPrnLayer* tmpl = nullptr) : Template(tmpl) {}
  int StartMonth() const { return Template ? Template->GetStartMonth() : start_; }
  int EndMonth() const { return Template ? Template->GetEndMonth() : end_; }
  void SetStartMonth(int m);
  void SetEndMonth(int m);
  // The start, and the end or the start when the source's end is 0.
  void Assign(const TWXLMonths& source);

  TWPrnLayer* Template;

 private:
  int start_ = 0, end_ = 0;
};

// The application's column-set and template datasets and its connection.
TOrvaCDS* WPrnMDDataSet();
TOrvaCDS* WPrnTemplateDataSet();
IAppServer* WPrnBroker();

template <class Base>
TWPrnTmplT<Base>::TWPrnTmplT(TComponent* owner, int formKind, int mdDefNum, std::unique_ptr<TWRepParams> params)
    : Base(owner, true, formKind, mdDefNum, WPrnMDDataSet(), WPrnTemplateDataSet(), WPrnBroker(),
           params->DDMngr->DataDef()),
      TWPrnLayer(this, std::move(params)) {
  this->DynCDS->AfterOpen = [this](TDataSet* ds) { DynCDSAfterOpen(ds); };
}
