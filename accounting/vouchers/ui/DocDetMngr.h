// The line manager that document editors other than the voucher editor embed
// for their lines grid: the order of inserted lines (through a TOrderMngr),
// the questions on delete and cancel, deleting the marked rows, moving a
// line, sorting by fields the user picks, renumbering, pages, the go-to-row
// and search dialogs, and search and replace in a text field.
//
//   mngr->Init(QStringLiteral("x_Order"), linesDef, true, lineDlg);
//   lines->BeforeInsert = [m](TDataSet* d) { m->BeforeInsertLine(d); };
//   lines->OnNewRecord = [m](TDataSet* d) { m->SetNewLineOrder(d); };
//
// Every refusal is a message and an abort of the dataset operation, so the
// lines stay as they were; errors of the posts of a replace, a move or a
// renumbering go to the caller.
#pragma once

#include "core/ui/OrvaCDSSearch.h"

#include <QString>
#include <memory>

class TBaseCDSFrame;
class TChildFrame;
class TClientDataSet;
class TControl;
class TDataSet;
class TDataSetDef;
class TDBGrid;
class TField;
class TOrderMngr;
class TOrvaCDS;
class TRecNumLocateDlg;
class TSearchDlg;
class TSortDef;
class TZfdDBGrid;
struct TReplaceOptions;

inline constexpr char SDocMovingLines[] = "جابجايي سطرهاي برگه (تعداد = %d)";
inline constexpr char SDocNoRoomForLine[] =
    "افزودن سطر جديد در محل مكاننما ميسر نيست. لطفا برگه را ذخيره كنيد و سپس \"گزينه بازسازي رديف سطرهاي برگه\" را "
    "از منوي \"مرتبسازي\" انتخاب نماييد.";
inline constexpr char SDocConfirmDeleteLine[] = "تاييد حذف سطر تحت مكاننما.";
inline constexpr char SDocConfirmCancelEdit[] = "تاييد انصراف از اصلاح سطر تحت مكاننما.";
inline constexpr char SDocConfirmDeleteMarked[] =
    "تاييد حذف %d سطر علامتگذاري شده.\r\rتوجه داشته باشيد كه با پاسخ مثبت به اين پرسش، تمام سطرهاي علامتگذاري شده "
    "حذف خواهند شد.";
inline constexpr char SDocDeleteLineHint[] = "حذف سطر تحت مكان نما";
inline constexpr char SDocDeleteMarkedHint[] = "حذف %d سطر علامتگذاري شده";
inline constexpr char SDocConfirmRenumber[] = "تاييد بازسازي رديف سطرها.";
inline constexpr char SDocAlreadySorted[] = "سطرها از قبل به ترتيب موردنظر مرتب شده و نيازي به مرتبسازي مجدد ندارد.";
inline constexpr char SDocConfirmSort[] = "تاييد مرتب كردن سطرها.";
inline constexpr char SDocReplaceLineQuestion[] = "آيا جايگزيني در اين سطر برگه را تاييد ميكنيد؟";
inline constexpr char SDocRepIndexName[] = "_RepIndexName";

// Replaces the search text in `field` over the rows the options' scope
// names (the marked rows in the order they were marked), with a stoppable
// wait window headed by `caption`; `question` asks on each match when the
// options want it (No skips the row, Cancel aborts). An empty search text
// matches only empty texts, which take the replacement. Says so when no row
// matched; answers whether one did.
bool ReplaceInLines(TClientDataSet* lines, TDBGrid* grid, TField* field, const TReplaceOptions& options,
                    const QString& caption, const QString& question);

// The texts a sheet's line orderings speak with: the lines already stand in
// the order asked, the question before renumbering them in a new order, the
// question before renumbering them as they stand.
struct TLinesOrderTexts {
  QString AlreadySorted, ConfirmSort, ConfirmRenumber;
};

// Shows `lines` in the order of `index` (a client index's name with
// isIndexName, else field names separated by ";") and renumbers their order
// values in that order after ConfirmSort, or says AlreadySorted when they
// stand so; with `renumber` the order shown is renumbered after
// ConfirmRenumber. The lines come back in `orderField`'s order, at the row
// they were on.
void ResortDocLines(TClientDataSet* lines, TOrderMngr* order, const QString& orderField, const QString& index,
                    bool renumber, bool isIndexName, const TLinesOrderTexts& texts);

// The sort dialog over the fields of `linesDef` that `lines` hold and the
// definition lets sort (`sort` keeps the choice for the next time); the
// chosen fields, then `orderField` so that rows equal in them keep their
// order, become a temporary index the lines are resorted by. Nothing when
// the dialog is cancelled.
void SortDocLinesByChoice(TClientDataSet* lines, TOrderMngr* order, const QString& orderField,
                          const TDataSetDef* linesDef, TSortDef* sort, const TLinesOrderTexts& texts);

class TDocDetMngr {
 public:
  explicit TDocDetMngr(TBaseCDSFrame* owner);
  virtual ~TDocDetMngr();
  TDocDetMngr(const TDocDetMngr&) = delete;
  TDocDetMngr& operator=(const TDocDetMngr&) = delete;

  // ---- in slot order ----
  // The lines' order field and definition (its bound dataset is the lines
  // dataset); the line dialog, when there is one, opens on an empty dataset
  // only without dialogOnlyWithRows.
  virtual void Init(const QString& orderField, TDataSetDef* linesDef, bool dialogOnlyWithRows,
                    TChildFrame* lineDlgFrame);
  virtual void InitNewLine() {}
  // The field the find dialog proposes.
  virtual QString DescFieldName() = 0;

  // ---- the lines' events and buttons ----
  void BeforeInsertLine(TDataSet* dataSet);
  void SetNewLineOrder(TDataSet* dataSet);
  void ConfirmDeleteLine(TDataSet* dataSet);
  void ConfirmLeaveLine(TDataSet* dataSet);
  void InsertLine();
  void AppendLine();
  void NewLine();
  void DeleteLines();
  void MoveLine(bool up);
  void EditLineInDialog();
  void UpdateDeleteHints(TControl* deleteButton, TControl* upButton, TControl* downButton);

  // ---- ordering ----
  // isIndexName: index names a client index, else it lists field names.
  void ResortLines(const QString& index, bool renumber, bool isIndexName);
  void SortLines();

  // ---- pages, rows and search ----
  void FirstPage();
  void LastPage();
  void NextPage();
  void PriorPage();
  void GoToLine();
  void FindLine();
  void FindNextLine();
  // scope: TReplaceScope; matchKind 0 contains, 1 equals, 2 starts with.
  // Answers whether a row was replaced.
  bool ReplaceText(bool replaceAll, bool confirmEach, const QString& caption, const QString& fieldName,
                   const QString& replacement, const QString& searchText, int scope, int matchKind);

  // ---- queries and setters ----
  int MarkedCount() const;
  bool MarkedAndFocused() const;
  bool GridFocused() const;
  bool GridShowing() const;
  // Whether the grid edits the lines in place (else the line dialog does).
  bool IsEditing() const { return editMode_; }
  TOrvaCDS* LinesDataSet() const;
  TZfdDBGrid* Grid() const;
  void SetEditMode(bool editing);
  void SetSkipOrder(bool skip) { skipOrder_ = skip; }
  void ClearMarks();

  TOrderMngr* OrderMngr() const { return orderMngr_.get(); }
  TSortDef* SortDef() const { return sortDef_.get(); }
  int NewLineOrder() const { return newLineOrder_; }
  // The row number of the last insert (one less when not at the end).
  int InsertRowNo() const { return insertRowNo_; }
  bool InsertAtEnd() const { return insertAtEnd_; }
  bool Filling() const { return filling_; }
  const TOrvaCDSLocateInf& LastSearch() const { return lastSearch_; }

 protected:
  TBaseCDSFrame* owner_;
  bool headerReadOnly() const;
  bool linesReadOnly() const;

 private:
  std::unique_ptr<TOrderMngr> orderMngr_;
  std::unique_ptr<TSortDef> sortDef_;
  QString orderField_;
  TDataSetDef* linesDef_ = nullptr;
  TChildFrame* lineDlgFrame_ = nullptr;
  bool dialogOnlyWithRows_ = false;
  bool skipOrder_ = false;
  bool filling_ = false;
  bool editMode_ = true;
  int newLineOrder_ = 0;
  int insertRowNo_ = 0;
  bool insertAtEnd_ = false;
  TOrvaCDSLocateInf lastSearch_;
  TRecNumLocateDlg* locateDlg_ = nullptr;
  TSearchDlg* searchDlg_ = nullptr;
};
