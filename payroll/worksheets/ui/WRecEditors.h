// The worksheets' bulk commands over a TWRepCDSFrame. TWCurrLineCopier
// fills a newly added row with the values of the row the user stood on.
// The record editors apply one change to every marked row (or the current
// row): a confirmation, a stoppable wait form, the marked rows in their
// dataset order, a question when a row fails, the rows marked again.
//
//   TWBaseRecEditor::Execute<TWDefValueEditor>(frame);     // silent abort when refused
//   TWCurrLineCopier::CopyLine(ds, def, recNoBefore);      // after Append
#pragma once

#include "payroll/definitions/ui/WMultiRecEditDlg.h"

#include <QList>
#include <QString>
#include <memory>

class TClientDataSet;
class TDataSet;
class TDataSetDef;
class TField;
class TOrvaCDS;
class TWaitForm;
class TWDataSetDef;
class TWDDField;
class TWDDMngr;
class TWRepCDSFrame;
class TZfdDBGrid;

inline constexpr char SWRecEditFailedAsk[] =
    "اصلاح اطلاعات با خطا مواجه شد.\r\r%s\r\rپيغام خطا: %s\rآيا عمليات براي ساير سطرها ادامه يابد؟";
inline constexpr char SWTransRowText[] = "تاريخ رخداد: %s\rشماره / سري رخداد: %d/%d";
inline constexpr char SWFixRowText[] = "شماره پرسنلي: %d\rنام خانوادگي و نام: %s، %s";
inline constexpr char SWMultiRecEditConfirm[] = "تاييد اصلاح يکباره\r\rاصلاح فيلد \"%s\" براي %d سطر";
inline constexpr char SWRowAtCursor[] = "سطر تحت مکاننما";
inline constexpr char SWMarkedRows[] = "%d سطر علامتگذاري شده";
inline constexpr char SWDefValueConfirm[] = "تاييد تعيين مقادير پيشفرض فيلدها در %s.";
inline constexpr char SWSetZeroConfirm[] = "تاييد صفر کردن فيلدهاي %s";
inline constexpr char SWConfirmOneTR[] = "تاييد تغيير وضعيت رخداد تحت مکاننما به رخداد \"تاييد شده\"";
inline constexpr char SWConfirmMarkedTR[] = "تاييد تغيير وضعيت %d رخداد علامتگذاري شده به \"تاييد شده\"";
inline constexpr char SWNoRefFieldToCopy[] = "هيچ فيلدي براي کپي يافت نشد.";
inline constexpr char SWRefCopyConfirm[] =
    "تاييد اصلاح يکباره فيلدهاي ارجاعي %s با مقدار فيلدهاي مرجع از مشخصات پايه پرسنلي و اطلاعات متغير ماهانه";
inline constexpr char SWRowNotFound[] = "%s يافت نشد.";
inline constexpr char SWRecsFailed[] = "اصلاح %d رکورد با خطا مواجه شد.";
inline constexpr char SWNoRecChanged[] = "هيچ رکوردي اصلاح نشد.";
inline constexpr char SWRecsChanged[] = "تعداد %d رکورد اصلاح شد.";
inline constexpr char SWReverseMonthCaption[] = "انتخاب ماه براي ارجاع وارون";
inline constexpr char SWReverseConfirm[] =
    "تاييد اصلاح يکباره فيلدهاي %s با فيلدهاي ارجاعي مربوط از اطلاعات اصلي حقوق %s";
inline constexpr char SWNoSalaryRows[] = "براي %d نفر، حقوق %s ثبت نشده بود.";
inline constexpr char SWNoSalaryDataRows[] = "%d نفر در %s داراي اطلاعات حقوق نبودند.";
inline constexpr char SWNoneOfRecsChanged[] = "هيچيک از رکوردها اصلاح نشدند.";
inline constexpr char SWSomeRecsChanged[] = "%d رکورد اصلاح شد.";

// The text that names the current row in the commands' questions: an
// event's date, number and series, or a person's number and names.
QString WWorksheetRowText(const TDataSet* ds, bool eventRow);

// The written columns of a payroll field that the commands may change.
bool WIsEditableField(const TWDDField* field);

class TWCurrLineCopier {
 public:
  // Copies the values of row recNo (through a clone of the cursor) into the
  // current row, except the personnel and card numbers, the event number,
  // confirmer, inserter, modifier, their times and the voucher link; a null
  // source leaves the new row's value.
  static void CopyLine(TClientDataSet* ds, TDataSetDef* def, int recNo);
};

class TWBaseRecEditor {
 public:
  virtual ~TWBaseRecEditor();
  TWBaseRecEditor(const TWBaseRecEditor&) = delete;
  TWBaseRecEditor& operator=(const TWBaseRecEditor&) = delete;

  // Makes the editor over the frame's rows and runs it; a refused
  // confirmation or an empty worksheet ends in a silent abort.
  template <class E>
  static void Execute(TWRepCDSFrame* frame) {
    std::unique_ptr<E> e(new E(frame));
    e->Create();
    e->EditRows();
  }

  TWRepCDSFrame* Frame;
  TWDDMngr* DDMngr;
  int RecKind = 0;
  QString KeyFieldName;
  QList<int> Keys;
  int RowCount = 0;
  int ErrorCount = 0;
  // The worksheet's own field checks stay on while editing.
  bool KeepChecks = false;

  TClientDataSet* WorkDataSet() const { return ds_; }
  TWDataSetDef* WorkDef() const { return def_; }
  TZfdDBGrid* WorkGrid() const { return grid_; }
  // The "%s" of the confirmations: the row at the cursor or the marked rows.
  QString RowsText() const;
  QString RowText() const;

 protected:
  explicit TWBaseRecEditor(TWRepCDSFrame* frame);

  // ---- introduced operations, in slot order ----
  virtual bool Prepare() = 0;
  virtual void EditRecord() = 0;
  virtual void Finish() {}
  virtual void CollectKeys();
  // The construction's checks and the confirmation.
  virtual void Create();

  void EditRows();
  // Edit state unless the row is already being edited; true when this call
  // put it there (and must post it).
  bool beginEdit();
  void endEdit(bool posted);
  TField* field(const char* name) const;
  int markedCount() const;

 private:
  void editKeys(TWaitForm* wait);
  TClientDataSet* ds_ = nullptr;
  TWDataSetDef* def_ = nullptr;
  TZfdDBGrid* grid_ = nullptr;
};

class TWMultiRecEditor : public TWBaseRecEditor {
 public:
  // The last choice, offered again by the next call in any worksheet.
  static TWMultiRecEditValue& LastValue();

 protected:
  friend class TWBaseRecEditor;
  explicit TWMultiRecEditor(TWRepCDSFrame* frame);
  bool Prepare() override;
  void EditRecord() override;
};

class TWDefValueEditor : public TWBaseRecEditor {
 protected:
  friend class TWBaseRecEditor;
  using TWBaseRecEditor::TWBaseRecEditor;
  bool Prepare() override;
  void EditRecord() override;
};

class TWSetZeroValueEditor : public TWBaseRecEditor {
 protected:
  friend class TWBaseRecEditor;
  using TWBaseRecEditor::TWBaseRecEditor;
  bool Prepare() override;
  void EditRecord() override;
};

class TWTRConfirmer : public TWBaseRecEditor {
 protected:
  friend class TWBaseRecEditor;
  using TWBaseRecEditor::TWBaseRecEditor;
  bool Prepare() override;
  void EditRecord() override;
};

// Back-pay rows: each referenced main field takes its source's current
// personnel or monthly-variable value.
class TWRefFieldsCopier : public TWBaseRecEditor {
 public:
  ~TWRefFieldsCopier() override;
  QString SourceSQL;
  int NoSalaryCount = 0, NoDataCount = 0;

 protected:
  friend class TWBaseRecEditor;
  explicit TWRefFieldsCopier(TWRepCDSFrame* frame);
  bool Prepare() override;
  void EditRecord() override;
  void Finish() override;
  void Create() override;
  // ---- introduced operations ----
  virtual void BuildSourceSQL();
  virtual void SetSourceParams(const char* fixKeyColumn);

  // Opens the source for the row; false when it has no row.
  bool openSource(const char* fixKeyColumn);
  // The row text of a person row (number, surname, name).
  QString personText() const;
  void showSummary(const QStringList& parts);

  QList<TWDDField*> targets_;
  QVariantList params_;
  std::unique_ptr<TDataSet> src_;
};

// Back-pay rows: each editable field takes what a chosen month's main
// salary record holds for it.
class TWRefFieldsReverseCopier_BPWR : public TWRefFieldsCopier {
 public:
  int Month = 0;

 protected:
  friend class TWBaseRecEditor;
  using TWRefFieldsCopier::TWRefFieldsCopier;
  bool Prepare() override;
  void EditRecord() override;
  void Finish() override;
  void BuildSourceSQL() override;
  void SetSourceParams(const char* fixKeyColumn) override;
  // Counts a row without salary or without salary data; true when the
  // source holds the row's values (after mi_IsClear).
  bool classify(const char* fixKeyColumn);
};

// Monthly-variable rows: each variable takes the chosen month's value of
// the main field that references it.
class TWRefFieldsReverseCopier_WR : public TWRefFieldsReverseCopier_BPWR {
 public:
  QList<int> WRFieldNums;

 protected:
  friend class TWBaseRecEditor;
  using TWRefFieldsReverseCopier_BPWR::TWRefFieldsReverseCopier_BPWR;
  void EditRecord() override;
  void BuildSourceSQL() override;
};

// Installs the multi-record and default-value editors behind the worksheet
// base's commands.
void RegisterWRecEditors();
