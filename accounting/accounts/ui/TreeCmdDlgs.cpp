#include "accounting/accounts/ui/TreeCmdDlgs.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <cstdint>

VIVUR_DEFINE_CLASS(TTreeDropDlg, TForm, CreatableFactory<TTreeDropDlg>(), [](TClassBuilder<TTreeDropDlg>&) {})
VIVUR_DEFINE_CLASS(TAccDropDlg, TTreeDropDlg, CreatableFactory<TAccDropDlg>(), [](TClassBuilder<TAccDropDlg>&) {})
VIVUR_DEFINE_CLASS(TDetDropDlg, TTreeDropDlg, CreatableFactory<TDetDropDlg>(), [](TClassBuilder<TDetDropDlg>&) {})
VIVUR_DEFINE_CLASS(TTreeCopyInfDlg, TForm, CreatableFactory<TTreeCopyInfDlg>(), [](TClassBuilder<TTreeCopyInfDlg>&) {})
VIVUR_DEFINE_CLASS(TDeptInfDlg, TForm, CreatableFactory<TDeptInfDlg>(), [](TClassBuilder<TDeptInfDlg>&) {})

namespace {

TCheckBox* checkBox(TForm* f, TWinControl* parent, const char* name, const char* caption, int top) {
  auto* c = MakeControl<TCheckBox>(f, parent, QString::fromLatin1(name));
  c->SetBounds(10, top, 380, 20);
  c->SetCaption(u(caption));
  return c;
}

// The options last confirmed in this run, for each tree.
TTreeDropOptions& lastDrop(bool accounts) {
  static TTreeDropOptions accs, dets;
  return accounts ? accs : dets;
}
TTreeCopyInfOptions& lastCopyInf(bool accounts) {
  static TTreeCopyInfOptions accs, dets;
  return accounts ? accs : dets;
}

template <class Dlg>
bool askDrop(bool accounts, int count, TTreeDropOptions& options) {
  return RunDialog<Dlg>([&](Dlg* d) { d->Prepare(accounts, count, lastDrop(accounts)); },
                        [&](Dlg* d) { options = lastDrop(accounts) = d->Options(); });
}

bool askCopyInf(bool accounts, const QString& code, const QString& name, TTreeCopyInfOptions& options) {
  return RunDialog<TTreeCopyInfDlg>(
      [&](TTreeCopyInfDlg* d) { d->Prepare(accounts, code, name, lastCopyInf(accounts)); },
      [&](TTreeCopyInfDlg* d) { options = lastCopyInf(accounts) = d->Options(); });
}

}  // namespace

// ---- move or copy

void TTreeDropDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 400, 250);
  rg_OpKind = MakeControl<TRadioGroup>(this, this, QStringLiteral("rg_OpKind"));
  rg_OpKind->SetBounds(10, 8, 380, 70);
  rg_OpKind->SetCaption(u(" نوع عمليات "));
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->Items()->Add(QString());
  rg_OpKind->OnClick = [this](TObject* s) { rg_OpKindClick(s); };
  cb_CopyChildren = checkBox(this, this, "cb_CopyChildren", "", 90);
  cb_CopyDeptInf = checkBox(this, this, "cb_CopyDeptInf", "وضعيت بخش (شعبه) نيز كپي شود", 114);
  cb_CopyStdDescs = checkBox(this, this, "cb_CopyStdDescs", "شرحهاي استاندارد نيز كپي شوند", 138);
  cb_CopyDetRel = checkBox(this, this, "cb_CopyDetRel", "ارتباط با تفصيليها نيز كپي شوند", 162);
  AddOkCancel(this, 400, 250, btn_OK, btn_Cancel);
}

void TTreeDropDlg::Prepare(bool accounts, int count, const TTreeDropOptions& options) {
  accounts_ = accounts;
  SetCaption(u(accounts ? "جابجايي يا كپي حسابها" : "جابجايي يا كپي تفصيليها"));
  rg_OpKind->Items()->SetString(
      0, Format(u(accounts ? "جابجا كردن %d حساب به اين گروه" : "جابجا كردن %d تفصيلي به اين گروه"), {count}));
  rg_OpKind->Items()->SetString(1,
                                Format(u(accounts ? "كپي %d حساب در اين گروه" : "كپي %d تفصيلي در اين گروه"), {count}));
  cb_CopyChildren->SetCaption(u(accounts ? "حسابهاي زيرگروه نيز كپي شوند" : "تفصيليهاي زيرگروه نيز كپي شوند"));
  cb_CopyDetRel->SetVisible(accounts);
  cb_CopyChildren->SetChecked(options.CopyChildren);
  cb_CopyDeptInf->SetChecked(options.CopyDeptInf);
  cb_CopyStdDescs->SetChecked(options.CopyStdDescs);
  cb_CopyDetRel->SetChecked(accounts && options.CopyDetRel);
  rg_OpKind->SetItemIndex(options.Copy ? 1 : 0);
  rg_OpKindClick(rg_OpKind);
}

TTreeDropOptions TTreeDropDlg::Options() const {
  TTreeDropOptions o;
  o.Copy = rg_OpKind->ItemIndex() == 1;
  o.CopyChildren = cb_CopyChildren->Checked();
  o.CopyDeptInf = cb_CopyDeptInf->Checked();
  o.CopyStdDescs = cb_CopyStdDescs->Checked();
  o.CopyDetRel = accounts_ && cb_CopyDetRel->Checked();
  return o;
}

void TTreeDropDlg::rg_OpKindClick(TObject*) {
  const bool copy = rg_OpKind->ItemIndex() == 1;
  for (TCheckBox* c : {cb_CopyChildren, cb_CopyDeptInf, cb_CopyStdDescs, cb_CopyDetRel})
    c->SetEnabled(copy);
}

// ---- complementary information to the subgroup

void TTreeCopyInfDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 400, 330);
  lbl_Msg = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Msg"));
  lbl_Msg->SetBounds(10, 8, 380, 130);
  lbl_Msg->SetWordWrap(true);
  auto* box = MakeControl<TGroupBox>(this, this, QStringLiteral("gb_Items"));
  box->SetBounds(10, 144, 380, 140);
  box->SetCaption(u(" مشخصاتي كه بايد كپي شوند "));
  cb_Unit = checkBox(this, box, "cb_Unit", "وضعيت پذيرش مقدار - تعداد و واحد مربوط", 20);
  cb_Curr = checkBox(this, box, "cb_Curr", "وضعيت پذيرش عمليات ارزي و واحد پول مربوط", 44);
  cb_CtrlInf = checkBox(this, box, "cb_CtrlInf", "", 68);
  cb_OtherInf = checkBox(this, box, "cb_OtherInf", "", 92);
  cb_DetRel = checkBox(this, box, "cb_DetRel", "ارتباط حساب با تفصيليها", 116);
  AddOkCancel(this, 400, 330, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TTreeCopyInfDlg::Prepare(bool accounts, const QString& code, const QString& name, const TTreeCopyInfOptions& o) {
  accounts_ = accounts;
  if (accounts) {
    SetCaption(u("كپي مشخصات تكميلي حساب به زيرگروه خود"));
    lbl_Msg->SetCaption(Format(u("كپي مشخصات تكميلي حساب به تمامي زيرگروههاي آن.\r\rكد حساب: %s\rنام حساب: %s\r\rتوجه: "
                                 "تصويب اين محاوره منجر به حذف مشخصات زير از زيرگروهها و جايگزيني آنها با مشخصات مندرج "
                                 "در حساب سرگروه خواهد شد."),
                               {code, name}));
    cb_CtrlInf->SetCaption(u("اطلاعات كنترلي حساب"));
    cb_OtherInf->SetCaption(u("ساير مشخصات تكميلي حساب"));
  } else {
    SetCaption(u("كپي مشخصات تكميلي تفصيلي به زيرگروه خود"));
    lbl_Msg->SetCaption(Format(u("كپي مشخصات تكميلي تفصيلي به تمامي زيرگروههاي آن.\r\rكد تفصيلي: %s\rنام تفصيلي: "
                                 "%s\r\rتوجه: تصويب اين محاوره منجر به حذف مشخصات زير از زيرگروهها و جايگزيني آنها با "
                                 "مشخصات مندرج در تفصيلي سرگروه خواهد شد."),
                               {code, name}));
    cb_CtrlInf->SetCaption(u("اطلاعات كنترلي تفصيلي"));
    cb_OtherInf->SetCaption(u("ساير مشخصات تكميلي تفصيلي"));
  }
  cb_DetRel->SetVisible(accounts);
  cb_Unit->SetChecked(o.Unit);
  cb_Curr->SetChecked(o.Curr);
  cb_CtrlInf->SetChecked(o.CtrlInf);
  cb_OtherInf->SetChecked(o.OtherInf);
  cb_DetRel->SetChecked(accounts && o.DetRel);
}

TTreeCopyInfOptions TTreeCopyInfDlg::Options() const {
  TTreeCopyInfOptions o;
  o.Unit = cb_Unit->Checked();
  o.Curr = cb_Curr->Checked();
  o.CtrlInf = cb_CtrlInf->Checked();
  o.OtherInf = cb_OtherInf->Checked();
  o.DetRel = accounts_ && cb_DetRel->Checked();
  return o;
}

void TTreeCopyInfDlg::FormCloseQuery(TObject*, bool& CanClose) {
  if (ModalResult() != mrOk || Options().Any())
    return;
  ShowMessageDlg(u(accounts_ ? SAccCopyInfNone : SDetCopyInfNone), mtError, MsgBtn(mbOK));
  CanClose = false;
}

// ---- department of a subgroup

void TDeptInfDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetDialogFrame(this, 400, 220);
  SetCaption(u("تعيين بخش (شعبه)"));
  lbl_Msg = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Msg"));
  lbl_Msg->SetBounds(10, 8, 380, 80);
  lbl_Msg->SetWordWrap(true);
  cb_DeptFree = checkBox(this, this, "cb_DeptFree", "مستقل از بخش", 96);
  cb_DeptFree->OnClick = [this](TObject* s) { cb_DeptFreeClick(s); };
  lbl_Dept = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Dept"));
  lbl_Dept->SetBounds(290, 130, 100, 18);
  lbl_Dept->SetCaption(u("مربوط به بخش"));
  cb_Dept = MakeControl<TComboBox>(this, this, QStringLiteral("cb_Dept"));
  cb_Dept->SetBounds(10, 126, 270, 24);
  cb_Dept->SetStyle(csDropDownList);
  AddOkCancel(this, 400, 220, btn_OK, btn_Cancel);
}

void TDeptInfDlg::cb_DeptFreeClick(TObject*) {
  const bool bound = !cb_DeptFree->Checked();
  lbl_Dept->SetEnabled(bound);
  cb_Dept->SetEnabled(bound);
}

int TDeptInfDlg::SelectedDept() const {
  const int i = cb_Dept->ItemIndex();
  return i < 0 ? 0 : int(reinterpret_cast<intptr_t>(cb_Dept->Items()->Objects(i)));
}

bool AskAccDropOptions(int count, TTreeDropOptions& options) { return askDrop<TAccDropDlg>(true, count, options); }
bool AskDetDropOptions(int count, TTreeDropOptions& options) { return askDrop<TDetDropDlg>(false, count, options); }
bool AskAccCopyInfOptions(const QString& code, const QString& name, TTreeCopyInfOptions& options) {
  return askCopyInf(true, code, name, options);
}
bool AskDetCopyInfOptions(const QString& code, const QString& name, TTreeCopyInfOptions& options) {
  return askCopyInf(false, code, name, options);
}

bool AskDeptInf(const QString& code, const QString& name, int& dept, bool& deptFree, bool detailMode) {
  return RunDialog<TDeptInfDlg>(
      [&](TDeptInfDlg* d) {
        d->lbl_Msg->SetCaption(Format(
            u(detailMode ? "تعيين يكباره بخش (شعبه) براي تفصيلي و تمامي زيرگروههاي آن.\r\rكد تفصيلي: %s\rنام تفصيلي: %s"
                         : "تعيين يكباره بخش (شعبه) براي حساب و تمامي زيرگروههاي آن.\r\rكد حساب: %s\rنام حساب: %s"),
            {code, name}));
        RequireAccApp().FillDeptCombo(d->cb_Dept, dept);
        d->cb_DeptFree->SetChecked(deptFree);
        d->cb_DeptFreeClick(d->cb_DeptFree);
      },
      [&](TDeptInfDlg* d) {
        deptFree = d->cb_DeptFree->Checked();
        dept = d->SelectedDept();
      });
}
