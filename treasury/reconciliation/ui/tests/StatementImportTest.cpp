// The import of a statement's lines into a dataset bound to the statement
// lines' definition: the dBase importer over files the test builds (checked
// by dbfread), the text importers' data lines, the load and row orders, the
// question at a refused row, the stop button, the date scan, and the flags
// and controls restored on every way out; and the amount typing of the
// statement lines.
#include "core/DataSetDef.h"
#include "core/ui/CommonDD_DM.h"
#include "fileio/BaseDBFMngr.h"
#include "fileio/CodeConvertor.h"
#include "fileio/UnicodeCnv.h"
#include "fileio/tests/DbfFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/testkit/TestEnv.h"
#include "platform/ui/DB.h"
#include "platform/ui/DBCtrls.h"
#include "treasury/reconciliation/ui/AccExTrImpDef.h"
#include "treasury/reconciliation/ui/BaseReconImporter.h"
#include "treasury/reconciliation/ui/ReconDD_DM.h"
#include "ui/framework/WaitForm.h"
#include "ui/framework/tests/ModalSteps.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

struct FreeImportDef {
  void operator()(TComponent* c) const { c->Free(); }
};
using TImportDefPtr = std::unique_ptr<TAccExTrImpDef, FreeImportDef>;

QString persian(const char* s) { return QString::fromUtf8(s); }

// The statement of 2024-03-01 to 2024-03-10.
const TDateTime kRangeStart = EncodeDate(2024, 3, 1);
const TDateTime kRangeEnd = EncodeDate(2024, 3, 10);
constexpr int kBatchKey = 7, kBatchNum = 31;

// A bank's dBase file: number, date (type D), debit, credit and a
// description in Iran System. Record 5 lies after the range; records 3
// and 7 are deleted and carry dates outside every other record's.
const std::vector<DbfFieldSpec> kStatementFields = {
    {"NUM", 'N', 8, 0}, {"DATE", 'D', 8, 0}, {"DEB", 'N', 12, 0}, {"CRE", 'N', 12, 0}, {"DESC", 'C', 20, 0}};

QByteArray iranSystem(const QString& text) {
  TUnicodeCnv cnv;
  const TCodeConvertor code(csIranSystem);
  return TBaseDBFMngr::DOSTextBytes(csIranSystem, cnv, code, text, false, false);
}

QByteArray padded(const QByteArray& b, int width) { return b.leftJustified(width, ' ', true); }
QByteArray number(qint64 n, int width) { return QByteArray::number(n).rightJustified(width, ' '); }

QString statementDbf(int records = 10) {
  std::vector<QByteArray> recs;
  std::vector<char> flags;
  for (int i = 1; i <= records; ++i) {
    const QByteArray date = i == 5   ? "20240420"
                            : i == 3 ? "20240101"
                            : i == 7 ? "20241231"
                                     : "202403" + QByteArray::number(i).rightJustified(2, '0');
    const qint64 amount = 100000 * i;  // hundredths: 1,000 a record
    recs.push_back(number(100 + i, 8) + date + number(i % 2 ? amount : 0, 12) + number(i % 2 ? 0 : amount, 12) +
                   padded(iranSystem(persian("واريز نقدي")), 20));
    flags.push_back(i == 3 || i == 7 ? '*' : ' ');
  }
  return writeDbf(dbfImage(kStatementFields, recs, flags), QStringLiteral("statement.dbf"));
}

TImportDefPtr dbfDef() {
  TImportDefPtr d(Create<TAccExTrImpDef>(nullptr));
  d->SourceKind = iskDBF;
  d->CharCode = csIranSystem;
  d->AmountKind = akDebCre;
  d->KeepFieldsInShape();
  d->Field(afnNum)->SrcIndex = 1;
  d->Field(afnDate)->SrcIndex = 2;
  // A field of type D is read year first without separators whatever the
  // column says.
  d->Field(afnDate)->LatinDate = true;
  d->Field(afnDate)->DateOrder = 4;
  d->Field(afnDate)->DateHasSep = true;
  d->Field(afnDeb)->SrcIndex = 3;
  d->Field(afnCre)->SrcIndex = 4;
  d->Field(afnDesc)->SrcIndex = 5;
  return d;
}

// A delimited text: number;yyyymmdd;debit;credit;description.
TImportDefPtr delimitedDef() {
  TImportDefPtr d(Create<TAccExTrImpDef>(nullptr));
  d->SourceKind = iskDelimitedText;
  d->TextSep = QStringLiteral(";");
  d->AmountKind = akDebCre;
  d->KeepFieldsInShape();
  const int src[] = {1, 0, 2, 0, 5, 0, 3, 4};
  for (int i = 0; i < 8; ++i)
    d->Field(i)->SrcIndex = src[i];
  d->Field(afnDate)->LatinDate = true;
  d->Field(afnDate)->FourDigitYear = true;
  return d;
}

QString writeText(const char* name, const QByteArray& bytes) {
  const QString path = testkit::tempDir() + QLatin1Char('/') + QLatin1String(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return path;
}

QString errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return QStringLiteral("<no exception>");
}

QString mmdd(TDateTime d) {
  int y = 0, m = 0, day = 0;
  DecodeDate(d, y, m, day);
  return QStringLiteral("%1%2").arg(m, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

TWaitForm* shownWaitForm() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<TWaitForm*>(w); f && f->isVisible())
      return f;
  return nullptr;
}

class StatementImport : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDDModules(nullptr);
    dm = &RequireReconDD();
    // Every field used, then bound: the dataset gets the definition's
    // fields with their handlers.
    for (int i = 0; i < dm->dsd_ExtTranses->Fields()->Count(); ++i)
      dm->dsd_ExtTranses->SetFieldUsed(i, true);
    dm->dsd_ExtTranses->BindToDataSet(&lines, false);
    lines.CreateDataSet();
    // The lines screen's default of a new line.
    lines.OnNewRecord = [](TDataSet* ds) { ds->FieldByName(QStringLiteral("etr_Checked"))->SetAsBoolean(false); };
  }
  void TearDown() override {
    // Every way out of a loop leaves the flag and the controls as they were.
    EXPECT_FALSE(dm->Importing());
    EXPECT_FALSE(lines.ControlsDisabled());
    EXPECT_EQ(shownWaitForm(), nullptr);
  }
  // "order/load order/number/date/debit/credit" of every row.
  QStringList rows() {
    QStringList out;
    for (lines.First(); !lines.Eof(); lines.Next()) {
      auto v = [this](const char* n) { return lines.FieldByName(QString::fromLatin1(n)); };
      out << QStringLiteral("%1/%2/%3/%4/%5/%6")
                 .arg(v("etr_OrderNum")->AsInteger())
                 .arg(v("etr_OrgOrder")->AsInteger())
                 .arg(v("etr_Num")->AsInteger())
                 .arg(mmdd(v("etr_Date")->AsDateTime()))
                 .arg(v("etr_Deb")->AsCurrency().toString())
                 .arg(v("etr_Cre")->AsCurrency().toString());
    }
    return out;
  }
  void importDbf(TAccExTrImpDef& def, const QString& path, bool reverse = false) {
    TExtTransesDBFImporter::ImportDBF(lines, kBatchKey, kBatchNum, kRangeStart, kRangeEnd, def, path, reverse);
  }
  TReconDD_DM* dm = nullptr;
  TClientDataSet lines;
};

// The sample as an independent reader sees it: ten records, two deleted.
TEST_F(StatementImport, TheDbfSampleIsWhatTheCasesSay) {
  const QString python = pythonWithDbfread();
  VIVUR_REQUIRE(!python.isEmpty(), "python3 with dbfread (python3-dbfread)");
  QProcess p;
  p.start(python, {QStringLiteral("-c"),
                   QStringLiteral("import sys, json, dbfread\n"
                                  "t = dbfread.DBF(sys.argv[1], encoding='latin-1')\n"
                                  "print(json.dumps({'count': t.header.numrecords, 'deleted': len(t.deleted),\n"
                                  "  'live': [[r['NUM'], r['DATE'].isoformat()] for r in t]}))"),
                   statementDbf()});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
  EXPECT_EQ(o.value(QStringLiteral("count")).toInt(), 10);
  EXPECT_EQ(o.value(QStringLiteral("deleted")).toInt(), 2);
  const QJsonArray live = o.value(QStringLiteral("live")).toArray();
  ASSERT_EQ(live.size(), 8);
  EXPECT_EQ(live[3].toArray()[0].toInt(), 105);
  EXPECT_EQ(live[3].toArray()[1].toString(), QStringLiteral("2024-04-20"));
}

// Deleted records 3 and 7 and record 5 out of range leave seven lines
// numbered by their records, loaded on after the rows already there; the
// description read in Iran System.
TEST_F(StatementImport, ADbfFileGivesItsLiveRecordsInTheRange) {
  // A line typed before the import, fourth in load order.
  lines.Append();
  for (const char* n : {"etr_BatchKey", "etr_OrderNum", "etr_Num", "etr_OrgOrder"})
    lines.FieldByName(QString::fromLatin1(n))->SetAsInteger(4);
  lines.FieldByName(QStringLiteral("etr_Date"))->SetAsDateTime(kRangeStart);
  lines.FieldByName(QStringLiteral("etr_Deb"))->SetAsCurrency(Currency::fromInt64(5));
  lines.FieldByName(QStringLiteral("etr_Cre"))->SetAsCurrency(Currency());
  lines.Post();
  auto def = dbfDef();
  importDbf(*def, statementDbf());
  QStringList got = rows();
  ASSERT_EQ(got.size(), 8);
  got.removeFirst();
  EXPECT_EQ(got,
            (QStringList{"1/5/101/0301/1000/0", "2/6/102/0302/0/2000", "4/7/104/0304/0/4000", "6/8/106/0306/0/6000",
                         "8/9/108/0308/0/8000", "9/10/109/0309/9000/0", "10/11/110/0310/0/10000"}));
  lines.Last();
  EXPECT_EQ(lines.FieldByName(QStringLiteral("etr_BatchKey"))->AsInteger(), kBatchKey);
  EXPECT_EQ(lines.FieldByName(QStringLiteral("eb_Num"))->AsInteger(), kBatchNum);
  EXPECT_EQ(lines.FieldByName(QStringLiteral("etr_Desc"))->AsString(), persian("واريز نقدي"));
  EXPECT_TRUE(lines.FieldByName(QStringLiteral("etr_RefNum"))->IsNull());
  EXPECT_TRUE(lines.FieldByName(QStringLiteral("etr_RefDate"))->IsNull());
  EXPECT_TRUE(lines.FieldByName(QStringLiteral("etr_ODesc"))->IsNull());

  // Reversed, the bank's debit is the company's credit.
  lines.EmptyDataSet();
  importDbf(*def, statementDbf(), true);
  EXPECT_EQ(rows().first(), QStringLiteral("1/1/101/0301/0/1000"));
}

// Files without rows are refused with their messages; the scan answers the
// smallest and largest date of the live records.
TEST_F(StatementImport, EmptyFilesAreRefusedAndTheScanFindsTheDateRange) {
  auto def = dbfDef();
  EXPECT_EQ(errorOf([&] { importDbf(*def, statementDbf(0)); }), persian(SDBFHasNoData));
  auto text = delimitedDef();
  text->TopSkip = 1;
  TExtTransesSepTextImporter imp(*text, false);
  EXPECT_EQ(errorOf([&] {
              TBaseTextImporter::ImportText(imp, lines, kBatchKey, kBatchNum, kRangeStart, kRangeEnd,
                                            writeText("header.txt", "num;date\r\n"));
            }),
            persian(STextHasNoData));
  EXPECT_TRUE(lines.IsEmpty());

  TDateTime first = -1, last = -1;
  TExtTransesDBFImporter::ScanDBFDateRange(first, last, statementDbf(), *def);
  EXPECT_EQ(first, EncodeDate(2024, 3, 1));
  EXPECT_EQ(last, EncodeDate(2024, 4, 20));
  TExtTransesDBFImporter::ScanDBFDateRange(first, last, statementDbf(0), *def);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);

  // A date of letters is a row that cannot be read: the question, yes
  // skipping it, no ending the scan with what was read.
  std::vector<QByteArray> recs;
  for (const char* date : {"20240305", "nodateXX", "20240309", "20240302"})
    recs.push_back(number(1, 8) + date + number(0, 12) + number(0, 12));
  const QString bad = writeDbf(dbfImage(kStatementFields, recs), QStringLiteral("baddate.dbf"));
  QStringList asked;
  for (bool yes : {true, false}) {
    TExtTransesDBFImporter::ScanDBFDateRange(first, last, bad, *def, [&](const QString& q) {
      asked << q;
      return yes;
    });
    EXPECT_EQ(first, yes ? EncodeDate(2024, 3, 2) : EncodeDate(2024, 3, 5)) << yes;
    EXPECT_EQ(last, yes ? EncodeDate(2024, 3, 9) : EncodeDate(2024, 3, 5)) << yes;
  }
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].contains(QStringLiteral("nodateXX"))) << asked[0].toStdString();
}

// The 25-line file with skips 2, 1 and 1: its eleven data lines numbered 1
// to 11, lines 2 to 22 of the file.
TEST_F(StatementImport, ATextFileGivesItsDataLines) {
  QByteArray text;
  for (int i = 0; i < 25; ++i)
    text += QByteArray::number(i) + ";20240305;" + QByteArray::number(i * 100) + ";0;line\r\n";
  auto def = delimitedDef();
  def->TopSkip = 2;
  def->BottomSkip = 1;
  def->RowSkip = 1;
  TExtTransesSepTextImporter imp(*def, false);
  TBaseTextImporter::ImportText(imp, lines, kBatchKey, kBatchNum, kRangeStart, kRangeEnd, writeText("lines.txt", text));
  const QStringList got = rows();
  ASSERT_EQ(got.size(), 11);
  EXPECT_EQ(got.first(), QStringLiteral("1/1/2/0305/2/0"));
  EXPECT_EQ(got.last(), QStringLiteral("11/11/22/0305/22/0"));
}

// A row the lines refuse asks whether to go on: yes goes on, no stops with
// the rows posted before kept. A date that cannot be read ends the import.
TEST_F(StatementImport, ARefusedRowAsksAndADateThatCannotBeReadStops) {
  lines.BeforePost = [](TDataSet* ds) {
    if (ds->FieldByName(QStringLiteral("etr_Num"))->AsInteger() == 2)
      throw Exception(QStringLiteral("both amounts"));
  };
  const QByteArray text = "1;20240301;100;0;a\n2;20240302;200;0;b\n3;20240303;300;0;c\n";
  auto def = delimitedDef();
  const struct {
    TModalResult answer;
    QStringList nums;
  } cases[] = {{mrYes, {"1/1/1/0301/1/0", "3/3/3/0303/3/0"}}, {mrNo, {"1/1/1/0301/1/0"}}};
  for (const auto& c : cases) {
    lines.EmptyDataSet();
    ModalSteps steps;
    steps.Answer(c.answer);
    TExtTransesSepTextImporter imp(*def, false);
    TBaseTextImporter::ImportText(imp, lines, kBatchKey, kBatchNum, kRangeStart, kRangeEnd,
                                  writeText("refused.txt", text));
    EXPECT_EQ(rows(), c.nums) << c.answer;
    ASSERT_EQ(steps.Messages.size(), 1);
    EXPECT_EQ(steps.Messages[0], ImportRowErrorQuestion(QStringLiteral("both amounts")));
  }
  lines.BeforePost = nullptr;
  lines.EmptyDataSet();
  TExtTransesSepTextImporter imp(*def, false);
  const QString bad = writeText("baddate.txt", "1;20240301;100;0;a\n2;20241345;200;0;b\n3;20240303;300;0;c\n");
  EXPECT_NE(
      errorOf([&] { TBaseTextImporter::ImportText(imp, lines, kBatchKey, kBatchNum, kRangeStart, kRangeEnd, bad); }),
      QStringLiteral("<no exception>"));
  EXPECT_EQ(rows(), QStringList{"1/1/1/0301/1/0"});
}

// The stop button is polled after every row; a confirmed stop keeps what
// was posted.
TEST_F(StatementImport, TheStopButtonEndsTheImport) {
  lines.AfterPost = [](TDataSet* ds) {
    if (ds->FieldByName(QStringLiteral("etr_OrderNum"))->AsInteger() == 2)
      if (TWaitForm* w = shownWaitForm())
        w->StopRequested = true;
  };
  ModalSteps steps;
  steps.Answer(mrYes);
  auto def = dbfDef();
  importDbf(*def, statementDbf());
  EXPECT_EQ(rows().size(), 2);
  EXPECT_EQ(steps.Messages, QStringList{persian(SWaitStopQuestion)});
}

// Typing an amount: "+-./0" or nothing moves it to the other side and puts
// the cursor there; a number clears the other side; while importing
// nothing moves.
TEST_F(StatementImport, TypingAnAmountKeepsOneSide) {
  auto* form = Create<TForm>(nullptr);
  auto* src = Create<TDataSource>(form);
  src->SetDataSet(&lines);
  TDBEdit* edits[2];
  for (int i = 0; i < 2; ++i) {
    edits[i] = Create<TDBEdit>(form);
    edits[i]->SetParent(form);
    edits[i]->SetBounds(10, 10 + 30 * i, 150, 24);
    edits[i]->SetDataSource(src);
    edits[i]->SetDataField(i ? QStringLiteral("etr_Cre") : QStringLiteral("etr_Deb"));
  }
  form->Show();
  form->activateWindow();
  TField* deb = lines.FieldByName(QStringLiteral("etr_Deb"));
  TField* cre = lines.FieldByName(QStringLiteral("etr_Cre"));
  const struct {
    const char* field;
    int deb, cre;
    const char* typed;
    int wantDeb, wantCre;
    int focused;  // -1: the focus stays
  } cases[] = {
      {"etr_Deb", 1500, 0, "-", 0, 1500, 1},    {"etr_Cre", 0, 900, "+", 900, 0, 0},
      {"etr_Deb", 1500, 0, "", 0, 1500, 1},     {"etr_Deb", 0, 700, "0.0", 0, 700, 1},
      {"etr_Cre", 200, 0, "1500", 0, 1500, -1}, {"etr_Deb", 0, 300, "-40", -40, 0, -1},
  };
  lines.Append();
  for (const auto& c : cases) {
    deb->SetAsCurrency(Currency::fromInt64(c.deb));
    cre->SetAsCurrency(Currency::fromInt64(c.cre));
    edits[0]->setFocus();
    ProcessMessages();
    lines.FieldByName(QString::fromLatin1(c.field))->SetText(QString::fromLatin1(c.typed));
    ProcessMessages();
    EXPECT_EQ(deb->AsCurrency(), Currency::fromInt64(c.wantDeb)) << c.field << " " << c.typed;
    EXPECT_EQ(cre->AsCurrency(), Currency::fromInt64(c.wantCre)) << c.field << " " << c.typed;
    if (c.focused >= 0) {
      EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edits[c.focused])) << c.field << c.typed;
    }
  }
  dm->BeginImport();
  deb->SetAsCurrency(Currency::fromInt64(1500));
  cre->SetText(QStringLiteral("-"));
  deb->SetText(QStringLiteral("0"));
  dm->EndImport();
  EXPECT_EQ(deb->AsCurrency(), Currency::fromInt64(1500));
  EXPECT_EQ(cre->AsCurrency(), Currency());
  lines.Cancel();
  form->Free();
}

// The unit adjustments: the named amount fields follow the statement's
// currency field or the main currency; other fields keep theirs.
TEST_F(StatementImport, TheAmountsFollowTheStatementsCurrency) {
  TDataSetDef* dsd = dm->dsd_ExtTranses;
  TReconDD_DM::SetExtTransAmountUnits(dsd, false);
  for (const char* n : {"etr_Deb", "etr_Cre", "etr_Amount", "etr_UnCheckedCrePos"}) {
    EXPECT_EQ(dsd->FindField(QString::fromLatin1(n))->UnitRelation(), urOtherCurrBased) << n;
    EXPECT_EQ(dsd->FindField(QString::fromLatin1(n))->UnitIdFieldName(), QStringLiteral("eb_CurrUnit")) << n;
  }
  EXPECT_EQ(dsd->FindField(QStringLiteral("etr_Num"))->UnitRelation(), urNone);
  TReconDD_DM::SetExtTransAmountUnits(dsd, true);
  EXPECT_EQ(dsd->FindField(QStringLiteral("etr_Cre"))->UnitRelation(), urMainCurrBased);
  EXPECT_EQ(dsd->FindField(QStringLiteral("etr_Cre"))->UnitIdFieldName(), QString());
}

}  // namespace
