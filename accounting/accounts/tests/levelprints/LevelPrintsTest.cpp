// The two- and three-level prints of both trees on both backends, in
// process and over vivur-server: each template printed to PDF and read back
// with pdftotext (heads with their children under them in code order), the
// rows each level selects under the department choice and the conditions
// of each level, the dialog's level bounds, and the definition modules
// with the design-only instances the column-set editor previews.
#include "AccountsFixture.h"

#include "accounting/accounts/ui/AccMD_DD_DM.h"
#include "accounting/accounts/ui/AccountsModules_p.h"
#include "accounting/accounts/ui/DetListDlg.h"
#include "accounting/accounts/ui/DetMD_DD_DM.h"
#include "accounting/accounts/ui/SelectByTree.h"
#include "accounting/accounts/ui/TreeMDPrnTmpl.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ConnectionBroker.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/StdCtrls.h"
#include "report/ui/BRCustomBand.h"
#include "report/ui/BandReport.h"
#include "report/ui/BandReportPrinterSettings.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/tests/CupsQueue.h"
#include "report/ui/tests/StoredColumnSet.h"
#include "ui/framework/FilterDef.h"
#include "ui/framework/PageAnalyzer.h"
#include "ui/framework/SortDef.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

// pdftotext writes the compatibility forms of some letters and moves blanks.
QString squeeze(QString s) {
  return s.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("\\s")));
}

// The levels' design definitions of a print.
std::vector<TDataSetDef*> levelDefs(bool accs, int levels) {
  if (accs) {
    if (levels == 2)
      return {AccMD_DD_DM->dsd_AccBase, AccMD_DD_DM->dsd_AccDetail};
    return {AccMDD_DD_DM->dsd_AccBase, AccMDD_DD_DM->dsd_AccDetail, AccMDD_DD_DM->dsd_AccSubDetail};
  }
  if (levels == 2)
    return {DetMD_DD_DM->dsd_DetTree, DetMD_DD_DM->dsd_DetTreeDetail};
  return {DetMDD_DD_DM->dsd_DetTree, DetMDD_DD_DM->dsd_DetTreeDetail, DetMDD_DD_DM->dsd_DetTreeSubDetail};
}

int printKind(bool accs, int levels) {
  return accs ? (levels == 2 ? AccMDPrnKind : AccMDDPrnKind) : (levels == 2 ? DetMDPrnKind : DetMDDPrnKind);
}

class LevelPrints : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    // Details of department 1 (kUserDept), of department 2 and free ones:
    //   A (1) > A1 (free), A2 (1) > A21 (free), A22 (1)
    //   B (free) > B1 (2)
    //   C (free), no children
    const int d = kUserDept;
    a = detail(
        {{"det_num", 3}, {"det_name", "اشخاص"}, {"det_childrendigitcount", 2}, {"det_deptfree", 0}, {"det_dept", d}});
    a1 = detail({{"det_parentkey", a},
                 {"det_num", 1},
                 {"det_name", "كاركنان"},
                 {"det_childrendigitcount", 0},
                 {"det_deptfree", 0},
                 {"det_dept", d}});
    a2 = detail({{"det_parentkey", a},
                 {"det_num", 2},
                 {"det_name", "مديران"},
                 {"det_childrendigitcount", 2},
                 {"det_deptfree", 0},
                 {"det_dept", d}});
    a21 = detail({{"det_parentkey", a2}, {"det_num", 1}, {"det_name", "علي"}, {"det_deptfree", 0}, {"det_dept", d}});
    // Free rows under department rows: the write path refuses them today,
    // rows of older databases may still be so.
    for (int k : {a1, a21})
      conn->execute(QStringLiteral("update _Dets set det_DeptFree = 1 where det_Key = ?"), {DbValue(k)});
    a22 = detail({{"det_parentkey", a2}, {"det_num", 2}, {"det_name", "رضا"}, {"det_deptfree", 0}, {"det_dept", d}});
    b = detail({{"det_num", 4}, {"det_name", "بانكها"}, {"det_childrendigitcount", 2}});
    b1 = detail({{"det_parentkey", b},
                 {"det_num", 1},
                 {"det_name", "ملت"},
                 {"det_childrendigitcount", 0},
                 {"det_deptfree", 0},
                 {"det_dept", d + 1}});
    c = detail({{"det_num", 5}, {"det_name", "متفرقه"}, {"det_childrendigitcount", 0}});
    labels = {{a, "A"}, {a1, "A1"}, {a2, "A2"}, {a21, "A21"}, {a22, "A22"}, {b, "B"}, {b1, "B1"}, {c, "C"}};
  }
  void TearDown() override {
    for (TPrnTemplate* t : made)
      t->Free();
    made.clear();
    SetPrnPageAnalyzer({});
    AccountsTest::TearDown();
  }

  TTreeMDPrnTmpl* make(bool accs, int levels, int mdNum = 0) {
    TTreeMDPrnTmpl* t = CreateTreeMDPrnTmpl(accs, levels, mdNum);
    made.push_back(t);
    t->DynCDS->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    t->DynCDS->Host = app;
    return t;
  }

  // The rows the print reads, a head's children under it, one dash per
  // level below the heads.
  QStringList tree(TTreeMDPrnTmpl* t) {
    const std::vector<TDataSetDef*> defs{t->MasterDSD, t->DetailDSD, t->SubDetailDSD};
    const QString key = t->Field("_Key");
    for (TDataSetDef* d : defs)
      if (d)
        d->UseFieldByName(key, true);
    t->DynCDS->Close();
    t->DynCDS->OpenOrCreate();
    QStringList out;
    std::function<void(TDataSet*, int)> walk = [&](TDataSet* ds, int depth) {
      for (ds->First(); !ds->Eof(); ds->Next()) {
        out << QString(depth, QLatin1Char('-')) + labels[ds->FieldByName(key)->AsInteger()];
        if (depth + 1 < t->Levels)
          walk(defs[depth + 1]->BoundDataSet(), depth + 1);
      }
    };
    walk(t->DynCDS.get(), 0);
    return out;
  }

  // A column set of the print's kind: the title above the heads, each
  // row's code and name on every level, and a fixed caption heading the
  // children of a head.
  int columnSet(bool accs, int levels) {
    RegisterZpdMetaDataClasses();
    const std::vector<TDataSetDef*> defs = levelDefs(accs, levels);
    auto* md = Create<TZpdMetaData>(nullptr, false);
    md->SetName(QStringLiteral("MD"));
    md->AppendColumn()->SetWidth(90);
    md->AppendColumn()->SetWidth(80);
    auto row = [&](const char* band, TZpdMetaDataBandType type) {
      TZpdRow* r = md->Rows()->Add();
      for (int i = 0; i < md->Cols()->Count(); ++i)
        r->Cells()->Add();
      r->SetBandName(QString::fromLatin1(band));
      r->SetBandType(type);
      r->SetHeight(7);
      return r;
    };
    TZpdRow* head = row("MasterHdrBnd", btHdr);
    head->Cell(0)->SetCellContentKind(ckVField);
    head->Cell(0)->SetContentId(1);
    head->Cell(0)->SetDataSetDef(defs[0]);
    TZpdRow* children = row("DetailHdrBnd", btHdr);
    children->Cell(0)->SetCellContentKind(ckFixStr);
    children->Cell(0)->SetFixCap(QStringLiteral("KIDS"));
    const char* bands[] = {"MasterBnd", "DetailBnd", "SubDetailBnd"};
    for (int level = 0; level < levels; ++level) {
      TZpdRow* body = row(bands[level], btSubDet);
      const char* fields[] = {accs ? "acc_Code" : "det_Code", accs ? "acc_Name" : "det_Name"};
      for (int i = 0; i < 2; ++i) {
        body->Cell(i)->SetCellContentKind(ckField);
        body->Cell(i)->SetDataSetDef(defs[level]);
        body->Cell(i)->SetFieldName(QString::fromLatin1(fields[i]));
      }
    }
    const QString dfm = TDfmWriter().WriteRoot(md, nullptr);
    md->Free();
    const int kind = printKind(accs, levels);
    const int num = StoreColumnSet(*conn, kind, "TMDTemplate", dfm);
    app->GetSettings()->SetUserMDDef(kind, num, false);
    return num;
  }

  QString printToPdf(TPrnTemplate* t, const QString& name) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + name;
    QFile::remove(pdf);
    t->Report->PrinterSettings()->PrintToFile = true;
    t->Report->PrinterSettings()->OutputFileName = pdf;
    TPrnTemplate* run = t;
    RunPrnTemplate(run, PrnModePrint);
    return pdf;
  }

  int a = 0, a1 = 0, a2 = 0, a21 = 0, a22 = 0, b = 0, b1 = 0, c = 0;
  std::map<int, QString> labels;
  std::vector<TPrnTemplate*> made;
};

// Each of the four prints to PDF: the title, then every head with its
// children (and theirs) under it in code order; a head without children
// gets no children's band.
TEST_P(LevelPrints, EachPrintGoesToPdfWithChildrenUnderTheirHeads) {
  SetPrnPageAnalyzer([](TCustomBandReport*) {});
  // Accounts: 1 assets > 11 cash > 11/001 main box, 12 bank; 2 sundry.
  const int assets = account({{"acc_num", 1}, {"acc_name", "دارايي"}, {"acc_childrendigitcount", 2}});
  const int cash =
      account({{"acc_parentkey", assets}, {"acc_num", 11}, {"acc_name", "صندوق"}, {"acc_childrendigitcount", 3}});
  account({{"acc_parentkey", cash}, {"acc_num", 1}, {"acc_name", "تنخواه"}});
  account({{"acc_parentkey", assets}, {"acc_num", 12}, {"acc_name", "بانك"}, {"acc_childrendigitcount", 0}});
  account({{"acc_num", 2}, {"acc_name", "سرمايه"}, {"acc_childrendigitcount", 0}});
  const struct {
    bool accs;
    int levels;
    std::vector<const char*> names;  // in print order
    const char* title;
    int childBands;  // heads with children
  } cases[] = {
      {false, 2, {"اشخاص", "كاركنان", "مديران", "بانكها", "ملت", "متفرقه"}, "فهرست تفصيليهاي سطوح 1 و 2", 2},
      {false,
       3,
       {"اشخاص", "كاركنان", "مديران", "علي", "رضا", "بانكها", "ملت", "متفرقه"},
       "فهرست تفصيليهاي سطوح 1 و 2 و 3",
       2},
      {true, 2, {"دارايي", "صندوق", "بانك", "سرمايه"}, "فهرست حسابهاي سطوح 1 و 2", 1},
      {true, 3, {"دارايي", "صندوق", "تنخواه", "بانك", "سرمايه"}, "فهرست حسابهاي سطوح 1 و 2 و 3", 1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << (k.accs ? "accounts " : "details ") << k.levels);
    TTreeMDPrnTmpl* t = make(k.accs, k.levels, columnSet(k.accs, k.levels));
    t->SetOptions(1, true, {}, {}, false, kUserDept, {});
    const QString pdf = printToPdf(t, QStringLiteral("levels-%1-%2.pdf").arg(k.accs).arg(k.levels));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString all = squeeze(cupsqueue::PdfPageTexts(pdf).join(QLatin1Char('\n')));
    EXPECT_TRUE(all.contains(squeeze(u(k.title)))) << all.toStdString();
    int at = -1;
    for (const char* name : k.names) {
      const int next = all.indexOf(squeeze(u(name)), at + 1);
      EXPECT_GT(next, at) << name << "\n" << all.toStdString();
      at = std::max(at, next);
    }
    EXPECT_EQ(all.count(QStringLiteral("KIDS")), k.childBands) << all.toStdString();
  }
}

// The rows of every level under the department choice, which holds on
// every level, and the conditions and sort order of each level.
TEST_P(LevelPrints, EachLevelKeepsItsDepartmentsConditionsAndOrder) {
  const int d = kUserDept;
  auto cond = [](TFilterDef* f, const char* field, TFilterOperator op, int value) {
    TFilterCond* c = f->Conds()->Add();
    c->FieldName = QString::fromLatin1(field);
    c->Operator = op;
    c->CondInt = value;
  };
  const struct {
    const char* what;
    int levels, level;
    bool allDepts, hideFree;
    std::function<void(TTreeMDPrnTmpl*)> conditions;
    const char* masterSort;
    QStringList rows;
  } cases[] = {
      {"every row", 3, 1, true, false, {}, "", {"A", "-A1", "-A2", "--A21", "--A22", "B", "-B1", "C"}},
      {"free rows hidden on every level", 3, 1, false, true, {}, "", {"A", "-A2", "--A22"}},
      {"one department with the free rows",
       3,
       1,
       false,
       false,
       {},
       "",
       {"A", "-A1", "-A2", "--A21", "--A22", "B", "C"}},
      {"every department without the free rows", 2, 1, true, true, {}, "", {"A", "-A2"}},
      {"heads of level 2", 2, 2, true, false, {}, "", {"A1", "A2", "-A21", "-A22", "B1"}},
      {"conditions per level",
       3,
       1,
       true,
       false,
       [&](TTreeMDPrnTmpl* t) {
         cond(t->MasterFilterDef, "det_Num", foLT, 5);
         cond(t->DetailFilterDef, "det_Num", foEQ, 2);
         cond(t->SubDetailFilterDef, "det_Num", foGT, 1);
       },
       "",
       {"A", "-A2", "--A22", "B"}},
      // Heads by number descending: the code comes after the user's order.
      {"the heads' own order", 2, 1, true, false, {}, "-3", {"C", "B", "-B1", "A", "-A1", "-A2"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    TTreeMDPrnTmpl* t = make(false, k.levels);
    if (k.conditions)
      k.conditions(t);
    QString sort;
    if (*k.masterSort) {
      // The number field's position in the heads' definition, descending.
      const int pos = t->MasterDSD->IndexOfField(QStringLiteral("det_Num"));
      sort = QString::number(pos + SortDescending);
    }
    t->SetOptions(k.level, k.allDepts, {}, sort, k.hideFree, d, {});
    t->MasterDSD->UseFieldByName(QStringLiteral("det_Name"), true);
    EXPECT_EQ(tree(t), k.rows);
    // The progress shows the name of the head being printed.
    t->DynCDS->First();
    bool update = false;
    QString msg;
    t->ReportZpdGetStatMsg(t->DynCDS.get(), update, msg);
    EXPECT_TRUE(update);
    EXPECT_EQ(msg, t->DynCDS->FieldByName(QStringLiteral("det_Name"))->AsString());
    EXPECT_FALSE(msg.isEmpty());
  }
}

// The level edit: the levels printed beside it, "!!" outside the heads'
// levels (19 for two levels, 18 for three), and the same refusal for both.
TEST_P(LevelPrints, DialogBoundsTheLevelOfTheHeads) {
  struct Free {
    TForm* d;
    ~Free() { d->Free(); }
  };
  const struct {
    int levels;
    const char* entry;
    const char* beside;
    bool accepted;
  } cases[] = {
      {2, "1", "و 2", true}, {2, "19", "و 20", true},   {2, "20", "!!", false},       {2, "0", "!!", false},
      {2, "", "!!", false},  {3, "1", "و 2 و 3", true}, {3, "18", "و 19 و 20", true}, {3, "19", "!!", false},
  };
  const int mdNums[] = {0, 0, columnSet(false, 2), columnSet(false, 3)};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.levels << " levels, entry '" << k.entry << "'");
    TTreeMDPrnTmpl* t = make(false, k.levels, mdNums[k.levels]);
    TTreeMDPrnDlg* dlg = CreateTreeMDPrnDlg(false, k.levels);
    Free free{dlg};
    dlg->LoadSetup(nullptr, t);
    dlg->edt_LevelNum->SetText(QString::fromLatin1(k.entry));
    dlg->edt_LevelNumChange();
    EXPECT_EQ(dlg->lbl_Level2->Caption(), u(k.beside));
    if (k.accepted) {
      EXPECT_NO_THROW(dlg->CheckSetup());
      dlg->ApplySetup(t);
      EXPECT_EQ(t->LevelNum, QString::fromLatin1(k.entry).toInt());
    } else {
      try {
        dlg->CheckSetup();
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_EQ(e.message(), u("شماره \"سطح\" بايد بين يک و 20 باشد."));
      }
    }
  }
  // One department chosen and none selected comes first.
  TTreeMDPrnTmpl* t = make(false, 3);
  TTreeMDPrnDlg* dlg = CreateTreeMDPrnDlg(false, 3);
  Free free{dlg};
  dlg->LoadSetup(nullptr, t);
  dlg->DeptBox->rb_SingleDept->SetChecked(true);
  dlg->DeptBox->cb_Depts->SetItemIndex(-1);
  dlg->edt_LevelNum->SetText(QString());
  try {
    dlg->CheckSetup();
    ADD_FAILURE() << "accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), u(SNoTreePrnDept));
  }
  // A page of conditions and of order per level.
  EXPECT_EQ(dlg->GetText(), u("چاپ فهرست سه سطحي تفصيليها"));
  EXPECT_EQ(dlg->pc_Filter->PageCount(), 3);
  EXPECT_EQ(dlg->pc_SortOrder->PageCount(), 3);
  EXPECT_EQ(dlg->ts_SubDetailFilter->Caption(), u("تفصيليهاي جزيي"));
  EXPECT_EQ(dlg->ts_MasterOrder->Caption(), u("تفصيليهاي سرگروه اصلي"));
}

// The four definition modules: their descriptions, the nested definitions
// with the complete record and the parent-key link, the data definitions'
// ids; the print menus' templates and dialogs; the design-only instance of
// each template with its bands bound and described; the account prints
// open at the general level.
TEST_P(LevelPrints, ModulesAndDesignOnlyInstancesBindEveryLevel) {
  const struct {
    bool accs;
    int levels;
    TDataDef* dd;
    const char* desc;
    int ddId;
    std::vector<const char*> bandDescs;
    TPrnTemplate* (*unbound)(TComponent*, TDataDef*);
  } cases[] = {
      {false,
       2,
       DetMD_DD_DM->dd_DetTree,
       "فهرست دو سطحي تفصيليها",
       104,
       {"تفصيليهاي سرگروه", "تفصيليهاي جزيي"},
       &TDetMDPrnTmpl::CreateUnbound},
      {false,
       3,
       DetMDD_DD_DM->dd_DetTree,
       "فهرست سه سطحي تفصيليها",
       104,
       {"تفصيليهاي سرگروه اصلي", "تفصيليهاي سرگروه فرعي", "تفصيليهاي جزيي"},
       &TDetMDDPrnTmpl::CreateUnbound},
      {true,
       2,
       AccMD_DD_DM->dd_AccBase,
       "فهرست دو سطحي حسابها",
       103,
       {"حسابهاي سرگروه", "حسابهاي جزيي"},
       &TAccMDPrnTmpl::CreateUnbound},
      {true,
       3,
       AccMDD_DD_DM->dd_AccBase,
       "فهرست سه سطحي حسابها",
       103,
       {"حسابهاي سرگروه اصلي", "حسابهاي سرگروه فرعي", "حسابهاي جزيي"},
       &TAccMDDPrnTmpl::CreateUnbound},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.desc);
    const std::vector<TDataSetDef*> defs = levelDefs(k.accs, k.levels);
    EXPECT_EQ(k.dd->DescZpd, u(k.desc));
    EXPECT_EQ(k.dd->DDId, k.ddId);
    EXPECT_EQ(k.dd->_DataSetDef(), defs[0]);
    for (size_t i = 0; i < defs.size(); ++i) {
      EXPECT_EQ(defs[i]->Desc, u(k.bandDescs[i]));
      if (i == 0)
        continue;
      EXPECT_EQ(defs[i]->MasterDataSetDef(), defs[i - 1]);
      const TDDField* parent = defs[i]->FindField(QString::fromLatin1(k.accs ? "acc_ParentKey" : "det_ParentKey"));
      ASSERT_TRUE(parent);
      EXPECT_EQ(parent->MasterFieldName, QString::fromLatin1(k.accs ? "acc_Key" : "det_Key"));
      EXPECT_TRUE(defs[i]->FindField(QString::fromLatin1(k.accs ? "acc_Name" : "det_Name")));
    }
    auto* d = static_cast<TTreeMDPrnTmpl*>(k.unbound(nullptr, k.dd));
    EXPECT_FALSE(d->DynCDS);
    const std::vector<TBRSubDetail*> bands{d->MasterBnd, d->DetailBnd, d->SubDetailBnd};
    for (size_t i = 0; i < defs.size(); ++i) {
      ASSERT_TRUE(bands[i]);
      EXPECT_EQ(bands[i]->DataSetDef(), defs[i]);
      EXPECT_EQ(bands[i]->Desc, u(k.bandDescs[i]));
    }
    EXPECT_EQ(d->DetailHdrBnd->Desc, u("سرنويس ") + u(k.bandDescs[1]));
    EXPECT_EQ(bool(d->SubDetailBnd), k.levels == 3);
    if (d->SubDetailBnd) {
      EXPECT_EQ(d->SubDetailBnd->Master(), d->DetailBnd);
      EXPECT_EQ(d->SubDetailtFtrBnd->Desc, u("پانويس ") + u(k.bandDescs[2]));
    }
    d->Free();

    // The print menu's entry: its template and dialog.
    TPrnTemplate* t = CreateTreeListPrnTmpl(k.accs, k.levels + 2, 0);
    made.push_back(t);
    EXPECT_EQ(t->Kind, printKind(k.accs, k.levels));
    EXPECT_EQ(static_cast<TTreeMDPrnTmpl*>(t)->LevelNum, k.accs ? 2 : 1);
    TZpdPrintDlg* dlg = CreateTreeListPrnDlg(k.accs, k.levels + 2);
    EXPECT_EQ(static_cast<TTreeMDPrnDlg*>(dlg)->pc_Filter->PageCount(), k.levels);
    dlg->Free();
  }
  // A nested definition without the parent key cannot be made.
  auto* bare = Create<TDataSetDef>(nullptr);
  try {
    LinkTreeDetailDef(bare, CommonDD_DM->dsd_TransBase, "det_ParentKey", "det_Key",
                      "det_ParentKey not found in DetMD_DD_DM.dsd_DetTreeDetail");
    ADD_FAILURE() << "linked";
  } catch (const Exception& e) {
    EXPECT_EQ(e.message(), QStringLiteral("det_ParentKey not found in DetMD_DD_DM.dsd_DetTreeDetail"));
  }
  bare->Free();
  // Without the print right: the refusal message, and no template.
  withoutFacilities({196});
  ModalSteps steps;
  steps.Answer(mrOk);
  EXPECT_ANY_THROW(CreateTreeMDPrnTmpl(false, 2, 0));
}

// The code range of the tree prints' dialogs picks from the tree: the
// picker opens at the edit's code and its choice replaces it.
TEST_P(LevelPrints, TreePrintCodeEditsPickFromTheTree) {
  InstallAccountPickers();
  for (int printKind : {0, 1, 3}) {
    auto* dlg = static_cast<TTreeListPrnDlg*>(CreateTreeListPrnDlg(false, printKind));
    struct Free {
      TForm* d;
      ~Free() { d->Free(); }
    } free{dlg};
    for (TZfdCodeEdit* e : {dlg->edt_StCode, dlg->edt_EndCode}) {
      SCOPED_TRACE(testing::Message() << printKind << " " << e->Name().toStdString());
      ASSERT_TRUE(e->EllipsisBtn()->Exists());
      const QString from = text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(a)});
      const QString to = text(QStringLiteral("select det_Code from _Dets where det_Key = ?"), {DbValue(b1)});
      e->SetCode(from);
      ModalSteps steps;
      steps.Then([&](TCustomForm* f) {
        auto* tree = dynamic_cast<TSelectDetByTreeDlg*>(f);
        ASSERT_TRUE(tree);
        ASSERT_TRUE(tree->TreeFrame()->SelectedNode());
        EXPECT_EQ(tree->TreeFrame()->SelectedNode()->Code, from);
        tree->TreeFrame()->JumpToCode(to, false);
        tree->btn_OK->Click();
      });
      e->EllipsisBtn()->Click();
      EXPECT_EQ(e->GetCode(), to);
    }
  }
}

}  // namespace

VIVUR_ACC_ROADS(LevelPrints);
