// The main window's definition dialogs by kind over a served database on
// both backends, in process and through vivur-server: a report screen's
// commands reach the dispatchers through the application object, the right
// that guards a kind comes first, a kind opens its registered row once, and
// the stored definitions' providers refuse a kind the caller may not use
// whatever the client checked. Also the registered rows against the kind
// tables, and the kinds' captions.
#include "accounting/accounts/ui/AccountsModules.h"
#include "accounting/vouchers/ui/AccUpdateArtFrame.h"
#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "client/AccRequestEval.h"
#include "client/FormKindCaptions.h"
#include "client/OrvaUtils.h"
#include "core/DataDef.h"
#include "core/ui/CommonDD_DM.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "office/calendar/ui/CalenLists.h"
#include "office/geo/ui/GeoModules.h"
#include "office/mail/ui/EmailCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "server/DefinitionProviders.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/tests/CDSFrameFixture.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainForm.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

template <class TDlg>
std::vector<TDlg*> dialogsOf(TMainForm* main) {
  std::vector<TDlg*> found;
  for (TCustomForm* f : main->ChildForms)
    if (auto* d = dynamic_cast<TDlg*>(f))
      found.push_back(d);
  return found;
}

QString templateClassOf(const std::function<TPrnTemplate*(TComponent*, TDataDef*)>& make, TDataDef* dataDef) {
  TPrnTemplate* t = make(nullptr, dataDef);
  const QString name = t->ClassName();
  t->Free();
  return name;
}

TPrnTemplate* listTemplate(TComponent* owner, TDataDef* dataDef) { return Create<TSimpleTemplate>(owner, dataDef); }

// The facilities that guard kind 2's definitions, the calendar occasions.
std::vector<int> occasionsFacilities() {
  return {TAccRequestEval::GetFormDefKindFacility(2), TAccRequestEval::GetPrnTemplateKindFacility(2),
          TAccRequestEval::GetMDKindFacility(2)};
}

class KindDispatch : public CDSFrameTest {
 protected:
  void SetUp() override {
    CDSFrameTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
      return;
    // A kind's templates hang under the general ones.
    conn->execute(
        QStringLiteral("insert into _PrnTemplate (pt_Desc, pt_Kind, pt_OrvaId, pt_Order) values (?, 0, 10, 1)"),
        {DbValue(u8("عمومي"))});
    RegisterCalenDefKinds();
    main = Create<TMainForm>(nullptr);
    main->SetApp(app);
  }
  void TearDown() override {
    for (const auto& [dispatcher, kind] : ownRows)
      TDefKindHandlers::Unregister(dispatcher, kind);
    if (app) {
      app->OnShowFormDefs = app->OnShowPrnTemplates = app->OnShowMDDefs = nullptr;
    }
    if (main)
      main->Free();
    CDSFrameTest::TearDown();
  }
  void registerRow(TDefDispatcher dispatcher, int kind, TDefKindRow row) {
    TDefKindHandlers::Register(dispatcher, kind, std::move(row));
    ownRows.emplace_back(dispatcher, kind);
  }
  // Runs a dispatcher as the user's command does: a refused right shows its
  // message and ends silently. The messages shown.
  QStringList run(const std::function<void()>& fn, int messages) {
    ModalSteps steps;
    for (int i = 0; i < messages; ++i)
      steps.Answer(mrOk);
    try {
      fn();
    } catch (const EAbort&) {
      steps.Messages << QStringLiteral("<abort>");
    }
    return steps.Messages;
  }
  size_t dialogCount() const {
    return dialogsOf<TZfdDefDlg>(main).size() + dialogsOf<TZpdDefDlg>(main).size() + dialogsOf<TMDDefDlg>(main).size();
  }
  TMainForm* main = nullptr;
  std::vector<std::pair<TDefDispatcher, int>> ownRows;
};

// Without the facilities that guard the occasions' definitions. Over HTTP
// only: the in-process caller is the account running the tests, which may
// be an administrator holding every facility.
class KindDispatchDenied : public KindDispatch {
 protected:
  KindDispatchDenied() {
    TExtSet set(FacilitySetCount);
    set.Fill();
    for (int f : occasionsFacilities())
      set.Exclude(f);
    GrantSet = set.ToHex();
  }
};

TEST_P(KindDispatch, AReportsPrintDefinitionCommandOpensItsKindsDialogsOnce) {
  // The report screen asks the application object, as its commands do.
  app->ShowPrnTemplates(2, 0);
  const auto templates = dialogsOf<TZpdDefDlg>(main);
  ASSERT_EQ(templates.size(), 1u);
  TZpdDefDlg* zpd = templates[0];
  EXPECT_EQ(zpd->GetKind(), 2);
  EXPECT_EQ(zpd->DataDef, app->dd_CalenOccasions);
  EXPECT_TRUE(zpd->Visible());
  EXPECT_EQ(templateClassOf(zpd->TemplateClass, zpd->DataDef), QStringLiteral("TSimpleTemplate"));

  // Again, and with a payroll event-kind key the row does not use: the
  // open window comes forward.
  app->ShowPrnTemplates(2, 0);
  main->ShowPrnTemplatesOfKind(2, 7);
  EXPECT_EQ(dialogsOf<TZpdDefDlg>(main), templates);

  // The column sets of the same kind: a window of their own.
  app->ShowMDDefs(2, 0);
  const auto sets = dialogsOf<TMDDefDlg>(main);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0]->GetKind(), 2);
  EXPECT_EQ(sets[0]->DataDef, app->dd_CalenOccasions);
  EXPECT_EQ(sets[0]->Templates, app->SingleZpdCDS());
  app->ShowMDDefs(2, 0);
  EXPECT_EQ(dialogsOf<TMDDefDlg>(main), sets);

  // Another kind opens its own template window with its own class.
  app->ShowPrnTemplates(1, 0);
  const auto both = dialogsOf<TZpdDefDlg>(main);
  ASSERT_EQ(both.size(), 2u);
  TZpdDefDlg* body = both[0] == zpd ? both[1] : both[0];
  EXPECT_EQ(body->GetKind(), 1);
  EXPECT_EQ(templateClassOf(body->TemplateClass, body->DataDef), QStringLiteral("TCalBodyPrnTmpl"));
}

TEST_P(KindDispatchDenied, WithoutTheFacilityTheRefusalShowsAndNothingOpens) {
  const std::vector<int> facilities = occasionsFacilities();
  const struct {
    const char* what;
    std::function<void(TAccCltApp*)> call;
    int facility;
  } cases[] = {
      {"form definitions", [](TAccCltApp* a) { a->ShowFormDefs(2, 0); }, facilities[0]},
      {"print templates", [](TAccCltApp* a) { a->ShowPrnTemplates(2, 0); }, facilities[1]},
      {"column sets", [](TAccCltApp* a) { a->ShowMDDefs(2, 0); }, facilities[2]},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run([&] { c.call(app); }, 1), (QStringList{app->GetNoRightText(c.facility), QStringLiteral("<abort>")}))
        << c.what;
  }
  EXPECT_EQ(dialogCount(), 0u);
}

TEST_P(KindDispatch, AKindNobodyRegisteredOpensNothing) {
  // Kind 6 is the deny-list dialog, 0 and 20 no kind at all.
  for (int kind : {0, 6, 20}) {
    const struct {
      TDefDispatcher dispatcher;
      int facility;
    } dispatchers[] = {{TDefDispatcher::FormDefs, TAccRequestEval::GetFormDefKindFacility(kind)},
                       {TDefDispatcher::PrnTemplates, TAccRequestEval::GetPrnTemplateKindFacility(kind)},
                       {TDefDispatcher::MDDefs, TAccRequestEval::GetMDKindFacility(kind)}};
    for (const auto& d : dispatchers) {
      ASSERT_EQ(TDefKindHandlers::Find(d.dispatcher, kind), nullptr) << kind;
      // What the right check says of the kind is the evaluator's; it is made.
      const bool granted = app->HasRight(d.facility);
      const QStringList shown = run(
          [&] {
            if (d.dispatcher == TDefDispatcher::FormDefs)
              main->ShowFormDefsOfKind(kind, 0);
            else if (d.dispatcher == TDefDispatcher::PrnTemplates)
              main->ShowPrnTemplatesOfKind(kind, 0);
            else
              main->ShowMDDefsOfKind(kind, 0);
          },
          granted ? 0 : 1);
      EXPECT_EQ(shown.size(), granted ? 0 : 2) << kind;
    }
  }
  EXPECT_EQ(dialogCount(), 0u);
}

TEST_P(KindDispatch, FormRowsOpenOneDialogPerKindWithTheirCaptions) {
  const struct {
    int kind;
    const char *formCaption, *groupName;
  } rows[] = {{104, "محاوره تدوين يك سند حسابداري", "محاوره سند حسابداري"},
              {105, "محاوره تدوين يك سطر سند حسابداري", "محاوره يك سطر سند حسابداري"}};
  for (const auto& r : rows) {
    TDefKindRow row;
    row.DataDef = [this] { return app->dd_Units; };
    row.HasDetail = true;
    row.FormCaption = u8(r.formCaption);
    row.GroupName = u8(r.groupName);
    registerRow(TDefDispatcher::FormDefs, r.kind, row);
  }
  app->ShowFormDefs(104, 0);
  app->ShowFormDefs(104, 0);
  ASSERT_EQ(dialogsOf<TZfdDefDlg>(main).size(), 1u);
  app->ShowFormDefs(105, 0);
  const auto forms = dialogsOf<TZfdDefDlg>(main);
  ASSERT_EQ(forms.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(forms[i]->GetKind(), rows[i].kind);
    EXPECT_EQ(forms[i]->DataDef, app->dd_Units);
    EXPECT_TRUE(forms[i]->IsMasterDetail);
    EXPECT_EQ(forms[i]->FormCaption, u8(rows[i].formCaption));
    EXPECT_EQ(forms[i]->KindCaption(), u8(rows[i].groupName));
  }
}

TEST_P(KindDispatch, ModuleRowsGetTheKindAndKeyAndGroupNamesGoWhereRegistered) {
  std::vector<std::pair<int, int>> opened;
  TDefKindRow module;
  module.Open = [&](int kind, int key) { opened.emplace_back(kind, key); };
  registerRow(TDefDispatcher::MDDefs, 859, module);
  main->ShowMDDefsOfKind(859, 12);
  main->DoShowMDDefs(859);
  // The application object's second number is a chosen definition's, never
  // passed on as a key.
  app->ShowMDDefs(859, 5);
  EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{859, 12}, {859, 0}, {859, 0}}));
  EXPECT_EQ(dialogCount(), 0u);

  // A counting sheet's group name is the column-set dialog's alone.
  const QString group = u8("برگه شمارش اول تا سوم کالا");
  TDefKindRow sheet;
  sheet.DataDef = [this] { return app->dd_Units; };
  sheet.TemplateClass = listTemplate;
  TDefKindHandlers::RegisterPrint(348, sheet, group);
  ownRows.emplace_back(TDefDispatcher::PrnTemplates, 348);
  ownRows.emplace_back(TDefDispatcher::MDDefs, 348);
  app->ShowMDDefs(348, 0);
  app->ShowPrnTemplates(348, 0);
  ASSERT_EQ(dialogsOf<TMDDefDlg>(main).size(), 1u);
  ASSERT_EQ(dialogsOf<TZpdDefDlg>(main).size(), 1u);
  EXPECT_EQ(dialogsOf<TMDDefDlg>(main)[0]->GroupName(), group);
  EXPECT_NE(dialogsOf<TZpdDefDlg>(main)[0]->GroupName(), group);
}

TEST_P(KindDispatch, TheGeneralTemplatesCommandOpensTemplatesWithoutADataDefinition) {
  ASSERT_TRUE(main->RunCommand(QStringLiteral("mi_ZpdDefSys")));
  const auto templates = dialogsOf<TZpdDefDlg>(main);
  ASSERT_EQ(templates.size(), 1u);
  EXPECT_EQ(templates[0]->GetKind(), 0);
  EXPECT_EQ(templates[0]->DataDef, nullptr);
}

// The client's check bypassed: the stored definitions' providers read and
// write no kind the caller may not use.
TEST_P(KindDispatchDenied, TheDefinitionProvidersRefuseTheKind) {
  const struct {
    const char* provider;
    const char* kindField;
    const char* nameField;
    const char* table;
  } providers[] = {{ZfdDPName, "fd_Kind", "fd_Name", "_FormDef"},
                   {ZpdDPName, "pt_Kind", "pt_Desc", "_PrnTemplate"},
                   {MDDPName, "pmd_Kind", "pmd_Desc", "_PrnMetaData"}};
  auto dataSet = [this](const char* provider, int kind) {
    auto cds = std::make_unique<TOrvaCDS>();
    cds->AppServer = static_cast<IAppServer*>(app->DCOMConn());
    cds->ProviderName = QString::fromLatin1(provider);
    cds->Params().CreateParam(TFieldType::ftInteger, QStringLiteral("AKind")).Value = kind;
    return cds;
  };
  for (const auto& p : providers) {
    const QString table = QString::fromLatin1(p.table), kindField = QString::fromLatin1(p.kindField);
    const int before = scalar(QStringLiteral("select count(*) from %1").arg(table));
    auto denied = dataSet(p.provider, 2);
    QString refusal;
    try {
      denied->Open();
    } catch (const Exception& e) {
      refusal = e.message();
    }
    EXPECT_TRUE(refusal.contains(u8(SAccessLevelError))) << p.provider << ": " << refusal.toStdString();
    EXPECT_FALSE(denied->Active()) << p.provider;

    // A row of the kind written through a list of a kind the caller may use.
    auto mine = dataSet(p.provider, 121);
    QStringList refused;
    mine->OnReconcileError = [&](TClientDataSet*, EReconcileError& e, TUpdateKind, TReconcileAction& a) {
      refused << e.message();
      a = TReconcileAction::raSkip;
    };
    mine->Open();
    mine->Append();
    mine->FieldByName(QString::fromLatin1(p.nameField))->SetAsString(QStringLiteral("نو"));
    mine->FieldByName(kindField)->SetAsInteger(2);
    mine->Post();
    mine->ApplyUpdates(-1);
    EXPECT_EQ(refused, QStringList{u8(SAccessLevelError)}) << p.provider;
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1").arg(table)), before) << p.provider;
  }
}

VIVUR_CDSFRAME_ROADS(KindDispatch);
INSTANTIATE_TEST_SUITE_P(Roads, KindDispatchDenied,
                         ::testing::Combine(::testing::Values(DbBackend::SQLite, DbBackend::PostgreSQL),
                                            ::testing::Values(Road::Http)),
                         CDSFrameParamName);

// ---- the registered rows against the kind tables

struct PrintKindRow {
  int Kind;
  const char *DataDef, *TemplateClass, *Dialog;
};
constexpr PrintKindRow kPrintKinds[] = {
#include "PrintKinds.inc"
};

struct FormKindRow {
  int Kind;
  const char *DataDef, *FrameClass;
  bool HasDetail;
  const char* Dialog;
};
constexpr FormKindRow kFormKinds[] = {
#include "FormKinds.inc"
};

// Group names of the template and column-set rows that carry one; the
// counting sheets' only in the column-set dispatcher.
const std::map<int, const char*> kPrintGroupNames = {{231, "رسيد دريافت"}, {232, "رسيد پرداخت"}};
const std::map<int, const char*> kMDOnlyGroupNames = {{348, "برگه شمارش اول تا سوم کالا"},
                                                      {410, "برگه شمارش نهايي کالا"}};

template <class Row, size_t N>
const Row* tableRow(const Row (&table)[N], int kind) {
  for (const Row& r : table)
    if (r.Kind == kind)
      return &r;
  return nullptr;
}

template <class Row, size_t N>
void listPending(const char* what, const Row (&table)[N], TDefDispatcher dispatcher) {
  QStringList pending;
  for (const Row& r : table)
    if (!TDefKindHandlers::Find(dispatcher, r.Kind))
      pending << QString::number(r.Kind);
  std::cout << what << ": " << pending.size() << " of " << N << " kinds pending: " << pending.join(' ').toStdString()
            << "\n";
}

using KindTable = KindDispatch;

TEST_P(KindTable, EveryRegisteredKindMatchesItsRow) {
  RegisterAccountsDDModules();
  RegisterVouchersDDModules();
  RegisterEmailDDModules();
  CreateDDModules(nullptr);
  RegisterAccountsDefKinds();
  RegisterAccArtEditor();
  RegisterCalenDefKinds();
  RegisterGeoDefKinds();
  RegisterEmailDefKinds();

  const TDefDispatcher printDispatchers[] = {TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs};
  for (TDefDispatcher dispatcher : printDispatchers) {
    const bool md = dispatcher == TDefDispatcher::MDDefs;
    const std::vector<int> kinds = TDefKindHandlers::Kinds(dispatcher);
    EXPECT_FALSE(kinds.empty());
    for (int kind : kinds) {
      const PrintKindRow* want = tableRow(kPrintKinds, kind);
      ASSERT_NE(want, nullptr) << kind << " is no report kind";
      const TDefKindRow* row = TDefKindHandlers::Find(dispatcher, kind);
      if (*want->Dialog) {
        EXPECT_TRUE(bool(row->Open)) << kind << ": the module's " << want->Dialog;
        continue;
      }
      ASSERT_TRUE(row->DataDef && row->TemplateClass) << kind;
      TDataDef* dd = row->DataDef();
      ASSERT_NE(dd, nullptr) << kind;
      EXPECT_EQ(dd->Name(), QString::fromLatin1(want->DataDef)) << kind;
      EXPECT_EQ(templateClassOf(row->TemplateClass, dd), QString::fromLatin1(want->TemplateClass)) << kind;
      const char* group = "";
      if (auto g = kPrintGroupNames.find(kind); g != kPrintGroupNames.end())
        group = g->second;
      if (auto g = kMDOnlyGroupNames.find(kind); md && g != kMDOnlyGroupNames.end())
        group = g->second;
      EXPECT_EQ(row->GroupName, u8(group)) << kind;
    }
  }
  // Both print dispatchers know the same kinds.
  EXPECT_EQ(TDefKindHandlers::Kinds(TDefDispatcher::PrnTemplates), TDefKindHandlers::Kinds(TDefDispatcher::MDDefs));

  for (int kind : TDefKindHandlers::Kinds(TDefDispatcher::FormDefs)) {
    const FormKindRow* want = tableRow(kFormKinds, kind);
    ASSERT_NE(want, nullptr) << kind << " is no screen kind";
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, kind);
    if (*want->Dialog) {
      EXPECT_TRUE(bool(row->Open)) << kind << ": the module's " << want->Dialog;
      continue;
    }
    ASSERT_TRUE(row->DataDef && row->FrameClass.Class) << kind;
    EXPECT_EQ(row->DataDef()->Name(), QString::fromLatin1(want->DataDef)) << kind;
    EXPECT_EQ(row->FrameClass.Class->Name, QString::fromLatin1(want->FrameClass)) << kind;
    EXPECT_EQ(row->HasDetail, want->HasDetail) << kind;
    // The frame is made as the dialog makes it for a default form.
    TBaseCDSFrame* frame = row->FrameClass.Construct();
    frame->CreateInDesigner(nullptr);
    frame->AfterConstruction();
    EXPECT_EQ(frame->ClassName(), QString::fromLatin1(want->FrameClass)) << kind;
    frame->Free();
  }
  listPending("print templates and column sets", kPrintKinds, TDefDispatcher::PrnTemplates);
  listPending("form definitions", kFormKinds, TDefDispatcher::FormDefs);
}

INSTANTIATE_TEST_SUITE_P(Roads, KindTable, ::testing::Values(std::make_tuple(DbBackend::SQLite, Road::Local)),
                         CDSFrameParamName);

// ---- captions

TEST(FormKindCaption, ByNumberAndPrintFlag) {
  const struct {
    int number;
    bool isPrint;
    const char* caption;
  } cases[] = {
      {9, true, "فهرست محلهاي جغرافيايي"},
      {9, false, "درخت محلهاي جغرافيايي"},
      {104, false, "محاوره اصلاح سند حسابداري"},
      {170, true, "محاوره اصلاح سند حسابداري"},
      {171, false, "محاوره اصلاح سند حسابداري"},
      {254, false, "اصلاح يكي از \"طرف\"هاي روال"},
      {6, false, "DenyList"},
      {1, true, "تقويم"},
      {970, false, "محاوره اصلاح يك قرارداد خريد (يا هزينه)"},
      {20, false, ""},
      {20, true, ""},
      {0, false, ""},
      {103, false, ""},
      {971, false, ""},
      {-1, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetFormKindCaption(c.number, c.isPrint), u8(c.caption)) << c.number << (c.isPrint ? " print" : "");
}

// Every number a dispatcher knows has a caption, but for the sales reports'
// composed ones.
TEST(FormKindCaption, EveryTableKindHasOne) {
  auto composed = [](int k) { return (k >= 642 && k <= 710) || (k >= 713 && k <= 741) || k == 779; };
  for (const PrintKindRow& r : kPrintKinds)
    EXPECT_NE(GetFormKindCaption(r.Kind, true).isEmpty(), !composed(r.Kind)) << r.Kind;
  for (const FormKindRow& r : kFormKinds)
    EXPECT_NE(GetFormKindCaption(r.Kind, false).isEmpty(), !composed(r.Kind)) << r.Kind;
}

}  // namespace
