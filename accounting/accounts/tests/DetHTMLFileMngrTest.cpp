// The naming of per-detail output files and e-mails over a print dataset:
// the names each naming kind gives (also for texts that would leave the
// chosen folder), and the fields each kind and the e-mail need.
#include "accounting/accounts/DetHTMLFileMngr.h"
#include "client/AccHU.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

// A print dataset of details: the fields named are in the template's
// definition, those also in `used` are in the print dataset; the key is
// always in both.
class PrintDataSet {
 public:
  // The template definition (dsd) receives the key plus the names in `defined`; UseField then
  // picks from it the fields the print dataset carries. Each table below keeps `used` within
  // `defined`, so a field can be defined yet absent from the print, which is the difference the
  // second test turns on.
  PrintDataSet(const QStringList& defined, const QStringList& used) {
    module_ = Create<TComponent>(nullptr);
    auto* dsd = Create<TDataSetDef>(module_);
    dsd->TableName = QStringLiteral("_Dets");
    const std::pair<const char*, const char*> captions[] = {
        {"det_Key", "كليد"}, {"det_Code", "كد تفصيلي"}, {"det_Name", "نام تفصيلي"}, {"ab_MainEmail", "نشاني الکترونيکي"}};
    for (const auto& [name, caption] : captions) {
      if (qstrcmp(name, "det_Key") != 0 && !defined.contains(QString::fromLatin1(name)))
        continue;
      TDDField* f = dsd->Fields()->Add();
      f->FieldName = QString::fromLatin1(name);
      // The caption is what a refusal shows for a field that is defined but not used, so the
      // second test repeats these texts letter for letter.
      f->Desc = QString::fromUtf8(caption);
      f->SetDataType(dftWideString);
      f->Size = 255;
    }
    auto* dd = Create<TDataDef>(module_);
    dd->SetDataSetDef(dsd);
    ds_ = std::make_unique<TDynamicCDS>();
    ds_->SetDataDef(dd);
    Runtime = ds_->GetDataSetDef(nullptr);
    QString key = QStringLiteral("det_Key");
    Runtime->UseField(key, nullptr, QString());
    for (QString name : used)
      Runtime->UseField(name, nullptr, QString());
    // The fields are chosen before the dataset is opened, so that its columns follow the chosen
    // list.
    ds_->OpenOrCreate();
  }
  ~PrintDataSet() {
    // The dataset works from definitions owned by module_, so it has to go first. Left to the
    // unique_ptr member it would be destroyed after this body, when module_ is already freed.
    ds_.reset();
    module_->Free();
  }
  // Leaves the new row as the current one, which is the row AppendFileName and MailInfo read. It
  // writes all three optional fields, so it is called on datasets built with kAll.
  void Row(const QString& code, const QString& name, const QString& email) {
    ds_->Append();
    ds_->SetFieldStr(QStringLiteral("det_Code"), code);
    ds_->SetFieldStr(QStringLiteral("det_Name"), name);
    ds_->SetFieldStr(QStringLiteral("ab_MainEmail"), email);
    ds_->Post();
  }
  // Borrowed from the dataset and not freed here; it must not be used once this object is gone.
  TDataSetDef* Runtime = nullptr;

 private:
  TComponent* module_ = nullptr;
  std::unique_ptr<TDynamicCDS> ds_;
};

const QStringList kAll = {QStringLiteral("det_Code"), QStringLiteral("det_Name"), QStringLiteral("ab_MainEmail")};

QString refusal(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.message();
  }
  return QStringLiteral("<none>");
}

}  // namespace

TEST(DetHTMLFileMngr, NamesOneFilePerDetailInsideTheChosenFolder) {
  PrintDataSet print(kAll, kAll);
  QStringList kinds;
  // UseNamingFields and AppendFileName take no dataset, so this call comes first: it hands over
  // the definition they work from. The position of a caption in the list is its mode, 0 to 3.
  TDetHTMLFileMngr::ListNamingKinds(print.Runtime, kinds);
  EXPECT_EQ(kinds, (QStringList{QStringLiteral("شماره رديف"), QStringLiteral("کد تفصيلي"), QStringLiteral("کد و نام تفصيلي"),
                                QStringLiteral("نشاني الکترونيکي - Email Address")}));
  const struct {
    int mode;
    const char *code, *name, *email;
    const char* expected;  // the engine's name was "گزارش"
    // True when the kind itself added text to the name; false when the engine's name was left as
    // it was.
    bool finalized;
  } cases[] = {
      {0, "0102", "علي", "a@b.ir", "گزارش", false},  // the row number: as the engine gave it
      {7, "0102", "علي", "a@b.ir", "گزارش", false},
      {1, "0102", "علي", "a@b.ir", "گزارش - 0102", true},
      {2, "0102", "علي", "a@b.ir", "گزارش - 0102 - علي", true},
      {2, "0102", "", "a@b.ir", "گزارش - 0102 - ", true},  // an empty name still finalizes
      {3, "0102", "علي", "a@b.ir", "گزارش - a@b.ir", true},
      {3, "0102", "علي", "", "گزارش", false},            // no address, no text
      {2, "0102", "../../etc/passwd", "", "گزارش - 0102 - ..-..-etc-passwd", true},
      {1, "/", "", "", "گزارش - -", true},
      {3, "", "", "../x/y@b.ir", "گزارش - -x-y@b.ir", true},
      {2, "01\t02", "a:b", "", "گزارش - 0102 - a-b", true},
  };
  for (const auto& c : cases) {
    print.Row(QString::fromUtf8(c.code), QString::fromUtf8(c.name), QString::fromUtf8(c.email));
    // Both variables are changed in place by AppendFileName, so they start afresh for every case;
    // otherwise the additions would pile up.
    QString name = QStringLiteral("گزارش");
    bool finalized = false;
    TDetHTMLFileMngr::UseNamingFields(c.mode);
    TDetHTMLFileMngr::AppendFileName(name, finalized, c.mode);
    EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.mode << " " << c.name;
    EXPECT_EQ(finalized, c.finalized) << c.mode << " " << c.name;
    // Checked apart from the expected text, so a new case with a wrong expectation still cannot
    // let a separator through.
    EXPECT_FALSE(name.contains(QLatin1Char('/'))) << "no path separator";
  }
  // The mail of the current row.
  QString id, address;
  // With true the call is the preparing step, which tests the fields and needs no row of its own;
  // with false, below, it reads the current row. The id joins code and name with " - ".
  TDetHTMLFileMngr::MailInfo(print.Runtime, true, id, address);
  print.Row(QStringLiteral("0305"), QStringLiteral("شركت نمونه"), QStringLiteral("info@x.ir"));
  TDetHTMLFileMngr::MailInfo(print.Runtime, false, id, address);
  EXPECT_EQ(id, QStringLiteral("0305 - شركت نمونه"));
  EXPECT_EQ(address, QStringLiteral("info@x.ir"));
}

TEST(DetHTMLFileMngr, AKindNeedsItsFieldsInThePrintDataSet) {
  // Both messages are formats with one place for the missing field: its caption if the definition
  // has the field, else the bare field name.
  const QString file = QString::fromUtf8(SFileNameFieldMissing), mail = QString::fromUtf8(SEmailFieldMissing);
  const QString code = QStringLiteral("كد تفصيلي"), name = QStringLiteral("نام تفصيلي"),
                email = QStringLiteral("نشاني الکترونيکي");
  // A row gives the two field lists, then the refusal expected from each mode and from the e-mail.
  // Mode 0 needs no field and is accepted throughout. Mode 2 tests the code before the name: with
  // e-mail and name present it reports the code, with just the code present it reports the name.
  const struct {
    QStringList defined, used;
    QString kind0, kind1, kind2, kind3, mail;  // empty: accepted
  } cases[] = {
      {kAll, kAll, {}, {}, {}, {}, {}},
      // Defined in the template's definition, not in its print dataset.
      {kAll, {QStringLiteral("det_Code")}, {}, {}, FormatV(file, name), FormatV(file, email), FormatV(mail, email)},
      {kAll, {QStringLiteral("ab_MainEmail"), QStringLiteral("det_Name")}, {}, FormatV(file, code), FormatV(file, code),
       {}, FormatV(mail, code)},
      // Not in the definition at all: named by the field.
      {{QStringLiteral("det_Code"), QStringLiteral("det_Name")}, {QStringLiteral("det_Code"), QStringLiteral("det_Name")},
       {}, {}, {}, FormatV(file, QStringLiteral("ab_MainEmail")), FormatV(mail, QStringLiteral("ab_MainEmail"))},
      // The e-mail's fields are tested e-mail first, then name, then code.
      {{}, {}, {}, FormatV(file, QStringLiteral("det_Code")), FormatV(file, QStringLiteral("det_Code")),
       FormatV(file, QStringLiteral("ab_MainEmail")), FormatV(mail, QStringLiteral("ab_MainEmail"))},
      {{QStringLiteral("ab_MainEmail")}, {QStringLiteral("ab_MainEmail")}, {}, FormatV(file, QStringLiteral("det_Code")),
       FormatV(file, QStringLiteral("det_Code")), {}, FormatV(mail, QStringLiteral("det_Name"))},
  };
  auto outcome = [](const std::function<void()>& f) {
    const QString r = refusal(f);
    return r == QLatin1String("<none>") ? QString() : r;
  };
  int row = 0;
  for (const auto& c : cases) {
    PrintDataSet print(c.defined, c.used);
    QStringList kinds;
    // Repeated for each dataset, because the definition handed over in the previous round died
    // with its PrintDataSet.
    TDetHTMLFileMngr::ListNamingKinds(print.Runtime, kinds);
    const QString expected[] = {c.kind0, c.kind1, c.kind2, c.kind3};
    for (int mode = 0; mode < 4; ++mode)
      EXPECT_EQ(outcome([mode] { TDetHTMLFileMngr::UseNamingFields(mode); }), expected[mode]) << row << " " << mode;
    QString id, address;
    // No row has been added, so the refusal comes from the fields alone.
    EXPECT_EQ(outcome([&] { TDetHTMLFileMngr::MailInfo(print.Runtime, true, id, address); }), c.mail) << row;
    ++row;
  }
}

TEST(DetHTMLFileMngr, ADefinitionThatIsGoneIsNoLongerRead) {
  QString name = QStringLiteral("گزارش");
  // Starts as true so that the check below proves AppendFileName resets it.
  bool finalized = true;
  {
    // The inner block destroys the dataset and its definitions while the static calls after it are
    // still to come.
    PrintDataSet print(kAll, kAll);
    QStringList kinds;
    TDetHTMLFileMngr::ListNamingKinds(print.Runtime, kinds);
    print.Row(QStringLiteral("01"), QStringLiteral("x"), QString());
  }
  TDetHTMLFileMngr::AppendFileName(name, finalized, 1);
  EXPECT_EQ(name, QStringLiteral("گزارش"));
  EXPECT_FALSE(finalized);
  // With no definition left there is no caption to show, so the message falls back on the field
  // name, as for a field that was never defined.
  EXPECT_EQ(refusal([] { TDetHTMLFileMngr::UseNamingFields(1); }),
            FormatV(QString::fromUtf8(SFileNameFieldMissing), QStringLiteral("det_Code")));
}
