/*
 * Builds two kinds of settings page and registers them: one edits a bit mask in the system
 * settings and exists once per row of the module table, the other chooses the user's department.
 * For the mask page, registration calls SetModule right after creation, and the module number then
 * decides the page id, the message and the settings field that load and store work on. The
 * department page fills its drop-down and a parallel list of department numbers at load, and at
 * store turns the chosen position back into a number.
 */
#include "ui/main/settings/usfSysMandatoryDets.h"

#include "client/RequestEval.h"
#include "client/Settings.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdCheckListBox.h"
#include "core/ui/OrvaCDS.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Module, page id, name suffix and the module's name in the message.
struct TMandatoryModule {
  int Module;
  int PageId;
  const char* Suffix;
  const char* Name;
};
// A module added here also needs its case in property(); without one its page is registered, but
// its load and store return without doing anything.
constexpr TMandatoryModule MandatoryModules[] = {
    {0, 76, "_Acc", "حسابداري"}, {1, 77, "_CFC", "دريافت و پرداخت"}, {4, 82, "_Wage", "دستمزد"}};

const TMandatoryModule* findModule(int module) {
  for (const TMandatoryModule& m : MandatoryModules)
    if (m.Module == module)
      return &m;
  return nullptr;
}

}  // namespace

// ---- TusfSysMandatoryDets

TusfSysMandatoryDets::TusfSysMandatoryDets(TComponent* owner) : TusfBase(owner) {
  lbl_Msg = new TLabel(this);
  lbl_Msg->SetName(QStringLiteral("lbl_Msg"));
  lbl_Msg->SetParent(this);
  lbl_Msg->SetWordWrap(true);
  lbl_Msg->SetBounds(8, 8, 460, 40);
  clb_Dets = new TZfdCheckListBox(this);
  clb_Dets->SetName(QStringLiteral("clb_Dets"));
  clb_Dets->SetParent(this);
  clb_Dets->SetColumns(3);
  for (int level = 1; level <= MandatoryDetLevelCount; ++level)
    clb_Dets->Items()->Add(QStringLiteral("تفصیلی %1").arg(level));
  clb_Dets->SetBounds(8, 56, 460, 60);
}

void TusfSysMandatoryDets::SetModule(int module) {
  const TMandatoryModule* m = findModule(module);
  // An unknown number returns before module_ is touched, so the page keeps the module and name it
  // had.
  if (!m)
    return;
  module_ = module;
  // Three instances share a dialog: each takes its module's name.
  SetName(QStringLiteral("usfSysMandatoryDets") + QString::fromLatin1(m->Suffix));
}

int TusfSysMandatoryDets::GetPageId() const {
  const TMandatoryModule* m = findModule(module_);
  return m ? m->PageId : -1;
}

// Null until SetModule has accepted a module, which is why both load and store test the result
// before using it.
int* TusfSysMandatoryDets::property() const {
  TAccSysSettings* sys = AccCltApp()->GetSettings()->GetSysSettings();
  switch (module_) {
    case 0: return &sys->AccMandatoryDets;
    case 1: return &sys->CFCMandatoryDets;
    case 4: return &sys->WageMandatoryDets;
  }
  return nullptr;
}

void TusfSysMandatoryDets::LoadPage() {
  const TMandatoryModule* m = findModule(module_);
  int* mask = property();
  if (!m || !mask)
    return;
  lbl_Msg->SetCaption(FormatV(QString::fromUtf8(SMandatoryDetsMsg), QString::fromUtf8(m->Name)));
  // Item i shows bit i: a mask of 5 (binary 00101) checks items 0 and 2, which are levels 1 and 3.
  for (int i = 0; i < MandatoryDetLevelCount; ++i)
    clb_Dets->SetChecked(i, (*mask >> i) & 1);
}

void TusfSysMandatoryDets::StorePage() {
  int* mask = property();
  if (!mask)
    return;
  // The mask is rebuilt from zero: items 0 and 2 give 1 | 4 = 5, and any stored bit above the five
  // levels is dropped.
  int bits = 0;
  for (int i = 0; i < MandatoryDetLevelCount; ++i)
    if (clb_Dets->Checked(i))
      bits |= 1 << i;
  *mask = bits;
}

// ---- TusfUserDept

TusfUserDept::TusfUserDept(TComponent* owner) : TusfBase(owner) {
  msg_UserDept = new TLabel(this);
  msg_UserDept->SetName(QStringLiteral("msg_UserDept"));
  msg_UserDept->SetParent(this);
  msg_UserDept->SetCaption(QString::fromUtf8("بخش کاربر از بین بخشهای مجاز قابل انتخاب است:"));
  msg_UserDept->SetBounds(8, 8, 460, 18);
  lbl_Dept = new TLabel(this);
  lbl_Dept->SetName(QStringLiteral("lbl_Dept"));
  lbl_Dept->SetParent(this);
  lbl_Dept->SetCaption(QString::fromUtf8("بخش"));
  lbl_Dept->SetBounds(280, 40, 60, 18);
  cb_Dept = new TComboBox(this);
  cb_Dept->SetName(QStringLiteral("cb_Dept"));
  cb_Dept->SetParent(this);
  cb_Dept->SetStyle(csDropDownList);
  cb_Dept->SetBounds(8, 37, 260, 21);
}

void TusfUserDept::LoadPage() {
  TAccCltApp* app = AccCltApp();
  const int stored = app->GetSettings()->UserDept;
  cb_Dept->Items()->Clear();
  deptNums_.clear();
  TOrvaCDS* ds = app->DeptsDS();
  if (!ds->Active())
    ds->Open();
  // Each DisableControls needs its EnableControls, also when reading a record throws, hence the
  // catch that enables and rethrows.
  ds->DisableControls();
  try {
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int num = ds->FieldByName(QStringLiteral("dpt_Num"))->AsInteger();
      // Skipping before either list grows keeps cb_Dept and deptNums_ in step.
      if (!app->GetUserInf().HasAuxItem(auxDepts, num))
        continue;
      cb_Dept->Items()->Add(ds->FieldByName(QStringLiteral("dpt_Name"))->AsString());
      deptNums_.push_back(num);
    }
  } catch (...) {
    ds->EnableControls();
    throw;
  }
  ds->EnableControls();
  int index = -1;
  for (size_t i = 0; i < deptNums_.size(); ++i)
    if (deptNums_[i] == stored)
      index = int(i);
  // No department yet starts on the first permitted one.
  if (index < 0 && stored <= 0 && !deptNums_.empty())
    index = 0;
  cb_Dept->SetItemIndex(index);
}

void TusfUserDept::StorePage() {
  const int index = cb_Dept->ItemIndex();
  if (index >= 0 && size_t(index) < deptNums_.size())
    AccCltApp()->GetSettings()->UserDept = deptNums_[size_t(index)];
}

void RegisterMandatoryDetsSettingsPages() {
  for (const TMandatoryModule& m : MandatoryModules) {
    // The factory may run after this loop has ended, so it captures the module number by value.
    const int module = m.Module;
    RegisterSettingsPage(m.PageId, TSettingsPageMode::System, [module](TComponent* o) {
      auto* page = Create<TusfSysMandatoryDets>(o);
      page->SetModule(module);
      return page;
    });
  }
  RegisterSettingsPage(78, TSettingsPageMode::User, [](TComponent* o) { return Create<TusfUserDept>(o); });
}
