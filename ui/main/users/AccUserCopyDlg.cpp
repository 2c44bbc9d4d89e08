/*
 * Copies one user's rights onto the users window's current row, the target. ReadUsers takes a
 * snapshot of the possible sources, Prepare loads the kept choices into the controls,
 * FormCloseQuery refuses an OK that would copy nothing, Take stores the choices back, and Run
 * carries them out. Prepare and Run both work on the snapshot, so ReadUsers has to come before
 * them. The target is not part of the snapshot: it is read from the window's dataset at each use,
 * so the current row must not move between the dialog and Run.
 */
#include "ui/main/users/AccUserCopyDlg.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/main/users/UsersFrame.h"

VIVUR_DEFINE_CLASS(TAccUserCopyDlg, TForm, nullptr, [](TClassBuilder<TAccUserCopyDlg>& b) {
  b.Method("FormCloseQuery", &TAccUserCopyDlg::FormCloseQuery);
  b.Method("cb_ICsChange", &TAccUserCopyDlg::cb_ICsChange);
})

namespace {

// Turns a null application pointer into an exception, so the callers can use the reference without
// a check of their own.
TOrvaCltApp& app() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("No application object"));
  return *a;
}

// The software kinds whose full use the lists need.
bool inventoryLists() { return app().IsSWFullUse(2) || app().IsSWFullUse(3); }
bool payrollLists() { return app().IsSWFullUse(4); }

constexpr int kWidth = 520, kHeight = 470;

}  // namespace

// ---- the parameters ----

void TAUCParams::ReadUsers() {
  // Without this, a second call on the same parameters would list the users twice.
  Users.clear();
  TDynamicCDS* ds = UsersFrame->DynCDS.get();
  const int current = ds->FieldByName(QStringLiteral("u_Num"))->AsInteger();
  // The clone has a cursor of its own over the same records, so the walk leaves the window's
  // current row, the copy's target, where it is.
  TClientDataSet clone;
  clone.CloneCursor(ds, false, true);
  for (clone.First(); !clone.Eof(); clone.Next()) {
    TUser user;
    user.Num = clone.FieldByName(QStringLiteral("u_Num"))->AsInteger();
    if (user.Num == current)
      continue;
    user.Name = clone.FieldByName(QStringLiteral("u_Name"))->AsString();
    user.GrantSet = clone.FieldByName(QStringLiteral("u_GrantSet"))->AsString();
    user.DenySet = clone.FieldByName(QStringLiteral("u_DenySet"))->AsString();
    // A level column absent from the dataset leaves its slot an invalid QVariant. Levels has 16
    // slots, so UserLevelColumns must not exceed 16.
    for (int k = 0; k < UserLevelColumns; ++k)
      if (TField* f = clone.FindField(UserLevelColumn(k)))
        user.Levels[k] = f->Value();
    Users.push_back(std::move(user));
  }
}

bool TAUCParams::TargetIsGroup() const {
  return UsersFrame->DynCDS->FieldByName(QStringLiteral("u_IsGroup"))->AsBoolean();
}

QString TAUCParams::TargetName() const { return UsersFrame->DynCDS->FieldByName(QStringLiteral("u_Name"))->AsString(); }

void TAUCParams::Run() {
  // The source is looked up by number, not by position, since the list may have been read again
  // after the choice was made. The check comes before the first edit, so a missing source leaves
  // the row untouched.
  const auto src = std::find_if(Users.begin(), Users.end(), [this](const TUser& u) { return u.Num == SrcUserNum; });
  if (src == Users.end())
    throw Exception(QString::fromLatin1(SUserCopySrcMissing));
  TDynamicCDS* ds = UsersFrame->DynCDS.get();
  if (CopySWs || CopyFascs) {
    ds->Edit();
    // A failure in a column or in Post cancels the edit, so no half-copied row remains, and the
    // rethrow keeps the request below from being sent.
    try {
      if (CopySWs)
        for (int k = 0; k < UserLevelColumns; ++k)
          if (TField* f = ds->FindField(UserLevelColumn(k)))
            f->SetValue(src->Levels[k]);
      if (CopyFascs) {
        ds->FieldByName(QStringLiteral("u_GrantSet"))->SetAsString(src->GrantSet);
        ds->FieldByName(QStringLiteral("u_DenySet"))->SetAsString(src->DenySet);
      }
      ds->Post();
    } catch (...) {
      ds->Cancel();
      throw;
    }
  }
  // The two default marks do not cause a request by themselves; they travel with one that at least
  // one list has called for.
  if (Stocks != lmNone || ICs != lmNone || Depts != lmNone || WTransKinds != lmNone) {
    auto doc = app().CreateRequestDoc();
    const TDOMNode r = doc->documentElement();
    r.setAttribute(QStringLiteral("SrcNum"), QString::number(SrcUserNum));
    r.setAttribute(QStringLiteral("DstNum"), QString::number(ds->FieldByName(QStringLiteral("u_Num"))->AsInteger()));
    // An attribute is written just for a chosen list, its value being the mode. With Stocks = 1
    // (replace), Depts = 2 (add) and the others 0, the request carries Stocks="1" and Depts="2"
    // and neither ICs nor WTRKs.
    const std::pair<const char*, int> lists[] = {
        {"Stocks", Stocks}, {"ICs", ICs}, {"Depts", Depts}, {"WTRKs", WTransKinds}};
    for (const auto& [name, mode] : lists)
      if (mode != lmNone)
        r.setAttribute(QString::fromLatin1(name), QString::number(mode));
    // The parameters may still hold default marks from an earlier target that was no group, so a
    // group is checked for here again.
    if (!TargetIsGroup()) {
      if (DefIC)
        r.setAttribute(QStringLiteral("DefIC"), QStringLiteral("1"));
      if (DefServicer)
        r.setAttribute(QStringLiteral("DefServicer"), QStringLiteral("1"));
    }
    app().SendRequest(ReqCopyUserLists, *doc);
  }
  ShowMessageDlg(u8(SUserCopyDone), mtInformation, MsgBtn(mbOK));
}

// ---- the dialog ----

TAccUserCopyDlg::TAccUserCopyDlg(TComponent* owner) : TForm(owner) {}

void TAccUserCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetName(QStringLiteral("AccUserCopyDlg"));
  SetCaption(u8(SUserCopyCaption));
  SetDialogFrame(this, kWidth, kHeight);
  lbl_Target = PlaceCaptioned<TLabel>(this, this, "lbl_Target", "", 10, 8, kWidth - 20);
  lbl_Users = PlaceCaptioned<TLabel>(this, this, "lbl_Users", "فهرست کاربران (انتخاب مبداء کپی)", 10, 32, kWidth - 20);
  lb_Users = PlaceControl<TListBox>(this, this, "lb_Users", 10, 54, kWidth - 20, 150);
  cb_SWs = PlaceCaptioned<TCheckBox>(this, this, "cb_SWs", "ارتباط با نرمافزارها کپی شوند", 10, 212, kWidth - 20);
  cb_Fascs = PlaceCaptioned<TCheckBox>(this, this, "cb_Fascs", "امکانات کاربران کپی شوند", 10, 236, kWidth - 20);
  // Holds pointers to the member pointers, so the loop below can create the controls and store
  // them in the form's fields.
  struct ListRow {
    TLabel** label;
    TComboBox** combo;
    const char *labelName, *comboName, *caption, *replace, *add;
  } const rows[] = {
      {&lbl_Stocks, &cb_Stocks, "lbl_Stocks", "cb_Stocks", "انبارها", "جایگزین انبارهای کاربر شوند",
       "به انبارهای کاربر اضافه شوند"},
      {&lbl_ICs, &cb_ICs, "lbl_ICs", "cb_ICs", "مراکز", "جایگزین مراکز کاربر شوند", "به مراکز کاربر اضافه شوند"},
      {&lbl_Depts, &cb_Depts, "lbl_Depts", "cb_Depts", "بخشها", "جایگزین بخشهای کاربر شوند",
       "به بخشهای کاربر اضافه شوند"},
      {&lbl_WTransKinds, &cb_WTransKinds, "lbl_WTransKinds", "cb_WTransKinds", "رخدادهای دستمزد",
       "جایگزین رخدادهای کاربر شوند", "به رخدادهای کاربر اضافه شوند"},
  };
  // The four rows land at 264, 292, 320 and 348 and leave top at 376, which puts the two default
  // boxes at 380 and 404. One more row pushes both down by 28, towards the buttons placed from
  // kHeight.
  int top = 264;
  // The items' order is part of the data: indexes 0, 1 and 2 are the values lmNone, lmReplace and
  // lmAdd, and Prepare and Take pass them across without conversion.
  for (const ListRow& r : rows) {
    *r.label = PlaceCaptioned<TLabel>(this, this, r.labelName, r.caption, kWidth - 130, top + 2, 120);
    *r.combo = PlaceControl<TComboBox>(this, this, r.comboName, 10, top, kWidth - 150, 22);
    (*r.combo)->SetStyle(csDropDownList);
    (*r.combo)->Items()->Add(u8("کپی نشوند"));
    (*r.combo)->Items()->Add(u8(r.replace));
    (*r.combo)->Items()->Add(u8(r.add));
    (*r.combo)->SetItemIndex(0);
    top += 28;
  }
  cb_DefIC = PlaceCaptioned<TCheckBox>(this, this, "cb_DefIC", "مرکز پیشفرض درخواست مصرف کالا کپی شود", 10, top + 4,
                                       kWidth - 20);
  cb_DefServicer = PlaceCaptioned<TCheckBox>(this, this, "cb_DefServicer", "مرکز پیشفرض انجام خدمات کپی شود", 10,
                                             top + 28, kWidth - 20);
  AddOkCancel(this, kWidth, kHeight, btn_OK, btn_Cancel);
  // Hooked once both default boxes exist, since the handler works on them.
  cb_ICs->OnChange = [this](TObject* s) { cb_ICsChange(s); };
  OnCloseQuery = [this](TObject* s, bool& canClose) { FormCloseQuery(s, canClose); };
}

void TAccUserCopyDlg::Prepare(TAUCParams& params) {
  const bool inventory = inventoryLists(), payroll = payrollLists();
  // Lists the logged-in user may not hand on are reset.
  if (!inventory) {
    // The reset is made in the parameters themselves, not just in the controls, so it outlasts the
    // dialog even when it is cancelled. Depts depends on neither right and is kept.
    params.Stocks = params.ICs = TAUCParams::lmNone;
    params.DefIC = params.DefServicer = false;
  }
  if (!payroll)
    params.WTransKinds = TAUCParams::lmNone;
  // Kept for cb_ICsChange and Take, which have to judge the target as it was when the dialog was
  // filled.
  targetIsGroup_ = params.TargetIsGroup();
  lbl_Target->SetCaption(Format(u8(SUserCopyTarget), {params.TargetName()}));
  // Entry i of userNums_ is the number behind line i of the list box; Take relies on it, so the
  // two are cleared and filled together and the list box must not be sorted.
  userNums_.clear();
  lb_Users->Items()->Clear();
  int chosen = 0;
  for (const TUser& user : params.Users) {
    // The size before push_back is the index this user is about to get. For the numbers 3, 8, 12
    // and a kept source of 8, chosen becomes 1; a source not in the list leaves it at 0, the first
    // user.
    if (user.Num == params.SrcUserNum)
      chosen = int(userNums_.size());
    userNums_.push_back(user.Num);
    lb_Users->Items()->Add(user.Name);
  }
  // With no candidates the index is -1, which FormCloseQuery turns into a refusal.
  lb_Users->SetItemIndex(userNums_.empty() ? -1 : chosen);
  cb_SWs->SetChecked(params.CopySWs);
  cb_Fascs->SetChecked(params.CopyFascs);
  cb_Stocks->SetItemIndex(params.Stocks);
  cb_ICs->SetItemIndex(params.ICs);
  cb_Depts->SetItemIndex(params.Depts);
  cb_WTransKinds->SetItemIndex(params.WTransKinds);
  for (TControl* c : std::initializer_list<TControl*>{cb_Stocks, lbl_Stocks, cb_ICs, lbl_ICs})
    c->SetEnabled(inventory);
  cb_WTransKinds->SetEnabled(payroll);
  lbl_WTransKinds->SetEnabled(payroll);
  cb_DefIC->SetChecked(params.DefIC && !targetIsGroup_);
  cb_DefServicer->SetChecked(params.DefServicer && !targetIsGroup_);
  // Comes last because it reads the centres combo's index and enabled state, both set above.
  cb_ICsChange(cb_ICs);
}

// The default marks can be edited while a mode is chosen for the centres; for a group they are
// cleared as well as disabled.
void TAccUserCopyDlg::cb_ICsChange(TObject*) {
  const bool enabled = !targetIsGroup_ && cb_ICs->Enabled() && cb_ICs->ItemIndex() > 0;
  for (TCheckBox* c : {cb_DefIC, cb_DefServicer}) {
    if (targetIsGroup_)
      c->SetChecked(false);
    c->SetEnabled(enabled);
  }
}

// Closing with a result other than mrOk passes unchecked. On OK a missing source is reported
// before an empty choice, and either one keeps the dialog open.
void TAccUserCopyDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk)
    return;
  const char* refusal = nullptr;
  if (lb_Users->ItemIndex() < 0)
    refusal = SUserCopyNoSource;
  else if (!cb_SWs->Checked() && !cb_Fascs->Checked() && cb_Stocks->ItemIndex() == 0 && cb_ICs->ItemIndex() == 0 &&
           cb_Depts->ItemIndex() == 0 && cb_WTransKinds->ItemIndex() == 0)
    refusal = SUserCopyNothing;
  if (!refusal)
    return;
  CanClose = false;
  ShowMessageDlg(u8(refusal), mtError, MsgBtn(mbOK));
}

void TAccUserCopyDlg::Take(TAUCParams& params) const {
  // FormCloseQuery has ruled out index -1 by the time OK gets here; at() would throw on it.
  params.SrcUserNum = userNums_.at(lb_Users->ItemIndex());
  params.CopySWs = cb_SWs->Checked();
  params.CopyFascs = cb_Fascs->Checked();
  params.Stocks = cb_Stocks->ItemIndex();
  params.ICs = cb_ICs->ItemIndex();
  params.Depts = cb_Depts->ItemIndex();
  params.WTransKinds = cb_WTransKinds->ItemIndex();
  // Prepare showed a group's marks as cleared. Storing that would wipe the choice kept for the
  // next target that is no group.
  if (!targetIsGroup_) {
    params.DefIC = cb_DefIC->Checked();
    params.DefServicer = cb_DefServicer->Checked();
  }
}

// The candidates are not read here: params.Users must already be filled by ReadUsers.
bool ShowUserCopyDlg(TAUCParams& params) {
  return RunDialog<TAccUserCopyDlg>([&](TAccUserCopyDlg* d) { d->Prepare(params); },
                                    [&](TAccUserCopyDlg* d) { d->Take(params); });
}
