// The definition dialogs of a report whose columns carry their own
// conditions (the grouped balance, the voucher split): the form,
// column-set and print-template dialogs give the bound controls one
// conditions page, second among their pages, and switch it on exactly
// while the control shows a field that takes a condition; and the openers
// that bring an open dialog of the report's kind forward.
//
// A report names its page in a kind of its own:
//   struct TMyCondPage {
//     using Page = TceMyParamsFrame;          // has SetCondsActive(bool)
//     static constexpr int Id = 204;
//     static constexpr const char* Caption = "شرايط";
//     static bool TakesCondition(const QString& fieldName);
//   };
//   class TMyZfdDlg : public TCondPageDefDlg<TZfdDefDlg, TMyCondPage> { ... };
//   TZfdDefDlg* ShowMyFormDefs(TParentMainForm* m) { return ShowKindDefDlg<TMyZfdDlg>(m, MyKind); }
#pragma once

#include "designer/forms/ui/CompEdit.h"
#include "designer/forms/ui/DefDlg.h"
#include "designer/print/ui/MDDefDlg.h"
#include "designer/print/ui/ZpdDefDlg.h"

#include <functional>
#include <type_traits>
#include <vector>

class TControl;
class TOrvaCDS;
class TParentMainForm;

// A field definition's name; empty for none.
QString DDFieldName(const TDDField* field);
// Enables or disables a condition page's control and everything on it.
void EnableControlTree(TControl* control, bool enabled);

// Whether a control of the dialog's designer gets the conditions page: the
// bound screen controls, the column-set cells and variables, the bound
// print controls and variables.
bool TakesCondPage(const TZfdDefDlg* dlg, TPersistent* component);
bool TakesCondPage(const TMDDefDlg* dlg, TPersistent* component);
bool TakesCondPage(const TZpdDefDlg* dlg, TPersistent* component);

// The first page of the editor that is a `Page`; none without one.
template <class Page>
Page* FindCondPage(TObject* editor) {
  auto* e = dynamic_cast<TCompEditDlg*>(editor);
  if (!e)
    return nullptr;
  for (int i = 0; i < e->GetPageCount(); ++i)
    if (auto* p = dynamic_cast<Page*>(e->GetPage(i)))
      return p;
  return nullptr;
}

template <class Base, class Kind>
class TCondPageDefDlg : public Base {
 public:
  using Base::Base;

  void GetFrameIds(bool isNew, int partKind, TPersistent* component, std::vector<int>& ids) override {
    Base::GetFrameIds(isNew, partKind, component, ids);
    if (!ids.empty() && TakesCondPage(static_cast<const Base*>(this), component))
      ids.insert(ids.begin() + 1, Kind::Id);
  }
  const TClassInfo* GetFrameClass(bool isNew, int partKind, int id, TPersistent* component) override {
    return id == Kind::Id ? &Kind::Page::StaticClassInfo() : Base::GetFrameClass(isNew, partKind, id, component);
  }
  QString GetFrameCaption(int id) override {
    return id == Kind::Id ? QString::fromUtf8(Kind::Caption) : Base::GetFrameCaption(id);
  }
  // After the base's reaction the page follows the control's new field.
  void FormFieldChanged(TObject* editor, TDDField* field) override {
    Base::FormFieldChanged(editor, field);
    follow(editor, field);
  }
  void CellFieldChanged(TObject* editor, TDDField* field) override {
    Base::CellFieldChanged(editor, field);
    follow(editor, field);
  }
  void PrintFieldChanged(TObject* editor, TDDField* field) override {
    Base::PrintFieldChanged(editor, field);
    follow(editor, field);
  }

 private:
  // A kind may name its own switch (Kind::Activate(page, on)).
  static void follow(TObject* editor, TDDField* field) {
    auto* page = FindCondPage<typename Kind::Page>(editor);
    if (!page)
      return;
    const bool on = Kind::TakesCondition(DDFieldName(field));
    if constexpr (requires { Kind::Activate(page, on); })
      Kind::Activate(page, on);
    else
      page->SetCondsActive(on);
  }
};

// What the openers give a new dialog: the application's broker and its
// print-template list (none without an application).
IAppServer* DefDlgBroker();
TOrvaCDS* DefDlgTemplates();

// The definition dialog `Dlg` of `kind`: an open one comes forward, else a
// new one, owned by the main window, is shown without waiting.
template <class Dlg>
Dlg* ShowKindDefDlg(TParentMainForm* mainWindow, int kind) {
  return OpenKindDefinitionDlg<Dlg>(mainWindow, kind, [mainWindow]() -> Dlg* {
    auto* owner = static_cast<TComponent*>(mainWindow);
    if constexpr (std::is_base_of_v<TMDDefDlg, Dlg>)
      return Create<Dlg>(owner, DefDlgTemplates(), DefDlgBroker());
    else
      return Create<Dlg>(owner, DefDlgBroker());
  });
}

// The main window's definition dispatchers open the three dialogs for `kind`.
void RegisterKindDefDlgs(int kind, std::function<void()> forms, std::function<void()> prints,
                         std::function<void()> columnSets);
template <class ZfdDlg, class ZpdDlg, class MDDlg>
void RegisterKindDefDlgs(TParentMainForm* mainWindow, int kind) {
  RegisterKindDefDlgs(
      kind, [mainWindow, kind] { ShowKindDefDlg<ZfdDlg>(mainWindow, kind); },
      [mainWindow, kind] { ShowKindDefDlg<ZpdDlg>(mainWindow, kind); },
      [mainWindow, kind] { ShowKindDefDlg<MDDlg>(mainWindow, kind); });
}
