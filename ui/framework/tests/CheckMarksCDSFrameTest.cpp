// The check-marks screen on both backends and roads, and the server's own
// refusals that stand behind the client's guards: a report-only user's
// change, a rename without the kind's facility or of another kind's mark.
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdDBGrid.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ToolBar.h"
#include "ui/framework/CheckMarksCDSFrame.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"

namespace {

using CheckMarksScreen = CDSFrameTest;

QString markName(DbConnection& conn, int kind, int num) {
  return conn.scalar(QStringLiteral("select cm_Name from _CheckMarks where cm_Kind = ? and cm_Num = ?"),
                     {DbValue(kind), DbValue(num)})
      .toString();
}

// A dataset without a screen selects the fields it is told to.
void useMarkFields(TDynamicCDS& ds) {
  for (const char* name : {"cm_Num", "cm_Kind", "cm_Name"}) {
    QString field = QString::fromLatin1(name);
    ds.GetDataSetDef(nullptr)->UseField(field, nullptr, QString());
  }
}

// An open screen over voucher lines: a grid column and a check-list box of
// the check-mark field, on a dataset of its own holding one line.
struct LinesScreen {
  TForm* form = nullptr;
  TZfdDBGrid* grid = nullptr;
  TZfdCheckListBox* list = nullptr;
  std::unique_ptr<TDynamicCDS> ds;

  LinesScreen(TDataDef* dd, TDataSetDef* lines, quint32 bits) {
    form = Create<TForm>(nullptr);
    auto* frame = Create<TPanel>(form);
    frame->SetParent(form);
    grid = Create<TZfdDBGrid>(form);
    grid->SetDataSetDef(lines);
    grid->ZfdColumns(grid->Columns()->Add()->Index())->SetDesignFieldName(QStringLiteral("tr_CheckMarks"));
    grid->SetParent(frame);
    list = Create<TZfdCheckListBox>(form);
    list->SetDataSetDef(lines);
    list->SetFieldName(QStringLiteral("tr_CheckMarks"));
    list->SetParent(frame);
    ds = std::make_unique<TDynamicCDS>();
    ds->SetDataDef(dd);
    ds->RegisterFrame(frame);
    ds->OpenOrCreate();
    ds->Append();
    ds->SetFieldInt(QStringLiteral("tr_CheckMarks"), int(bits));
    ds->Post();
  }
  ~LinesScreen() {
    ds.reset();
    form->Free();
  }
  QString cellText() const { return grid->ZfdColumns(0)->DisplayText(); }
};

TEST_P(CheckMarksScreen, RenamingAMarkIsSavedAndReflectedAtOnce) {
  // A definition whose check-mark field shows the names of kind 0, as the
  // voucher screens' fields do.
  auto* module = Create<TComponent>(nullptr);
  auto* lines = Create<TDataSetDef>(module);
  lines->TableName = QStringLiteral("_Transes");
  auto* marks = static_cast<TDDField*>(lines->Fields()->Add());
  marks->FieldName = QStringLiteral("tr_CheckMarks");
  marks->SetDataType(dftInteger);
  marks->SetEditStyle(desCheckList);
  for (int n = 0; n < 8; ++n) {
    marks->PickList()->Add(QStringLiteral("?"));
    marks->ValueList()->Add(QString::number(n));
  }
  auto* dd = Create<TDataDef>(module);
  dd->SetDataSetDef(lines);
  app->DefinitionModules = [module] { return std::vector<TComponent*>{module}; };
  struct Free {
    TComponent* m;
    TFixtureCltApp* a;
    ~Free() {
      a->DefinitionModules = nullptr;
      m->Free();
    }
  } freeModule{module, app};
  // As after login: the definitions show the stored names.
  app->CheckMarkNamesChanged(-1);

  TCheckMarksCDSFrame* f = ShowCheckMarks(nullptr, 0, 283, QStringLiteral("اسامي انواع تصفيه"));
  ASSERT_NE(f, nullptr);

  EXPECT_TRUE(f->Floating);
  EXPECT_EQ(f->Caption(), QStringLiteral("اسامي انواع تصفيه"));
  EXPECT_EQ(f->DynCDS->RecordCount(), 8);
  EXPECT_EQ(f->GetMstGrid(), f->dbg_CheckMarks);

  f->DynCDS->SetRecNo(2);
  const int num = f->DynCDS->GetFieldInt(QStringLiteral("cm_Num"));
  ASSERT_GT(num, 0);
  // Two screens open before the rename, with a line marked with the mark
  // (and with mark 0 as well on the second).
  const QString name0 = app->GetCheckMarkName(0, 0);
  LinesScreen one(dd, lines, 1u << num), two(dd, lines, (1u << num) | 1u);
  ASSERT_EQ(one.list->Items()->Strings(num), app->GetCheckMarkName(0, num));
  f->DynCDS->Edit();
  f->DynCDS->SetFieldStr(QStringLiteral("cm_Name"), QStringLiteral("كنترل چكها"));
  f->DynCDS->Post();
  EXPECT_EQ(markName(*conn, 0, num), QStringLiteral("كنترل چكها")) << "saved at once";
  EXPECT_EQ(app->GetCheckMarkName(0, num), QStringLiteral("كنترل چكها"));
  EXPECT_EQ(marks->PickList()->Strings(num), QStringLiteral("كنترل چكها")) << "the field of another screen";
  for (LinesScreen* s : {&one, &two}) {
    EXPECT_EQ(s->list->Items()->Strings(num), QStringLiteral("كنترل چكها"));
    EXPECT_EQ(s->list->GetCheckedBits(), quint32(s->ds->GetFieldInt(QStringLiteral("tr_CheckMarks"))))
        << "the marks stay checked";
    EXPECT_TRUE(s->cellText().contains(QStringLiteral("كنترل چكها"))) << s->cellText().toStdString();
  }
  EXPECT_TRUE(two.cellText().contains(name0)) << "the other mark keeps its name";

  // The set of marks is fixed: insert and delete do nothing.
  EXPECT_THROW(f->DynCDS->Insert(), EAbort);
  EXPECT_THROW(f->DynCDS->Delete(), EAbort);
  EXPECT_THROW(f->btn_Insert->Click(), EAbort) << "silent";
  EXPECT_EQ(f->DynCDS->RecordCount(), 8);
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _CheckMarks where cm_Kind = 0")).toInt(), 8);
  f->Free();
}

// Without the facility of the kind the screen does not open. The
// in-process server's caller is this machine's account, an administrator
// in tests run as root; the remote caller is an ordinary account.
class CheckMarksWithoutFacility : public CDSFrameTest {
 protected:
  CheckMarksWithoutFacility() { GrantSet.clear(); }
};

TEST_P(CheckMarksWithoutFacility, TheScreenDoesNotOpen) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_THROW(ShowCheckMarks(nullptr, 0, 283, QStringLiteral("x")), EAbort);
  ASSERT_EQ(steps.Messages.size(), 1);
}

// The server's answer when the client's guard is bypassed: a rename
// through the definition of kind 0 without its facility.
TEST_P(CheckMarksWithoutFacility, TheServerRefusesARenameWithoutTheFacility) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  const QString before = markName(*conn, 0, 1);
  TDynamicCDS ds;
  ds.SetDataDef(app->dd_CheckMarks);
  ds.AppServer = app->DCOMConn();
  ds.ProviderName = QStringLiteral("TheDSP");
  ds.SetDDId(283);
  ds.SetWhereStr(QStringLiteral("cm_Kind = 0"));
  useMarkFields(ds);
  ds.OpenOrCreate();
  ds.SetRecNo(2);
  ds.Edit();
  ds.SetFieldStr(QStringLiteral("cm_Name"), QStringLiteral("دزد"));
  ds.Post();
  EXPECT_GT(ds.ApplyUpdates(0), 0);
  EXPECT_EQ(markName(*conn, 0, 1), before);
}

// A report-only user: the screen refuses his change, and with the screen's
// guard bypassed so does the server.
class ReportOnlyUser : public CDSFrameTest {
 protected:
  ReportOnlyUser() { UserLevel = 2; }
};

TEST_P(ReportOnlyUser, ChangesAreRefusedOnTheScreenAndOnTheServer) {
  if (!isHttp())
    GTEST_SKIP() << "the in-process caller may hold every right";
  insertUnits(3);
  TUnitsListFrame* f = openUnits();
  try {
    f->DynCDS->Edit();
    ADD_FAILURE() << "the screen let a report-only user edit";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QString::fromLatin1(SChangeInReportOnly));
  }
  f->Free();

  TDynamicCDS ds;
  ds.SetDataDef(app->dd_Units);
  ds.AppServer = app->DCOMConn();
  ds.ProviderName = QStringLiteral("TheDSP");
  ds.OpenOrCreate();
  ds.Edit();
  ds.SetFieldStr(QStringLiteral("ut_Name"), QStringLiteral("تغيير"));
  ds.Post();
  EXPECT_GT(ds.ApplyUpdates(0), 0);
  EXPECT_EQ(scalar(QStringLiteral("select count(*) from _Units where ut_Name = ?"), {DbValue(QStringLiteral("تغيير"))}),
            0);
}

// Full rights for kind 0 do not rename a mark of another kind through the
// definition of kind 0.
TEST_P(CheckMarksScreen, TheServerKeepsEachDefinitionToItsKind) {
  const QString before = markName(*conn, 2, 0);
  TDynamicCDS ds;
  ds.SetDataDef(app->dd_CheckMarks);
  ds.AppServer = app->DCOMConn();
  ds.ProviderName = QStringLiteral("TheDSP");
  ds.SetDDId(283);
  ds.SetWhereStr(QStringLiteral("cm_Kind = 2"));
  useMarkFields(ds);
  ds.OpenOrCreate();
  ASSERT_GT(ds.RecordCount(), 0);
  ds.Edit();
  ds.SetFieldStr(QStringLiteral("cm_Name"), QStringLiteral("ديگر"));
  ds.Post();
  EXPECT_GT(ds.ApplyUpdates(0), 0);
  EXPECT_EQ(markName(*conn, 2, 0), before);

  // The same rename of a mark of its own kind goes through.
  TDynamicCDS own;
  own.SetDataDef(app->dd_CheckMarks);
  own.AppServer = app->DCOMConn();
  own.ProviderName = QStringLiteral("TheDSP");
  own.SetDDId(283);
  own.SetWhereStr(QStringLiteral("cm_Kind = 0"));
  useMarkFields(own);
  own.OpenOrCreate();
  own.Edit();
  own.SetFieldStr(QStringLiteral("cm_Name"), QStringLiteral("خودي"));
  own.Post();
  EXPECT_EQ(own.ApplyUpdates(0), 0);
  EXPECT_EQ(markName(*conn, 0, own.GetFieldInt(QStringLiteral("cm_Num"))), QStringLiteral("خودي"));
}

VIVUR_CDSFRAME_ROADS(CheckMarksScreen);
VIVUR_CDSFRAME_ROADS(CheckMarksWithoutFacility);
VIVUR_CDSFRAME_ROADS(ReportOnlyUser);

}  // namespace
