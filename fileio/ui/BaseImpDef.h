// The base of the import definitions (bank statements, payroll files): how
// the rows of a foreign file (dBase, delimited text, fixed-column text)
// become records, column by column. A definition is a stored instance whose
// text is the component with its Fields; the base keeps the file's settings
// and the columns, loads itself from its instance and reads the start of a
// source file for the definition dialogs' sample. Reading and converting
// the rows belongs to the importers.
//
//   auto* def = Create<TMyImpDef>(nullptr);
//   def->LoadFromInstance(key);   // the not-found message names GetInstanceTypeName()
#pragma once

#include "platform/data/DataTypes.h"
#include "platform/ui/Collection.h"
#include "platform/ui/Component.h"

#include <QByteArrayList>
#include <QStringList>

class TBaseImpDef;
class TClientDataSet;

// Source file formats (SourceKind).
enum : int { iskDBF = 0, iskDelimitedText = 1, iskFixedText = 2 };

class TBaseImpDefField : public TCollectionItem {
  VIVUR_CLASS(TBaseImpDefField)
 public:
  explicit TBaseImpDefField(TCollection* collection) : TCollectionItem(collection) {}
  QString DisplayName() const override;
  void Assign(const TPersistent* source) override;

  QString DstFieldName;
  TFieldType DataType = TFieldType::ftUnknown;
  int SrcIndex = 0;
  int SrcStart = 0;
  int SrcLen = 0;
  int DateOrder = 0;
  bool DateHasSep = false;
  bool FourDigitYear = false;
  bool LatinDate = false;
  QString TrueValue;
  bool ParanthesisNeg = false;

  int dataTypeOrd() const { return int(DataType); }
  void setDataTypeOrd(int v);
};

// The columns of a definition; its owner is the definition, and its items
// are of the class the definition's GetFieldClass gives.
class TBaseImpDefFields : public TCollection {
  VIVUR_CLASS(TBaseImpDefFields)
 public:
  explicit TBaseImpDefFields(TBaseImpDef* owner);
  TBaseImpDefField* Add() { return static_cast<TBaseImpDefField*>(TCollection::Add()); }
  TBaseImpDefField* Items(int i) const { return static_cast<TBaseImpDefField*>(TCollection::Items(i)); }
};

// The class of a definition's columns and how one is made.
struct TImpDefFieldClass {
  const TClassInfo* Info = nullptr;
  TCollection::ItemFactory Make;
};

inline constexpr char SImpDefInstanceType[] = "Instance";

// The definition dialogs' sample of a text file: at most this many bytes
// read, this many data lines shown.
inline constexpr int ImpDefPreviewBytes = 60000;
inline constexpr int ImpDefPreviewRows = 20;
// A single-byte line as the sample shows it: Windows text through code page
// 1256; a DOS standard brought to Iran System with its digits as ASCII
// digits and every other byte from 128 up as "x", so that positions and
// digits can be seen.
QString ImpDefPreviewLine(const QByteArray& line, int charCode);
// The data lines of a sample: from line topSkip, every (rowSkip + 1)-th,
// at most ImpDefPreviewRows.
QStringList ImpDefSampleLines(const QStringList& lines, int topSkip, int rowSkip);
// The sample grids, made anew in `cds`: a dBase file's fields (name and
// length) and its first ImpDefPreviewRows live records in the code
// standard; separated lines as Field1 ... (as many as the most separators
// allow, 20 wide), each value trimmed. A record the reader cannot read
// aborts (the reader has said why).
void FillImpDefDBFPreview(TClientDataSet& cds, const QString& path, int charCode);
void FillImpDefSeparatedPreview(TClientDataSet& cds, const QStringList& lines, const QString& sep);

class TBaseImpDef : public TComponent {
  VIVUR_CLASS(TBaseImpDef)
 public:
  explicit TBaseImpDef(TComponent* owner);
  ~TBaseImpDef() override;
  // The columns take the subclass's item class here, once it is known.
  void AfterConstruction() override;
  void Assign(const TPersistent* source) override;

  // Filled when the definition is loaded; not part of its text.
  QString InstanceName;
  int UserData = 0;

  int CharCode = 0;
  int SourceKind = iskDBF;
  QString TextSep;
  int TopSkip = 0;
  int BottomSkip = 0;
  int RowSkip = 0;
  int QuotedText = 0;
  bool RTLText = false;
  TBaseImpDefFields* Fields() const { return fields_.get(); }

  // ---- introduced operations, in this order ----
  virtual TImpDefFieldClass GetFieldClass();
  // The noun of the not-found message.
  virtual QString GetInstanceTypeName() { return QString::fromLatin1(SImpDefInstanceType); }
  // Reads the stored instance of `key` into this definition.
  virtual void LoadFromInstance(int key);
  // The start of a source file for the sample view: `byteCount` bytes (the
  // whole file for 0 or less); a UTF-16 file (FF FE first) goes to
  // `wideLines`, any other to `byteLines`; a file under two bytes reads
  // nothing. Raises when the file cannot be opened.
  virtual void ReadSampleText(const QString& fileName, int byteCount, bool& isUnicode, QStringList& wideLines,
                              QByteArrayList& byteLines);

 private:
  std::unique_ptr<TBaseImpDefFields> fields_;
};
