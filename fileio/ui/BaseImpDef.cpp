/*
 * Publishes the import definition and its columns as classes whose properties can be stored as
 * text, copies and loads them, and builds the sample views of a source file. A load takes the
 * stored row through the application's request dataset, reads its text into the definition, and
 * only then sets the name and user data. For samples, ReadSampleText gives wide or byte lines;
 * ImpDefPreviewLine makes one byte line readable, ImpDefSampleLines picks the data lines, and the
 * two fill functions rebuild a dataset as a grid.
 */
#include "fileio/ui/BaseImpDef.h"

#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaInstance.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/ui/TextLines.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>

namespace {

// The names of the field types in DFM text: ftUnknown, ftString and so on.
const TEnumInfo& fieldTypeInfo() {
  // Built on the first call and kept, so the reference returned stays valid for the class
  // registration below.
  static const TEnumInfo info = [] {
    TEnumInfo i;
    i.TypeName = QStringLiteral("TFieldType");
    // Names are added in ordinal order, so the position of a name in the list is the TFieldType
    // ordinal that dataTypeOrd gives and setDataTypeOrd takes.
    for (int t = 0; t < FieldTypeCount; ++t)
      i.Names << QStringLiteral("ft") + QLatin1String(FieldTypeName(TFieldType(t)));
    return i;
  }();
  return info;
}

}  // namespace

// The Def values equal the initial values of the members in the header; change both together, or
// the declared default is not what a new column holds.
VIVUR_DEFINE_CLASS(TBaseImpDefField, TCollectionItem, nullptr, [](TClassBuilder<TBaseImpDefField>& b) {
  b.Field("DstFieldName", TPropKind::WideString, &TBaseImpDefField::DstFieldName);
  b.Enum("DataType", fieldTypeInfo(), &TBaseImpDefField::dataTypeOrd, &TBaseImpDefField::setDataTypeOrd)
      .Def(int(TFieldType::ftUnknown));
  b.Field("SrcIndex", TPropKind::Integer, &TBaseImpDefField::SrcIndex).Def(0);
  b.Field("SrcStart", TPropKind::Integer, &TBaseImpDefField::SrcStart).Def(0);
  b.Field("SrcLen", TPropKind::Integer, &TBaseImpDefField::SrcLen).Def(0);
  b.Field("DateOrder", TPropKind::Integer, &TBaseImpDefField::DateOrder).Def(0);
  b.Field("DateHasSep", TPropKind::Boolean, &TBaseImpDefField::DateHasSep).Def(0);
  b.Field("FourDigitYear", TPropKind::Boolean, &TBaseImpDefField::FourDigitYear).Def(0);
  b.Field("LatinDate", TPropKind::Boolean, &TBaseImpDefField::LatinDate).Def(0);
  b.Field("TrueValue", TPropKind::WideString, &TBaseImpDefField::TrueValue);
  b.Field("ParanthesisNeg", TPropKind::Boolean, &TBaseImpDefField::ParanthesisNeg).Def(0);
})

VIVUR_DEFINE_CLASS(TBaseImpDefFields, TCollection, nullptr, [](TClassBuilder<TBaseImpDefFields>&) {})

VIVUR_DEFINE_CLASS(TBaseImpDef, TComponent, CreatableFactory<TBaseImpDef>(), [](TClassBuilder<TBaseImpDef>& b) {
  b.Field("CharCode", TPropKind::Integer, &TBaseImpDef::CharCode).Def(0);
  b.Field("SourceKind", TPropKind::Integer, &TBaseImpDef::SourceKind).Def(0);
  b.Field("TextSep", TPropKind::WideString, &TBaseImpDef::TextSep);
  b.Field("TopSkip", TPropKind::Integer, &TBaseImpDef::TopSkip).Def(0);
  b.Field("BottomSkip", TPropKind::Integer, &TBaseImpDef::BottomSkip).Def(0);
  b.Field("RowSkip", TPropKind::Integer, &TBaseImpDef::RowSkip).Def(0);
  b.Field("QuotedText", TPropKind::Integer, &TBaseImpDef::QuotedText).Def(0);
  b.Field("RTLText", TPropKind::Boolean, &TBaseImpDef::RTLText).Def(0);
  b.Object("Fields", &TBaseImpDef::Fields, TPropKind::Collection);
})

QString TBaseImpDefField::DisplayName() const {
  return DstFieldName.isEmpty() ? TCollectionItem::DisplayName() : DstFieldName;
}

void TBaseImpDefField::setDataTypeOrd(int v) {
  // An ordinal outside 0 to FieldTypeCount - 1 becomes ftUnknown, so the cast yields only listed
  // types: -1 and FieldTypeCount are both turned away.
  DataType = v >= 0 && v < FieldTypeCount ? TFieldType(v) : TFieldType::ftUnknown;
}

void TBaseImpDefField::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TBaseImpDefField*>(source);
  // A column of the same class copies every published property, a
  // subclass's too.
  if (!s || source->ClassInfo() == ClassInfo()) {
    TCollectionItem::Assign(source);
    return;
  }
  // Reached only between column classes that differ: the settings of this base are copied one by
  // one, and what a subclass adds keeps its value. A new base setting needs a line here as well as
  // in the class registration.
  DstFieldName = s->DstFieldName;
  DataType = s->DataType;
  SrcIndex = s->SrcIndex;
  SrcStart = s->SrcStart;
  SrcLen = s->SrcLen;
  DateOrder = s->DateOrder;
  DateHasSep = s->DateHasSep;
  FourDigitYear = s->FourDigitYear;
  LatinDate = s->LatinDate;
  TrueValue = s->TrueValue;
  ParanthesisNeg = s->ParanthesisNeg;
}

// The item class given here is provisional; AfterConstruction of the definition replaces it.
TBaseImpDefFields::TBaseImpDefFields(TBaseImpDef* owner)
    : TCollection(
          TBaseImpDefField::StaticClassInfo(),
          [](TCollection* c) -> TCollectionItem* { return new TBaseImpDefField(c); }, owner) {}

TBaseImpDef::TBaseImpDef(TComponent* owner) : TComponent(owner), fields_(std::make_unique<TBaseImpDefFields>(this)) {}

TBaseImpDef::~TBaseImpDef() = default;

void TBaseImpDef::AfterConstruction() {
  TComponent::AfterConstruction();
  // A virtual call made in the constructor would reach only this class's GetFieldClass. It has to
  // come before the first column is added, as a column made earlier would be of the base class.
  const TImpDefFieldClass c = GetFieldClass();
  fields_->SetItemClass(*c.Info, c.Make);
}

TImpDefFieldClass TBaseImpDef::GetFieldClass() {
  // Info and Make must name the same class, and it must derive from TBaseImpDefField, because Add
  // and Items of the columns cast to that type unchecked.
  return {&TBaseImpDefField::StaticClassInfo(),
          [](TCollection* c) -> TCollectionItem* { return new TBaseImpDefField(c); }};
}

void TBaseImpDef::Assign(const TPersistent* source) {
  auto* s = dynamic_cast<const TBaseImpDef*>(source);
  if (!s) {
    TComponent::Assign(source);
    return;
  }
  // The name and user data are copied too, although they are not among the published properties.
  // Settings added by a subclass are not covered, so it has to copy them itself.
  InstanceName = s->InstanceName;
  UserData = s->UserData;
  CharCode = s->CharCode;
  SourceKind = s->SourceKind;
  TextSep = s->TextSep;
  TopSkip = s->TopSkip;
  BottomSkip = s->BottomSkip;
  RowSkip = s->RowSkip;
  QuotedText = s->QuotedText;
  RTLText = s->RTLText;
  // The columns are copied into this definition's own collection; the pointer Fields() returns
  // stays the same.
  fields_->Assign(s->Fields());
}

void TBaseImpDef::LoadFromInstance(int key) {
  TOrvaCltApp* app = OrvaCltApp();
  if (!app)
    throw Exception(QStringLiteral("No application object"));
  app->OpenReqSQL(QStringLiteral("ins_Name, ins_UserData, ins_Dfm from _orva_Instances where ins_Key = ?"), {key});
  TOrvaCDS* ds = app->ReqCDS();
  if (ds->RecordCount() == 0)
    throw Exception(FormatV(QString::fromUtf8(SInstanceNotFound), GetInstanceTypeName()));
  // The three values are taken out first, so nothing after this point depends on the request
  // dataset, which belongs to the application.
  const QString name = ds->FieldByName(QStringLiteral("ins_Name"))->AsString();
  const int userData = ds->FieldByName(QStringLiteral("ins_UserData"))->AsInteger();
  const QString dfm = ds->FieldByName(QStringLiteral("ins_Dfm"))->AsString();
  // A stored text sets this definition's own settings and columns only.
  ReadInstanceText(dfm, this, FormatV(QString::fromUtf8(SInstanceTextRefused), name));
  // Set last: if reading the text raises, the definition keeps its earlier name and user data.
  InstanceName = name;
  UserData = userData;
}

// isUnicode tells which list was filled; the other one stays as the caller passed it, and both do
// for a file under two bytes. With a byte limit the last line may be cut short.
void TBaseImpDef::ReadSampleText(const QString& fileName, int byteCount, bool& isUnicode, QStringList& wideLines,
                                 QByteArrayList& byteLines) {
  isUnicode = false;
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(FormatV(QStringLiteral("Cannot open file \"%s\". %s"), fileName, f.errorString()));
  const qint64 size = f.size();
  if (size < 2)
    return;
  const QByteArray head = f.read(2);
  if (head.size() == 2 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xFE) {
    isUnicode = true;
    // The limit does not count the two mark bytes: with byteCount 60000, up to 60002 bytes of the
    // file are read.
    qint64 n = size - 2;
    if (byteCount > 0)
      n = std::min<qint64>(n, byteCount);
    QByteArray bytes = f.read(n);
    // Drops an odd last byte, half of a UTF-16 unit: 7 bytes become 6, which are 3 units.
    bytes.truncate(bytes.size() & ~qsizetype(1));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    wideLines = SplitTextLines(text);
    return;
  }
  // Without the mark the two bytes already read are data, so reading starts again from the
  // beginning.
  f.seek(0);
  const QByteArray bytes = byteCount > 0 ? f.read(byteCount) : f.readAll();
  byteLines = SplitTextLines(bytes);
}

QString ImpDefPreviewLine(const QByteArray& line, int charCode) {
  if (charCode == csWindows)
    return AnsiToUnicode(line, 1256);
  QByteArray bytes = TCodeConvertor(charCode).DecodeText(line);
  // Each byte is replaced by exactly one character, which keeps the positions: 0x83 becomes "3",
  // 0x8A becomes "x". Afterwards no byte is above 0x7F, so the Latin-1 conversion below is exact.
  for (char& c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b <= 0x89)
      c = char('0' + (b - 0x80));
    else if (b > 0x80)
      c = 'x';
  }
  return QString::fromLatin1(bytes);
}

QStringList ImpDefSampleLines(const QStringList& lines, int topSkip, int rowSkip) {
  QStringList shown;
  for (int i = std::max(0, topSkip); i < lines.size() && shown.size() < ImpDefPreviewRows; i += rowSkip + 1)
    shown << lines[i];
  return shown;
}

void FillImpDefDBFPreview(TClientDataSet& cds, const QString& path, int charCode) {
  TBaseDBFMngr dbf(path, charCode);
  dbf.OpenFile();
  // Closes the file on every way out once it is open, including the abort below and an error
  // raised by the dataset.
  struct Closer {
    TBaseDBFMngr& d;
    ~Closer() { d.CloseFile(); }
  } closer{dbf};
  cds.Close();
  cds.FieldDefs().Clear();
  // The reader numbers fields from 1 and the dataset from 0, hence n - 1 when the values are set.
  // All columns are text, at least one character wide.
  for (int n = 1; n <= dbf.FieldCount(); ++n)
    cds.FieldDefs().Add(dbf.GetFieldName(n), TFieldType::ftWideString, std::max(1, dbf.GetFieldLength(n)));
  cds.CreateDataSet();
  int shown = 0;
  // Deleted records do not use up the limit: if the first 5 are deleted and the rest live, records
  // 6 to 25 are shown.
  for (int r = 1; r <= dbf.GetRecordCount() && shown < ImpDefPreviewRows; ++r) {
    bool deleted = false;
    if (!dbf.ReadRecord(r, deleted))
      Abort();
    if (deleted)
      continue;
    cds.Append();
    for (int n = 1; n <= dbf.FieldCount(); ++n)
      cds.Fields()[n - 1]->SetAsString(dbf.GetFieldAsString(n, false));
    cds.Post();
    ++shown;
  }
  cds.First();
}

void FillImpDefSeparatedPreview(TClientDataSet& cds, const QStringList& lines, const QString& sep) {
  // The line with the most separators sets the width: "a;b;c" split at ";" has 2, which gives
  // Field1 to Field3. A shorter line leaves its last columns unset, and no lines at all give one
  // column without rows.
  int count = 0;
  for (const QString& line : lines)
    count = std::max(count, int(line.count(sep)));
  cds.Close();
  cds.FieldDefs().Clear();
  for (int c = 1; c <= count + 1; ++c)
    cds.FieldDefs().Add(QStringLiteral("Field%1").arg(c), TFieldType::ftWideString, 20);
  cds.CreateDataSet();
  for (const QString& line : lines) {
    const QStringList values = line.split(sep);
    cds.Append();
    for (int c = 0; c < values.size() && c <= count; ++c)
      cds.Fields()[c]->SetAsString(values[c].trimmed());
    cds.Post();
  }
  cds.First();
}
