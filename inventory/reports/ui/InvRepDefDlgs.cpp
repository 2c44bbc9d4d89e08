/*
 * Opens the definition dialogs for three families of inventory report kinds: the form definitions,
 * the column sets and the print templates. Each opener first gathers a TIrdReport, built here for
 * the balance kinds and copied from the dispatcher's registered row for the others, and hands it
 * to a shared template function that creates the dialog. RegisterInvRepDefDlgs puts these openers
 * into the registered rows. It has to run after the screen modules have registered theirs, because
 * a kind outside the balance without a usable row gets no opener.
 */
#include "inventory/reports/ui/InvRepDefDlgs.h"

#include "inventory/reports/ui/InvBalCDSFrame.h"
#include "inventory/reports/ui/InvBalPrnTmpl.h"
#include "platform/ui/Registry.h"
#include "ui/framework/ParentMainForm.h"
#include "ui/main/DefKinds.h"

#include <algorithm>

VIVUR_DEFINE_CLASS(TInvAggedTransZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TInvAggedTransZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvAggedTransMDDefDlg, TMDDefDlg, nullptr, [](TClassBuilder<TInvAggedTransMDDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvAggedTransZpdDefDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TInvAggedTransZpdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvBalZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TInvBalZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvBalMDDefDlg, TMDDefDlg, nullptr, [](TClassBuilder<TInvBalMDDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvBalZpdDefDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TInvBalZpdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalZfdDefDlg, TZfdDefDlg, nullptr, [](TClassBuilder<TInvPreBalZfdDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalMDDefDlg, TMDDefDlg, nullptr, [](TClassBuilder<TInvPreBalMDDefDlg>&) {})
VIVUR_DEFINE_CLASS(TInvPreBalZpdDefDlg, TZpdDefDlg, nullptr, [](TClassBuilder<TInvPreBalZpdDefDlg>&) {})

namespace {

// The aggregated and date-range kinds of the transaction reports of goods,
// centres, goods sets, accounts and details, and batches.
const int kIrdAggedKinds[] = {413, 414, 416, 417, 419, 420, 422, 423, 425, 426, 428, 429, 431, 432, 443, 444, 446, 447};

// What a kind's report gives its dialogs: the screen's frame class and the
// print template class, with the data definition.
struct TIrdReport {
  // A factory rather than a pointer: the definition is asked for when a dialog is created.
  std::function<TDataDef*()> DataDef;
  TFormDefFrameClass FrameClass;
  TPrnTemplateFactory TemplateClass;
  // May be empty; the open functions test it before calling.
  std::function<void()> BeforeOpen;
};

// The balance's report of a kind, as the balance screens are built.
TIrdReport irdBalReport(int kind) {
  // The eight kinds fall into two groups of four with the same balance kinds: 449 gives 1, and 453
  // gives 5 % 4 = 1 as well.
  const int balKind = (kind - 448) % 4;
  TIrdReport r;
  r.DataDef = [balKind] { return TInvBalRepParams::DataDefOfKind(balKind); };
  r.FrameClass.Class = &TInvBalCDSFrame::StaticClassInfo();
  // The balance kind is captured by value, because the frame is constructed after this function
  // has returned.
  r.FrameClass.Construct = [balKind]() -> TBaseCDSFrame* { return new TInvBalCDSFrame(balKind); };
  r.TemplateClass = [](TComponent* owner, TDataDef* dd) -> TPrnTemplate* { return Create<TInvBalPrnTmpl>(owner, dd); };
  return r;
}

// The report a kind's row registered for the dispatcher (the screen
// modules register their reports' rows); none when nothing was.
bool irdRowReport(TDefDispatcher dispatcher, int kind, TIrdReport& r) {
  // A row without a data definition counts as no report, and r is then left untouched.
  const TDefKindRow* row = TDefKindHandlers::Find(dispatcher, kind);
  if (!row || !row->DataDef)
    return false;
  r.DataDef = row->DataDef;
  r.FrameClass = row->FrameClass;
  r.TemplateClass = row->TemplateClass;
  r.BeforeOpen = row->BeforeOpen;
  // A form dialog needs the frame class, the other two need the template class. On false, r may
  // already be filled, so callers must not use it.
  return dispatcher == TDefDispatcher::FormDefs ? bool(r.FrameClass) : bool(r.TemplateClass);
}

// BeforeOpen runs on every request, ahead of OpenKindDefinitionDlg. The creating lambda captures
// by reference, so it may only be called before this function returns.
template <class Dlg>
Dlg* irdOpenForm(TParentMainForm* mainWindow, int kind, const TIrdReport& r, bool mainAndSub) {
  if (r.BeforeOpen)
    r.BeforeOpen();
  return OpenKindDefinitionDlg<Dlg>(mainWindow, kind, [&]() -> Dlg* {
    return Create<Dlg>(static_cast<TComponent*>(mainWindow), DefDlgBroker(), r.DataDef(), kind, mainAndSub,
                       r.FrameClass);
  });
}

// Follows the same steps as irdOpenForm, but the dialog is built from the print template class and
// the shared templates instead of a frame class.
template <class Dlg>
Dlg* irdOpenColumnSets(TParentMainForm* mainWindow, int kind, const TIrdReport& r) {
  if (r.BeforeOpen)
    r.BeforeOpen();
  return OpenKindDefinitionDlg<Dlg>(mainWindow, kind, [&]() -> Dlg* {
    return Create<Dlg>(static_cast<TComponent*>(mainWindow), r.TemplateClass, DefDlgTemplates(), kind, r.DataDef(),
                       DefDlgBroker());
  });
}

// As for the column sets, but this dialog takes no shared templates, and its arguments come in
// another order.
template <class Dlg>
Dlg* irdOpenTemplates(TParentMainForm* mainWindow, int kind, const TIrdReport& r) {
  if (r.BeforeOpen)
    r.BeforeOpen();
  return OpenKindDefinitionDlg<Dlg>(mainWindow, kind, [&]() -> Dlg* {
    return Create<Dlg>(static_cast<TComponent*>(mainWindow), r.TemplateClass, kind, r.DataDef(), DefDlgBroker());
  });
}

// The kind's row keeps what it registered (others read it) and opens `open`.
void irdSetOpener(TDefDispatcher dispatcher, int kind, std::function<void(int)> open) {
  // Works on a copy and replaces only Open. Keeping DataDef and the classes is essential:
  // irdRowReport reads them from this same row when the dialog is opened. A kind without a row, as
  // a balance kind may be, starts from an empty one.
  const TDefKindRow* found = TDefKindHandlers::Find(dispatcher, kind);
  TDefKindRow row = found ? *found : TDefKindRow();
  // The dispatcher's second number is not used by these dialogs.
  row.Open = [open = std::move(open)](int k, int) { open(k); };
  TDefKindHandlers::Register(dispatcher, kind, std::move(row));
}

}  // namespace

// A list is searched rather than a range because the kinds have gaps: 414 and 416 belong, 415 does
// not.
bool IsInvAggedTransKind(int kind) {
  return std::find(std::begin(kIrdAggedKinds), std::end(kIrdAggedKinds), kind) != std::end(kIrdAggedKinds);
}
bool IsInvBalKind(int kind) { return kind >= 448 && kind <= 455; }
bool IsInvPreBalKind(int kind) { return kind >= 782 && kind <= 784; }

// ---- openers: a kind outside the report's, or one whose report is not
// registered, opens nothing

TInvAggedTransZfdDefDlg* TInvAggedTransZfdDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  TIrdReport r;
  // The kind is tested first, so a row registered for a kind of another family is never used here.
  if (!IsInvAggedTransKind(kind) || !irdRowReport(TDefDispatcher::FormDefs, kind, r))
    return nullptr;
  // Only this family passes true for mainAndSub; the balance and the request balance pass false.
  return irdOpenForm<TInvAggedTransZfdDefDlg>(mainWindow, kind, r, true);
}

TInvAggedTransMDDefDlg* TInvAggedTransMDDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  TIrdReport r;
  if (!IsInvAggedTransKind(kind) || !irdRowReport(TDefDispatcher::MDDefs, kind, r))
    return nullptr;
  return irdOpenColumnSets<TInvAggedTransMDDefDlg>(mainWindow, kind, r);
}

TInvAggedTransZpdDefDlg* TInvAggedTransZpdDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  TIrdReport r;
  if (!IsInvAggedTransKind(kind) || !irdRowReport(TDefDispatcher::PrnTemplates, kind, r))
    return nullptr;
  return irdOpenTemplates<TInvAggedTransZpdDefDlg>(mainWindow, kind, r);
}

TInvBalZfdDefDlg* TInvBalZfdDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  // The report is built only after the range test, which irdBalReport relies on: 447 would give -1
  // % 4 = -1, not a balance kind.
  return IsInvBalKind(kind) ? irdOpenForm<TInvBalZfdDefDlg>(mainWindow, kind, irdBalReport(kind), false) : nullptr;
}

TInvBalMDDefDlg* TInvBalMDDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  return IsInvBalKind(kind) ? irdOpenColumnSets<TInvBalMDDefDlg>(mainWindow, kind, irdBalReport(kind)) : nullptr;
}

TInvBalZpdDefDlg* TInvBalZpdDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  return IsInvBalKind(kind) ? irdOpenTemplates<TInvBalZpdDefDlg>(mainWindow, kind, irdBalReport(kind)) : nullptr;
}

TInvPreBalZfdDefDlg* TInvPreBalZfdDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  TIrdReport r;
  // The kind alone is not enough: its report must have been registered with a frame class, or
  // nothing opens.
  if (!IsInvPreBalKind(kind) || !irdRowReport(TDefDispatcher::FormDefs, kind, r))
    return nullptr;
  return irdOpenForm<TInvPreBalZfdDefDlg>(mainWindow, kind, r, false);
}

TInvPreBalMDDefDlg* TInvPreBalMDDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  TIrdReport r;
  if (!IsInvPreBalKind(kind) || !irdRowReport(TDefDispatcher::MDDefs, kind, r))
    return nullptr;
  return irdOpenColumnSets<TInvPreBalMDDefDlg>(mainWindow, kind, r);
}

TInvPreBalZpdDefDlg* TInvPreBalZpdDefDlg::OpenForKind(TParentMainForm* mainWindow, int kind) {
  TIrdReport r;
  if (!IsInvPreBalKind(kind) || !irdRowReport(TDefDispatcher::PrnTemplates, kind, r))
    return nullptr;
  return irdOpenTemplates<TInvPreBalZpdDefDlg>(mainWindow, kind, r);
}

// Kept apart from the openers so that the conditions pages can be registered without a main
// window.
void RegisterInvRepCeFrames() {
  RegisterCeFrame<TceAggedInvParamsFrame>();
  RegisterCeFrame<TceInvBalParamsFrame>();
  RegisterCeFrame<TceInvPreBalParamsFrame>();
}

void RegisterInvRepDefDlgs(TParentMainForm* mainWindow) {
  RegisterInvRepCeFrames();
  // One opener for each dispatcher, and the kinds that all three serve.
  struct TFamily {
    std::function<void(int)> form, columnSets, templates;
    std::vector<int> kinds;
  };
  std::vector<int> balKinds, preBalKinds;
  for (int k = 448; k <= 455; ++k)
    balKinds.push_back(k);
  for (int k = 782; k <= 784; ++k)
    preBalKinds.push_back(k);
  // The lambdas copy the main window's pointer and stay in the registered rows, so the window must
  // outlive any opening through them.
  const TFamily families[] = {
      {[mainWindow](int k) { TInvAggedTransZfdDefDlg::OpenForKind(mainWindow, k); },
       [mainWindow](int k) { TInvAggedTransMDDefDlg::OpenForKind(mainWindow, k); },
       [mainWindow](int k) { TInvAggedTransZpdDefDlg::OpenForKind(mainWindow, k); },
       std::vector<int>(std::begin(kIrdAggedKinds), std::end(kIrdAggedKinds))},
      {[mainWindow](int k) { TInvBalZfdDefDlg::OpenForKind(mainWindow, k); },
       [mainWindow](int k) { TInvBalMDDefDlg::OpenForKind(mainWindow, k); },
       [mainWindow](int k) { TInvBalZpdDefDlg::OpenForKind(mainWindow, k); }, balKinds},
      {[mainWindow](int k) { TInvPreBalZfdDefDlg::OpenForKind(mainWindow, k); },
       [mainWindow](int k) { TInvPreBalMDDefDlg::OpenForKind(mainWindow, k); },
       [mainWindow](int k) { TInvPreBalZpdDefDlg::OpenForKind(mainWindow, k); }, preBalKinds},
  };
  for (const TFamily& f : families)
    for (int kind : f.kinds) {
      // Serves only as a probe here: the opener looks the row up again when it is called, and so
      // sees what is registered at that time.
      TIrdReport r;
      // The balance's dialogs know their reports; the others take the
      // report a screen module registered for the kind.
      const bool bal = IsInvBalKind(kind);
      // Each dispatcher is tested on its own, so a kind with a form row but no print row gets the
      // form opener alone.
      if (bal || irdRowReport(TDefDispatcher::FormDefs, kind, r))
        irdSetOpener(TDefDispatcher::FormDefs, kind, f.form);
      if (bal || irdRowReport(TDefDispatcher::MDDefs, kind, r))
        irdSetOpener(TDefDispatcher::MDDefs, kind, f.columnSets);
      if (bal || irdRowReport(TDefDispatcher::PrnTemplates, kind, r))
        irdSetOpener(TDefDispatcher::PrnTemplates, kind, f.templates);
    }
}
