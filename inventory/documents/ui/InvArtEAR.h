// The inventory sheet exchange file ("وارده VQ"): the sheet open in its
// editor written to one XML document by code (goods, warehouses, centres,
// batches, accounts and details travel by their codes, never by their
// keys), and such a file read back into the sheet being edited, in this or
// another database. The root `_VQXML` carries the header; `_GOTrans` the
// general counterparty, `_FTrans` the free lines, `_InvTrans` the goods
// lines with their dedicated counterparty and price parts.
//
//   TInvArtEARSaver::Run(editor);     // mi_SaveEAR
//   TInvArtEARImporter::Run(editor);  // mi_ImportVQEInvArt
//
// TInvBaseEARHelper is what every inventory exchange file shares (the
// request sheet's and the temporary receipt's derive from it): the code
// look-ups with their messages, the value writers and readers, the load
// with its checks and the save dialog loop. Amounts are written with "."
// and four decimals, day numbers with "."; the readers take "." and the
// Persian decimal separator alike, so a file travels between locales. An
// amount, number or date present but unreadable refuses the whole file
// before anything is appended. Rows are posted into the editor's datasets
// only: nothing is stored before the editor's save.
#pragma once

#include "accounting/vouchers/ui/ArtEAR.h"

#include "platform/ui/Forms.h"

#include <QSet>
#include <cstdint>
#include <QString>
#include <functional>
#include <memory>

class TBaseInvArtCDSFrame;
class TBitBtn;
class TCheckBox;
class TDataSet;
class TLabel;
class TMemo;
class TReportCDSFrame;

inline constexpr char SInvEARNoStock[] = "انبار با كد %d يافت نشد.";
inline constexpr char SInvEARNoCenter[] = "مركز با كد %s يافت نشد.";
inline constexpr char SInvEARCenterNotLeaf[] = "مركز [%s %s] يك مركز عملياتي (سطح آخر) نيست.";
inline constexpr char SInvEARNoMat[] = "كالا با كد %s يافت نشد.";
inline constexpr char SInvEARMatNotLeaf[] = "كالاي [%s %s] يك كالاي عملياتي (سطح آخر) نيست.";
inline constexpr char SInvEARMatNotGoods[] = "وضعيت كالا يا خدمت بودن [%s %s] تعيين نشده يا نادرست (خدمت) است.";
inline constexpr char SInvEARNoBatch[] = "بچ با كد %d يافت نشد.";
inline constexpr char SInvEARNoAcc[] = "حساب با كد %s يافت نشد.";
inline constexpr char SInvEARAccNotLeaf[] = "حساب [%s %s] يك حساب عملياتي (سطح آخر) نيست.";
inline constexpr char SInvEARNoDet[] = "تفصيلي با كد %s يافت نشد.";
inline constexpr char SInvEARDetNotLeaf[] = "تفصيلي [%s %s] يك تفصيلي عملياتي (سطح آخر) نيست.";

inline constexpr char SInvEAREmptyArt[] =
    "برگه فاقد سطر يا طرف حساب عمومي يا طرف حسابهاي آزاد ميباشد. ذخيره برگه خالي ميسر نيست.";
inline constexpr char SInvEARSaving[] = "ذخيره برگه در فايل \"وارده VQ\" (تعداد سطرها: %d)";
inline constexpr char SInvEARSaveCaption[] = "ذخيره برگه در فايل \"وارده VQ\"";
inline constexpr char SInvEARNote[] =
    "ذخيره يك برگه انبار در فايل \"وارده VQ\"\rنوع برگه: %s\rتاريخ: %s\rشماره/سري: %d/%d\rشماره سند: %d\rشماره سند "
    "در بخش %s: %d\rشماره توالي: %d\rشماره مبنا: %d\rنسخه: %d";
inline constexpr char SInvEARRefPre[] = "رخداد درخواست (درج شده در %d سطر)";
inline constexpr char SInvEARRefQrt[] = "رخداد رسيد موقت (درج شده در %d سطر)";
inline constexpr char SInvEARRefPrice[] = "رخداد مرجع (درج شده در %d سطر)";
inline constexpr char SInvEARRefsDropped[] =
    "برگه ذخيره شده در فايل وارده VQ نميتواند حاوي ارجاع به ساير رخدادهاي سيستم باشد. موارد زير در فايل حاصله ذخيره "
    "نخواهند شد:\r\r%s\rآيا ذخيره فايل وارده VQ بدون اطلاعات فوق را تاييد ميکنيد؟";
// An exchange file comes from outside: it is read only up to these sizes
// (a document type declaration is refused by the XML layer), before any
// line is added.
inline constexpr int64_t InvEARMaxFileSize = 64 * 1024 * 1024;
inline constexpr int InvEARMaxElements = 500000;
inline constexpr char SInvEARFileTooLarge[] = "حجم فايل وارده بيش از حد مجاز (%1 مگابايت) است.";
inline constexpr char SInvEARTooManyElements[] = "تعداد اجزاي فايل وارده بيش از حد مجاز (%1) است.";
inline constexpr char SInvEAREmptyFile[] = "فايل وارده خالي (فاقد اطلاعات برگه انبار) است.";
inline constexpr char SInvEARImportCaption[] = "فراخواني برگه انبار وارده VQ";
inline constexpr char SInvEARReadingHeader[] = "فراخواني مشخصات عمومي برگه";
inline constexpr char SInvEARReadingGenOpp[] = "فراخواني طرف حساب عمومي";
inline constexpr char SInvEARReadingLines[] = "فراخواني سطرهاي برگه (تعداد %d)";
inline constexpr char SInvEARReadingFree[] = "فراخواني سطرهاي آزاد (تعداد %d)";
inline constexpr char SInvEARHeaderError[] =
    "خطا حين فراخواني مشخصات عمومي برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SInvEARGenOppError[] = "خطا حين فراخواني طرف حساب عمومي\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SInvEARLineError[] = "خطا حين فراخواني سطرهاي برگه\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SInvEARFreeError[] = "خطا حين فراخواني سطرهاي آزاد\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SInvEARUnknownKind[] = "نوع رخداد ناشناخته (شماره %d)";
inline constexpr char SInvEARKindRefused[] = "برگه انبار توانايي پذيرش نوع رخداد \"%s\" را ندارد.";
inline constexpr char SInvEARNoSelection[] =
    "برگه فاقد سطر است و هيچيك از ساير اطلاعات آن نيز براي فراخواني انتخاب نشدهاند.";
inline constexpr char SInvEARClassUnknown[] = "تعيين نشده";

// The facilities of the inventory sheet's save into and import from a file.
inline constexpr int FacInvArtSaveEAR = 568, FacInvArtImportEAR = 497;

// The voucher-line fields of one dataset (codes for the writer, keys for
// the reader of the codes); any may be null.
struct TEARVoucherFields {
  TField* Acc = nullptr;
  TField* Det[5] = {};
  // The keys beside the codes, for a writer whose dataset shows no code.
  TField* AccKey = nullptr;
  TField* DetKey[5] = {};
  TField *Desc = nullptr, *ODesc = nullptr, *DueNum = nullptr, *DueDate = nullptr, *RefNum = nullptr,
         *RefDate = nullptr, *OtherNum = nullptr, *OtherDate = nullptr;
  // keys: tr_AccKey, tr_Det1Key.. in place of tr_AccCode, tr_Det1Code..
  void Bind(TDataSet* ds, bool keys);
};

class TInvBaseEARHelper : public TBaseHelper {
 public:
  explicit TInvBaseEARHelper(TReportCDSFrame* frame);
  ~TInvBaseEARHelper() override;

  // ---- code to key in the target database; each raises its message ----
  int FindStockKey(int code);
  int FindCenterKey(const QString& code);
  // Goods only: a service, or an item of unknown kind, is refused.
  int FindMatKey(const QString& code);
  int FindBatchKey(int code);
  int FindAccKey(const QString& code);
  int FindDetKey(const QString& code);

  // The save dialog loop over the built document; false when the user
  // gave up naming a file.
  bool SaveToFile();

  // ---- the file's values ----
  // Amounts: "." and four decimals, only when not 0.
  static void PutAmount(const TDOMNode& e, const QString& name, TField* f);
  static void PutAmount(const TDOMNode& e, const QString& name, const Currency& c);
  // Day numbers, only when not null.
  static void PutDate(const TDOMNode& e, const QString& name, TField* f);
  // A boolean as -1, only when true.
  static void PutBool(const TDOMNode& e, const QString& name, TField* f);
  // The readers store only a value that is not 0 or empty, a read-only
  // field opened for the write.
  static bool GetAmount(const TDOMNode& e, const QString& name, TField* f);
  static void GetDate(const TDOMNode& e, const QString& name, TField* f);
  static Currency ReadAmount(const TDOMNode& e, const QString& name);
  static int ReadInt(const TDOMNode& e, const QString& name);
  static double ReadDate(const TDOMNode& e, const QString& name);
  static void SetKey(TField* f, int key);
  // A file's number as the writers of any locale put it: "." or the
  // Persian decimal separator (or the program's own).
  static bool ReadNumberText(const QString& text, long double& value);
  static bool ReadAmountText(const QString& text, Currency& value);

  // A referenced record's code: its code field, else the code of its key
  // field's record (a dataset that shows no code).
  static int StockCodeOf(TField* code, TField* key);
  static QString CenterCodeOf(TField* code, TField* key);
  static QString MatCodeOf(TField* code, TField* key);

  // The voucher-line attributes (prefix "" or "Op") of a dataset's row.
  static void WriteVoucherLine(const TDOMNode& e, const TEARVoucherFields& f, const QString& prefix = QString());
  void ReadVoucherLine(const TDOMNode& e, const TEARVoucherFields& f, const QString& prefix = QString());

  TDOMDocument* Document() const { return doc_.get(); }
  TWaitForm* Wait() const { return wait_; }
  TReportCDSFrame* Frame() const { return frame_; }
  int RecordTotal = 0;

 protected:
  // A new document with the empty root.
  void newDocument();
  // Reads the file: raises SEARBadFile without a root, SEARBadValue for the
  // first amount, number or date that does not read.
  void loadFile(const QString& fileName);
  void showWait(const QString& first);
  void freeWait();
  void setLine2(const QString& text);
  // Advances the wait form; aborts when the user stopped.
  void step(int total, int done);
  // Runs one element's read; an error drops the row being edited in ds and
  // asks the question (a format of the error's text) whether to go on: No
  // aborts, Yes gives false. A stop passes on.
  bool guarded(const char* question, const std::function<void()>& run, TDataSet* ds);

  TReportCDSFrame* frame_;
  std::unique_ptr<TDOMDocument> doc_;
  TWaitForm* wait_ = nullptr;
};

class TInvArtEARHelper : public TInvBaseEARHelper {
 public:
  explicit TInvArtEARHelper(TBaseInvArtCDSFrame* editor);
  TBaseInvArtCDSFrame* Editor() const { return editor_; }
  // ---- in slot order ----
  virtual void BindTransFields(TDataSet* ds, TEARVoucherFields& f);
  virtual void BindInvTransFields();

 protected:
  TBaseInvArtCDSFrame* editor_;
  // The goods line's fields (codes for the writer, keys for the reader).
  TField *fTransKind = nullptr, *fStock = nullptr, *fCenter = nullptr, *fMat = nullptr, *fBatch = nullptr,
         *fAmount = nullptr, *fPrice = nullptr, *fMinorUnit = nullptr, *fMinorAmount = nullptr, *fOppKind = nullptr,
         *fEstimated = nullptr, *fSerialNum = nullptr, *fMatSpec = nullptr, *fOrder = nullptr;
  TEARVoucherFields lineFields_;
  bool keys_ = false;
};

class TInvArtEARSaver : public TInvArtEARHelper {
 public:
  using TInvArtEARHelper::TInvArtEARHelper;
  static void Run(TBaseInvArtCDSFrame* editor);
  // The whole save; an abort when there is nothing to write or the user
  // declines or stops. fileName, when given, takes the dialog's place.
  void Save(const QString& fileName = QString());
  void BindInvTransFields() override;

  int PreRefCount = 0, QrtRefCount = 0, PriceRefCount = 0;

 private:
  void writeHeader();
  void writeLine(const TDOMNode& e);
  TField *fPreRef = nullptr, *fQrtRef = nullptr, *fPriceRef = nullptr;
};

class TInvArtEARImporter : public TInvArtEARHelper {
 public:
  using TInvArtEARHelper::TInvArtEARHelper;
  static void Run(TBaseInvArtCDSFrame* editor);
  // The whole import; fileName, when given, takes the open dialog's place.
  void Import(const QString& fileName = QString());
  void BindTransFields(TDataSet* ds, TEARVoucherFields& f) override;
  void BindInvTransFields() override;

  QString FileName, FileDesc;
  double CrtTime = 0;
  int FileClass = -1;
  int InvTransCount = 0, FreeTransCount = 0;
  bool HasGenOpp = false;
  bool ImportHeader = false, ImportGenOpp = false, ImportFreeTranses = false;
  int NextOrder = 0;
  QSet<int> AcceptedKinds;

  // Reads the file's summary and sets the initial choices; raises for a
  // bad or empty file.
  void ReadFile(const QString& fileName);
  // Steps 6 to 9 over the loaded file: header, general counterparty, lines
  // and free lines, each element within its own guard.
  void ImportParts();

 private:
  void readHeader();
  void readGenOpp();
  void readLines();
  void readFreeLines();
  void readLine(const TDOMNode& e, int kind);
  void readDedOpp(const TDOMNode& e);
  void readPriceParts(const TDOMNode& e);
};

class TConfirmImportVQEInvArtDlg : public TForm {
  VIVUR_CLASS(TConfirmImportVQEInvArtDlg)
 public:
  explicit TConfirmImportVQEInvArtDlg(TComponent* owner) : TForm(owner) {}
  void AfterConstruction() override;
  TLabel *lbl_FileName = nullptr, *lbl_CrtTime = nullptr, *lbl_Class = nullptr, *lbl_TransCount = nullptr;
  TMemo* mem_Desc = nullptr;
  TCheckBox *cb_ImportInvArtInf = nullptr, *cb_ImportGenOpp = nullptr, *cb_ImportFreeTranses = nullptr;
  TBitBtn *btn_OK = nullptr, *btn_Cancel = nullptr;
  void LoadFrom(const TInvArtEARImporter& importer);
  // OK with no lines and nothing chosen keeps the dialog open.
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  // True on OK, the choices written back.
  static bool Execute(TInvArtEARImporter& importer);

 private:
  int lineCount_ = 0;
};

// The creation time of a file as the confirmations show it.
QString InvEARFileTime(double crtTime);
// The confirmations' width, a captioned label row at `top` and the
// read-only memo of the file's description.
inline constexpr int InvEARDlgWidth = 460;
TLabel* InvEARDlgRow(TForm* f, const char* name, const char* caption, int top);
TMemo* InvEARDlgDesc(TForm* f, int top);

// The confirmation of a file of one line list (goods requests, temporary
// receipts): its caption and message over the file's name, time, line
// count and description, and the one box of the sheet's general data.
struct TInvEARLinesConfirm {
  TLabel *FileName = nullptr, *CrtTime = nullptr, *TransCount = nullptr;
  TMemo* Desc = nullptr;
  TCheckBox* ImportInf = nullptr;
  TBitBtn *OK = nullptr, *Cancel = nullptr;
};
TInvEARLinesConfirm InvEARLinesConfirmLayout(TForm* f, const char* caption, const char* message, const char* boxName);
void InvEARLinesConfirmShow(const TInvEARLinesConfirm& c, const QString& fileName, double crtTime, int lineCount,
                            const QString& fileDesc, bool importHeader);
