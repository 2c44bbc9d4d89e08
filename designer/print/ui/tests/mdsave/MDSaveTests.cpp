// The column-set editor opened from the column-set dialog over served rows
// on both backends, in process and through vivur-server: its save writes
// pmd_Dfm, which reads back to the same grid.
#include "designer/print/tests/MDDefFixture.h"

#include "controls/ZfdUtilCtrls.h"
#include "designer/print/ui/MDEditForm.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/tests/CupsQueue.h"

#include <map>

namespace {

class TAnsweringEditForm : public TMDEditForm {
 public:
  using TMDEditForm::TMDEditForm;
  std::function<int(int, TPersistent*)> OnEdit;
  int EditComponent(int hint, TPersistent* part, int, int) override { return OnEdit ? OnEdit(hint, part) : 2; }
};

QStringList bandsOf(TZpdMetaData* md) {
  QStringList out;
  for (int r = 0; r < md->Rows()->Count(); ++r)
    out << md->Rows()->Items(r)->BandName();
  return out;
}

// A new column set "set" on a plain template of the kind, chosen in the
// dialog, and its editor on the new set with two columns appended to the
// first.
struct TNewSetEditor {
  int plain = 0, set = 0;
  TAnsweringEditForm* f = nullptr;
};

class MDSaveTest : public MDDefDialog {
 protected:
  TNewSetEditor openNewSet() {
    TNewSetEditor n;
    n.plain = insert("plain", Kind, -1, -1, 9);
    n.set = insertSet("set", n.plain, -1, 1);
    openSets();
    current(n.set);
    n.f = Create<TAnsweringEditForm>(nullptr, n.plain, QStringLiteral("set"), md);
    n.f->Prepare(QString());
    EXPECT_EQ(n.f->Model()->Cols()->Count(), 1);
    EXPECT_EQ(n.f->Model()->Cols()->Items(0)->Width(), 20.0);
    n.f->btn_AppendColClick(nullptr);
    n.f->btn_AppendColClick(nullptr);
    return n;
  }
  // The set's stored text, and an editor reopened on it.
  QString storedText(int set) {
    auto cur = conn->query(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_Num = ?"), {DbValue(set)});
    return cur->next() ? cur->value(0).toString() : QString();
  }
  TAnsweringEditForm* reopen(int plain, const QString& stored) {
    auto* again = Create<TAnsweringEditForm>(nullptr, plain, QStringLiteral("set"), md);
    again->Prepare(stored);
    EXPECT_QEQ(again->GetDfmText(), stored);
    return again;
  }
};

TEST_P(MDSaveTest, TheEditorsSaveIsReadBackFromTheDatabase) {
  const auto [plain, set, f] = openNewSet();
  f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
  f->OnEdit = [](int, TPersistent* part) {
    static_cast<TZpdRow*>(part)->SetGrpFieldDesc(u8("نام"));
    return 1;
  };
  f->btn_AddGroupRowClick(nullptr);
  f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
  f->btn_AddChildRowClick(nullptr);
  TZpdRow* detail = f->Model()->FindRow(QStringLiteral("DetailBand"));
  detail->Cell(0)->SetColSpan(3);
  detail->Cell(0)->SetFixCap(QStringLiteral("Wide"));
  ASSERT_TRUE(f->Modified());
  f->btn_SaveClick(nullptr);
  EXPECT_FALSE(f->Modified());
  const QString text = f->GetDfmText();
  const QStringList bands = bandsOf(f->Model());
  f->Free();

  const QString stored = storedText(set);
  EXPECT_QEQ(stored, text);
  // Reopened from the stored text: the same rows, columns and cells.
  TAnsweringEditForm* again = reopen(plain, stored);
  EXPECT_EQ(bandsOf(again->Model()), bands);
  EXPECT_EQ(again->Model()->Cols()->Count(), 3);
  EXPECT_EQ(again->Model()->FindRow(QStringLiteral("DetailBand"))->Cell(0)->ColSpan(), 3);
  EXPECT_QEQ(again->sg_MetaData->Cells(0, again->Model()->Rows()->IndexOfBandName(QStringLiteral("MDGrp1")) + 1),
             u8("گروه بر اساس نام"));
  again->Free();
}

// ---- a report printed with a column set made in the editor

constexpr int kUnits = 300;
const QString kCarriedIn = u8("جمع منقول از صفحه قبل");
const QString kCarriedOut = u8("جمع نقل به صفحه بعد");

int unitCode(int i) { return 5000 + i * 7; }
QString unitName(int i) { return QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')); }
// Five words (the column holds 30 characters): too long for the narrow
// column, so the text wraps.
QString unitOther(int i) {
  QStringList words;
  for (const char* w : {"Wa", "Wb", "Wc", "Wd", "We"}) words << QLatin1String(w) + QString::number(i);
  return words.join(QLatin1Char(' '));
}

// The whole numbers of a line, commas taken as digit groups.
QList<qint64> numbersIn(QString text) {
  text.remove(QLatin1Char(','));
  QList<qint64> out;
  for (auto it = QRegularExpression(QStringLiteral("(?<![\\w.])(\\d+)(?![\\w.])")).globalMatch(text); it.hasNext();)
    out << it.next().captured(1).toLongLong();
  return out;
}

// The first line holding `part`; the extraction may part the letters of a
// Persian word with blanks.
QString lineWith(const QString& page, QString part) {
  part.remove(QLatin1Char(' '));
  for (const QString& l : page.split(QLatin1Char('\n')))
    if (QString(l).remove(QLatin1Char(' ')).contains(part)) return l;
  return {};
}

QString nf(const QString& s) { return s.normalized(QString::NormalizationForm_KC); }

// The cell at (band, col) as its pages leave it after `fill`, through the
// editor's cell command.
void editCell(TAnsweringEditForm* f, const char* band, int col, std::function<void(TZpdCell*)> fill) {
  f->Select(f->Model()->Rows()->IndexOfBandName(QString::fromLatin1(band)), col);
  f->OnEdit = [fill](int, TPersistent* part) {
    fill(static_cast<TZpdCell*>(part));
    return 1;
  };
  f->btn_ModifyCellClick(nullptr);
  f->OnEdit = nullptr;
}

void fieldOf(TZpdCell* c, TDataDef* dd, const char* field, TZpdMDAggOp op = paoNone) {
  c->SetCellContentKind(ckField);
  c->SetDataSetDef(dd->_DataSetDef());
  c->SetFieldName(QString::fromLatin1(field));
  c->SetFieldDesc(dd->_DataSetDef()->FindField(c->FieldName())->Desc);
  c->SetAggOp(op);
  c->FormatDef()->Format().DigitShape = dsLatin;
}

TEST_P(MDSaveTest, AColumnSetMadeInTheEditorPrintsTheReportOfItsKind) {
  // 300 units in five groups by their fraction digits.
  conn->execute(QStringLiteral("delete from _Units"));
  conn->beginTransaction();
  for (int i = 1; i <= kUnits; ++i)
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name, ut_OtherName, ut_FracCount) values (?, ?, ?, ?)"),
                  {DbValue(unitCode(i)), DbValue(unitName(i)), DbValue(unitOther(i)), DbValue(i % 5)});
  conn->commit();
  TDataDef* dd = app->dd_Units;
  // The shipped units list offers no field to group by; this report groups
  // by the fraction digits.
  TDDField* frac = dd->_DataSetDef()->FindField(QStringLiteral("ut_FracCount"));
  ASSERT_NE(frac, nullptr);
  frac->CanGroup = true;

  // Code, name with the other name, fraction digits; grouped by the
  // fraction digits with the group's sum of codes in its footer, and the
  // moving sum of the codes in the list's footer.
  const auto [plain, set, f] = openNewSet();
  f->Model()->Cols()->Items(0)->SetWidth(30);
  f->Model()->Cols()->Items(1)->SetWidth(24);
  f->Model()->Cols()->Items(2)->SetWidth(50);
  editCell(f, "DetailBand", 0, [dd](TZpdCell* c) { fieldOf(c, dd, "ut_Code"); });
  editCell(f, "DetailBand", 1, [dd](TZpdCell* c) {
    c->SetCellContentKind(ckExprMemo);
    for (const char* field : {"ut_Name", "ut_OtherName"}) {
      TZpdMemoVar* v = c->MemoVars()->Add();
      v->SetDataSetDef(dd->_DataSetDef());
      v->SetFieldName(QString::fromLatin1(field));
      v->SetFieldDesc(dd->_DataSetDef()->FindField(v->FieldName())->Desc);
    }
    // Each "$" takes the next variable.
    c->SetFixCap(QStringLiteral("$ $"));
    c->SetWordWrap(true);
    c->SetAutoStretch(true);
  });
  editCell(f, "DetailBand", 2, [dd](TZpdCell* c) { fieldOf(c, dd, "ut_FracCount"); });
  editCell(f, "HdrBand", 1, [](TZpdCell* c) { c->SetFixCap(u8("نام و نام ديگر")); });
  const QString codeTitle = dd->_DataSetDef()->FindField(QStringLiteral("ut_Code"))->Desc;
  const QString fracTitle = dd->_DataSetDef()->FindField(QStringLiteral("ut_FracCount"))->Desc;
  f->Select(f->Model()->Rows()->IndexOfBandName(QStringLiteral("DetailBand")), 0);
  f->OnEdit = [&](int, TPersistent* part) {
    static_cast<TZpdRow*>(part)->SetGrpFieldName(QStringLiteral("ut_FracCount"));
    static_cast<TZpdRow*>(part)->SetGrpFieldDesc(fracTitle);
    return 1;
  };
  f->btn_AddGroupRowClick(nullptr);
  editCell(f, "MDGrpFtr1", 0, [dd](TZpdCell* c) {
    fieldOf(c, dd, "ut_Code", paoSum);
    c->SetFixCap(u8("جمع گروه "));
    c->SetResetAfterPrint(true);
  });
  editCell(f, "FtrBand", 0, [dd](TZpdCell* c) { fieldOf(c, dd, "ut_Code", paoMovingSum); });
  editCell(f, "FtrBand", 2, [](TZpdCell* c) {
    c->SetFixCap(u8("جمع كل"));
    c->SetUseForMovingSumStr(true);
    c->SetHdrMovingSumStr(kCarriedIn);
    c->SetFtrMovingSumStr(kCarriedOut);
  });
  // The field's caption went into the header's title.
  const int hdr = f->Model()->Rows()->IndexOfBandName(QStringLiteral("HdrBand"));
  ASSERT_GE(hdr, 0);
  EXPECT_QEQ(f->Model()->Rows()->Items(hdr)->Cell(0)->FixCap(), codeTitle);
  EXPECT_QEQ(f->Model()->Rows()->Items(hdr)->Cell(2)->FixCap(), fracTitle);
  f->btn_SaveClick(nullptr);
  ASSERT_FALSE(f->Modified());
  const QString text = f->GetDfmText();
  f->Free();

  // Reopened from the database: the same text.
  const QString stored = storedText(set);
  EXPECT_QEQ(stored, text);
  reopen(plain, stored)->Free();

  // The kind's report printed with the column set into a PDF.
  const QString pdf = testkit::tempDir() + QStringLiteral("/unit-list-%1-%2.pdf")
                                               .arg(DbTesting::backendName(backend()))
                                               .arg(isHttp() ? "http" : "local");
  QFile::remove(pdf);
  TPrnTemplate* run = Create<TSimpleTemplate>(nullptr, false, Kind, set, app->SingleMDCDS(), app->SingleZpdCDS(),
                                              static_cast<IAppServer*>(app->DCOMConn()), dd);
  run->Report->PrinterSettings()->PrintToFile = true;
  run->Report->PrinterSettings()->OutputFileName = pdf;
  RunPrnTemplate(run, PrnModePrint);
  if (run) run->Free();
  const QStringList pages = cupsqueue::PdfPageTexts(pdf, true);
  ASSERT_GE(pages.size(), 3) << pdf.toStdString();

  // Which units each page holds.
  std::map<int, int> pageOf;
  const QRegularExpression unitRef(QStringLiteral("\\bN(\\d{3})\\b"));
  for (int p = 0; p < pages.size(); ++p)
    for (auto it = unitRef.globalMatch(pages[p]); it.hasNext();) pageOf[it.next().captured(1).toInt()] = p;
  ASSERT_EQ(int(pageOf.size()), kUnits) << pages.value(0).toStdString();

  // Each page: the titles, and the moving sum carried in and out.
  qint64 carried = 0;
  const int last = int(pages.size()) - 1;
  for (int p = 0; p <= last; ++p) {
    const QString& t = pages[p];
    for (const QString& title : {codeTitle, u8("نام و نام ديگر"), fracTitle})
      EXPECT_TRUE(t.contains(nf(title))) << title.toStdString() << " on page " << p + 1;
    if (p > 0) {
      EXPECT_TRUE(numbersIn(lineWith(t, nf(kCarriedIn))).contains(carried))
          << "page " << p + 1 << " carries in " << carried << ": " << lineWith(t, nf(kCarriedIn)).toStdString();
    } else {
      EXPECT_FALSE(t.contains(nf(kCarriedIn)));
    }
    for (const auto& [unit, page] : pageOf)
      if (page == p) carried += unitCode(unit);
    if (p < last) {
      EXPECT_TRUE(numbersIn(lineWith(t, nf(kCarriedOut))).contains(carried))
          << "page " << p + 1 << " carries out " << carried << ": " << lineWith(t, nf(kCarriedOut)).toStdString();
    }
  }
  EXPECT_FALSE(pages[last].contains(nf(kCarriedOut)));
  EXPECT_TRUE(numbersIn(lineWith(pages[last], nf(u8("جمع كل")))).contains(carried));

  // Each group's footer sum is the database's sum.
  const QString all = pages.join(QLatin1Char('\n'));
  QList<qint64> printedSums;
  for (const QString& l : all.split(QLatin1Char('\n')))
    if (l.contains(nf(u8("جمع گروه")))) printedSums << numbersIn(l);
  auto sums = conn->query(QStringLiteral("select sum(ut_Code) from _Units group by ut_FracCount"));
  int groups = 0;
  for (; sums->next(); ++groups)
    EXPECT_TRUE(printedSums.contains(sums->value(0).toInt64())) << "group sum " << sums->value(0).toInt64();
  EXPECT_EQ(groups, 5);
  EXPECT_EQ(printedSums.size(), groups);

  // The two-field text of every unit: the name, and the other name wrapped
  // onto the lines below it, before the next unit's (a row split at a page
  // end goes on after the next page's header).
  const QStringList lines = all.split(QLatin1Char('\n'));
  int wrapped = 0;
  for (int at = 0; at < lines.size(); ++at) {
    const QRegularExpressionMatch unit = unitRef.match(lines[at]);
    if (!unit.hasMatch()) continue;
    const QString end = QStringLiteral("We%1").arg(unit.captured(1).toInt());
    EXPECT_FALSE(lines[at].contains(end)) << lines[at].toStdString();
    for (int next = at + 1; next < lines.size() && !unitRef.match(lines[next]).hasMatch(); ++next)
      if (lines[next].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(end)))) {
        ++wrapped;
        break;
      }
  }
  EXPECT_EQ(wrapped, kUnits);
}

VIVUR_CDSFRAME_ROADS(MDSaveTest);

}  // namespace
