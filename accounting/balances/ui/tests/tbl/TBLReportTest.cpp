// The comprehensive trial balance's screen, dialogs and print against the
// books with details, on both backends, in process and over vivur-server:
// the screen's amount columns come from its grid's designer data and
// balance; the details command opens the row's account with the row's
// detail conditions (is-null for a line without the detail, the code and
// its subtree for a converted detail, nothing for a level not taken); the
// menu hides what the row has not; the content page refuses a missing or
// deleted definition; the statement is read through the report's
// definition (over HTTP a user without facility 1158 is refused); the
// print shows a designed amount and account-level column in its PDF; the
// spreadsheet's column names map to the report's fields; the export shows
// the enabled tags and the header values and offers its voucher
// parameters, and its template refuses a user without the report's
// facility with an error; and each opening docks a report of its own.
#include "../BalancePrintKit.h"
#include "../DetBalanceFixture.h"
#include "../GridShown.h"

#include "accounting/balances/ui/MLBalContentFrame.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/balances/ui/TBLCalcer.h"
#include "accounting/balances/ui/TBLDef.h"
#include "accounting/balances/ui/TBLDlg.h"
#include "accounting/balances/ui/TBLReport.h"
#include "accounting/ledgers/ui/BaseTransMDRep.h"
#include "client/Settings.h"
#include "client/ui/ATTagsDef.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/sheet/XlsxEditor.h"
#include "platform/testkit/SheetCheck.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/XLExport.h"
#include "ui/framework/tests/ModalSteps.h"

#include <QJsonArray>

#include "mlbal/MLBalRefusal.h"

namespace {

using mlbaltest::refusal;

class TBLReport : public balprint::PrintBooks<DetBalanceBooks> {
 protected:
  void TearDown() override {
    for (TTBLCDSFrame* f : frames)
      f->Free();
    frames.clear();
    if (host)
      DropReportHost(host);
    balprint::PrintBooks<DetBalanceBooks>::TearDown();
  }
  static void choose(TTBLParams& p) {
    p.ArtParams.PeriodKind = 0;
    p.ArtParams.HideNoRems = false;
  }
  TTBLCDSFrame* open(const std::function<void(TTBLDef*)>& define = {}) {
    auto* f = Create<TTBLCDSFrame>();
    frames.push_back(f);
    choose(f->GetParams());
    chooseAll(f->GetParams().ArtParams);
    if (define)
      define(f->GetParams().ArtParams.Def);
    EXPECT_TRUE(f->PrepareReport(false));
    return f;
  }
  static int intOf(TDataSet* ds, const char* field) { return ds->FieldByName(QLatin1String(field))->AsInteger(); }
  static bool locate(TDataSet* ds, int acc, int det1) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (intOf(ds, "tbl_AccKey") == acc && intOf(ds, "tbl_Det1Key") == det1)
        return true;
    return false;
  }
  static int64_t sumOf(TDataSet* ds, const char* field) {
    int64_t s = 0;
    for (ds->First(); !ds->Eof(); ds->Next())
      s += ds->FieldByName(QLatin1String(field))->AsCurrency().raw();
    return s;
  }
  // A workbook with the report's table "TBL" of `columns` and, when asked,
  // the parameters' table "TBLP" on a sheet of its own; openpyxl's output.
  static QString prepareWorkbook(const QString& path, const QStringList& columns, bool params) {
    const char program[] = R"PY(
import sys
import openpyxl
from openpyxl.utils import get_column_letter
from openpyxl.worksheet.table import Table
def table(ws, name, columns):
    ws.append(columns)
    ws.add_table(Table(displayName=name, ref="A1:%s2" % get_column_letter(len(columns))))
wb = openpyxl.Workbook()
wb.active.title = "TBL"
table(wb.active, "TBL", sys.argv[2].split(","))
if sys.argv[3] == "1":
    table(wb.create_sheet("Params"), "TBLP", ["ID", "DESC", "VALUE"])
wb.save(sys.argv[1])
)PY";
    return sheettest::RunPython(QString::fromUtf8(program), {path, columns.join(QLatin1Char(',')),
                                                             params ? QStringLiteral("1") : QStringLiteral("0")});
  }
  int saveDef(const QString& name) {
    TTBLDef* def = Create<TTBLDef>(nullptr);
    const int key = app->InsertInstance(0, name, QString::fromLatin1(STBLDefClassName), def->ToDfmText(), 0, 0);
    def->Free();
    return key;
  }
  std::vector<TTBLCDSFrame*> frames;
  // The main window the opener docks in, when a test shows one.
  TParentForm* host = nullptr;
};

// The conditions an opened report was given.
struct Opened {
  int key = 0;
  QStringList conds;  // "field op code"
};

struct OpenerSpy {
  unsigned message;
  std::vector<Opened> opened;
  TTransMDRepOpener previous;
  explicit OpenerSpy(unsigned m) : message(m) {
    const TTransMDRepOpener* before = FindTransMDRepOpener(m);
    previous = before ? *before : TTransMDRepOpener();
    SetTransMDRepOpener(m, [this](const TTransMDRepDrill& d) {
      Opened o{d.MasterKey, {}};
      for (int i = 0; i < d.DetFilter->Conds()->Count(); ++i) {
        const TFilterCond* c = d.DetFilter->Conds()->Items(i);
        o.conds << QStringLiteral("%1 %2 %3").arg(c->FieldName).arg(int(c->Operator)).arg(c->CondStr);
      }
      opened.push_back(o);
    });
  }
  ~OpenerSpy() { SetTransMDRepOpener(message, previous); }
};

}  // namespace

TEST_P(TBLReport, TheScreensAmountColumnsComeFromItsGridAndBalance) {
  TTBLCDSFrame* f = open();
  TDataSet* ds = f->DynCDS.get();
  ASSERT_GT(ds->RecordCount(), 0);
  EXPECT_TRUE(ds->ReadOnly) << "the rows are the calculator's";
  for (const char* name : {"tbl_Amnt_24", "tbl_Amnt_25", "tbl_Amnt_28", "tbl_Amnt_29"})
    ASSERT_TRUE(ds->FindField(QLatin1String(name))) << name;
  EXPECT_EQ(sumOf(ds, "tbl_Amnt_24"), sumOf(ds, "tbl_Amnt_25")) << "the debits equal the credits";
  EXPECT_EQ(sumOf(ds, "tbl_Amnt_28"), sumOf(ds, "tbl_Amnt_29")) << "so do the remainders";
  EXPECT_GT(sumOf(ds, "tbl_Amnt_24"), 0);
  // As the grid shows them, on the rows of the lines without detail 1:
  // cash's debits 40 + 5, bank's credits 7 + 25.
  const struct {
    int acc;
    const char* field;
    int rials;
  } cells[] = {{cash, "tbl_Amnt_24", 45}, {cash, "tbl_Amnt_25", 0}, {cash, "tbl_Amnt_28", 45},
               {bank, "tbl_Amnt_25", 32}, {bank, "tbl_Amnt_28", 0}, {bank, "tbl_Amnt_29", 32}};
  for (const auto& c : cells) {
    ASSERT_TRUE(locate(ds, c.acc, 0));
    EXPECT_EQ(balgrid::ShownAmountIn(f->dbg_Rep, c.field), Currency::fromInt64(c.rials))
        << c.acc << " " << c.field << ": " << balgrid::ShownIn(f->dbg_Rep, c.field).toStdString();
  }

  // Header values: the frame's grid asks and the frame's parameters answer.
  f->GetParams().ArtParams.Def->DefName = QStringLiteral("تراز نمونه");
  f->GetParams().PrepareCaptions();
  TDataDef* dd = MLBalDD().dd_TBL;
  QVariant value;
  dd->OnGetVDataInFrame(nullptr, f->dbg_Rep, dd->VirtualFields()->FindByContentId(200), value);
  EXPECT_EQ(value.toString(), QStringLiteral("تراز نمونه"));
}

TEST_P(TBLReport, TheDetailsCommandCarriesTheRowsDetailConditions) {
  OpenerSpy spy(tmmAccTrans);
  // Detail 1 at level 1 (p1, p2 under P), detail 2 operational, detail 3
  // not taken.
  TTBLCDSFrame* f = open([](TTBLDef* d) {
    d->CnvPack()->Det1App = tdaLevel;
    d->CnvPack()->Det1Level = 1;
    d->CnvPack()->Det2App = tdaOperational;
  });
  TDataSet* ds = f->DynCDS.get();
  auto stand = [ds](int acc, int det1, int det2) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (intOf(ds, "tbl_AccKey") == acc && intOf(ds, "tbl_Det1Key") == det1 && intOf(ds, "tbl_Det2Key") == det2)
        return true;
    return false;
  };
  auto cond = [](const char* field, TFilterOperator op, const QString& code) {
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(field)).arg(int(op)).arg(code);
  };
  ASSERT_TRUE(stand(cash, P, q1));
  EXPECT_EQ(f->RowAccKey(), cash);
  EXPECT_EQ(f->RowDetKey(), P);
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(spy.opened.size(), 1u);
  EXPECT_EQ(spy.opened[0].key, cash);
  EXPECT_EQ(spy.opened[0].conds, (QStringList{cond("tr_Det1Code", foStartsWith, QStringLiteral("10")),
                                              cond("tr_Det2Code", foEQ, QStringLiteral("2001"))}))
      << "the subtree of P, q1 itself, nothing for the levels not taken";
  ASSERT_TRUE(stand(cash, 0, p2));
  f->btn_ViewClick(nullptr);
  ASSERT_EQ(spy.opened.size(), 2u);
  EXPECT_EQ(spy.opened[1].conds, (QStringList{cond("tr_Det1Code", foIsNull, QString()),
                                              cond("tr_Det2Code", foEQ, QStringLiteral("1002"))}))
      << "no detail 1 on the row's lines";
  EXPECT_EQ(f->GetParams().Filter()->Conds()->Count(), 0) << "the report's own filter stays";

  // The plain item opens with the report's filter only.
  EXPECT_TRUE(f->OpenDrill(f->mi_AccTrans));
  ASSERT_EQ(spy.opened.size(), 3u);
  EXPECT_TRUE(spy.opened[2].conds.isEmpty());

  // The menu: no tag columns, no tag items; a detail row shows its items.
  f->menu_DisplayPopup(nullptr);
  EXPECT_TRUE(f->mi_AccTrans->Visible());
  EXPECT_FALSE(f->mi_AccDetTagDateLedger->Visible());
  EXPECT_TRUE(f->mi_DetTrans->Visible());
  EXPECT_TRUE(f->mi_ViewTransList->Enabled());
}

// The due-date and document items are answered by the reports registered
// under their names: none registered, they stay hidden; registered, the
// plain items open the row's account or detail with the report's filter,
// the combination items the account's report with the row's conditions.
TEST_P(TBLReport, TheDueDateAndDocumentItemsOpenTheirRegisteredReports) {
  struct Spy {
    QString item;
    std::vector<TBalAccountDrill> opened;
    std::vector<int> conds;
    explicit Spy(const char* name) : item(QString::fromLatin1(name)) {
      RegisterBalanceAccountDrill(item, [this](const TBalAccountDrill& d) {
        opened.push_back(d);
        conds.push_back(d.ArtConds ? d.ArtConds->Conds()->Count() : -1);
      });
    }
    ~Spy() { RegisterBalanceAccountDrill(item, {}); }
  };
  TTBLCDSFrame* f = open([](TTBLDef* d) { d->CnvPack()->Det2App = tdaOperational; });
  TDataSet* ds = f->DynCDS.get();
  auto stand = [ds](int acc, int det1, int det2) {
    for (ds->First(); !ds->Eof(); ds->Next())
      if (intOf(ds, "tbl_AccKey") == acc && intOf(ds, "tbl_Det1Key") == det1 && intOf(ds, "tbl_Det2Key") == det2)
        return true;
    return false;
  };
  ASSERT_TRUE(stand(cash, 0, p2));
  f->menu_DisplayPopup(nullptr);
  for (TMenuItem* mi : {f->mi_AccDoc, f->mi_AccDetDoc, f->mi_DetDueDateLedger})
    EXPECT_FALSE(mi->Visible()) << mi->Name().toStdString() << " without a registered report";
  EXPECT_FALSE(f->OpenDrill(f->mi_AccDetDoc));

  Spy doc("mi_AccDoc"), due("mi_DetDueDateLedger");
  f->menu_DisplayPopup(nullptr);
  EXPECT_TRUE(f->mi_AccDoc->Visible());
  EXPECT_TRUE(f->mi_AccDetDoc->Visible());
  EXPECT_FALSE(f->mi_AccDetTagDoc->Visible()) << "no tag columns";
  EXPECT_TRUE(f->mi_DetDueDateLedger->Visible());
  EXPECT_FALSE(f->mi_AccTransDoc->Visible()) << "its report is not registered";

  EXPECT_TRUE(f->OpenDrill(f->mi_AccDoc));
  EXPECT_TRUE(f->OpenDrill(f->mi_AccDetDoc));
  ASSERT_EQ(doc.opened.size(), 2u);
  EXPECT_EQ(doc.opened[0].AccKey, cash);
  EXPECT_EQ(doc.conds[0], 0) << "the report's own filter";
  EXPECT_EQ(doc.opened[1].AccKey, cash);
  EXPECT_EQ(doc.conds[1], 2) << "detail 1 is null, detail 2 is p2's code";
  EXPECT_EQ(f->GetParams().Filter()->Conds()->Count(), 0) << "the report's own filter stays";
  EXPECT_TRUE(f->OpenDrill(f->mi_DetDueDateLedger));
  ASSERT_EQ(due.opened.size(), 1u);
  EXPECT_EQ(due.opened[0].DetKey, p2);
  EXPECT_EQ(due.opened[0].AccKey, 0);
}

TEST_P(TBLReport, ARowWithoutAnAccountOpensNoAccountReport) {
  OpenerSpy spy(tmmAccTrans);
  TTBLCDSFrame* f = open([](TTBLDef* d) { d->CnvPack()->AccApp = taaNone; });
  TDataSet* ds = f->DynCDS.get();
  ASSERT_TRUE(locate(ds, -1, 0));
  EXPECT_EQ(f->RowAccKey(), 0);
  EXPECT_EQ(f->RowDetKey(), 0);
  EXPECT_FALSE(f->OpenDrill(f->mi_ViewTransList));
  EXPECT_FALSE(f->OpenDrill(f->mi_AccTrans));
  EXPECT_TRUE(spy.opened.empty());
  f->menu_DisplayPopup(nullptr);
  EXPECT_FALSE(f->mi_AccTrans->Visible());
  EXPECT_FALSE(f->mi_DetTrans->Visible());
  EXPECT_FALSE(f->mi_ViewTransList->Enabled());
}

TEST_P(TBLReport, TheContentPageRefusesAMissingOrDeletedDefinition) {
  TTBLCDSFrame* f = open();
  const int key = saveDef(QStringLiteral("تراز اول"));
  ASSERT_GT(key, 0);
  auto* dlg = Create<TTBLDlg>(nullptr);
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  } free{dlg};
  f->GetParams().ArtParams.Def->DefKey = key;
  dlg->ParamsToControls(f);
  TTBLContentFrame* c = dlg->Pages.ContentFrame;
  EXPECT_EQ(c->ChosenKey(), key);
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), QString());
  dlg->ControlsToParams(f);
  EXPECT_EQ(f->GetParams().ArtParams.Def->DefName, QStringLiteral("تراز اول"));
  EXPECT_TRUE(f->GetParams().ArtParams.OpeningSpecial);

  c->cb_TBLDef->SetItemIndex(-1);
  EXPECT_EQ(refusal([dlg] { dlg->CheckParams(); }), QString::fromUtf8(STBLNoDef));
  // Deleted meanwhile.
  dlg->ParamsToControls(f);
  app->DeleteInstance(key);
  EXPECT_EQ(refusal([dlg, f] { dlg->ControlsToParams(f); }),
            QString::fromUtf8(STBLDefNotFound).replace(QStringLiteral("%s"), QString::fromUtf8(STBLDefKind)));
}

// Over HTTP a user who lost the report's facility is refused the
// statement; the rows stay as they were.
TEST_P(TBLReport, TheStatementIsReadThroughTheReportsDefinition) {
  TTBLCDSFrame* f = open();
  TDynamicCDS* ds = f->DynCDS.get();
  const int rows = ds->RecordCount();
  ASSERT_GT(rows, 0);
  if (!isHttp())
    return;  // in process the requests run as the administrator
  withoutRights({FacTBL});
  EXPECT_FALSE(refusal([&] { TTBLCDSFrame::Calculate(f->GetParams(), ds, nullptr); }).isEmpty());
  EXPECT_EQ(ds->RecordCount(), rows);
  EXPECT_TRUE(ds->ReadOnly);
  withoutRights({});
  EXPECT_EQ(refusal([&] { TTBLCDSFrame::Calculate(f->GetParams(), ds, nullptr); }), QString());
}

TEST_P(TBLReport, ThePrintShowsADesignedAmountAndAccountLevelColumnInItsPdf) {
  VIVUR_REQUIRE(cupsqueue::Ready(), "private CUPS with the cups-pdf queue (scripts/test-services.sh)");
  TDataSetDef* dsd = MLBalDD().dsd_TBL;
  QString dfm = balprint::columnSetDfm(dsd, {200}, {{"tbl_AccName", 50}, {"tbl_AccPatName", 50}, {"tbl_Amnt", 40}});
  auto designerData = [&dfm](const char* field, const char* xml) {
    const QString key = QStringLiteral("FieldName = '%1'").arg(QLatin1String(field));
    const int at = dfm.indexOf(key);
    ASSERT_GE(at, 0) << field;
    const int lineStart = dfm.lastIndexOf(QLatin1Char('\n'), at) + 1;
    const QString indent = dfm.mid(lineStart, at - lineStart);
    dfm.insert(at + key.size(), QStringLiteral("\n%1XMLData = '%2'").arg(indent, QString::fromLatin1(xml)));
  };
  // The level-1 account's name, and the period's debit turnover.
  designerData("tbl_AccPatName", "<_VQXML Mode=\"1\" Level=\"1\"/>");
  designerData("tbl_Amnt", "<_VQXML Kind=\"3\" Category=\"0\"/>");
  const int num = StoreColumnSet(*conn, TBLKind, "TSimpleTemplate", dfm);
  app->GetSettings()->SetUserMDDef(TBLKind, num, false);

  TTBLCDSFrame* f = open();
  f->GetParams().ArtParams.Def->DefName = QStringLiteral("تراز چاپي");
  TPrnTemplate* run = f->CreatePrnTemplate();
  auto* t = static_cast<TTBLPrnTmpl*>(run);
  f->PreparePrnTemplate(t);
  EXPECT_EQ(t->Params().ArtParams.Def->DefName, QStringLiteral("تراز چاپي"));
  const QString pdf = balprint::pdfOf(t, "tbl.pdf");
  RunPrnTemplate(run, PrnModePrint);
  TDataSet* rows = t->DynCDS.get();
  ASSERT_TRUE(rows->FindField(QStringLiteral("tbl_Amnt_18"))) << "the cell's amount made its column";
  ASSERT_TRUE(rows->FindField(QStringLiteral("tbl_AccPatName_L1")));
  ASSERT_TRUE(locate(rows, cash, 0));
  EXPECT_EQ(rows->FieldByName(QStringLiteral("tbl_AccPatName_L1"))->AsString(), u("دارايي"));
  const QString shown = rows->FieldByName(QStringLiteral("tbl_Amnt_18"))->DisplayText();
  EXPECT_FALSE(shown.isEmpty());
  const QString text = balprint::bare(balprint::checkedText(pdf));
  EXPECT_TRUE(text.contains(balprint::bare(shown))) << shown.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(balprint::bare(u("دارايي")))) << "the account-level column";
  EXPECT_TRUE(text.contains(balprint::bare(QStringLiteral("تراز چاپي")))) << "the definition's name header";
  run->Free();
}

// A prepared workbook: the report's table "TBL" with an account column,
// two amount columns by their spreadsheet names and the level-1 account.
TEST_P(TBLReport, TheSpreadsheetColumnsFillAPreparedWorkbook) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  const QString path = testkit::tempDir() + QStringLiteral("/tbl.xlsx");
  ASSERT_EQ(prepareWorkbook(path, {"XKEY", "tbl_AccCode", "tbl_Det1Key", "DEB5", "CREREM5", "AccPatName_L1"}, false),
            QString());
  std::map<std::pair<QString, int>, std::pair<double, double>> want;  // (code, det1) -> (DEB5, CREREM5)
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = CreateForExcel([](IAppServer*, TDataDef*) -> TPrnTemplate* { return Create<TTBLPrnTmpl>(nullptr); },
                            MLBalDD().dd_TBL, book.Tables());
    auto* t = static_cast<TTBLPrnTmpl*>(x->Template);
    choose(t->Params());
    chooseAll(t->Params().ArtParams);
    x->XL_Export({});
    book.Save();
    TDataSet* rows = t->DynCDS.get();
    ASSERT_TRUE(rows->FindField(QStringLiteral("tbl_Amnt_24")));
    ASSERT_TRUE(rows->FindField(QStringLiteral("tbl_Amnt_29")));
    for (rows->First(); !rows->Eof(); rows->Next())
      want[{rows->FieldByName(QStringLiteral("tbl_AccCode"))->AsString(), intOf(rows, "tbl_Det1Key")}] = {
          rows->FieldByName(QStringLiteral("tbl_Amnt_24"))->AsCurrency().toDouble(),
          rows->FieldByName(QStringLiteral("tbl_Amnt_29"))->AsCurrency().toDouble()};
  }
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonObject cells = book[QStringLiteral("sheets")].toArray().at(0).toObject()[QStringLiteral("cells")].toObject();
  // A cell past the table is absent: invalid, not null (the non-const
  // object's [] would add a null value, valid as a variant).
  auto value = [&cells](char col, int row) {
    const QJsonValue cell = cells.value(QStringLiteral("%1%2").arg(QLatin1Char(col)).arg(row));
    return cell.isObject() ? cell.toObject().value(QStringLiteral("value")).toVariant() : QVariant();
  };
  int row = 2;
  bool cashLevel = false;
  for (; value('B', row).isValid(); ++row) {
    const auto key = std::make_pair(value('B', row).toString(), value('C', row).toInt());
    ASSERT_EQ(want.count(key), 1u) << key.first.toStdString() << " " << key.second;
    // Amounts as the report's rows hold them.
    EXPECT_DOUBLE_EQ(value('D', row).toDouble(), want[key].first) << row;
    EXPECT_DOUBLE_EQ(value('E', row).toDouble(), want[key].second) << row;
    if (key.first == QLatin1String("101") && key.second == 0)
      EXPECT_DOUBLE_EQ(value('D', row).toDouble(), 45.0) << "cash's debits without detail 1, at their scale";
    if (key.first == QLatin1String("102") && key.second == 0)
      EXPECT_DOUBLE_EQ(value('E', row).toDouble(), 32.0) << "bank's credit remainder without detail 1";
    if (key.first == QLatin1String("101"))
      cashLevel = value('F', row).toString() == u("دارايي");
  }
  EXPECT_EQ(row - 2, int(want.size())) << "one sheet row per report row";
  EXPECT_TRUE(cashLevel) << "the level-1 account of 101";
}

// The export made by the template: the value fields of the enabled tags
// reach the workbook although the screens show only the tags' names, a
// disabled tag's column stays empty although the report groups by it, and
// the parameters' table takes the report's header values. The voucher
// parameters are the export's extra object, the one the export reads: what
// the workbook export copies into it between table groups chooses the rows
// and names the report.
TEST_P(TBLReport, TheExportShowsTheEnabledTagsAndTheParameters) {
  VIVUR_REQUIRE(sheettest::OpenpyxlReady(), "python3-openpyxl");
  TATTagsDef* tags = app->TagsDef();
  auto enable = [tags, this](bool on) {
    for (TATTags* list : {tags->AccTags(), tags->TransTags()}) {
      list->GetTag(1)->Enabled = on;  // its number left off the screens
      list->GetTag(2)->Enabled = false;
    }
    app->RebuildTagFields();
  };
  struct Off {
    std::function<void(bool)> enable;
    ~Off() { enable(false); }
  } off{enable};
  enable(true);
  ASSERT_FALSE(MLBalDD().dsd_TBL->FindField(QStringLiteral("acc_Tag1"))->Visible) << "the screens show its name only";
  conn->execute(QStringLiteral("update _Accs set acc_Tag1 = 4, acc_Tag2 = 9 where acc_Key = ?"), {DbValue(cash)});
  conn->execute(QStringLiteral("update _Transes set tr_Tag1 = 5, tr_Tag2 = 7 where tr_AccKey = ?"), {DbValue(cash)});

  const QString path = testkit::tempDir() + QStringLiteral("/tbltags.xlsx");
  ASSERT_EQ(prepareWorkbook(path, {"XKEY", "tbl_AccCode", "acc_Tag1", "acc_Tag2", "tr_Tag1", "tr_Tag2"}, true),
            QString());
  // What an earlier table group of the workbook took.
  TTBLArtParams exchanged;
  exchanged.PeriodKind = 0;
  chooseAll(exchanged);
  exchanged.AccStCode = exchanged.AccEndCode = QStringLiteral("101");
  exchanged.AccTagCols = exchanged.TransTagCols = (1 << 1) | (1 << 2);
  exchanged.Def->DefName = QStringLiteral("تراز مبادله");
  int rowCount = 0;
  QString periodText;
  {
    TXlsxEditor book;
    book.Open(path);
    auto x = TTBLPrnTmpl::CreateForExcel(MLBalDD().dd_TBL, book.Tables());
    auto* t = static_cast<TTBLPrnTmpl*>(x->Template);
    std::vector<TObject*> extra;
    x->AddExtraDataSets(extra);
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0], static_cast<TObject*>(&t->Params().ArtParams)) << "the template's own, not a copy";
    auto* range = dynamic_cast<TTBLArtParams*>(extra[0]);
    ASSERT_NE(range, nullptr);
    range->Assign(exchanged);
    x->XL_Export({});
    book.Save();
    rowCount = t->DynCDS->RecordCount();
    periodText = range->GetPeriodText();
  }
  ASSERT_GT(rowCount, 0);
  const QJsonObject book = sheettest::ReadWorkbook(path);
  ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book[QStringLiteral("error")].toString().toStdString();
  const QJsonArray sheets = book[QStringLiteral("sheets")].toArray();
  ASSERT_EQ(sheets.size(), 2);
  auto sheetCells = [&sheets](int i) { return sheets.at(i).toObject()[QStringLiteral("cells")].toObject(); };
  const QJsonObject rows = sheetCells(0), params = sheetCells(1);
  auto value = [](const QJsonObject& cells, char col, int row) {
    const QJsonValue cell = cells.value(QStringLiteral("%1%2").arg(QLatin1Char(col)).arg(row));
    return cell.isObject() ? cell.toObject().value(QStringLiteral("value")).toVariant() : QVariant();
  };
  int row = 2;
  for (; value(rows, 'A', row).isValid(); ++row) {
    EXPECT_EQ(value(rows, 'B', row).toString(), QStringLiteral("101")) << "the exchanged code range, row " << row;
    EXPECT_EQ(value(rows, 'C', row).toInt(), 4) << "the enabled account tag, row " << row;
    EXPECT_FALSE(value(rows, 'D', row).isValid()) << "the disabled account tag, row " << row;
    EXPECT_EQ(value(rows, 'E', row).toInt(), 5) << "the enabled line tag, row " << row;
    EXPECT_FALSE(value(rows, 'F', row).isValid()) << "the disabled line tag, row " << row;
  }
  EXPECT_EQ(row - 2, rowCount) << "one sheet row per report row";

  // The header values by their ids.
  TVirtualFields* header = MLBalDD().dd_TBL->VirtualFields();
  std::map<int, std::pair<QString, QVariant>> byId;
  for (int r = 2; value(params, 'A', r).isValid(); ++r)
    byId[value(params, 'A', r).toInt()] = {value(params, 'B', r).toString(), value(params, 'C', r)};
  ASSERT_EQ(byId.count(200), 1u);
  EXPECT_EQ(byId[200].first, header->FindByContentId(200)->Desc);
  EXPECT_EQ(byId[200].second.toString(), QStringLiteral("تراز مبادله"));
  ASSERT_EQ(byId.count(101), 1u);
  EXPECT_EQ(byId[101].second.toString(), periodText);
  ASSERT_EQ(byId.count(201), 1u);
  EXPECT_TRUE(byId[201].second.toString().contains(QStringLiteral("101"))) << "the code ranges' text";
}

// The export's template asks for the report's facility as an error, not
// with the refusal message and a silent stop, which the workbook export
// would take for a cancelled dialog.
TEST_P(TBLReport, TheExportsTemplateRefusesAUserWithoutTheFacilityWithAnError) {
  withoutRights({FacTBL});
  ModalSteps none;
  try {
    TTBLPrnTmpl::CreateForExcel(MLBalDD().dd_TBL, {});
    ADD_FAILURE() << "made without the facility";
  } catch (const EAbort&) {
    ADD_FAILURE() << "a silent stop";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, app->GetNoRightText(FacTBL));
  }
  withoutRights({});
}

// The opener: each opening asks for its parameters and docks a report of
// its own, so a second opening while one is shown leaves that one as it
// is; a cancelled dialog frees its report and leaves nothing behind; a user
// without the report's facility is told so before any dialog.
TEST_P(TBLReport, EachOpeningDocksAReportOfItsOwn) {
  host = ShowReportHost();
  const int first = saveDef(QStringLiteral("تراز اول")), second = saveDef(QStringLiteral("تراز دوم"));
  bool formFree = false;
  auto accept = [&formFree](int key) {
    return [key, &formFree](TCustomForm* form) {
      auto* dlg = dynamic_cast<TTBLDlg*>(form);
      ASSERT_NE(dlg, nullptr);
      formFree = dlg->cb_Zfd->Enabled();
      TComboBox* defs = dlg->Pages.ContentFrame->cb_TBLDef;
      for (int i = 0; i < defs->Items()->Count(); ++i)
        if (int(reinterpret_cast<intptr_t>(defs->Items()->Objects(i))) == key)
          defs->SetItemIndex(i);
      dlg->btn_OK->Click();
    };
  };
  auto shown = [this] {
    std::vector<TChildFrame*> open;
    host->FindFrames(open, &TTBLCDSFrame::StaticClassInfo(), QVariant());
    std::sort(open.begin(), open.end());
    return open;
  };
  // Each report the opener gives is freed after the test.
  auto opened = [this] {
    TTBLCDSFrame* f = ShowTBLReport();
    frames.push_back(f);
    return f;
  };
  TTBLCDSFrame* a = nullptr;
  {
    ModalSteps steps;
    steps.Then(accept(first));
    a = opened();
  }
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetParams().ArtParams.Def->DefName, QStringLiteral("تراز اول"));
  EXPECT_EQ(shown(), std::vector<TChildFrame*>{a});
  const int aRows = a->DynCDS->RecordCount();

  // A second opening, cancelled.
  {
    ModalSteps steps;
    steps.Then([](TCustomForm* form) {
      ASSERT_NE(dynamic_cast<TTBLDlg*>(form), nullptr);
      form->SetModalResult(mrCancel);
    });
    EXPECT_THROW(opened(), EAbort);
  }
  EXPECT_EQ(shown(), std::vector<TChildFrame*>{a});

  // A second opening, accepted: a new report whose dialog chooses its form.
  formFree = false;
  TTBLCDSFrame* b = nullptr;
  {
    ModalSteps steps;
    steps.Then(accept(second));
    b = opened();
  }
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, a);
  EXPECT_TRUE(formFree) << "a new report's dialog chooses its form";
  EXPECT_EQ(b->GetParams().ArtParams.Def->DefName, QStringLiteral("تراز دوم"));
  EXPECT_EQ(a->GetParams().ArtParams.Def->DefName, QStringLiteral("تراز اول")) << "the first report's parameters stay";
  EXPECT_EQ(a->DynCDS->RecordCount(), aRows);
  std::vector<TChildFrame*> both{a, b};
  std::sort(both.begin(), both.end());
  EXPECT_EQ(shown(), both);

  // Without the facility: its message, no dialog, nothing opened.
  withoutRights({FacTBL});
  {
    ModalSteps steps;
    steps.Answer(mrOk);
    EXPECT_THROW(opened(), EAbort);
    EXPECT_EQ(steps.Messages, QStringList({app->GetNoRightText(FacTBL)}));
  }
  EXPECT_EQ(shown(), both);
  withoutRights({});
}

VIVUR_ACC_ROADS(TBLReport);

TEST(TBLXLUseField, SpreadsheetColumnsMapToTheReportsFields) {
  struct Case {
    const char *col, *field, *pattern;
  } cases[] = {
      {"DEB1", "tbl_Amnt_0", "tbl_Amnt"},
      {"tbl_DEBREMPOS2", "tbl_Amnt_8", "tbl_Amnt"},
      {"crerem5", "tbl_Amnt_29", "tbl_Amnt"},
      {"DEBREM3", "tbl_Amnt_16", "tbl_Amnt"},
      {"AccPatName_IPL3", "tbl_AccPatName_IPL3", "tbl_AccPatName"},
      {"AccPatCode_M", "tbl_AccPatCode_M", "tbl_AccPatCode"},
      {"AccPatGovDesc_L2", "tbl_AccPatGovDesc_L2", "tbl_AccPatGovDesc"},
      {"AccPatName_X", nullptr, nullptr},
      {"AccPatName_L", nullptr, nullptr},
      {"AccPatRC1_L2", nullptr, nullptr},
      {"DEB6", nullptr, nullptr},
      {"AccName", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    QString field = QStringLiteral("f"), pattern = QStringLiteral("p");
    const bool mapped = TBLXLUseField(QString::fromLatin1(c.col), field, pattern);
    EXPECT_EQ(mapped, c.field != nullptr) << c.col;
    EXPECT_EQ(field, c.field ? QString::fromLatin1(c.field) : QStringLiteral("f")) << c.col;
    EXPECT_EQ(pattern, c.pattern ? QString::fromLatin1(c.pattern) : QStringLiteral("p")) << c.col;
  }
}
