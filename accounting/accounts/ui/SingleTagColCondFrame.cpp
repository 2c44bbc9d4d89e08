#include "accounting/accounts/ui/SingleTagColCondFrame.h"

#include "accounting/accounts/ui/AccountsModules_p.h"
#include "client/ui/ATTagsDef.h"
#include "client/ui/AccCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TSingleTagColCondFrame, TFrame, CreatableFactory<TSingleTagColCondFrame>(),
                   [](TClassBuilder<TSingleTagColCondFrame>&) {})
VIVUR_DEFINE_CLASS(TTagsColCondFrame, TFrame, CreatableFactory<TTagsColCondFrame>(),
                   [](TClassBuilder<TTagsColCondFrame>&) {})

namespace {

TObject* valueObject(int v) { return reinterpret_cast<TObject*>(intptr_t(v)); }

}  // namespace

void TSingleTagColCondFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 420, 30);
  pnl_PL = MakeControl<TPanel>(this, this, "pnl_PL");
  pnl_Num = MakeControl<TPanel>(this, this, "pnl_Num");
  for (TPanel* p : {pnl_PL, pnl_Num}) {
    p->SetAlign(alClient);
    p->SetBevelOuter(bvNone);
  }
  lbl_PL = MakeControl<TLabel>(this, pnl_PL, "lbl_PL");
  lbl_PL->SetBounds(270, 6, 145, 16);
  cb_PL = MakeControl<TComboBox>(this, pnl_PL, "cb_PL");
  cb_PL->SetBounds(4, 2, 260, 24);
  lbl_Num = MakeControl<TLabel>(this, pnl_Num, "lbl_Num");
  lbl_Num->SetBounds(270, 6, 145, 16);
  cb_Num = MakeControl<TComboBox>(this, pnl_Num, "cb_Num");
  cb_Num->SetBounds(110, 2, 154, 24);
  edt_Num = MakeControl<TZfdNumEdit>(this, pnl_Num, "edt_Num");
  edt_Num->SetBounds(4, 2, 100, 24);
  for (TComboBox* c : {cb_PL, cb_Num})
    c->SetStyle(csDropDownList);
  cb_Num->OnChange = [this](TObject*) { numChoiceChanged(); };
}

void TSingleTagColCondFrame::Setup(TTagCondMode mode, bool isTrans, int n) {
  const TATTagsDef* defs = RequireAccApp().TagsDef();
  const TATTag* tag = (isTrans ? defs->TransTags() : defs->AccTags())->GetTag(n);
  if (!tag)
    throw Exception(QStringLiteral("No tag %1.").arg(n));
  pickList_ = tag->IncludePickList;
  pnl_PL->SetVisible(pickList_);
  pnl_Num->SetVisible(!pickList_);
  (pickList_ ? lbl_PL : lbl_Num)->SetCaption(tag->Desc);
  const bool cond = mode == TTagCondMode::Condition;
  TStrings* items = list()->Items();
  items->Clear();
  items->AddObject(u(cond ? "شرط تعيين نشده است" : "بدون تغيير بماند"), valueObject(0));
  items->AddObject(u(cond ? "وجود نداشته (خالي) باشد" : "پاک (خالي) شود"), valueObject(TagValueEmpty));
  if (pickList_) {
    for (int i = 0; i < tag->PickList()->Count() && i < tag->ValueList()->Count(); ++i)
      items->AddObject(tag->PickList()->Strings(i), valueObject(tag->ValueList()->Strings(i).toInt()));
  } else {
    items->AddObject(u(cond ? "برابر با مقدار مقابل" : "درج مقدار مقابل"), valueObject(0));
  }
  list()->SetItemIndex(0);
  numChoiceChanged();
}

QString TSingleTagColCondFrame::Caption() const { return (pickList_ ? lbl_PL : lbl_Num)->GetText(); }

void TSingleTagColCondFrame::numChoiceChanged() {
  const bool typed = !pickList_ && cb_Num->ItemIndex() == 2;
  edt_Num->SetEnabled(typed);
  if (!typed)
    edt_Num->SetText(QString());
}

int TSingleTagColCondFrame::GetValue() const {
  const int i = list()->ItemIndex();
  if (i < 0)
    return 0;
  if (!pickList_ && i == 2)
    return edt_Num->GetAsInteger();
  return int(reinterpret_cast<intptr_t>(list()->Items()->Objects(i)));
}

void TSingleTagColCondFrame::SetValue(int value) {
  if (value == 0) {
    list()->SetItemIndex(0);
  } else if (value < 0) {
    list()->SetItemIndex(1);
  } else if (pickList_) {
    // A value the list does not hold leaves the choice as it is.
    for (int i = 2; i < cb_PL->Items()->Count(); ++i)
      if (reinterpret_cast<intptr_t>(cb_PL->Items()->Objects(i)) == value) {
        cb_PL->SetItemIndex(i);
        break;
      }
    return;
  } else {
    cb_Num->SetItemIndex(2);
    numChoiceChanged();
    edt_Num->SetAsInteger(value);
    return;
  }
  numChoiceChanged();
}

void TSingleTagColCondFrame::CheckMandatory() {
  const int i = list()->ItemIndex();
  if (i == 1 || (!pickList_ && i == 2 && edt_Num->GetAsInteger() <= 0)) {
    if (list()->CanFocus())
      list()->SetFocus();
    throw Exception(Format(u(STagMandatory), {Caption()}));
  }
}

// ---- the tag conditions of a report column

void TTagsColCondFrame::AfterConstruction() {
  TFrame::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetBounds(0, 0, 440, 300);
  const TATTagsDef* defs = RequireAccApp().TagsDef();
  int top = 0, order = 0;
  auto stack = [&](TControl* c) {
    c->SetTop(top);
    c->SetAlign(alTop);
    top += c->Height();
  };
  auto group = [&](bool isTrans, TPanel*& title, const char* titleName, const char* caption, const char* frameName,
                   TSingleTagColCondFrame** frames, int count) {
    const TATTags* tags = isTrans ? defs->TransTags() : defs->AccTags();
    bool any = false;
    for (int n = 1; n <= count && n <= tags->Count(); ++n)
      any |= tags->GetTag(n)->Enabled;
    title = MakeControl<TPanel>(this, this, titleName);
    title->SetCaption(u(caption));
    title->SetHeight(22);
    title->SetVisible(any);
    stack(title);
    for (int n = 1; n <= count && n <= tags->Count(); ++n) {
      if (!tags->GetTag(n)->Enabled)
        continue;
      auto* f = MakeControl<TSingleTagColCondFrame>(this, this, QString::fromLatin1(frameName).arg(n));
      f->Setup(TTagCondMode::Condition, isTrans, n);
      f->SetTabOrder(order++);
      stack(f);
      frames[n - 1] = f;
    }
    return any;
  };
  const bool trans = group(true, TitleFrameTrans, "TitleFrameTrans", "شرايط برچسبهاي رخداد", "TransTagFrame%1",
                           TransTagFrames.data(), TransTagCount);
  const bool acc = group(false, TitleFrameAcc, "TitleFrameAcc", "شرايط برچسبهاي حساب", "AccTagFrame%1",
                         AccTagFrames.data(), AccTagCount);
  pnl_NoTags = MakeControl<TPanel>(this, this, "pnl_NoTags");
  pnl_NoTags->SetAlign(alClient);
  pnl_NoTags->SetCaption(u("هیچ برچسبی در سیستم تعریف نشده است"));
  pnl_NoTags->SetVisible(!trans && !acc);
}

void TTagsColCondFrame::ReadConds(int transConds[15], int accConds[30]) const {
  for (int i = 0; i < TransTagCount; ++i)
    transConds[i] = TransTagFrames[size_t(i)] ? TransTagFrames[size_t(i)]->GetValue() : 0;
  for (int i = 0; i < AccTagCount; ++i)
    accConds[i] = AccTagFrames[size_t(i)] ? AccTagFrames[size_t(i)]->GetValue() : 0;
}

void TTagsColCondFrame::WriteConds(const int transConds[15], const int accConds[30]) {
  for (int i = 0; i < TransTagCount; ++i)
    if (TransTagFrames[size_t(i)])
      TransTagFrames[size_t(i)]->SetValue(transConds[i]);
  for (int i = 0; i < AccTagCount; ++i)
    if (AccTagFrames[size_t(i)])
      AccTagFrames[size_t(i)]->SetValue(accConds[i]);
}

void TTagsColCondFrame::LoadFromXML(const TDOMNode& element) {
  int trans[TransTagCount] = {}, acc[AccTagCount] = {};
  TATTagsDef::ReadTagConds(element, trans, acc);
  WriteConds(trans, acc);
}

void TTagsColCondFrame::SaveToXML(const TDOMNode& element) const {
  int trans[TransTagCount] = {}, acc[AccTagCount] = {};
  ReadConds(trans, acc);
  TATTagsDef::WriteTagConds(element, trans, acc);
}
