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

#include <memory>

class TClientDataSet;
class TDetSetMultiAddParams;
class TAccSetMultiAddParams;
class TSetDDBase;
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

// Saves of more than this many inserted lines read the set again.
inline constexpr int SetRereadInserts = 100;

// What tells the detail set editor from the account set editor.
struct TSetLinesSpec {
  const char *SetPrefix, *LinePrefix, *RefPrefix, *RefTable, *LineRefKey;
  int Define;
  const char* NewName;
  const char* KindWord;  // of the repeated-code dialog
  bool Details;
};

class TSetLinesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TSetLinesCDSFrame)
 public:
  TSetLinesCDSFrame(const TSetLinesSpec& spec, TSetDDBase* module, TDataDef* dataDef, TDataSetDef* linesDef,
                    bool newSet);
  ~TSetLinesCDSFrame() override;

  TZfdDBGrid* dbg_Lines = nullptr;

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
  // numbered last + 1024 × i, the line checks suspended; the count.
  int AppendLinesFromSQL(const QString& sql, const QVariantList& params);
  // The lines of another set at the end of this one.
  int AppendAnotherSet(int sourceKey);
  // Renumbers the lines in the order of the fields ("acc_Name;asl_Order");
  // an empty list rebuilds the numbers in their own order.
  void ReorderLines(const QString& fields);
  // Pairs of repeated or nested codes, each shown; true when none.
  bool CheckDependancy();
  bool ApplyUpdates() override;
  void AfterConstruction() override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  virtual void MultiAppend() = 0;

  void mi_AppendAnotherSetClick(TObject* Sender);
  void mi_CheckDependancyClick(TObject* Sender) { CheckDependancy(); }

 protected:
  QString setField(const char* name) const;
  QString lineField(const char* name) const;
  QString refField(const char* name) const;
  TSetLinesSpec spec_;
  TSetDDBase* module_;

 private:
  QVector<int> orders() const;
  void linesAfterInsert(TDataSet* ds);
  void linesBeforePost(TDataSet* ds);
  void beforeApply(TDOMDocument& req);
  void reopen();
  TDataSetDef* linesDef_;
  bool newSet_;
  bool reread_ = false;
  int pendingOrder_ = 0;
  int insertedLines_ = 0;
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
