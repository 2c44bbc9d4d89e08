// A payroll screen kind's definition dialogs as the main window's
// definition commands open them: for each case the kind's form dialog (of
// the class the kind's table names, for the event kind or none, its title
// naming the kind), the screen a new form's defaults are built from and a
// new form built from it as the designer does, then
// its print template and column-set dialogs of the same event kind; every
// dialog freed and the kinds unregistered at the end.
//
//   RegisterWWRInfDefKinds();
//   wdefstest::CheckDefKindDialogs(*conn, {{828, 0, &TWMstZfdDefDlg::StaticClassInfo(), &TWWRInfCDSFrame::...}});
#pragma once

#include "admin/ShippedDefinitions.h"
#include "controls/ZfdContainers.h"
#include "core/ui/OrvaCDS.h"
#include "designer/print/PrnDefServer.h"
#include "payroll/definitions/ui/WZfdDefDlg.h"
#include "payroll/definitions/ui/WZpdDefDlg.h"
#include "payroll/runtime/ui/WFieldDefDD_DM.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbValue.h"
#include "platform/rtl/Exception.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace wdefstest {

struct TDefKindCase {
  int FormKind = 0;
  int TransKindKey = 0;  // 0: no event kind
  const TClassInfo* DlgClass = nullptr;
  const TClassInfo* Screen = nullptr;
  QString KindName;    // the event kind's name the title ends with
  int Forms = -1;      // the stored forms the list shows, when counted
  bool Prints = true;  // templates and column sets too (a record dialog has none)
};

// `screen` looks further at the screen made for a new form's defaults,
// `dialog` at the open form dialog.
inline void CheckDefKindDialogs(DbConnection& conn, const std::vector<TDefKindCase>& cases,
                                const std::function<void(const TDefKindCase&, TBaseCDSFrame*)>& screen = nullptr,
                                const std::function<void(const TDefKindCase&, TWZfdDefDlg*)>& dialog = nullptr) {
  WriteShippedDefinitions(conn, PrnDefShippedPrints());
  auto* fieldDefs = Create<TWFieldDefDD_DM>(nullptr);
  auto* main = Create<TParentMainForm>(nullptr);
  main->NoAppUtils = true;
  main->Show();
  for (const TDefKindCase& c : cases) {
    SCOPED_TRACE(c.FormKind);
    const TDefKindRow* forms = TDefKindHandlers::Find(TDefDispatcher::FormDefs, c.FormKind);
    if (!forms || !forms->Open) {
      ADD_FAILURE() << "no form dialog";
      continue;
    }
    forms->Open(c.FormKind, c.TransKindKey);
    TWZfdDefDlg* dlg = nullptr;
    for (TCustomForm* f : main->ChildForms)
      if (auto* d = dynamic_cast<TWZfdDefDlg*>(f); d && d->GetKind() == c.FormKind)
        dlg = d;
    if (!dlg) {
      ADD_FAILURE() << "the form dialog did not open";
      continue;
    }
    EXPECT_EQ(dlg->ClassInfo(), c.DlgClass);
    EXPECT_EQ(dlg->TransKindKey(), c.TransKindKey);
    if (c.Forms >= 0 && dlg->FormDefCDS)
      EXPECT_EQ(dlg->FormDefCDS->RecordCount(), c.Forms);
    if (!c.KindName.isEmpty())
      EXPECT_TRUE(dlg->Caption().endsWith(QStringLiteral(" (") + c.KindName + QLatin1Char(')')))
          << dlg->Caption().toStdString();
    if (dialog)
      dialog(c, dlg);
    if (dlg->FrameClass) {
      TBaseCDSFrame* made = dlg->FrameClass.Construct();
      EXPECT_NE(made, nullptr);
      if (made) {
        EXPECT_EQ(made->ClassInfo(), c.Screen);
        if (screen)
          screen(c, made);
        made->Free();
      }
      // A new form built from it as the designer builds one: the screen is
      // made once, its look and the dialog's caption taken.
      TZfdForm* form = dlg->CreateNewForm();
      try {
        dlg->BuildDefaultForm(form);
      } catch (const Exception& e) {
        ADD_FAILURE() << e.message().toStdString();
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      EXPECT_EQ(form->Caption(), dlg->FormCaption);
      form->Free();
    } else {
      ADD_FAILURE() << "no screen for a new form's defaults";
    }
    for (TDefDispatcher p : {TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs}) {
      const TDefKindRow* row = TDefKindHandlers::Find(p, c.FormKind);
      EXPECT_EQ(row && row->Open, c.Prints);
      if (c.Prints && row && row->Open)
        row->Open(c.FormKind, c.TransKindKey);
    }
  }
  // The templates and column sets, each of its case's event kind.
  std::vector<std::pair<int, int>> designers;
  for (TCustomForm* f : main->ChildForms) {
    if (auto* t = dynamic_cast<TWZpdDefDlg*>(f))
      designers.emplace_back(t->GetKind(), t->TransKindKey());
    if (auto* m = dynamic_cast<TWMDDefDlg*>(f))
      designers.emplace_back(m->GetKind(), m->TransKindKey());
  }
  std::vector<std::pair<int, int>> expected;
  for (const TDefKindCase& c : cases)
    if (c.Prints)
      expected.insert(expected.end(), 2, {c.FormKind, c.TransKindKey});
  std::sort(designers.begin(), designers.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(designers, expected);
  for (const TDefKindCase& c : cases)
    for (TDefDispatcher p : {TDefDispatcher::FormDefs, TDefDispatcher::PrnTemplates, TDefDispatcher::MDDefs})
      TDefKindHandlers::Unregister(p, c.FormKind);
  main->Free();
  fieldDefs->Free();
}

// A record dialog's form of `formKind` stored for the event kind (0:
// none) as the designer stores one: the form and a header holding one edit
// `edit` over `field` of the manager's dataset `dataSet` (WDDMstDSD or
// WDDDetDSD). Its number.
inline int StoreDlgForm(DbConnection& conn, int formKind, int transKindKey, const char* edit, const char* dataSet,
                        const char* field) {
  const QString form = QStringLiteral(
      "object ZfdForm1: TZfdForm\n  Caption = 'dlg'\n  ClientWidth = 420\n  ClientHeight = 140\n"
      "  XMLData = '<ZFD/>'\nend\n");
  const QString header = QStringLiteral(
                             "object MstHdr: TZfdFrame\n  Width = 420\n  Height = 60\n"
                             "  object %1: TZfdDBEdit\n    Left = 200\n    Top = 10\n    Width = 120\n    Height = 21\n"
                             "    TabOrder = 0\n    DataSetDef = %2\n    FieldName = '%3'\n  end\nend\n")
                             .arg(QLatin1String(edit), QLatin1String(dataSet), QLatin1String(field));
  conn.execute(QStringLiteral("insert into _FormDef (fd_Kind, fd_Order, fd_Name, fd_FormDfm, fd_MstHdrDfm, "
                              "fd_WTransKindKey) values (?, 1, ?, ?, ?, ?)"),
               {DbValue(formKind), DbValue(edit), DbValue(form), DbValue(header),
                transKindKey > 0 ? DbValue(transKindKey) : DbValue()});
  return conn.scalar(QStringLiteral("select max(fd_Num) from _FormDef")).toInt();
}

// The component named so anywhere below `root` (a stored form's edits are
// owned by their part's frame).
inline TComponent* FindOwned(const TComponent* root, const QString& name) {
  if (TComponent* c = root->FindComponent(name))
    return c;
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (TComponent* c = FindOwned(root->Components(i), name))
      return c;
  return nullptr;
}

}  // namespace wdefstest
