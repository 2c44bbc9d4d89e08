// The print templates and column sets the system ships, on a fresh local
// system as the program makes it: the text files of each module are what
// the layouts make of today's definitions (VIVUR_WRITE_SHIPPED_PRINTS=1
// writes them), every report kind of the print dispatchers and of the
// layouts offers its shipped column set in the print dialog, the settings'
// built-in default names it, and the template chain and column set build
// onto the kind's template with every field bound to its definitions.
#include "PrintLayouts.h"

#include "app/tests/ModalResponder.h"
#include "app/tests/commands/ProgramWindowFixture.h"
#include "client/LocalSystemName.h"
#include "client/Settings.h"
#include "client/ui/MessageDlg.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "report/ui/BRPrintable.h"
#include "report/ui/BandReport.h"
#include "report/ui/ZpdLabel.h"
#include "report/ui/ZpdMetaData.h"
#include "report/ui/ZpdTemplateReader.h"
#include "server/ShippedDefinitions.h"
#include "ui/framework/BaseCDSFrame.h"
#include "ui/framework/ChildFrame.h"
#include "ui/framework/PrinterSetupFrame.h"
#include "ui/framework/PrnTemplate.h"
#include "ui/framework/ZpdPrintDlg.h"
#include "ui/framework/tests/ModalSteps.h"
#include "ui/main/DefKinds.h"
#include "ui/main/MainForm.h"

#include <QDir>
#include <QFile>
#include <map>

namespace {

QString sourceRoot() {
  return QDir(qEnvironmentVariable("VIVUR_TEST_SRC") + QStringLiteral("/../../..")).canonicalPath();
}

class ShippedPrintsTest : public ProgramWindowFixture {
 protected:
  ShippedPrintsTest() : ProgramWindowFixture(QStringLiteral("vivur-prints")) {}

  std::unique_ptr<DbConnection> db() { return server->Server().open(QString::fromLatin1(LocalDatabaseName)); }

  // The kinds whose prints are checked: the print dispatchers' kinds with a
  // template class of their own (a module's dialog keeps its own list) and
  // the layouts' kinds.
  static std::vector<int> printKinds() {
    std::vector<int> out;
    // The kinds that print with column sets (cheque forms print with the
    // book's template alone).
    for (int kind : TDefKindHandlers::Kinds(TDefDispatcher::MDDefs)) {
      const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::MDDefs, kind);
      if (row->TemplateClass)
        out.push_back(kind);
    }
    for (const TPrintLayout& l : PrintLayouts())
      if (std::find(out.begin(), out.end(), l.Kind) == out.end())
        out.push_back(l.Kind);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(ShippedPrintsTest, TheModulesFilesAreWhatTheLayoutsMakeOfTheDefinitions) {
  const bool write = !qEnvironmentVariableIsEmpty("VIVUR_WRITE_SHIPPED_PRINTS");
  // Without the test's folder (ctest sets it) the root would be "/", and a
  // writing run would put the modules' folders there.
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("VIVUR_TEST_SRC")) << "run through ctest: VIVUR_TEST_SRC names the sources";
  for (const QString& module : PrintModules()) {
    const QString dir = sourceRoot() + QLatin1Char('/') + module + QStringLiteral("/shipped/prints");
    for (const TShippedPrintFile& f : ModulePrintFiles(module, dir)) {
      SCOPED_TRACE((module + QLatin1Char('/') + f.Name).toStdString());
      QFile file(dir + QLatin1Char('/') + f.Name);
      if (write) {
        QDir().mkpath(dir);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(f.Text.toUtf8());
        continue;
      }
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "run with VIVUR_WRITE_SHIPPED_PRINTS=1 to write it";
      EXPECT_EQ(QString::fromUtf8(file.readAll()), f.Text) << "run with VIVUR_WRITE_SHIPPED_PRINTS=1 to write it anew";
    }
  }
}

// A fresh system: the print dialog of every kind lists the shipped column
// set first and passes its check, the settings' default names that row,
// and the chain of templates and the column set build onto the kind's own
// template with every printed field known to its dataset definition.
TEST_F(ShippedPrintsTest, EveryPrintKindOffersItsShippedColumnSetAndItBuilds) {
  auto conn = db();
  ASSERT_EQ(conn->scalar(QStringLiteral("select count(*) from _PrnTemplate where pt_OrvaId = ? and pt_Kind = 0 and "
                                        "pt_ParentNum is null"),
                         {DbValue(GeneralPrnTemplateOrvaId)})
                .toInt(),
            1);
  const std::vector<int> kinds = printKinds();
  ASSERT_FALSE(kinds.empty());
  for (int kind : kinds) {
    SCOPED_TRACE(kind);
    const TPrintLayout* layout = nullptr;
    for (const TPrintLayout& l : PrintLayouts())
      if (l.Kind == kind)
        layout = &l;
    // The built-in default names a shipped row of the kind (or the layout
    // its maker id, for a kind no setting presets).
    const int preset = layout && layout->OrvaId > 0 ? -layout->OrvaId : app->GetSettings()->GetMDDefNum(kind);
    ASSERT_LT(preset, 0);
    auto row = conn->query(QStringLiteral("select pmd_Num, pmd_Kind, pmd_TemplateNum from _PrnMetaData where "
                                          "pmd_OrvaId = ?"),
                           {DbValue(-preset)});
    ASSERT_TRUE(row->next()) << "no column set of maker id " << -preset;
    EXPECT_EQ(row->value(1).toInt(), kind);
    const int templateNum = row->value(2).toInt();
    EXPECT_EQ(conn->scalar(QStringLiteral("select pt_Kind from _PrnTemplate where pt_Num = ?"), {DbValue(templateNum)})
                  .toInt(),
              kind);

    // The print dialog's form list: no «فرم گزارش چاپي انتخاب نشده است.».
    auto* report = Create<TBandReport>(nullptr);
    auto* frame = Create<TPrinterSetupFrame>(nullptr);
    frame->LoadSetup(report, kind, layout && layout->OrvaId > 0 ? row->value(0).toInt() : -1);
    EXPECT_GE(frame->cb_MD->Items()->Count(), 1);
    EXPECT_NO_THROW(frame->CheckSetup());
    frame->Free();
    report->Free();

    // The template the kind prints with, the chain and the column set on it.
    TPrnTemplate* t = nullptr;
    if (layout) {
      t = layout->Make();
    } else {
      const TDefKindRow* kindRow = TDefKindHandlers::Find(TDefDispatcher::PrnTemplates, kind);
      t = kindRow->TemplateClass(nullptr, kindRow->DataDef());
    }
    ASSERT_NE(t, nullptr);
    // The texts may name the template's own definitions (a payroll
    // manager's), as they do when the template reads them.
    TZpdFindInstanceEvent own;
    if (t->FindComponentInstance)
      own = [t](TDfmReader*, const QString& name, TComponent*& instance) {
        if (TComponent* c = t->FindComponentInstance(name))
          instance = c;
      };
    try {
      EXPECT_FALSE(ReadTemplateText(t, app->SingleZpdCDS(), templateNum, own).isEmpty());
      auto* model = Create<TZpdMetaData>(nullptr, false);
      // A payroll print's texts name the definitions its manager made.
      TZpdFindInstanceEvent own;
      if (t->FindComponentInstance)
        own = [t](TDfmReader*, const QString& name, TComponent*& instance) {
          if (TComponent* c = t->FindComponentInstance(name))
            instance = c;
        };
      ReadColumnSetText(
          conn->scalar(QStringLiteral("select pmd_Dfm from _PrnMetaData where pmd_OrvaId = ?"), {DbValue(-preset)})
              .toString(),
          model, own);
      model->BuildBands(t->Report);
      model->Free();
    } catch (const Exception& e) {
      ADD_FAILURE() << e.message().toStdString();
    }
    int fields = 0;
    for (int i = 0; i < t->ComponentCount(); ++i) {
      auto* p = dynamic_cast<TZpdDBText*>(t->Components(i));
      if (!p)
        continue;
      ASSERT_NE(p->DataSetDef(), nullptr) << p->FieldName().toStdString();
      // A definition that includes another's fields (a field named after
      // it) lends them at run time.
      bool includes = false;
      for (int f = 0; f < p->DataSetDef()->Fields()->Count(); ++f)
        includes = includes || p->DataSetDef()->Fields()->GetItem(f)->FieldName.startsWith(QLatin1String("dsd_"));
      EXPECT_TRUE(p->DataSetDef()->FindField(p->FieldName()) || includes) << p->FieldName().toStdString();
      ++fields;
    }
    EXPECT_GT(fields, 0);
    t->Free();
  }
}

// Every screen a menu command opens prints with a column set the system
// ships: each of its print commands (the print button, or each item of the
// button's menu) opens the print dialog with a column set chosen, one the
// built-in default names, so no user meets «فرم گزارش چاپي انتخاب نشده است.».
TEST_F(ShippedPrintsTest, EveryScreenTheMenuOpensPrintsWithAShippedColumnSet) {
  const QStringList session = {"mi_Logout",  "mi_ChangeDB", "mi_ChangeCFY", "mi_RefreshSystemUserInf",
                               "mi_Exit",    "mi_FarsiCal", "mi_LatinCal",  "mi_Back",
                               "mi_Forward", "mi_FormList"};
  std::vector<TMenuItem*> items;
  ChosenMenuItems(form->mm_Login->Items(), items);
  ASSERT_GT(items.size(), 100u);
  // Screens whose print template is not built yet (they answer their print
  // button with the framework's notice): none now; a screen added before
  // its print is listed here.
  const QStringList kPrintNotBuilt = {};
  // Screens that print only when they hold rows (a fresh system has none).
  const QStringList kPrintNeedsRows = {"TRctsCDSFrame"};
  auto conn = db();
  std::map<int, QStringList> printed;  // kind: the print commands of it
  // The print dialog is checked and cancelled; other windows are cancelled.
  auto choose = [](const std::function<void()>& pick, const std::function<void(TZpdPrintDlg*)>& onPrint) {
    TModalResponder* self = nullptr;
    TModalResponder r([&](TCustomForm* f) {
      if (dynamic_cast<TMessageForm*>(f))
        return self->Message(f, mrYes);
      if (auto* dlg = dynamic_cast<TZpdPrintDlg*>(f))
        onPrint(dlg);
      f->SetModalResult(mrCancel);
    });
    self = &r;
    pick();
    ProcessMessages();
    return r.Messages;
  };
  for (TMenuItem* item : items) {
    if (!StillInMenu(form->mm_Login->Items(), item))
      continue;
    if (session.contains(item->Name()))
      continue;
    SCOPED_TRACE(item->Name().toStdString());
    const size_t frames = form->Frames.size(), forms = form->ChildForms.size();
    choose([item] { item->Click(); }, [](TZpdPrintDlg*) {});
    std::vector<TChildFrame*> opened(form->Frames.begin() + std::min(frames, form->Frames.size()), form->Frames.end());
    for (size_t i = forms; i < form->ChildForms.size(); ++i)
      if (auto* host = dynamic_cast<TFloatChildForm*>(form->ChildForms[i]); host && host->Frame)
        opened.push_back(host->Frame);
    for (TChildFrame* f : opened) {
      auto* screen = dynamic_cast<TBaseCDSFrame*>(f);
      if (!screen || !screen->btn_Print || !screen->btn_Print->isVisible() || !screen->btn_Print->Enabled())
        continue;
      if (kPrintNeedsRows.contains(f->ClassInfo()->Name))
        continue;
      std::vector<TMenuItem*> commands;
      if (TPopupMenu* menu = screen->btn_Print->DropdownMenu())
        for (int i = 0; i < menu->Items()->Count(); ++i)
          if (TMenuItem* c = menu->Items()->Items(i); c->Visible() && c->Enabled() && !c->IsLine())
            commands.push_back(c);
      const int count = commands.empty() ? 1 : int(commands.size());
      for (int i = 0; i < count; ++i) {
        const QString what = f->ClassInfo()->Name + QLatin1Char('/') +
                             (commands.empty() ? QStringLiteral("btn_Print") : commands[size_t(i)]->Name());
        SCOPED_TRACE(what.toStdString());
        bool asked = false;
        const QStringList said =
            choose([&] { commands.empty() ? screen->btn_Print->Click() : commands[size_t(i)]->Click(); },
                   [&](TZpdPrintDlg* dlg) {
                     asked = true;
                     const int kind = dlg->PrnSetupFrame->Kind;
                     printed[kind] << what;
                     EXPECT_GE(dlg->PrnSetupFrame->cb_MD->Items()->Count(), 1) << "kind " << kind;
                     try {
                       dlg->PrnSetupFrame->CheckSetup();
                     } catch (const Exception& e) {
                       ADD_FAILURE() << "kind " << kind << ": " << e.message().toStdString();
                     }
                   });
        if (kPrintNotBuilt.contains(f->ClassInfo()->Name)) {
          // Remove the screen from the list once it prints.
          EXPECT_FALSE(asked) << "it prints now";
          continue;
        }
        EXPECT_TRUE(said.isEmpty()) << said.join(' ').toStdString();
        EXPECT_TRUE(asked) << "no print dialog";
      }
    }
    // A new document's screen asks before it drops what it holds.
    choose(
        [this] {
          form->CloseAllFrames();
          form->CloseForms();
        },
        [](TZpdPrintDlg*) {});
  }
  ASSERT_FALSE(printed.empty());
  // The default of each kind printed is a shipped row of the kind.
  for (const auto& [kind, commands] : printed) {
    SCOPED_TRACE(commands.join(' ').toStdString());
    const int preset = app->GetSettings()->GetMDDefNum(kind);
    EXPECT_LT(preset, 0) << "kind " << kind << " has no built-in column set";
    if (preset >= 0)
      continue;
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _PrnMetaData where pmd_OrvaId = ? and pmd_Kind = ?"),
                           {DbValue(-preset), DbValue(kind)})
                  .toInt(),
              1)
        << "no shipped column set of kind " << kind;
  }
}

// The definition dialogs of the voucher print list the shipped template
// (under the general one) and column set with their maker ids, and make a
// user's copy of each that keeps the shipped text.
TEST_F(ShippedPrintsTest, TheDefinitionDialogsListTheShippedRowsAndCopyThem) {
  auto conn = db();
  const int templateNum =
      conn->scalar(QStringLiteral("select pt_Num from _PrnTemplate where pt_Kind = 121 and pt_OrvaId is not null"))
          .toInt();
  ASSERT_GT(templateNum, 0);
  app->ShowPrnTemplates(121, 0);
  TZpdDefDlg* zpd = nullptr;
  for (TCustomForm* f : form->ChildForms)
    if (auto* d = dynamic_cast<TZpdDefDlg*>(f))
      zpd = d;
  ASSERT_NE(zpd, nullptr);
  TTreeNode* node = FindTemplateNode(zpd->TheTreeView, templateNum);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Text(), QStringLiteral("سند حسابداري - [35]"));
  ASSERT_NE(node->Parent(), nullptr);
  EXPECT_EQ(node->Parent()->Text(), QStringLiteral("فرم عمومي - [1]"));
  zpd->TheTreeView->SetSelected(node);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    zpd->btn_CopyClick(nullptr);
  }
  {
    // Closed before the column sets are read: an open read keeps its view.
    auto copy = conn->query(QStringLiteral("select c.pt_Kind, c.pt_ParentNum, c.pt_Dfm, s.pt_ParentNum, s.pt_Dfm from "
                                           "_PrnTemplate c, _PrnTemplate s where c.pt_Desc = ? and c.pt_OrvaId is null "
                                           "and s.pt_Num = ?"),
                            {DbValue(QStringLiteral("تكرار سند حسابداري")), DbValue(templateNum)});
    ASSERT_TRUE(copy->next()) << "no user's copy of the shipped template";
    EXPECT_EQ(copy->value(0).toInt(), 121);
    EXPECT_EQ(copy->value(1).toInt(), copy->value(3).toInt());
    EXPECT_EQ(copy->value(2).toString(), copy->value(4).toString());
  }

  app->ShowMDDefs(121, 0);
  TMDDefDlg* md = nullptr;
  for (TCustomForm* f : form->ChildForms)
    if (auto* d = dynamic_cast<TMDDefDlg*>(f))
      md = d;
  ASSERT_NE(md, nullptr);
  ASSERT_EQ(md->MDDefCDS->RecordCount(), 1);
  EXPECT_EQ(md->MDDefCDS->FieldByName(QStringLiteral("pmd_OrvaId"))->AsInteger(), 35);
  {
    ModalSteps steps;
    steps.Answer(mrYes);
    md->btn_CopyClick(nullptr);
  }
  EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from _PrnMetaData m, _PrnMetaData s where m.pmd_Kind = 121 "
                                        "and m.pmd_OrvaId is null and s.pmd_OrvaId = 35 and m.pmd_Dfm = s.pmd_Dfm and "
                                        "m.pmd_TemplateNum = s.pmd_TemplateNum"))
                .toInt(),
            1);
}

}  // namespace
