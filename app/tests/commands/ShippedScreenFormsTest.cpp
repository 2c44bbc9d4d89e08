// The screen forms a fresh local system holds, kind by kind: every screen
// kind of the form-definition dispatcher has its shipped row under the
// maker id its settings preset names, the definition dialog lists it, and
// the screen made on it for the dialog's preview shows bound fields; no
// shipped row stands under another kind's preset. The generated rows are
// the generator's output of today: a definition that changed, or a kind
// registered without a shipped row, fails here until the forms are
// written again with
//   VIVUR_WRITE_SHIPPED_FORMS=<source root> app/app_commands_tests --gtest_filter='ShippedScreenForms*'
// which writes <module>/shipped/generated/<Kind>.<OrvaId>.<Area>.dfm into
// the module named below and lists them in the module's resource file.
#include "accounting/accounts/ui/DetAddressFields.h"
#include "accounting/balances/ui/Bal4Dlg.h"
#include "accounting/balances/ui/BalCenterFrame.h"
#include "accounting/balances/ui/Rep4CDSFrame.h"
#include "accounting/ledgers/ui/Bal4RangeFrame.h"
#include "app/tests/ModalResponder.h"
#include "app/tests/commands/ProgramWindowFixture.h"
#include "client/LocalSystemName.h"
#include "client/Settings.h"
#include "controls/ZfdCheckListBox.h"
#include "controls/ZfdContainers.h"
#include "controls/ZfdDBEdit.h"
#include "controls/ZfdDBGrid.h"
#include "controls/ZfdDBLists.h"
#include "controls/ZfdLabel.h"
#include "core/DataSetDef.h"
#include "core/ui/OrvaCDS.h"
#include "designer/forms/ui/DefDlg.h"
#include "platform/data/Field.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbServer.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "server/ShippedDefinitions.h"
#include "ui/main/DefKinds.h"
#include "ui/main/ShippedFormGenerator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>

namespace {

// The module folder (and its resource file) whose shipped forms hold the
// generated form of a kind.
struct ssfOwner {
  const char* Folder;
  const char* Qrc;
};
const ssfOwner kSsfAccounts{"accounting/accounts", "accountsshipped.qrc"};
const ssfOwner kSsfVouchers{"accounting/vouchers", "vouchersshipped.qrc"};
const ssfOwner kSsfMail{"office/mail", "mailshipped.qrc"};
const ssfOwner kSsfCalendar{"office/calendar", "calendarshipped.qrc"};
const ssfOwner kSsfGeo{"office/geo", "geoshipped.qrc"};
const ssfOwner kSsfAddrBook{"office/addressbook", "addrbookshipped.qrc"};
const ssfOwner kSsfUsers{"admin", "adminshipped.qrc"};
const ssfOwner kSsfReceipts{"treasury/receipts", "receiptsshipped.qrc"};
const ssfOwner kSsfRecon{"treasury/reconciliation", "reconshipped.qrc"};
const ssfOwner kSsfInvBase{"inventory/base", "invbaseshipped.qrc"};
const ssfOwner kSsfInvDocs{"inventory/documents", "invdocsshipped.qrc"};
const ssfOwner kSsfInvQrt{"inventory/tempreceipts", "invqrtshipped.qrc"};
const ssfOwner kSsfInvCnt{"inventory/stocktaking", "invcntshipped.qrc"};
const ssfOwner kSsfWPrgs{"payroll/programs", "wprgsshipped.qrc"};
const ssfOwner kSsfWDefs{"payroll/definitions", "wdefsshipped.qrc"};
const std::map<int, ssfOwner> kSsfOwners = {
    {2, kSsfCalendar},   {3, kSsfCalendar},   {4, kSsfCalendar},   {5, kSsfUsers},      {8, kSsfAccounts},
    {9, kSsfGeo},        {10, kSsfGeo},       {11, kSsfGeo},       {12, kSsfAddrBook},  {13, kSsfAddrBook},
    {14, kSsfAddrBook},  {23, kSsfMail},      {24, kSsfMail},      {107, kSsfAccounts}, {109, kSsfAccounts},
    {112, kSsfAccounts}, {116, kSsfAccounts}, {122, kSsfVouchers}, {130, kSsfAccounts}, {131, kSsfAccounts},
    {351, kSsfUsers},    {352, kSsfUsers},    {711, kSsfAccounts}, {785, kSsfUsers},    {902, kSsfUsers},
    {937, kSsfAccounts}, {940, kSsfAccounts}, {219, kSsfReceipts}, {220, kSsfReceipts}, {221, kSsfReceipts},
    {222, kSsfReceipts}, {223, kSsfReceipts}, {224, kSsfReceipts}, {225, kSsfReceipts}, {226, kSsfReceipts},
    {228, kSsfReceipts}, {229, kSsfReceipts}, {230, kSsfReceipts}, {253, kSsfReceipts}, {254, kSsfReceipts},
    {306, kSsfInvBase},  {307, kSsfInvBase},  {308, kSsfInvBase},  {309, kSsfInvBase},  {310, kSsfInvBase},
    {311, kSsfInvBase},  {312, kSsfInvBase},  {313, kSsfInvBase},  {314, kSsfInvBase},  {315, kSsfInvBase},
    {316, kSsfInvBase},  {317, kSsfInvBase},  {322, kSsfInvBase},  {323, kSsfInvBase},  {324, kSsfInvBase},  {325, kSsfInvBase},  {326, kSsfInvBase},
    {327, kSsfInvBase},  {329, kSsfInvBase},  {330, kSsfInvBase},  {331, kSsfInvBase},  {332, kSsfInvBase},  {333, kSsfInvBase},
    {334, kSsfInvBase},  {318, kSsfInvBase},  {319, kSsfInvBase},  {320, kSsfInvBase},  {321, kSsfInvBase},
    {712, kSsfInvBase},  {456, kSsfInvBase},  {905, kSsfInvBase},  {353, kSsfInvDocs},  {335, kSsfInvDocs},  {336, kSsfInvDocs},  {337, kSsfInvDocs},  {390, kSsfInvDocs},  {899, kSsfInvQrt}, {346, kSsfInvCnt}, {347, kSsfInvCnt}, {348, kSsfInvCnt}, {349, kSsfInvCnt}, {350, kSsfInvCnt}, {410, kSsfInvCnt}, {411, kSsfInvCnt},  {815, kSsfWPrgs},
    {816, kSsfWPrgs},    {818, kSsfWPrgs},    {819, kSsfWPrgs},    {820, kSsfWPrgs},    {800, kSsfWDefs},
    {801, kSsfWDefs},    {802, kSsfWDefs},    {803, kSsfWDefs},    {805, kSsfWDefs},    {812, kSsfWDefs},
    {813, kSsfWDefs},    {814, kSsfWDefs},    {919, kSsfWDefs},    {821, kSsfWDefs},    {822, kSsfWDefs},
    {825, kSsfWDefs},    {826, kSsfWDefs},    {786, kSsfWDefs},    {787, kSsfWDefs},    {806, kSsfWDefs},
    {807, kSsfWDefs},    {808, kSsfWDefs},    {809, kSsfWDefs},    {810, kSsfWDefs},    {811, kSsfWDefs},
    {861, kSsfWDefs},    {862, kSsfWDefs},    {863, kSsfWDefs},    {864, kSsfWDefs},    {865, kSsfWDefs},
    {866, kSsfWDefs},    {867, kSsfWDefs},    {868, kSsfWDefs},    {869, kSsfWDefs},    {870, kSsfWDefs},
    {871, kSsfWDefs},    {872, kSsfWDefs},    {873, kSsfWDefs},    {874, kSsfWDefs},    {875, kSsfWDefs},
    {876, kSsfWDefs},    {840, kSsfWDefs},    {841, kSsfWDefs},    {789, kSsfWDefs},    {860, kSsfWDefs},
    {849, kSsfWDefs},    {850, kSsfWDefs},    {851, kSsfWDefs},    {852, kSsfWDefs},    {854, kSsfWDefs},
    {920, kSsfWDefs},    {923, kSsfWDefs},    {924, kSsfWDefs},
    {214, kSsfRecon},    {215, kSsfRecon},    {216, kSsfRecon},    {217, kSsfRecon},    {218, kSsfRecon},
    {894, kSsfRecon},
    {233, kSsfReceipts}, {239, kSsfReceipts}, {242, kSsfReceipts}, {255, kSsfReceipts},
    {342, kSsfInvDocs},  {387, kSsfInvDocs},  {361, kSsfInvDocs},  {396, kSsfInvDocs},
    // The free counterparty lines and their dialog.
    {340, kSsfInvDocs},  {341, kSsfInvDocs},
    {358, kSsfInvDocs},  {393, kSsfInvDocs},  {365, kSsfInvDocs},  {400, kSsfInvDocs},
    {368, kSsfInvDocs},  {403, kSsfInvDocs},  {439, kSsfInvDocs},
    {383, kSsfInvDocs},  {406, kSsfInvDocs},
    // The goods card's kinds, full and quantity-only.
    {412, kSsfInvDocs},  {413, kSsfInvDocs},  {414, kSsfInvDocs},  {424, kSsfInvDocs},
    {425, kSsfInvDocs},  {426, kSsfInvDocs},
    // The centre card's kinds, full and quantity-only.
    {415, kSsfInvDocs},  {416, kSsfInvDocs},  {417, kSsfInvDocs},  {427, kSsfInvDocs},
    {428, kSsfInvDocs},  {429, kSsfInvDocs},
    // The batch card's kinds, full and quantity-only.
    {442, kSsfInvDocs},  {443, kSsfInvDocs},  {444, kSsfInvDocs},  {445, kSsfInvDocs},
    {446, kSsfInvDocs},  {447, kSsfInvDocs},
    // The goods-set card's kinds, full and quantity-only.
    {418, kSsfInvDocs},  {419, kSsfInvDocs},  {420, kSsfInvDocs},  {430, kSsfInvDocs},
    {431, kSsfInvDocs},  {432, kSsfInvDocs},
    // The account and details card's kinds.
    {421, kSsfInvDocs},  {422, kSsfInvDocs},  {423, kSsfInvDocs},
    // The inventory balances' kinds, full and quantity-only.
    {448, kSsfInvDocs},  {449, kSsfInvDocs},  {450, kSsfInvDocs},  {451, kSsfInvDocs},
    {452, kSsfInvDocs},  {453, kSsfInvDocs},  {454, kSsfInvDocs},  {455, kSsfInvDocs},
    // The goods-request balances' kinds.
    {782, kSsfInvDocs},  {783, kSsfInvDocs},  {784, kSsfInvDocs},
};

QString ssfGeneratedDir(const QString& root, const ssfOwner& o) {
  return root + QLatin1Char('/') + QLatin1String(o.Folder) + QStringLiteral("/shipped/generated");
}

void ssfWrite(const QString& path, const QString& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(text.toUtf8());
}

// The module's resource file lists every file of its generated folder.
void ssfListGenerated(const QString& root, const ssfOwner& o) {
  const QString qrc =
      root + QLatin1Char('/') + QLatin1String(o.Folder) + QStringLiteral("/shipped/") + QLatin1String(o.Qrc);
  QFile f(qrc);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qrc.toStdString();
  QString text = QString::fromUtf8(f.readAll());
  f.close();
  text.remove(QRegularExpression(QStringLiteral("  <file>generated/[^<]*</file>\n")));
  QString lines;
  for (const QString& name : QDir(ssfGeneratedDir(root, o)).entryList(QDir::Files, QDir::Name))
    lines += QStringLiteral("  <file>generated/%1</file>\n").arg(name);
  text.replace(QStringLiteral("</qresource>"), lines + QStringLiteral("</qresource>"));
  ssfWrite(qrc, text);
}

struct ssfRow {
  bool found = false;
  QString form, mstHdr, det;
};

class ShippedScreenFormsTest : public ProgramWindowFixture {
 protected:
  ShippedScreenFormsTest() : ProgramWindowFixture(QStringLiteral("vivur-kinds")) {}

  ssfRow stored(int kind, int orvaId) {
    auto conn = server->Server().open(QString::fromLatin1(LocalDatabaseName));
    auto q = conn->query(QStringLiteral("select fd_FormDfm, fd_MstHdrDfm, fd_DetDfm from _FormDef where fd_Kind = ? "
                                        "and fd_OrvaId = ?"),
                         {DbValue(kind), DbValue(orvaId)});
    ssfRow r;
    if (q->next()) {
      r.found = true;
      r.form = q->value(0).toString();
      r.mstHdr = q->value(1).toString();
      r.det = q->value(2).toString();
    }
    return r;
  }

  // The kinds whose rows the modules ship from their generated folders.
  static std::set<std::pair<int, int>> generatedRows() {
    std::set<std::pair<int, int>> out;
    for (const QString& module : QDir(QStringLiteral(":/")).entryList(QDir::Dirs))
      for (const QString& name : QDir(QStringLiteral(":/%1/generated").arg(module)).entryList(QDir::Files)) {
        const QStringList parts = name.split(QLatin1Char('.'));
        out.insert({parts.value(0).toInt(), parts.value(1).toInt()});
      }
    return out;
  }

  static bool isReportScreen(const TClassInfo& cls) {
    for (const TClassInfo* c = &cls; c; c = c->Parent)
      if (c->Name == QLatin1String("TReportCDSFrame"))
        return true;
    return false;
  }

  // The controls of a part bound to fields of their dataset definitions
  // (a grid's columns each), or its title; a control naming a field its
  // definition lacks fails, and so does an edit over a check list's field.
  static int boundFields(const QString& text) {
    if (text.isEmpty())
      return 0;
    auto* part = Create<TZfdFrame>(nullptr);
    ReadFormDefText(text, part, {});
    int bound = 0;
    const auto check = [&bound](TDataSetDef* dsd, const QString& field) {
      EXPECT_TRUE(dsd && dsd->FindField(field)) << field.toStdString();
      ++bound;
    };
    for (QWidget* w : part->findChildren<QWidget*>()) {
      if (auto* g = dynamic_cast<TZfdDBGrid*>(w))
        for (int i = 0; i < g->Columns()->Count(); ++i)
          check(g->DataSetDef(), g->ZfdColumns(i)->DesignFieldName());
      else if (auto* e = dynamic_cast<TZfdDBEdit*>(w)) {
        check(e->DataSetDef(), e->FieldName());
        // A field of bits takes a check list; the screen refuses an edit.
        const TDDField* f = e->DataSetDef() ? e->DataSetDef()->FindField(e->FieldName()) : nullptr;
        EXPECT_FALSE(f && f->GetEditStyle() == desCheckList)
            << "an edit over the bits of " << f->FieldName.toStdString();
      } else if (auto* c = dynamic_cast<TZfdCheckListBox*>(w))
        check(c->DataSetDef(), c->FieldName());
      else if (auto* l = dynamic_cast<TZfdLabel*>(w); l && !l->FixCap().isEmpty())
        ++bound;
    }
    part->Free();
    return bound;
  }

  // Opens the kind's definition dialog; its row of the shipped form stands
  // current.
  TZfdDefDlg* openDefinitions(int kind, int orvaId) {
    form->ShowFormDefsOfKind(kind, 0);
    ProcessMessages();
    for (TCustomForm* f : form->ChildForms)
      if (auto* dlg = dynamic_cast<TZfdDefDlg*>(f); dlg && dlg->GetKind() == kind)
        return dlg->FormDefCDS->Locate(QStringLiteral("fd_OrvaId"), orvaId) ? dlg : nullptr;
    return nullptr;
  }

  // The fields the preview of the current row shows: visible bound edits,
  // combo and check boxes, and the columns of visible grids.
  QStringList previewFields(TZfdDefDlg* dlg) {
    QStringList fields;
    TModalResponder r([&](TCustomForm* w) {
      for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisible())
          continue;
        if (auto* e = dynamic_cast<TZfdDBEdit*>(c))
          fields << e->FieldName();
        else if (auto* b = dynamic_cast<TZfdDBComboBox*>(c))
          fields << b->FieldName();
        else if (auto* k = dynamic_cast<TZfdDBCheckBox*>(c))
          fields << k->FieldName();
        else if (auto* g = dynamic_cast<TZfdDBGrid*>(c))
          for (int i = 0; i < g->Columns()->Count(); ++i)
            fields << g->ZfdColumns(i)->DesignFieldName();
      }
      w->SetModalResult(mrCancel);
    });
    TShowForDesignResult result;
    dlg->GetFrameInfo(false, {}, nullptr, result);
    ProcessMessages();
    return fields;
  }
};

}  // namespace

// Every kind, as the settings' dialog and the designers reach it: its
// preset names a shipped row, the dialog lists it, and the screen made on
// it shows fields. A generated row is what the generator makes today.
TEST_F(ShippedScreenFormsTest, EveryScreenKindOpensOnItsShippedFormWithItsFields) {
  const QString writeRoot = qEnvironmentVariable("VIVUR_WRITE_SHIPPED_FORMS");
  const std::set<std::pair<int, int>> generated = generatedRows();
  std::set<const ssfOwner*> written;
  int walked = 0;
  for (int kind : TDefKindHandlers::Kinds(TDefDispatcher::FormDefs)) {
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, kind);
    // A module row opens the module's own dialog over forms it keeps
    // itself, unless it names the screen its dialog designs.
    if (row->Open && !(row->DataDef && row->FrameClass))
      continue;
    SCOPED_TRACE(kind);
    ++walked;
    const int preset = app->GetSettings()->GetFormDefNum(kind);
    ASSERT_LT(preset, 0) << "the settings name no shipped row";
    const int orvaId = -preset;
    const bool isGenerated = generated.count({kind, orvaId}) > 0;
    ssfRow shipped = stored(kind, orvaId);
    if (!shipped.found || isGenerated) {
      ASSERT_TRUE(row->DataDef && row->FrameClass) << "no definition to generate a form from";
      const TGeneratedForm g = GenerateScreenForm(row->DataDef(), GeneratedLayoutOf(*row), row->FormCaption);
      const bool current =
          shipped.found && shipped.form == g.FormDfm && shipped.mstHdr == g.MstHdrDfm && shipped.det == g.DetDfm;
      if (!current && !writeRoot.isEmpty()) {
        auto owner = kSsfOwners.find(kind);
        ASSERT_NE(owner, kSsfOwners.end()) << "name the kind's module in kSsfOwners";
        const QString dir = ssfGeneratedDir(writeRoot, owner->second);
        QDir().mkpath(dir);
        const QString base = QStringLiteral("%1/%2.%3.").arg(dir).arg(kind).arg(orvaId);
        ssfWrite(base + QStringLiteral("Form.dfm"), g.FormDfm);
        for (auto [area, text] : {std::pair{"MstHdr", &g.MstHdrDfm}, std::pair{"Det", &g.DetDfm}}) {
          QFile::remove(base + QLatin1String(area) + QStringLiteral(".dfm"));
          if (!text->isEmpty())
            ssfWrite(base + QLatin1String(area) + QStringLiteral(".dfm"), *text);
        }
        written.insert(&owner->second);
        continue;
      }
      EXPECT_TRUE(current) << (shipped.found ? "the generated form is not the generator's of today" : "no shipped row")
                           << ": write the forms again (VIVUR_WRITE_SHIPPED_FORMS)";
      if (!current)
        continue;
    }
    shipped = stored(kind, orvaId);
    EXPECT_GT(boundFields(shipped.mstHdr) + boundFields(shipped.det), 0) << "the shipped form shows nothing";
    TZfdDefDlg* dlg = openDefinitions(kind, orvaId);
    ASSERT_NE(dlg, nullptr) << "the definition dialog does not list the shipped row";
    const QStringList fields = previewFields(dlg);
    // A report screen places its parts when its report runs, not in the
    // preview; its parts' fields are checked above.
    if (!isReportScreen(*row->FrameClass.Class))
      EXPECT_FALSE(fields.isEmpty()) << "the screen on its shipped form shows no field";
    dlg->Close();
    ProcessMessages();
  }
  for (const ssfOwner* o : written)
    ssfListGenerated(writeRoot, *o);
  EXPECT_GT(walked, 10);
}

// A generated dialog leaves another record's address-book group to the
// prints: each kind whose dialog's dataset carries such a group (the
// receipt, issue and request headers, a centre's 36 fields each) shows in
// its shipped form every field a clerk types and none of the group, whose
// fields stay in the definition, read-only, for the prints; the dialog is
// shorter than the window (1024 by 700).
TEST_F(ShippedScreenFormsTest, GeneratedDialogsLeaveAddressGroupsToThePrints) {
  std::set<int> withGroups;
  for (const auto& [kind, orvaId] : generatedRows()) {
    const TDefKindRow* row = TDefKindHandlers::Find(TDefDispatcher::FormDefs, kind);
    if (!row || !row->DataDef || !row->FrameClass)
      continue;
    const TGeneratedLayout layout = GeneratedLayoutOf(*row);
    if (layout != TGeneratedLayout::Dialog && layout != TGeneratedLayout::MasterDetail)
      continue;
    const TDataSetDef* dsd = row->DataDef()->_DataSetDef();
    QStringList group, typed;
    for (int i = 0; i < dsd->Fields()->Count(); ++i) {
      const TDDField* f = dsd->Fields()->GetItem(i);
      if (IsDetAddressField(*f)) {
        EXPECT_TRUE(f->ReadOnly) << f->FieldName.toStdString();
        group << f->FieldName;
      } else if (!f->ReadOnly && f->Visible && !f->Desc.trimmed().isEmpty() && f->Kind() == dfkData &&
                 (f->UsageCtrl == ducFree || f->UsageCtrl == ducScrOnly) && f->DataType() != dftBlob &&
                 f->DataType() != dftMemo) {
        typed << f->FieldName;
      }
    }
    if (group.isEmpty())
      continue;
    SCOPED_TRACE(kind);
    withGroups.insert(kind);
    const ssfRow shipped = stored(kind, orvaId);
    ASSERT_TRUE(shipped.found);
    const auto shows = [&shipped](const QString& field) {
      return shipped.mstHdr.contains(QStringLiteral("FieldName = '%1'").arg(field));
    };
    for (const QString& f : group)
      EXPECT_FALSE(shows(f)) << f.toStdString();
    EXPECT_FALSE(typed.isEmpty());
    for (const QString& f : typed)
      EXPECT_TRUE(shows(f)) << "a typed field left out: " << f.toStdString();
    const QRegularExpressionMatch height =
        QRegularExpression(QStringLiteral("ClientHeight = (\\d+)")).match(shipped.form);
    ASSERT_TRUE(height.hasMatch());
    EXPECT_LT(height.captured(1).toInt(), 700);
  }
  EXPECT_EQ(withGroups, (std::set<int>{336}));
}

// Each shipped row stands under the preset of its own kind (or the
// in-process server's own row the local settings name for it, or, for a
// kind the settings preset with none, a maker id no preset names), and no
// maker id is shipped twice.
TEST_F(ShippedScreenFormsTest, NoFormIsShippedUnderAnotherKindsPreset) {
  TSettings* s = app->GetSettings();
  std::set<int> presetIds;
  for (int kind = 1; kind < 1000; ++kind)
    if (s->GetFormDefNum(kind) < 0)
      presetIds.insert(-s->GetFormDefNum(kind));
  std::map<int, int> kindOfId;
  int forms = 0, unpreset = 0;
  for (const TShippedDefinitionsSource& source : ShippedDefinitionSources())
    for (const TShippedFormDef& f : source().Forms) {
      ++forms;
      auto [it, fresh] = kindOfId.emplace(f.OrvaId, f.Kind);
      EXPECT_TRUE(fresh) << "maker id " << f.OrvaId << " of kinds " << it->second << " and " << f.Kind;
      const bool ofNoPreset = s->GetFormDefNum(f.Kind) == 0 && !presetIds.count(f.OrvaId);
      unpreset += ofNoPreset;
      EXPECT_TRUE(s->GetFormDefNum(f.Kind) == -f.OrvaId || s->GetFormDef(f.Kind) == -f.OrvaId || ofNoPreset)
          << "kind " << f.Kind << " ships maker id " << f.OrvaId << "; its preset is " << s->GetFormDefNum(f.Kind);
    }
  EXPECT_GT(forms, 40);
  EXPECT_GE(unpreset, 3);
}

// Every grid of every shipped form, hand-made or generated, shows its
// amounts (money, decimal and real fields) in the money format with
// thousands separators, as the form designer drops them.
TEST_F(ShippedScreenFormsTest, EveryShippedGridShowsItsAmountsWithThousandsSeparators) {
  int amounts = 0;
  for (const TShippedDefinitionsSource& source : ShippedDefinitionSources())
    for (const TShippedFormDef& f : source().Forms)
      for (const QString& text : {f.MstHdrDfm, f.DetDfm}) {
        if (text.isEmpty())
          continue;
        SCOPED_TRACE(QStringLiteral("kind %1, maker id %2").arg(f.Kind).arg(f.OrvaId).toStdString());
        auto* part = Create<TZfdFrame>(nullptr);
        ReadFormDefText(text, part, {});
        for (QWidget* w : part->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<TZfdDBGrid*>(w); g && g->DataSetDef())
            for (int i = 0; i < g->Columns()->Count(); ++i) {
              TZfdColumn* c = g->ZfdColumns(i);
              const TDDField* field = g->DataSetDef()->FindField(c->DesignFieldName());
              if (!field ||
                  (field->DataType() != dftCurrency && field->DataType() != dftBCD && field->DataType() != dftFloat))
                continue;
              ++amounts;
              EXPECT_TRUE(c->Format().CommaSep)
                  << "without separators: " << g->DataSetDef()->Owner()->Name().toStdString() << "."
                  << g->DataSetDef()->Name().toStdString() << " " << c->DesignFieldName().toStdString();
            }
        part->Free();
      }
  EXPECT_GT(amounts, 50);
}

// The four- and eight-column balances of accounts list their shipped form,
// and the report opens on it: the report's header over the screen's own
// grid of accounts and their amounts, which the form does not repeat.
TEST_F(ShippedScreenFormsTest, TheTrialBalancesOpenOnTheirShippedForms) {
  struct Case {
    const char* command;
    const TClassInfo* frame;
    QStringList columns;
  } cases[] = {
      {"mi_Rep4",
       &TRep4CDSFrame::StaticClassInfo(),
       {"acc_Code", "acc_Name", "acc_Deb", "acc_Cre", "acc_RemDeb", "acc_RemCre"}},
      {"mi_Rep8",
       &TRep8CDSFrame::StaticClassInfo(),
       {"acc_Code", "acc_Name", "acc_Deb1", "acc_Cre1", "acc_Deb2", "acc_Cre2", "acc_Deb4", "acc_Cre4", "acc_Deb5",
        "acc_Cre5", "acc_RemDeb5", "acc_RemCre5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each dialog is accepted once as it stands; one that comes back after
    // a message is cancelled. A dialog that reads on its OK is the active
    // window again for a moment when the wait window over it closes: that
    // is left to close itself, and cancelled only should it stay.
    TModalResponder* self = nullptr;
    struct Accepted {
      QPointer<QWidget> dialog;
      qsizetype messages;
    };
    std::vector<Accepted> accepted;
    TModalResponder r([&](TCustomForm* f) {
      if (dynamic_cast<TMessageForm*>(f))
        return self->Message(f, mrOk);
      // The wait form closes itself when the read ends.
      if (f->ClassInfo()->Name == QLatin1String("TWaitForm"))
        return;
      auto met = std::find_if(accepted.begin(), accepted.end(), [f](const Accepted& a) { return a.dialog == f; });
      if (met == accepted.end()) {
        // The vouchers of every department.
        if (auto* range = dynamic_cast<TBal4Dlg*>(f))
          range->RangeFrame->rb_AllDepts->SetChecked(true);
        accepted.push_back({f, self->Messages.size()});
        f->SetModalResult(mrOk);
      } else if (self->Messages.size() > met->messages) {
        f->SetModalResult(mrCancel);
      } else {
        QTimer::singleShot(3000, f, [g = QPointer<TCustomForm>(f)] {
          if (g && g->isVisible() && QApplication::activeModalWidget() == g.data())
            g->SetModalResult(mrCancel);
        });
      }
    });
    self = &r;
    form->MenuItem(QString::fromLatin1(c.command))->Click();
    ProcessMessages();
    // The window the command opened: the newest of the main window's.
    TBalCenterFrame* window = nullptr;
    for (TChildFrame* f : form->Frames)
      if (auto* w = dynamic_cast<TBalCenterFrame*>(f))
        window = w;
    ASSERT_NE(window, nullptr) << r.Seen.join(' ').toStdString() << ": " << r.Messages.join(' ').toStdString();
    window->btn_View->Click();
    ProcessMessages();
    EXPECT_TRUE(r.Messages.isEmpty()) << r.Messages.join(' ').toStdString();
    auto* report = dynamic_cast<TAccBalRepFrame*>(form->FindFrame(c.frame, {}));
    ASSERT_NE(report, nullptr) << r.Seen.join(' ').toStdString();
    QList<QStringList> grids;
    for (TZfdDBGrid* g : report->findChildren<TZfdDBGrid*>())
      if (g->isVisible()) {
        QStringList cols;
        for (int i = 0; i < g->Columns()->Count(); ++i)
          cols << g->ZfdColumns(i)->DesignFieldName();
        grids << cols;
      }
    EXPECT_EQ(grids, QList<QStringList>{c.columns});
    QStringList labels;
    for (TZfdLabel* l : report->findChildren<TZfdLabel*>())
      if (l->isVisible() && l->ContentId() > 0)
        labels << QString::number(l->ContentId());
    for (const char* id : {"101", "103", "106"})
      EXPECT_TRUE(labels.contains(QLatin1String(id))) << id << ": " << labels.join(' ').toStdString();
  }
}
