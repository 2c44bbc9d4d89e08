// The import-definition base: its text with the columns of a subclass's
// own class, copying, loading from a stored instance (on both backends,
// in process and over HTTP) and the sample read of a source file.
#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaInstance.h"
#include "fileio/ui/BaseImpDef.h"
#include "platform/rtl/SysUtils.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DfmStream.h"
#include "ui/framework/tests/CDSFrameFixture.h"

#include <QFile>

// A subclass with a column class of its own, as the importers make them.
class TTestImpDefField : public TBaseImpDefField {
  VIVUR_CLASS(TTestImpDefField)
 public:
  using TBaseImpDefField::TBaseImpDefField;
  // Known only to the subclass, so finding it in the text, in a copy or after loading proves that
  // the columns were made as the subclass's class.
  int Extra = 0;
};

class TTestImpDef : public TBaseImpDef {
  VIVUR_CLASS(TTestImpDef)
 public:
  using TBaseImpDef::TBaseImpDef;
  // Pairs the column's class info with the function that makes one. The casts to TTestImpDefField
  // in these tests rely on Fields() building its items this way.
  TImpDefFieldClass GetFieldClass() override {
    return {&TTestImpDefField::StaticClassInfo(),
            [](TCollection* c) -> TCollectionItem* { return new TTestImpDefField(c); }};
  }
  // The noun that opens the message for a missing instance, checked at the end of
  // LoadsFromItsStoredInstance.
  QString GetInstanceTypeName() override { return QString::fromUtf8("شيوه فراخواني صورتحساب"); }
};

// The column class is registered without a factory, as its items come from the function in
// GetFieldClass. Extra defaults to 0, so fill() gives it another value.
VIVUR_DEFINE_CLASS(TTestImpDefField, TBaseImpDefField, nullptr, [](TClassBuilder<TTestImpDefField>& b) {
  b.Field("Extra", TPropKind::Integer, &TTestImpDefField::Extra).Def(0);
})
VIVUR_DEFINE_CLASS(TTestImpDef, TBaseImpDef, CreatableFactory<TTestImpDef>(), [](TClassBuilder<TTestImpDef>&) {})

namespace {

// Lets unique_ptr release a component through Free() instead of delete.
struct Free {
  void operator()(TComponent* c) const { c->Free(); }
};
template <class T>
std::unique_ptr<T, Free> make() {
  // Created without an owner, so the unique_ptr alone is responsible for freeing it.
  return std::unique_ptr<T, Free>(Create<T>(nullptr));
}

// Sets every published setting, with neighbours such as SrcIndex, SrcStart and SrcLen at 5, 6 and
// 7, so that a lost or swapped value changes the text.
void fill(TTestImpDef& d) {
  d.CharCode = 1;
  d.SourceKind = iskDelimitedText;
  d.TextSep = QStringLiteral(";");
  d.TopSkip = 2;
  d.BottomSkip = 1;
  d.RowSkip = 3;
  d.QuotedText = 4;
  d.RTLText = true;
  auto* f = static_cast<TTestImpDefField*>(d.Fields()->Add());
  f->DstFieldName = QStringLiteral("xt_Amount");
  f->DataType = TFieldType::ftCurrency;
  f->SrcIndex = 5;
  f->SrcStart = 6;
  f->SrcLen = 7;
  f->DateOrder = 2;
  f->DateHasSep = f->FourDigitYear = f->LatinDate = f->ParanthesisNeg = true;
  f->TrueValue = QStringLiteral("Y");
  f->Extra = 9;
  // A second column left at its defaults, which gives the tests a count of 2 and a column without
  // a field name.
  d.Fields()->Add();
}

// The tests compare definitions by this text; whatever it leaves out needs a check of its own.
QString text(TComponent* c) { return TDfmWriter().WriteRoot(c, nullptr); }

TEST(BaseImpDef, TextAndCopyKeepEverySettingAndTheSubclassColumns) {
  auto d = make<TTestImpDef>();
  // Compares addresses, since a class has one class info object.
  EXPECT_EQ(&d->Fields()->ItemClass(), &TTestImpDefField::StaticClassInfo());
  fill(*d);
  d->InstanceName = QStringLiteral("n");
  d->UserData = 3;
  const QString dfm = text(d.get());
  // Published in their order; the name and user data are not in the text.
  QStringList order;
  for (const char* p : {"CharCode", "SourceKind", "TextSep", "TopSkip", "BottomSkip", "RowSkip", "QuotedText",
                        "RTLText", "Fields", "DstFieldName", "DataType = ftCurrency", "SrcIndex", "SrcStart", "SrcLen",
                        "DateOrder", "DateHasSep", "FourDigitYear", "LatinDate", "TrueValue", "ParanthesisNeg", "Extra"})
    order << QString::fromLatin1(p);
  qsizetype at = 0;
  // Each search starts at the previous match, so a name that appears only earlier in the text
  // fails. A missing name gives -1, and max() then keeps the position so the remaining names are
  // still checked.
  for (const QString& p : order) {
    const qsizetype next = dfm.indexOf(p, at);
    EXPECT_GE(next, at) << p.toStdString() << "\n" << dfm.toStdString();
    at = std::max(at, next);
  }
  EXPECT_FALSE(dfm.contains(QStringLiteral("UserData")));
  EXPECT_EQ(d->Fields()->Items(0)->DisplayName(), QStringLiteral("xt_Amount"));
  // Without a DstFieldName the display name falls back to the class name.
  EXPECT_EQ(d->Fields()->Items(1)->DisplayName(), QStringLiteral("TTestImpDefField"));

  // Writing the text again after reading it must give the same text, which covers all published
  // settings at once.
  auto read = make<TTestImpDef>();
  ReadInstanceText(dfm, read.get(), QStringLiteral("refused"));
  EXPECT_EQ(text(read.get()), dfm);

  auto copy = make<TTestImpDef>();
  // Three columns exist before Assign and two are expected after it, so the copy has to replace
  // the columns rather than add to them.
  copy->Fields()->Add();
  copy->Fields()->Add();
  copy->Fields()->Add();
  copy->Assign(d.get());
  EXPECT_EQ(text(copy.get()), dfm);
  // Assign carries the name and user data over, although a copy made through the text would lose
  // them.
  EXPECT_EQ(copy->InstanceName, QStringLiteral("n"));
  EXPECT_EQ(copy->UserData, 3);
  EXPECT_EQ(copy->Fields()->Count(), 2);
}

TEST(BaseImpDef, ReadSampleTextOfEachKindOfFile) {
  const QString dir = testkit::tempDir();
  auto write = [&](const char* name, const QByteArray& bytes) {
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
  };
  QByteArray utf16("\xFF\xFE", 2);
  // Writes the low byte of each character first, matching the FF FE mark.
  for (QChar c : QStringLiteral("سطر\r\nدوم\r\n"))
    utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  const QString unicode = write("u16.txt", utf16);
  const QString dos = write("dos.txt", QByteArray("\x80\x81 a\r\nb\rc\n\r\nd"));
  const QString one = write("one.txt", QByteArray("\xFF"));
  const QString empty = write("empty.txt", QByteArray());

  // count is a limit in bytes, and both 0 and -1 read the whole file here. In "DOS part" the 6
  // bytes are 80, 81, space, a, CR and LF, which makes one line. "DOS whole" shows that CR LF, a
  // lone CR and a lone LF each end a line, and that an empty line is kept.
  struct Case {
    const char* what;
    QString file;
    int count;
    bool unicode;
    QStringList wide;
    QByteArrayList bytes;
  } cases[] = {
      {"UTF-16 whole", unicode, 0, true, {QStringLiteral("سطر"), QStringLiteral("دوم")}, {}},
      // Seven bytes after the mark: three characters, the odd byte dropped.
      {"UTF-16 part", unicode, 7, true, {QStringLiteral("سطر")}, {}},
      {"DOS whole", dos, -1, false, {}, {QByteArray("\x80\x81 a"), "b", "c", "", "d"}},
      {"DOS part", dos, 6, false, {}, {QByteArray("\x80\x81 a")}},
      {"one byte", one, 0, false, {}, {}},
      {"empty", empty, 0, false, {}, {}},
  };
  auto d = make<TTestImpDef>();
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so the check passes only if the call sets it.
    bool isUnicode = !c.unicode;
    QStringList wide{QStringLiteral("old")};
    QByteArrayList bytes{"old"};
    d->ReadSampleText(c.file, c.count, isUnicode, wide, bytes);
    EXPECT_EQ(isUnicode, c.unicode) << c.what;
    // The list not read keeps what it held.
    EXPECT_EQ(wide, c.unicode ? c.wide : QStringList{QStringLiteral("old")}) << c.what;
    // An empty bytes list in a case means that nothing was read, so "old" must still be there.
    // This holds for the empty file and for the single byte FF, which is only half of a mark.
    const bool bytesRead = !c.unicode && !c.bytes.isEmpty();
    EXPECT_EQ(bytes, bytesRead ? c.bytes : QByteArrayList{"old"}) << c.what;
  }
  bool isUnicode = false;
  QStringList wide;
  QByteArrayList bytes;
  // A file that can't be opened raises instead of leaving the lists as they were.
  EXPECT_THROW(d->ReadSampleText(dir + QStringLiteral("/missing.txt"), 0, isUnicode, wide, bytes), Exception);
}

using ImpDefInstanceTest = CDSFrameTest;

TEST_P(ImpDefInstanceTest, LoadsFromItsStoredInstance) {
  auto stored = make<TTestImpDef>();
  fill(*stored);
  // The class row has to come first: the next insert selects its key by name and would store
  // nothing without it.
  conn->execute(QStringLiteral("insert into _orva_Classes (cls_Name) values ('TTestImpDef')"));
  conn->execute(QStringLiteral("insert into _orva_Instances (ins_ClassKey, ins_Name, ins_UserData, ins_Dfm, ins_Order) "
                               "select cls_Key, ?, 4, ?, 0 from _orva_Classes where cls_Name = 'TTestImpDef'"),
                {DbValue(QStringLiteral("بانك")), DbValue(text(stored.get()))});
  // The row just inserted has the highest key.
  const int key = scalar(QStringLiteral("select max(ins_Key) from _orva_Instances"));

  auto d = make<TTestImpDef>();
  // A leftover column that loading must remove; otherwise Items(0) below would not be the stored
  // one.
  d->Fields()->Add();
  d->LoadFromInstance(key);
  EXPECT_EQ(d->InstanceName, QStringLiteral("بانك"));
  EXPECT_EQ(d->UserData, 4);
  EXPECT_EQ(text(d.get()), text(stored.get()));
  EXPECT_EQ(static_cast<TTestImpDefField*>(d->Fields()->Items(0))->Extra, 9);

  // A text that would make a component is refused and leaves the definition.
  conn->execute(QStringLiteral("update _orva_Instances set ins_Dfm = ? where ins_Key = ?"),
                {DbValue(QStringLiteral("object TTestImpDef\r\n  object X: TTimer\r\n  end\r\nend")), DbValue(key)});
  EXPECT_THROW(d->LoadFromInstance(key), EInstanceText);
  EXPECT_EQ(text(d.get()), text(stored.get()));

  // Deleted by another user: the subclass's noun in the message.
  conn->execute(QStringLiteral("delete from _orva_Instances where ins_Key = ?"), {DbValue(key)});
  // Caught by hand rather than with EXPECT_THROW because the wording of the message is checked
  // too.
  try {
    d->LoadFromInstance(key);
    ADD_FAILURE() << "loaded a deleted instance";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, QString::fromUtf8("شيوه فراخواني صورتحساب مورد نظر يافت نشد. احتمالا توسط كاربر ديگري حذف شده است."));
  }
}

VIVUR_CDSFRAME_ROADS(ImpDefInstanceTest);

}  // namespace
