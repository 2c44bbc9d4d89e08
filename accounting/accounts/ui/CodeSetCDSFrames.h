// The screens of the code-pattern sets: the list of code sets (also the
// picker) and the editor of one code set with its lines, each a description
// and a LIKE pattern over account (detail) codes, kept in gapped order.
// Account and detail code sets are twins told apart by a TCodeSetSpec.
//
//   int key;
//   if (SelectDetCodeSet(key)) ...;   // facility 269, the list as a picker
//   NewAccCodeSet();                   // the editor on a new code set
//
// The list saves each change at once; the editor keeps its changes until
// the user saves them (F2).
#pragma once

#include "ui/framework/MasterCDSFrame.h"

#include <QString>
#include <vector>

class TZfdDBEdit;
class TZfdDBGrid;
class TToolButton;
class TField;
class TMenuItem;

inline constexpr char SCodeSetDiffSet[] = "مجموعه انتخاب شده بايد متفاوت از مجموعه در دست تدوين باشد.";
inline constexpr char SCodeSetReadSource[] = "استخراج فهرست سطرهاي موجود در مجموعه مبداء";
inline constexpr char SCodeSetAppending[] = "افزودن سطرها به مجموعه (تعداد = %d)";
inline constexpr char SCodeSetRenumbering[] = "مرتب سازي سطرهاي مجموعه (تعداد = %d)";
inline constexpr char SCodeSetNoRoom[] =
    "افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا مجموعه را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي مجموعه\" "
    "را از منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SCodeSetAlreadyOrdered[] =
    "مجموعه از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.";
inline constexpr char SCodeSetConfirmReorder[] = "تاييد مرتب كردن سطرهاي مجموعه.";
inline constexpr char SCodeSetConfirmRebuild[] = "تاييد بازسازي رديف سطرهاي مجموعه.";
inline constexpr char SCodeSetModified[] = "مجموعه اصلاح شده است. آيا مايل به اعمال اصلاحات ميباشيد؟";
inline constexpr char SCodeSetNewRefresh[] =
    "بازخواني مجموعه جديد ميسر نيست. براي انصراف از تغييرات تكمه ويژه ديگري تعبيه شده است.";

// What tells the account side from the detail side.
struct TCodeSetSpec {
  bool Detail;
  const char* SetPrefix;   // acs, dcs
  const char* LinePrefix;  // acsl, dcsl
  int DefineRight;         // 267, 269: the list, the picker and the editor
  int DeleteRight;         // 268, 270
  int FormKind;            // 193, 194: the editor's stored form
  const char* NewName;
  const char* ListCaption;
  const char* ChooseCaption;
  const char* DeleteConfirm;
  const char* ByPatternCaption;

  QString SetField(const char* stem) const;
  QString LineField(const char* stem) const;
  QString SetsTable() const;
  QString LinesTable() const;
};

const TCodeSetSpec& AccCodeSetSpec();
const TCodeSetSpec& DetCodeSetSpec();

// ---- the editor ----

class TCodeSetLinesCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCodeSetLinesCDSFrame)
 public:
  // The kinds of ReorderLines.
  enum : int { ByPattern = 0, ByDesc = 1, Rebuild = 2 };

  TCodeSetLinesCDSFrame(TComponent* owner, const TCodeSetSpec& spec, bool newSet);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBEdit* edt_Name = nullptr;
  TZfdDBEdit* edt_OName = nullptr;
  TZfdDBGrid* dbg_Lines = nullptr;
  TToolButton* btn_InsertMenu = nullptr;
  TToolButton* btn_OrderMenu = nullptr;
  TToolButton* btn_LineUp = nullptr;
  TToolButton* btn_LineDown = nullptr;
  TMenuItem* mi_InsertAtCursor = nullptr;
  TMenuItem* mi_AppendAtEnd = nullptr;
  TMenuItem* mi_AppendOtherSet = nullptr;
  TMenuItem* mi_CopyPrevLine = nullptr;
  TMenuItem* mi_OrderByPattern = nullptr;
  TMenuItem* mi_OrderByDesc = nullptr;
  TMenuItem* mi_Rebuild = nullptr;

  const TCodeSetSpec& Spec() const { return spec_; }
  bool NewSetMode = false;
  TOrvaCDS* LinesCDS() { return GetDetCDS(); }
  int SetKey();

  void OpenSet(int key);
  void OpenNewSet();

  // ---- commands ----
  // Ins: an empty line before the cursor's line (at the end of an empty set).
  void InsertLine();
  // Ctrl+Ins: an empty line at the end.
  void AppendLine();
  // Alt+Enter: a line at the cursor with the pattern and descriptions of
  // the line before it.
  void CopyPrevLine();
  // Ctrl+I: the lines of a code set chosen in the simple dialog.
  void AppendOtherSet();
  // The lines of code set `key` appended in their order; the stop button
  // ends silently, keeping what was appended.
  void AppendLinesOf(int key);
  // The client renumbers the lines in the chosen order, 1024 apart.
  void ReorderLines(int kind);
  // Ctrl+Up, Ctrl+Down: the line and its neighbour exchange numbers.
  void MoveLine(bool up);

  // ---- overrides ----
  void DoCreate() override;
  bool ApplyUpdates() override;
  bool CancelUpdates(bool noAsk) override;
  void RefreshData(bool closeOnFail) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void DynCDSReconcileError(TClientDataSet* DataSet, EReconcileError& E, TUpdateKind UpdateKind,
                            TReconcileAction& Action) override;

  // Whether the last save sent the re-read attribute.
  bool RereadSent() const { return reread_; }

 private:
  void linesBeforeInsert(TDataSet* ds);
  void linesBeforePost(TDataSet* ds);
  void beforeApply(TDOMDocument& req);
  std::vector<int> numbers();
  // Gives line `r` (0-based; at or past the end: append) a number, making
  // room as needed; false after the refusal message.
  bool placeBefore(int r);
  void rememberPrevLine(int r);
  void locateOrder(int order);
  void postMaster();

  TCodeSetSpec spec_;
  int pendingOrder_ = 0;
  bool commandInsert_ = false;
  bool bulk_ = false;
  bool reread_ = false;
  int gotoOrder_ = 0;
  QString prevPattern_, prevDesc_, prevODesc_;
  bool hasPrev_ = false;
};

class TAccCodeSetLinesCDSFrame : public TCodeSetLinesCDSFrame {
  VIVUR_CLASS(TAccCodeSetLinesCDSFrame)
 public:
  TAccCodeSetLinesCDSFrame(TComponent* owner, bool newSet);
};

class TDetCodeSetLinesCDSFrame : public TCodeSetLinesCDSFrame {
  VIVUR_CLASS(TDetCodeSetLinesCDSFrame)
 public:
  TDetCodeSetLinesCDSFrame(TComponent* owner, bool newSet);
};

// ---- the list ----

class TCodeSetListCDSFrame : public TMasterCDSFrame {
  VIVUR_CLASS(TCodeSetListCDSFrame)
 public:
  TCodeSetListCDSFrame(TComponent* owner, const TCodeSetSpec& spec, bool selectMode);
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TZfdDBGrid* dbg_SetList = nullptr;
  TToolButton* btn_Select = nullptr;
  TToolButton* btn_Up = nullptr;
  TToolButton* btn_Down = nullptr;

  const TCodeSetSpec& Spec() const { return spec_; }
  bool SelectMode = false;
  int CurrentKey();

  // Exchanges the current code set's order with its neighbour's.
  void MoveSet(bool up);

  // ---- overrides ----
  void DoCreate() override;
  void DynCDSBeforeDelete(TDataSet* DataSet) override;
  void FrameKeyDown(quint16& key, TShiftState shift) override;
  void btn_InsertClick(TObject* Sender) override;

  void btn_SelectClick(TObject* Sender);
  void btn_EditByDlgClick(TObject* Sender);
  void dbg_SetListDblClick(TObject* Sender);

 private:
  TCodeSetSpec spec_;
};

class TAccCodeSetListCDSFrame : public TCodeSetListCDSFrame {
  VIVUR_CLASS(TAccCodeSetListCDSFrame)
 public:
  TAccCodeSetListCDSFrame(TComponent* owner, bool selectMode);
};

class TDetCodeSetListCDSFrame : public TCodeSetListCDSFrame {
  VIVUR_CLASS(TDetCodeSetListCDSFrame)
 public:
  TDetCodeSetListCDSFrame(TComponent* owner, bool selectMode);
};

// ---- entry points ----

bool SelectAccCodeSet(int& key);
void ShowAccCodeSetList(int key);
bool ChooseAccCodeSet(int& key, QString& name);
void EditAccCodeSet(int key);
void NewAccCodeSet();
bool SelectDetCodeSet(int& key);
void ShowDetCodeSetList(int key);
bool ChooseDetCodeSet(int& key, QString& name);
void EditDetCodeSet(int key);
void NewDetCodeSet();

// The side's twins of the entry points.
bool SelectCodeSet(const TCodeSetSpec& spec, int& key);
void ShowCodeSetList(const TCodeSetSpec& spec, int key);
bool ChooseCodeSet(const TCodeSetSpec& spec, int& key, QString& name);
void EditCodeSet(const TCodeSetSpec& spec, int key);
void NewCodeSet(const TCodeSetSpec& spec);
