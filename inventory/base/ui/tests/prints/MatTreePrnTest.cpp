// The goods prints on the column set the system ships, on both backends,
// in process and over vivur-server: the tree from a start level with its
// caption and indents, one warehouse related through a group printing each
// goods item once, goods only keeping the groups whose kind is not set, an
// indent of 0, and the content page's refusals in their order.
#include "InvPrintsFixture.h"
#include "client/Settings.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/ui/InvVQParams.h"
#include "inventory/base/ui/MatTreePrn.h"
#include "inventory/base/ui/StocksDD_DM.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/tests/CupsQueue.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

QString mtpFa(const char* s) { return QString::fromUtf8(s); }

class MatTreePrints : public InvPrintsTest {
 protected:
  void SetUp() override {
    InvPrintsTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    conn->execute(QStringLiteral("insert into _Units (ut_Code, ut_Name) values (77, 'u')"));
    app->GetSettings()->SetUserMDDef(MatPrnFormKind, 0, true);
  }
  // A goods item or group (cdc > 0) of the level; kind 0 not set, 1 goods,
  // 2 service.
  int item(const char* code, int level, int cdc, const char* name, int kind = 1) {
    conn->execute(
        QStringLiteral("insert into _Mats (mat_Code, mat_Name, mat_Level, mat_CDC, mat_IsService, mat_Unit) "
                       "select ?, ?, ?, ?, ?, max(ut_Num) from _Units"),
        {DbValue(QString::fromLatin1(code)), DbValue(mtpFa(name)), DbValue(level), DbValue(cdc), DbValue(kind)});
    return number(QStringLiteral("select mat_Key from _Mats where mat_Code = ?"), {DbValue(QString::fromLatin1(code))});
  }
  int stock(int code, const char* name) {
    conn->execute(QStringLiteral("insert into _Stocks (st_Code, st_Name) values (?, ?)"),
                  {DbValue(code), DbValue(mtpFa(name))});
    RequireStocksDD().RefreshStocksCache();
    return number(QStringLiteral("select st_Key from _Stocks where st_Code = ?"), {DbValue(code)});
  }
  void relate(int mat, int st) {
    conn->execute(QStringLiteral("insert into _MatStock (mst_MatKey, mst_StockKey, mst_Location) values (?, ?, 'L9')"),
                  {DbValue(mat), DbValue(st)});
  }
  // The template's print as Persian letters and digits; the PDF's path.
  QString printed(TMatTreePrnTmpl* t, const char* file, QString* pdfPath = nullptr) {
    t->ApplyParams();
    const QString pdf = toPdf(t, file);
    if (pdfPath)
      *pdfPath = pdf;
    return pdfLetters(pdf);
  }
};

// From level 3 on: the caption names the level, level 3 stands at 1 mm and
// level 4 at the indent plus 1 mm; the rows above are left out.
TEST_P(MatTreePrints, TheTreeFromLevel3IsCaptionedAndIndented) {
  item("1", 1, 2, "گروه اصلي", 0);
  item("101", 2, 2, "گروه فرعي", 0);
  item("10101", 3, 2, "لوازم برقي", 0);
  item("1010101", 4, 0, "لامپ كم مصرف");
  auto* t = Create<TMatTreePrnTmpl>(nullptr, MatPrnTree);
  t->Params->StLevel = 3;
  t->Params->Indent = 5;
  EXPECT_DOUBLE_EQ(t->Params->MarginOf(3), 1);
  EXPECT_DOUBLE_EQ(t->Params->MarginOf(4), 6);
  QString pdf;
  const QString text = printed(t, "goodstree.pdf", &pdf);
  for (const char* shown : {"درخت كالاها - از سطح 3 به بعد", "لوازم برقي", "لامپ كم مصرف"})
    EXPECT_TRUE(text.contains(letters(mtpFa(shown)))) << shown << "\n" << text.toStdString();
  for (const char* hidden : {"گروه اصلي", "گروه فرعي"})
    EXPECT_FALSE(text.contains(letters(mtpFa(hidden)))) << hidden;
  const auto l3 = cupsqueue::PdfSpanLeftOf(pdf, QStringLiteral("10101")),
             l4 = cupsqueue::PdfSpanLeftOf(pdf, QStringLiteral("1010101"));
  ASSERT_TRUE(l3 && l4);
  // Right-to-left names: the right edge of level 4 stands the indent further left.
  EXPECT_NEAR(l3->second - l4->second, 5 * 72.0 / 25.4, 0.5);

  // An indent of 0 puts every level at 1 mm.
  TMatPrnParams flat(nullptr, MatPrnTree);
  flat.Indent = 0;
  for (int level : {1, 2, 4, 9})
    EXPECT_DOUBLE_EQ(flat.MarginOf(level), 1) << level;
}

// One warehouse: a goods item related to it through its group, or through
// both its group and itself, prints once with its place; goods of another
// warehouse are left out; the caption names the warehouse.
TEST_P(MatTreePrints, OneWarehousePrintsEachRelatedItemOnce) {
  const int group = item("5", 1, 2, "گروه ابزار", 0);
  const int drill = item("501", 2, 0, "دريل برقي");
  item("502", 2, 0, "اره دستي");
  const int other = item("6", 1, 0, "رنگ روغني");
  const int main = stock(3, "انبار مركزي"), far = stock(4, "انبار شهرستان");
  relate(group, main);
  relate(drill, main);
  relate(other, far);
  auto* t = Create<TMatTreePrnTmpl>(nullptr, MatPrnList);
  t->Params->SingleStock = true;
  t->Params->StockKey = main;
  t->ApplyParams();
  for (const auto& [id, caption] :
       {std::pair{300, "فهرست كالاهاي عملياتي (سطح آخر)"}, std::pair{302, "كالاهاي انبار \"انبار مركزي\""}}) {
    QVariant v;
    t->GetReportVariable(id, v);
    EXPECT_EQ(v.toString(), mtpFa(caption)) << id;
  }
  QVariant range;
  t->GetReportVariable(301, range);
  EXPECT_EQ(range.toString(), TInvVQParams::CodeRangeCaption(QString(), QString()));
  const QString text = printed(t, "goodsonestock.pdf");
  EXPECT_EQ(text.count(letters(mtpFa("دريل برقي"))), 1) << text.toStdString();
  EXPECT_EQ(text.count(letters(mtpFa("اره دستي"))), 1);
  EXPECT_FALSE(text.contains(letters(mtpFa("رنگ روغني"))));
  EXPECT_TRUE(text.contains(letters(mtpFa("فهرست كالاهاي عملياتي")))) << text.toStdString();
}

// Goods only (and services only) keep the groups whose kind is not set; a
// group of the other kind goes with its kind.
TEST_P(MatTreePrints, OneKindKeepsTheGroupsOfNoKind) {
  item("7", 1, 2, "گروه عمومي", 0);
  item("8", 1, 2, "گروه خدمات", 2);
  item("701", 2, 0, "پيچ فولادي", 1);
  item("702", 2, 0, "نصب و راه اندازي", 2);
  struct Case {
    int kind;
    std::vector<const char*> shown, hidden;
  };
  const Case cases[] = {{1, {"گروه عمومي", "پيچ فولادي"}, {"گروه خدمات", "نصب و راه اندازي"}},
                        {2, {"گروه عمومي", "گروه خدمات", "نصب و راه اندازي"}, {"پيچ فولادي"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto* t = Create<TMatTreePrnTmpl>(nullptr, MatPrnTree);
    t->Params->IsServiceCond = c.kind;
    const QString text = printed(t, "goodskind.pdf");
    for (const char* s : c.shown)
      EXPECT_TRUE(text.contains(letters(mtpFa(s)))) << s << "\n" << text.toStdString();
    for (const char* s : c.hidden)
      EXPECT_FALSE(text.contains(letters(mtpFa(s)))) << s;
  }
}

// The content page's refusals in their order; a start level equal to the
// end level passes; the saved choices reach the parameters.
TEST_P(MatTreePrints, TheContentPageRefusesItsEntriesInOrder) {
  const int st = stock(5, "انبار قطعات");
  for (int kind : {MatPrnList, MatPrnTree}) {
    SCOPED_TRACE(kind);
    auto* t = Create<TMatTreePrnTmpl>(nullptr, kind);
    auto* dlg = Create<TMatTreePrnDlg>(nullptr, kind);
    struct Free {
      TPrnTemplate* t;
      TMatTreePrnDlg* d;
      ~Free() {
        d->Free();
        t->Free();
      }
    } free{t, dlg};
    dlg->LoadSetup(nullptr, t);
    EXPECT_EQ(dlg->GetText(), mtpFa("چاپ") + QLatin1Char(' ') + t->Params->Title);
    EXPECT_EQ(dlg->ts_SortOrder->TabVisible(), kind == MatPrnList);
    TMatPrnContentFrame& c = *dlg->ContentFrame;
    struct Step {
      std::function<void()> enter;
      QString refusal;
    };
    std::vector<Step> steps;
    if (kind == MatPrnList)
      steps = {{[&] {
                  c.cb_TreeCtrl->SetItemIndex(1);
                  c.edt_LevelNum->SetAsInteger(21);
                },
                mtpFa(SBadTreePrnLevel)},
               {[&] { c.edt_LevelNum->SetAsInteger(20); }, QString()}};
    else
      steps = {{[&] {
                  c.edt_StLevel->SetAsInteger(3);
                  c.edt_EndLevel->SetAsInteger(2);
                },
                mtpFa(SBadTreePrnLevelRange)},
               {[&] {
                  c.edt_EndLevel->SetAsInteger(3);
                  c.edt_Indent->SetAsInteger(51);
                },
                Format(mtpFa(SBadTreePrnIndent), {0, 50})},
               {[&] { c.edt_Indent->SetAsInteger(0); }, QString()}};
    steps.push_back({[&] {
                       c.edt_StCode->SetCode(QStringLiteral("2"));
                       c.edt_EndCode->SetCode(QStringLiteral("1"));
                     },
                     mtpFa(SMatPrnBadCodes)});
    steps.push_back({[&] {
                       c.edt_EndCode->SetCode(QStringLiteral("2"));
                       c.rb_SingleStock->SetChecked(true);
                       c.rb_StocksClick(nullptr);
                       c.cb_Stocks->SetItemIndex(-1);
                     },
                     mtpFa(SMatPrnNoStock)});
    steps.push_back({[&] { c.cb_Stocks->SetItemIndex(0); }, QString()});
    for (const Step& s : steps) {
      s.enter();
      QString refused;
      try {
        c.CheckInput();
      } catch (const Exception& e) {
        refused = e.Message;
      }
      EXPECT_EQ(refused, s.refusal);
    }
    EXPECT_TRUE(c.cb_Stocks->Enabled());
    c.cb_IsServiceCond->SetItemIndex(2);
    c.cb_BatchedOnly->SetChecked(true);
    dlg->ApplySetup(t);
    EXPECT_TRUE(t->Params->SingleStock);
    EXPECT_EQ(t->Params->StockKey, st);
    const QString where = t->Params->WhereText(t->MainDSD());
    for (const char* part : {"mat_BatchBased = 1", "((mat_IsService = 2) or ((mat_CDC > 0) and (mat_IsService = 0)))",
                             "mat_Code >= '2'", "mat_Code <= '2'"})
      EXPECT_TRUE(where.contains(QLatin1String(part))) << part << " in " << where.toStdString();
    EXPECT_TRUE(t->MainDSD()->Distinct) << "one warehouse: each item once";
  }
}

// Without the print's facility the template is refused.
TEST_P(MatTreePrints, WithoutTheFacilityThePrintIsRefused) {
  withoutFacilities({555});
  ModalSteps steps;
  steps.Answer(mrOk);
  bool aborted = false;
  try {
    Create<TMatTreePrnTmpl>(nullptr, MatPrnTree)->Free();
  } catch (const EAbort&) {
    aborted = true;
  }
  EXPECT_TRUE(aborted);
  EXPECT_EQ(steps.Messages, QStringList{app->GetNoRightText(555)});
}

}  // namespace

VIVUR_ACC_ROADS(MatTreePrints);
