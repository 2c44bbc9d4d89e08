// The editor of one account set (detail set) with its lines. Lines are kept
// in the order of their gapped numbers (SetLineOrder.h): a line put between
// two others takes a number in between, and bulk additions (by conditions or
// from another set) append 1024 apart. The set is saved by the user; a save
// that inserted more than 100 lines asks the server for the saved rows back
// (CWRAU) and reads the set again. Reordering renumbers up to 1000 lines in
// the editor and leaves more to the server (requests 104, 105).
//
//   auto* f = Create<TAccSetLinesCDSFrame>(false);
//   f->OpenSet(key);
//   f->AppendAnotherSet(otherKey);
//   f->ApplyUpdates();
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include <functional>
#include <memory>

class TClientDataSet;
class TDetSetMultiAddParams;
class TAccSetMultiAddParams;
class TMenuItem;
class TSetDDBase;
class TToolButton;
class TZfdDBEdit;
class TZfdDBGrid;

inline constexpr char SNewAccSetName[] = "مجموعه حساب جديد";
inline constexpr char SNewDetSetName[] = "مجموعه تفصيلي جديد";
inline constexpr char SSetInsertRefused[] =
    "افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا مجموعه را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي "
    "مجموعه\" را از منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SSetAlreadyOrdered[] = "مجموعه از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.";
inline constexpr char SSetConfirmOrder[] = "تاييد مرتب كردن سطرهاي مجموعه.";
inline constexpr char SSetConfirmRebuild[] = "تاييد بازسازي رديف سطرهاي مجموعه.";
inline constexpr char SSetSaveBeforeOrder[] = "پيش از مرتبسازي، مجموعه ذخيره خواهد شد. آيا تاييد ميكنيد؟";
inline constexpr char SSetChooseOther[] = "مجموعه انتخاب شده بايد متفاوت از مجموعه در دست تدوين باشد.";
inline constexpr char SSetCheckDone[] = "بررسي محتويات مجموعه به پايان رسيد. خطايي مشاهده نشد.";
inline constexpr char SSetRenumbering[] = "مرتب سازي سطرهاي مجموعه (تعداد = %d)";
inline constexpr char SSetDeleteMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SSetDeleteMarkedHint[] = "حذف %d سطر علامتگذاري شده";
inline constexpr char SSetDeleteLineHint[] = "حذف سطر تحت مكان نما";
inline constexpr char SSetModified[] = "مجموعه اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SSetNewRefresh[] =
    "بازخواني مجموعه جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";

// Saves of more than this many inserted lines read the set again.
inline constexpr int SetRereadInserts = 100;

// What tells the detail set editor from the account set editor.
struct TSetLinesSpec {
  const char *SetPrefix, *LinePrefix, *RefPrefix, *RefTable, *LineRefKey;
  int Define;
  int FormKind;  // of the stored form that may replace the built-in one
  const char* NewName;
  const char* KindWord;  // of the repeated-code dialog
  // The messages of the bulk additions: reading the chosen accounts, reading
  // another set's, and appending them.
  const char *MultiAddReading, *OtherSetReading, *Appending;
  quint16 InfoKey;  // with Alt: the information dialog of the line's account
  bool Details;
};

class TSetLinesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TSetLinesCDSFrame)
 public:
  // The kinds of ReorderLines.
  enum TOrderKind : int { ByCode = 0, ByName = 1, ByLevelAndName = 2, Rebuild = 3 };

  TSetLinesCDSFrame(const TSetLinesSpec& spec, TSetDDBase* module, TDataDef* dataDef, TDataSetDef* linesDef,
                    bool newSet);
  ~TSetLinesCDSFrame() override;

  TZfdDBEdit *edt_Name = nullptr, *edt_OtherName = nullptr;
  TZfdDBGrid* dbg_Lines = nullptr;
  TToolButton *btn_InsertMenu = nullptr, *btn_OrderMenu = nullptr, *btn_LineUp = nullptr, *btn_LineDown = nullptr;
  TMenuItem *mi_InsertAtCursor = nullptr, *mi_Append = nullptr, *mi_MultiAppend = nullptr,
            *mi_AppendAnotherSet = nullptr;
  TMenuItem *mi_OrderByCode = nullptr, *mi_OrderByName = nullptr, *mi_OrderByLevelAndName = nullptr,
            *mi_CheckDependancy = nullptr, *mi_Rebuild = nullptr;

  void OpenSet(int key);
  void OpenNewSet();
  bool IsNewSet() const { return newSet_; }
  int SetKey() const;
  // The lines of the open set, in the order of their numbers.
  TClientDataSet* LinesCDS() const;

  // A line before the current one (atEnd: after the last); false with the
  // refusal shown when no number can be given.
  bool InsertLine(bool atEnd);
  // The current line one place up or down: deleted and put again by the
  // numbering rules.
  void MoveLine(bool up);
  // Appends the rows of a query (key, code, name, Latin name, level),
  // numbered last + 1024 × i, the line checks suspended, behind a stoppable
  // progress window titled `caption` that first shows `readText` (none:
  // the multi-add's); the count.
  int AppendLinesFromSQL(const QString& sql, const QVariantList& params, const char* readText = nullptr,
                         const QString& caption = QString());
  // The same for rows that `read` gives (open, and left to its caller to
  // close), when the statement is not free SQL.
  int AppendLinesFromRows(const std::function<TDataSet*()>& read, const char* readText, const QString& caption);
  // The lines of another set at the end of this one.
  virtual int AppendAnotherSet(int sourceKey);
  // Renumbers the lines in the order of the fields ("acc_Name;asl_Order");
  // an empty list rebuilds the numbers in their own order.
  void ReorderLines(const QString& fields);
  void ReorderLines(TOrderKind kind);
  // Pairs of repeated or nested codes, each shown; true when none.
  bool CheckDependancy();
  // The lines marked in the grid, or else the current line, deleted.
  void DeleteLines();
  // The account picker at the current line's code; the chosen account
  // replaces the line's.
  void EditLineByPicker();
  // The account picker; the chosen account is appended.
  void AppendByPicker();

  // ---- what a kind of set gives the editor ----
  // The bound fields by number: 0 the set's key, 1 its name, 2 the line's
  // order, 3 its member key, 4 the member's level, 5 code, 6 name, 7 other
  // name.
  virtual QString GetFieldName(int index) const;
  // 0 the name of a new set, 1 the member's word in the repeated-code
  // warnings, 2 the message of a clean check.
  virtual QString GetText(int index) const;
  // Asked before every change of the lines (insert, delete, move, sort).
  virtual void CheckEditRight();
  // The stored set renumbered by the server in the order of the columns
  // ("acc_Name,asl_Order").
  virtual void ReorderOnServer(const QString& order);
  // The appended line from the current row of a bulk append: column 0 the
  // member key, 1 the code, 2 the name, 3 the other name, 4 the level.
  virtual void CopyQueryRow(TDataSet* rows, TDataSet* line);
  // Around a bulk append the module leaves the member columns unchecked.
  virtual void BeginBulkAdd();
  virtual void EndBulkAdd();
  // The member picker at a code; the member's information window.
  virtual bool PickMember(QString& code, int& key) const;
  virtual void ShowMemberInfo(int key);
  // The short choice of another set of the same kind.
  virtual bool ChooseOtherSet(int& key, QString& name);
  // The lines marked in the grid.
  int MarkedCount() const;

  bool ApplyUpdates() override;
  bool CancelUpdates(bool noAsk) override;
  void RefreshData(bool closeOnFail) override;
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;
  void AfterConstruction() override;
  void DoCreate() override;
  void UpdateOnIdle() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void btn_DetInsertClick(TObject* Sender) override;
  virtual void MultiAppend() = 0;

  void mi_AppendAnotherSetClick(TObject* Sender);
  void mi_CheckDependancyClick(TObject* Sender) { CheckDependancy(); }

 protected:
  QString setField(const char* name) const;
  QString lineField(const char* name) const;
  QString refField(const char* name) const;
  QString commandCaption(TMenuItem* item) const;
  TSetLinesSpec spec_;
  TSetDDBase* module_;

 private:
  QVector<int> orders() const;
  // The chosen account into the line being inserted or edited, posted.
  void postLineAccount(int key);
  void linesBeforePost(TDataSet* ds);
  void beforeApply(TDOMDocument& req);
  void postSetRow();
  void locateOrder(int order);
  void reopen();
  QString orderField() const { return GetFieldName(2); }
  QString memberKeyField() const { return GetFieldName(3); }
  TDataSetDef* linesDef_;
  bool newSet_;
  bool reread_ = false;
  bool bulk_ = false;
  int pendingOrder_ = 0;
  int gotoOrder_ = 0;
};

class TAccSetLinesCDSFrame : public TSetLinesCDSFrame {
  VIVUR_CLASS(TAccSetLinesCDSFrame)
 public:
  explicit TAccSetLinesCDSFrame(bool newSet);
  ~TAccSetLinesCDSFrame() override;
  QStringList DfmResources() const override;
  // The last choices of the multi-add while the editor is open.
  std::unique_ptr<TAccSetMultiAddParams> MultiAddParams;
  void mi_MultiAppendClick(TObject* Sender) { MultiAppend(); }
  void MultiAppend() override;
};

class TDetSetLinesCDSFrame : public TSetLinesCDSFrame {
  VIVUR_CLASS(TDetSetLinesCDSFrame)
 public:
  explicit TDetSetLinesCDSFrame(bool newSet);
  ~TDetSetLinesCDSFrame() override;
  QStringList DfmResources() const override;
  std::unique_ptr<TDetSetMultiAddParams> MultiAddParams;
  void mi_MultiAppendClick(TObject* Sender) { MultiAppend(); }
  void MultiAppend() override;
};

// The editor modally on a set, or on a new set.
void EditAccSet(int key);
void NewAccSet();
void EditDetSet(int key);
void NewDetSet();
