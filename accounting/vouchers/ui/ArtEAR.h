// The voucher exchange file ("وارده VQ"): the lines of the voucher being
// edited written to an XML file by code (accounts and details travel by
// their codes), and such a file's lines appended to the voucher being
// edited, in this or another database, after the server resolved the codes
// again (request 234). The root `_VQXML` carries the voucher's description
// and the file header; each line is one `_FTrans` element.
//
//   TArtEARSaver(editor).SaveToFile();              // mi_SaveEAR
//   TArtSelectedEARSaver(editor).SaveToFile();      // the marked lines
//   TArtEARImporter(editor, caption).ImportFromFile();
//
// Texts round-trip exactly as typed: the line texts are read as written;
// only the root's Desc, which the writer escapes once more (files stay as
// other installations write them), and the texts the server adds are
// un-escaped once more. An amount, number or date that is present but does
// not read refuses the whole file before any line is appended.
#pragma once

#include "platform/rtl/Currency.h"

#include "platform/xml/DOMDocument.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TField;
class TOrvaCDS;
class TUpdateArtFrame;
class TWaitForm;

inline constexpr char SEARRoot[] = "_VQXML";
inline constexpr char SEARLine[] = "_FTrans";
inline constexpr char SEAREmptyArt[] = "ذخيره سند خالي ميسر نيست.";
inline constexpr char SEARSaving[] = "ذخيره سند در فايل \"وارده VQ\" (تعداد سطرها: %d)";
inline constexpr char SEARSavingFile[] = "ذخيره فايل \"وارده VQ\"";
inline constexpr char SEARCancelSave[] =
    "انصراف از تعيين نام فايل، به معني انصراف از ذخيره فايل وارده VQ ميباشد. آيا تاييد ميكنيد؟";
inline constexpr char SEARSaveError[] = "خطا حين ذخيره فايل وارده VQ\r\rمتن خطا: %s";
inline constexpr char SEARNote[] =
    "ذخيره يك سند %s در فايل \"وارده VQ\"\rشماره سند: %d\rشماره سند در بخش %s: %d\rتاريخ سند: %s\rشماره توالي: "
    "%d\rشماره مبنا: %d\rنسخه سند: %d";
inline constexpr char SEARDeptWord[] = "مربوط";
inline constexpr char SEARBadFile[] = "فايل xml نادرست است يا مربوط به اين نرمافزار نيست.";
inline constexpr char SEARNoLines[] = "سند وارده خالي (فاقد اطلاعات رخدادهاي مالي) است.";
inline constexpr char SEARNoArtDesc[] = "كپي شرح عمومي سند ميسر نيست (شرح عمومي در فرم سند تعريف نشده است)";
inline constexpr char SEARCompleting[] = "بررسي درستي و تكميل XML در سرور";
inline constexpr char SEARAdding[] = "افزودن سطرها به سند (تعداد = %d)";
inline constexpr char SEARLineError[] = "خطا حين افزودن سطر به سند\r\rپيغام خطا: %s\r\rعمليات ادامه يابد؟";
inline constexpr char SEARNoCurr[] = "واحد پول (ارز) با كد %d يافت نشد.";
inline constexpr char SEARNoUnit[] = "واحد مقدار يا تعداد با كد %d يافت نشد.";
// A value of the file that does not read: %1 the line, %2 the attribute,
// %3 its text.
inline constexpr char SEARBadValue[] = "مقدار \"%3\" ويژگي %2 در سطر %1 فايل وارده قابل خواندن نيست.";

// The save dialog loop of an exchange file (the wait form, when given,
// hidden meanwhile): a failed write is told and another name asked for;
// false when the user gave up naming a file (the question a warning when
// warnOnCancel, else a confirmation).
bool SaveEARDocument(const TDOMDocument& doc, TWaitForm* wait, bool warnOnCancel);

// Typed moves between dataset fields and XML attributes; a missing field
// makes each do nothing.
class TBaseHelper {
 public:
  virtual ~TBaseHelper() = default;
  // Writers: each only when the value is not empty, zero or null.
  static void PutStrAttr(const TDOMNode& e, const QString& name, TField* f);
  static void PutIntAttr(const TDOMNode& e, const QString& name, TField* f);
  static void PutInt64Attr(const TDOMNode& e, const QString& name, TField* f);
  static void PutFloatAttr(const TDOMNode& e, const QString& name, TField* f);
  static bool PutCurrAttr(const TDOMNode& e, const QString& name, TField* f);
  // Readers: each sets only a value that is not zero or empty, a read-only
  // field's flag lifted for the write. The file's texts are set as written;
  // GetServerStrAttr un-escapes the texts the server adds.
  static bool GetCurrAttr(const TDOMNode& e, const QString& name, TField* f);
  static void GetDateAttr(const TDOMNode& e, const QString& name, TField* f);
  static void GetIntAttr(const TDOMNode& e, const QString& name, TField* f);
  static void GetInt64Attr(const TDOMNode& e, const QString& name, TField* f);
  static void GetStrAttr(const TDOMNode& e, const QString& name, TField* f);
  static void GetServerStrAttr(const TDOMNode& e, const QString& name, TField* f);
  static void SetIntField(TField* f, int value);
  static void SetInt64Field(TField* f, int64_t value);
};

// A worker bound to one voucher editor.
class TArtHelper : public TBaseHelper {
 public:
  explicit TArtHelper(TUpdateArtFrame* frame);
  ~TArtHelper() override;
  // Looks the line fields up by name in the editor's lines.
  virtual void BindLineFields();
  // The root's attributes: Desc, then the file header with the note.
  void WriteFileHeader();
  // The save dialog loop; false when the user gave up naming a file.
  bool SaveWithDialog();

  TUpdateArtFrame* Frame() const { return frame_; }
  TDOMDocument* Document() const { return doc_.get(); }
  TWaitForm* Wait() const { return wait_; }

 protected:
  TOrvaCDS* lines() const;
  TField* field(const char* name) const;
  // A line field by name as FindField finds it, from the index
  // TArtHelper::BindLineFields takes: for the binding's own look-ups.
  TField* boundField(const char* name) const;
  TField* boundField(const QString& name) const;

  TUpdateArtFrame* frame_;
  std::unique_ptr<TDOMDocument> doc_;
  TWaitForm* wait_ = nullptr;
  int lineCount_ = 0;
  // The lines' fields by case-folded name (the first of a name), taken once
  // per binding: the binding looks up hundreds of names among as many
  // fields.
  QHash<QString, TField*> fieldIndex_;
  // The line fields; any may be null.
  TField *fAcc = nullptr, *fDeb = nullptr, *fCre = nullptr, *fDesc = nullptr, *fODesc = nullptr, *fCurrAmount = nullptr,
         *fCurrCode = nullptr, *fCurr = nullptr, *fUnitAmount = nullptr, *fUnitCode = nullptr, *fUnit = nullptr,
         *fDueNum = nullptr, *fDueDate = nullptr, *fRefNum = nullptr, *fRefDate = nullptr, *fOtherNum = nullptr,
         *fOtherDate = nullptr;
  TField* fDet[5] = {};
  TField* fTag[15] = {};
  TField* fTagPL[15] = {};
};

class TArtEARSaver : public TArtHelper {
 public:
  using TArtHelper::TArtHelper;
  // The whole save; an abort when there is nothing to write or the user
  // stops.
  void SaveToFile();
  // ---- in slot order ----
  // One `_FTrans` for the current line.
  virtual void WriteLine(const TDOMNode& e);
  virtual void WriteLines();
  virtual int CountLines();
  int MarkedCount();

 protected:
  void writeOne(int done, int total);
  // Binds the fields and runs visit with the lines' controls off; the
  // current line is restored afterwards, also on an abort.
  void walkLines(const std::function<void(TOrvaCDS*)>& visit);
};

// Writes the marked lines, in the order they were marked.
class TArtSelectedEARSaver : public TArtEARSaver {
 public:
  using TArtEARSaver::TArtEARSaver;
  void WriteLines() override;
  int CountLines() override { return MarkedCount(); }
};

class TArtBaseImporter : public TArtHelper {
 public:
  // caption: the first line of the wait window (the menu item's caption).
  TArtBaseImporter(TUpdateArtFrame* frame, const QString& caption);
  ~TArtBaseImporter() override;
  void BindLineFields() override;
  // The whole import of an exchange file.
  void ImportFromFile();
  // Reads the file into Document(): raises for a file without a root or
  // without lines, and for a value that does not read. The root's Desc.
  QString LoadFile(const QString& fileName);
  // Server completion, error dialog and the append loop over Document().
  void AddLinesFromXML();
  void ReadLine(const TDOMNode& e);
  void ReadAccount(const TDOMNode& e);
  void ReadDetail(int level, const TDOMNode& e);
  int GetCurrNum(int code);
  int GetUnitNum(int code);
  void CopyArtDesc(const QString& desc);
  // Raises SEARBadValue for the first amount, number or date of the
  // document's lines that is present but does not read.
  void CheckValues();

  bool Reverse = false;
  bool ReShowErrors = false;
  int NextOrder = 0;

 protected:
  // The wait window with the caption as its first line.
  void showWait();
  void freeWait();
  QString caption_;
  // Document() holds the file LoadFile read and checked, not yet completed.
  bool valuesChecked_ = false;
  TField *fOrder = nullptr, *fAccKey = nullptr;
  // The account's and the details' fields, bound once per import.
  struct TAccFields {
    TField *Name = nullptr, *OName = nullptr, *HasDue = nullptr, *DefUnit = nullptr, *UnitState = nullptr,
           *DefCurr = nullptr, *CurrState = nullptr, *TransCtrl = nullptr, *Blocked = nullptr, *GovCode = nullptr,
           *GovDesc = nullptr, *Shaba = nullptr, *GovAccCode = nullptr, *ParentKey = nullptr;
    TField* Pattern[6] = {};
    TField* Tag[30] = {};
    TField* TagPL[30] = {};
    // The tags with a field bound, in order: most editors bind none of them.
    std::vector<int> BoundTags;
  } accFields_;
  std::vector<int> boundLineTags_;
  struct TDetFields {
    TField *Key = nullptr, *Name = nullptr, *Code = nullptr, *OName = nullptr, *HasDue = nullptr, *DefUnit = nullptr,
           *DefCurr = nullptr, *UnitState = nullptr, *CurrState = nullptr, *TransCtrl = nullptr, *Blocked = nullptr,
           *GovCode = nullptr;
  } detFields_[5];
  std::vector<TDOMNode> nodes_;
  void selectLines();
  // The attributes of the line being read, taken from it once.
  class TLineAttrs;
  std::unique_ptr<TLineAttrs> line_;
  const TLineAttrs& lineOf(const TDOMNode& e);

 private:
  // The readers of a line's parts, handed the line ReadLine took.
  void readAccount(const TLineAttrs& l);
  void readDetail(const TLineAttrs& l, int level);
};

// The importer the editor creates for an exchange file.
class TArtEARImporter : public TArtBaseImporter {
 public:
  using TArtBaseImporter::TArtBaseImporter;
};
