// The voucher workers that bring lines into the voucher being edited: the
// copier of another voucher's lines (on the client line by line, or by the
// server in one request together with a save for large vouchers), its
// variant for receipt and payment vouchers (always on the server), and the
// dropper of voucher lines dragged from a report grid. Lines appended by
// them take the last line's order plus 1024, stepping by 1024.
//
//   TArtCopier(editor).Execute();          // the editor's copy command
//   DropLines(editor, sourceGrid, true);   // a drop with reversed amounts
#pragma once

#include "accounting/vouchers/ui/ArtEAR.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;
class TDBGrid;
class TField;
class TOrvaCDS;
class TUpdateArtFrame;
class TWaitForm;
struct TArtSelectArgs;

inline constexpr int ArtClientCopyLimit = 600;
inline constexpr char SCopyArtCaption[] = "فراخواني (كپي) يك سند ديگر";
inline constexpr char SCopyArtIntoItself[] = "امكان فراخواني سند در خودش وجود ندارد.";
inline constexpr char SCopyArtNoLines[] = "سند فاقد سطر است (يا حذف شده است).";
inline constexpr char SCopyBigArtNeedsDraft[] =
    "سند بايد در وضعيت \"پيش نويس\" باشد. فراخواني سندهاي بزرگ (بيش از %d سطر) فقط در حالت پيش نويس ميسر است.";
inline constexpr char SCopyCFCArtNeedsDraft[] =
    "سند بايد در وضعيت \"پيش نويس\" باشد. فراخواني سندهاي دريافت و پرداخت فقط در حالت پيش نويس ميسر است.";
inline constexpr char SCopyOtherDeptQuestion[] =
    "سند انتخاب شده مربوط به بخش (شعبه) ديگري است. تعدادي از سطرهاي اين سند ممكن است حاوي حسابها يا تفصيليهايي از همان "
    "بخش (شعبه) باشند. سطرهاي مزبور كپي نخواهند شد. \r\rآيا تاييد ميكنيد؟";
inline constexpr char SCopyOtherDeptSkipped[] =
    "در %d سطر از سند مبداء، حساب يا تفصيليها مربوط به بخش (شعبه) متفاوتي بودند و كپي نشدند.";
inline constexpr char SCopyNoArtDesc[] = "كپي شرح عمومي سند ميسر نيست (شرح عمومي در فرم سند تعريف نشده است)";
inline constexpr char SCopyNoArtOtherDesc[] = "كپي شرح لاتين سند ميسر نيست (شرح مزبور در فرم سند تعريف نشده است)";
inline constexpr char SPleaseWait[] = "لطفا صبر كنيد";
inline constexpr char SCopyReadingSource[] = "خواندن سند مبداء از سرور";
inline constexpr char SAddingLines[] = "افزودن سطرها به سند (تعداد = %d)";
inline constexpr char SLineAddFailed[] = "خطا حين افزودن سطر به سند\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SCopyServerQuestion[] =
    "توجه: چون تعداد سطرها بيش از %d است، عمل فراخواني همراه با ذخيرهسازي سند انجام ميشود (انصراف از ذخيرهسازي ميسر "
    "نخواهد بود). آيا تاييد ميكنيد؟";
inline constexpr char SCopyCFCServerQuestion[] =
    "توجه: عمل فراخواني سندهاي دريافت و پرداخت همراه با ذخيرهسازي سند انجام ميشود (انصراف از ذخيرهسازي ميسر نخواهد "
    "بود). آيا تاييد ميكنيد؟";
inline constexpr char SDropCaption[] = "افزودن سطر به سند از طريق Drag and Drop";
inline constexpr char SDropReadingSource[] = "خواندن رخدادهاي مبداء از سرور";
inline constexpr char SDropNothing[] = "هيچ رخدادي براي افزودن به سند تشخيص داده نشد.";
inline constexpr char SDropAccOtherDept[] = "حساب رخداد (كد %s) مربوط به بخش ديگري است و قابل درج در اين سند نميباشد.";
inline constexpr char SDropDetOtherDept[] =
    "تفصيلي %d رخداد (كد %s) مربوط به بخش ديگري است و قابل درج در اين سند نميباشد.";

// The account columns a line takes from _Accs and _AccGovPats, in order
// ("acc_Name, ..., acc_ParentKey, acc_Tag1, ..., acc_Tag30"); see
// TArtLineAppender::PutAccount.
QString AccountSelectList();

// Runs one line's step: when it fails, the line's edit is cancelled and,
// with the wait window hidden, the question (its %s the error) asks whether
// to go on; No aborts.
void RunLineStep(TDataSet* lines, TWaitForm* wait, const QString& question, const std::function<void()>& step);

// The source line count of a voucher and its department (TAccCltApp's
// query); false when the voucher has no lines or is gone.
bool GetArtLineCount(int artKey, int& count, int& dept);

// Appends lines read by a query to the editor's voucher, on the exchange
// file importer's line fields and order numbering: the order of the next
// line, the continue question of a failing line and the fields written
// whatever their read-only flag.
class TArtLineAppender : public TArtBaseImporter {
 public:
  explicit TArtLineAppender(TUpdateArtFrame* editor, const QString& caption = QString());
  ~TArtLineAppender() override;
  // The importer's line fields and the account columns' fields.
  void BindLineFields() override;

 protected:
  TOrvaCDS* Lines() const { return lines(); }
  // Writes the line field when the editor has it.
  static void Put(TField* f, const QVariant& value);
  // Writes the line field from a source value unless that value is null.
  static void PutNotNull(TField* f, const QVariant& value);
  // Writes a money field from a source column of stored ten-thousandths.
  static void PutMoney(TField* f, TDataSet* source, int index);
  // The order, account, details, amounts (exchanged when reversing) and
  // descriptions of a source row of the copy or drop query.
  void PutLineStart(TDataSet* source) const;
  // The due, reference and other numbers and dates that are not null.
  void PutNumDates(TDataSet* source) const;

 public:
  // The account's columns of a source row from a column on
  // (AccountSelectList), into the bound fields of the current line.
  void PutAccount(TDataSet* source, int firstColumn) const;
  // Binds the line fields and takes the order after the last line; then
  // appends each source row through copy, asking to go on after a failing
  // line; the stop button and a No abort. The wait window's second line
  // counts the rows.
  void AppendRows(TDataSet* source, TWaitForm* wait, const std::function<void(TDataSet*)>& copy);
  // The order of the line being appended.
  int CurrentOrder() const { return NextOrder; }

 protected:
  // A query dataset connected like the application's request dataset.
  std::unique_ptr<TOrvaCDS> MakeQuery() const;
  TWaitForm* ShowWait(const QString& caption, const QString& line1, const QString& line2) const;

  // The fields of AccountSelectList's first columns, in its order.
  std::vector<TField*> accColumns_;
};

class TArtCopier : public TArtLineAppender {
 public:
  explicit TArtCopier(TUpdateArtFrame* editor);
  // The copy command: pick, check, confirm, then copy on the client or on
  // the server.
  void Execute();

  // ---- in slot order ----
  virtual QString SelectColumns();
  virtual QString FromClause();
  virtual QString WhereClause();
  virtual QString OrderByClause();
  virtual void SetParams(TOrvaCDS* query);
  virtual void CopyLine(TDataSet* source);
  virtual bool NeedsServerCopy();
  virtual bool ConfirmServerCopy();

  void CopyHeaderDescs();
  void ServerCopy();
  void ClientCopy();

  int Copied() const { return copied_; }
  // The voucher picker; the voucher selection dialog unless replaced.
  static inline std::function<bool(TArtSelectArgs& args)> PickArt;

 protected:
  int SourceKey = 0, SourceLineCount = 0, SourceDept = 0;
  bool OtherDept = false, CopyDescs = false;

 private:
  int copied_ = 0;
};

// The receipt and payment editor's copier: drafts only, always on the
// server.
class TCFCArtCopier : public TArtCopier {
 public:
  using TArtCopier::TArtCopier;
  bool NeedsServerCopy() override;
  bool ConfirmServerCopy() override;
};

class TArtTransDropper : public TArtLineAppender {
 public:
  TArtTransDropper(TUpdateArtFrame* editor, TDBGrid* source, bool reverse);
  ~TArtTransDropper() override;
  // Also the fields of the receipt and payment document a line came from.
  void BindLineFields() override;
  void AddDroppedLines();
  // The tr_Key of the source grid's marked rows in mark order, or of its
  // current row; keys not above 0 left out.
  QList<int> DroppedKeys();
  QString BuildQuery(const QList<int>& keys);
  // Raises when the row's account or a detail is bound to a department
  // other than the voucher's.
  void CheckDepts(TDataSet* source);
  void CopyLine(TDataSet* source);

 private:
  TDBGrid* source_;
  std::unique_ptr<TOrvaCDS> query_;
  TField *fCFCDocKey = nullptr, *fCFCDocRel = nullptr;
};

// The editor's drop: the source grid's marked rows (or its current row)
// appended to the voucher, debit and credit exchanged when reverse.
void DropLines(TUpdateArtFrame* editor, TDBGrid* source, bool reverse);
