/*
 * Puts rights checks and module callbacks between a request for a voucher and the frame that shows
 * it. Two tables keyed by module number drive it: kRights is fixed here, while the map behind
 * modules() is filled by RegisterModule and has to hold a module's row before its frames can be
 * made. An open or edit request passes the rights, finds the row, fetches the voucher's date,
 * creates the frame, loads the key and shows the frame last. The menu commands run the selection
 * dialog first and then take the same path.
 */
#include "accounting/vouchers/ui/ArtDispatcher.h"

#include "accounting/vouchers/ui/ArtSelectDlg.h"
#include "accounting/vouchers/ui/SingleArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"

#include <array>
#include <map>

namespace {

// The facilities of a module; 0: the operation is not the dispatcher's.
struct TModuleRights {
  // NewFirst is required on its own when it is not 0, while one of NewA and NewB is enough. The
  // Other columns are asked on top of View, Edit or Delete, not instead of them.
  int View, ViewOther, Edit, EditOther, NewFirst, NewA, NewB, Delete, DeleteOther;
  const char* NewRefused;     // new vouchers are made by the module's sheets
  const char* DeleteRefused;  // deleted with the sheet
  const char* NoNewRight;
};

// Rows stand in module order, because rightsOf indexes by the module number. The three menu checks
// below repeat the View, Edit and Delete columns as literals, so a number changed here must be
// changed there as well.
constexpr std::array<TModuleRights, ArtModuleCount> kRights{{
    {101, 126, 104, 128, 101, 102, 103, 107, 129, nullptr, nullptr, SAccArtNewNoRight},
    {298, 314, 301, 316, 298, 299, 300, 306, 317, nullptr, nullptr, SCFCArtNewNoRight},
    {449, 459, 450, 460, 0, 0, 0, 0, 0, SInvArtNewRefused, SInvArtDeleteRefused, nullptr},
    {607, 617, 608, 618, 0, 0, 0, 0, 0, SSalesArtNewRefused, SSalesArtDeleteRefused, nullptr},
    {870, 886, 873, 888, 0, 871, 872, 878, 889, nullptr, nullptr, SWageArtNewNoRight},
}};

// Built on first use, so a module that registers during static initialization finds the map ready.
// Map nodes do not move: a row reference stays valid while other modules are added or removed.
std::map<int, TArtModule>& modules() {
  static std::map<int, TArtModule> table;
  return table;
}

[[noreturn]] void wrongIndex(const char* operation) {
  throw Exception(QString::fromLatin1(SWrongSWIndexFmt).arg(QString::fromLatin1(operation)));
}

const TModuleRights& rightsOf(int module, const char* operation) {
  if (module < 0 || module >= ArtModuleCount)
    wrongIndex(operation);
  return kRights[size_t(module)];
}

bool isOtherDept(bool overall, int dept) { return overall || dept != app().GetUserInf().Dept; }

[[noreturn]] void refuseWithUser(const char* text) {
  throw Exception(u(text) + QStringLiteral("\r\r") + app().GetUserText());
}

void requireAny(std::initializer_list<int> facilities, const char* refusal) {
  for (int f : facilities)
    if (app().HasRight(f))
      return;
  refuseWithUser(refusal);
}

// The frame freed when what follows its creation fails.
template <class F>
TSingleArtFrame* guarded(TSingleArtFrame* frame, F&& steps) {
  // Everything is caught, so a silent abort, which is an exception too, also frees the frame
  // before it travels on to the caller.
  try {
    steps(frame);
  } catch (...) {
    frame->Free();
    throw;
  }
  return frame;
}

// A voucher that was not found shows as a closed or empty header dataset, so this has to run after
// the key or number is loaded.
void requireHeader(TSingleArtFrame* frame) {
  if (!frame->DynCDS->Active() || frame->DynCDS->IsEmpty())
    throw Exception(u(SArtNotFound));
}

}  // namespace

// ---- the module table ----

void TArtDispatcher::RegisterModule(int module, TArtModule entry) { modules()[module] = std::move(entry); }

void TArtDispatcher::UnregisterModule(int module) { modules().erase(module); }

// RegisterModule accepts any number, so the range is tested here: a row registered as 7 is refused
// just like a missing one.
const TArtModule& TArtDispatcher::moduleRow(int module, const char* operation) {
  auto it = modules().find(module);
  if (module < 0 || module >= ArtModuleCount || it == modules().end())
    wrongIndex(operation);
  return it->second;
}

// ---- rights ----

void TArtDispatcher::CheckNewArtAllowed(int module) {
  // Inventory and sales stop at their own text before a right is read. Accounting needs 101 and
  // then 102 or 103; payroll, whose NewFirst is 0, needs only 871 or 872.
  const TModuleRights& r = rightsOf(module, "CreateUpdateArtFrame");
  if (r.NewRefused)
    throw Exception(u(r.NewRefused));
  if (r.NewFirst)
    app().RequireRight(r.NewFirst);
  requireAny({r.NewA, r.NewB}, r.NoNewRight);
}

void TArtDispatcher::CheckViewRight(int module, bool overall, int dept) {
  const TModuleRights& r = rightsOf(module, "CreateUpdateArtFrame");
  app().RequireRight(r.View);
  if (isOtherDept(overall, dept))
    app().RequireRight(r.ViewOther);
}

void TArtDispatcher::CheckViewMenuRight() { requireAny({101, 298, 449, 607, 870}, SArtViewMenuNoRight); }
void TArtDispatcher::CheckEditMenuRight() { requireAny({104, 301, 450, 608, 873}, SArtEditMenuNoRight); }
void TArtDispatcher::CheckDeleteMenuRight() { requireAny({107, 306, 878}, SArtDeleteMenuNoRight); }

// ---- factories ----

TPrnTemplate* TArtDispatcher::CreateArtPrnTmpl(TComponent* owner, int module) {
  const TArtModule& m = moduleRow(module, "CreateArtPrnTmpl");
  if (!m.CreatePrnTmpl)
    wrongIndex("CreateArtPrnTmpl");
  return m.CreatePrnTmpl(owner);
}

TSingleArtFrame* TArtDispatcher::CreateSelectArtFrame(int module, bool overall, int dept, TDateTime date) {
  const TArtModule& m = moduleRow(module, "CreateSelectArtFrame");
  if (!m.CreateSelectFrame)
    wrongIndex("CreateSelectArtFrame");
  return m.CreateSelectFrame(MainWindow, overall, dept, date);
}

TSingleArtFrame* TArtDispatcher::CreateUpdateArtFrame(int module, bool overall, bool partialLines, int dept,
                                                      TDateTime date) {
  const TArtModule& m = moduleRow(module, "CreateUpdateArtFrame");
  if (!m.CreateUpdateFrame)
    wrongIndex("CreateUpdateArtFrame");
  return m.CreateUpdateFrame(MainWindow, overall, module == 0 && partialLines, dept, date);
}

void TArtDispatcher::showFrame(TSingleArtFrame* frame, bool floating) {
  if (floating)
    frame->Float();
  else
    frame->Dock();
}

// ---- one voucher ----

TSingleArtFrame* TArtDispatcher::OpenArtFrame(int key, bool overall, int lineKey, bool floating, bool partialLines,
                                              bool deleting, int module, int dept) {
  CheckViewRight(module, overall, dept);
  if (deleting) {
    // Indexed directly because CheckViewRight has already refused a module outside 0 to 4.
    const TModuleRights& r = kRights[size_t(module)];
    if (r.DeleteRefused)
      throw Exception(u(r.DeleteRefused));
    app().RequireRight(r.Delete);
    if (isOtherDept(overall, dept))
      app().RequireRight(r.DeleteOther);
  }
  const TArtModule& m = moduleRow(module, "CreateUpdateArtFrame");
  if (deleting && !m.EnterDeleteMode)
    wrongIndex("CreateUpdateArtFrame");
  // The editor is made for one fiscal year, so the voucher's own date must be known before the
  // frame is created.
  const TDateTime date = app().GetArtDate(key);
  return guarded(CreateUpdateArtFrame(module, overall, partialLines, dept, date), [&](TSingleArtFrame* f) {
    f->SetArtKey(key);
    if (deleting)
      m.EnterDeleteMode(f);
    requireHeader(f);
    // The result of Locate is not used: when the line is not found, the voucher still opens.
    if (lineKey > 0 && f->TransCDS())
      f->TransCDS()->Locate(QStringLiteral("tr_Key"), lineKey);
    showFrame(f, floating);
  });
}

// The rights add up: editing a sales voucher of another department asks for 607, 617, 608 and 618
// in turn.
TSingleArtFrame* TArtDispatcher::EditArtFrame(int key, bool overall, bool floating, int module, int dept) {
  CheckViewRight(module, overall, dept);
  const TModuleRights& r = kRights[size_t(module)];
  app().RequireRight(r.Edit);
  if (isOtherDept(overall, dept))
    app().RequireRight(r.EditOther);
  const TArtModule& m = moduleRow(module, "CreateUpdateArtFrame");
  if (!m.StartEdit)
    wrongIndex("CreateUpdateArtFrame");
  const TDateTime date = app().GetArtDate(key);
  return guarded(CreateUpdateArtFrame(module, overall, false, dept, date), [&](TSingleArtFrame* f) {
    f->SetArtKey(key);
    // Checked before StartEdit, so that editing does not begin on an empty header.
    requireHeader(f);
    m.StartEdit(f);
    showFrame(f, floating);
  });
}

bool TArtDispatcher::BrowseArtInSelectFrame(int& num, TDateTime& date, int module, int dept, bool overall,
                                            QString& desc, int& key) {
  // Called for its range check alone, so that a wrong module is reported under
  // CreateSelectArtFrame and not under the name CheckViewRight uses.
  rightsOf(module, "CreateSelectArtFrame");
  CheckViewRight(module, overall, dept);
  TSingleArtFrame* f = CreateSelectArtFrame(module, overall, dept, date);
  bool chosen = false;
  // guarded frees the frame only on an exception. OK and cancel both return normally and reach the
  // Free below, so each path frees it once; on cancel the caller's variables stay as they were.
  guarded(f, [&](TSingleArtFrame* frame) {
    frame->GotoArtNumOrLast(num, false);
    requireHeader(frame);
    if (frame->ShowModalFrame() != mrOk)
      return;
    // The frame may stand on another voucher after the modal run, so the header is tested again
    // before its fields are read.
    requireHeader(frame);
    num = frame->GetArtNum();
    key = frame->ArtKey;
    date = frame->DynCDS->FieldByName(QStringLiteral("art_Date"))->AsDateTime();
    TField* d = frame->DynCDS->FindField(QStringLiteral("art_Desc"));
    desc = d ? d->AsString() : QString();
    chosen = true;
  });
  f->Free();
  return chosen;
}

// ---- the main window's commands ----

namespace {

// The dialog of the menu commands: no number and no date, the user's
// numbering setting, department and preferred module.
bool pickForMenu(TArtSelectArgs& a) {
  TAccCltApp& acc = app();
  a.Overall = acc.GetSettings() && acc.GetSettings()->ArtSelectAllDepts;
  a.Dept = acc.GetUserInf().Dept;
  a.Module = acc.PrefSW;
  return TArtSelectDlg::ExecArtSelectDlg(a);
}

}  // namespace

// One module's right is enough to reach the dialog. OpenArtFrame then checks the module picked
// there: a user with only 101 who picks module 1 is stopped for lack of 298. Cancelling returns
// null.
TSingleArtFrame* TArtDispatcher::OpenArt(bool deleting) {
  CheckViewMenuRight();
  if (deleting)
    CheckDeleteMenuRight();
  TArtSelectArgs a;
  if (!pickForMenu(a))
    return nullptr;
  return OpenArtFrame(a.Key, a.Overall, 0, false, false, deleting, a.Module, a.Dept);
}

TSingleArtFrame* TArtDispatcher::EditArt() {
  CheckEditMenuRight();
  TArtSelectArgs a;
  if (!pickForMenu(a))
    return nullptr;
  return EditArtFrame(a.Key, a.Overall, false, a.Module, a.Dept);
}

TSingleArtFrame* TArtDispatcher::NewArt(int module, TDateTime date) {
  CheckNewArtAllowed(module);
  const TArtModule& m = moduleRow(module, "CreateUpdateArtFrame");
  if (!m.StartNewArt)
    wrongIndex("CreateUpdateArtFrame");
  TAccCltApp& acc = app();
  const bool overall = acc.GetSettings() && acc.GetSettings()->ArtSelectAllDepts;
  // The editor is created for the current fiscal year by its first day; date goes only to
  // StartNewArt. Here the frame is shown before the voucher is started, and a failing start still
  // frees it.
  return guarded(CreateUpdateArtFrame(module, overall, false, acc.GetUserInf().Dept, acc.SysInf().CurFYStart),
                 [&](TSingleArtFrame* f) {
                   showFrame(f, false);
                   m.StartNewArt(f, date);
                 });
}

bool TArtDispatcher::PickArt(int& num, TDateTime& date, bool& overall, int& module, int& dept, bool lockFY,
                             bool lockModule, bool lockDept, int& key, QString& desc) {
  // The dialog works on a copy, so cancelling leaves every argument untouched; key and desc are
  // only written, on OK.
  TArtSelectArgs a;
  a.Num = num;
  a.Date = date;
  a.Overall = overall;
  a.Module = module;
  a.Dept = dept;
  a.LockFY = lockFY;
  a.LockModule = lockModule;
  a.LockDept = lockDept;
  if (!TArtSelectDlg::ExecArtSelectDlg(a))
    return false;
  num = a.Num, date = a.Date, overall = a.Overall, module = a.Module, dept = a.Dept, key = a.Key, desc = a.Desc;
  return true;
}
