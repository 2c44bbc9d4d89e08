/*
 * Lets the user pick or type the description of a voucher line in a modal dialog: an edit box
 * above two lists of suggestions. One list gathers the standard texts stored with the line's
 * details and account and with their parents, the other the descriptions already used in the same
 * voucher. Execute creates the dialog and hands over to run, which fills both lists before showing
 * it. A pick only copies text into the edit box, and the caller's string changes only on OK. Both
 * fills go through addUnique, which keeps each list free of blanks and duplicates.
 */
#include "accounting/vouchers/ui/StdDescDlg.h"

#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/ControlRoutines.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

#include <QRegularExpression>

VIVUR_DEFINE_CLASS(TStdDescDlg, TForm, CreatableFactory<TStdDescDlg>(), [](TClassBuilder<TStdDescDlg>&) {})

void TStdDescDlg::AfterConstruction() {
  TForm::AfterConstruction();
  SetBiDiMode(bdRightToLeft);
  SetCaption(u("شرحهاي استاندارد و ساير سطرهاي سند"));
  SetBorderStyle(bsDialog);
  SetClientWidth(520);
  SetClientHeight(440);
  lbl_Desc = MakeControl<TLabel>(this, this, QStringLiteral("lbl_Desc"));
  lbl_Desc->SetCaption(u("شرح عمليات"));
  lbl_Desc->SetBounds(10, 8, 500, 18);
  edt_Desc = MakeControl<TEdit>(this, this, QStringLiteral("edt_Desc"));
  edt_Desc->SetBounds(10, 28, 500, 24);
  edt_Desc->OnEnter = [this](TObject* s) { edt_DescEnter(s); };
  edt_Desc->OnExit = [this](TObject* s) { edt_DescExit(s); };
  // The table holds addresses of the member pointers because the controls do not exist yet. The
  // double-click handler copies the button's address out of its entry, since this local array is
  // gone by the time the user clicks.
  struct ListPart {
    TLabel** Label;
    TListBox** List;
    TSpeedButton** Button;
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Top;
  } parts[] = {
      {&lbl_StdDesc, &lb_StdDesc, &btn_StdDesc, "StdDesc", "شرحهاي استاندارد", "انتخاب يكي از شرحهاي استاندارد", 60},
      {&lbl_OtherLinesDesc, &lb_OtherLinesDesc, &btn_OtherLinesDesc, "OtherLinesDesc",
       "شرح عمومي و شرح ساير سطرهاي سند", "انتخاب يكي از شرحهاي ساير سطرهاي سند", 220},
  };
  for (const ListPart& p : parts) {
    const QString n = QString::fromLatin1(p.Name);
    *p.Label = MakeControl<TLabel>(this, this, QStringLiteral("lbl_") + n);
    (*p.Label)->SetCaption(u(p.Caption));
    (*p.Label)->SetBounds(10, p.Top, 460, 18);
    *p.List = MakeControl<TListBox>(this, this, QStringLiteral("lb_") + n);
    (*p.List)->SetBounds(10, p.Top + 20, 470, 130);
    (*p.List)->OnDblClick = [this, b = p.Button](TObject*) { btn_DescClick(*b); };
    (*p.List)->OnKeyPress = [this](TObject* s, QChar& k) { lb_DescKeyPress(s, k); };
    *p.Button = MakeControl<TSpeedButton>(this, this, QStringLiteral("btn_") + n);
    (*p.Button)->SetBounds(484, p.Top + 20, 26, 26);
    (*p.Button)->SetCaption(QStringLiteral("↑"));
    (*p.Button)->SetHint(u(p.Hint));
    (*p.Button)->SetShowHint(true);
    (*p.Button)->OnClick = [this](TObject* s) { btn_DescClick(s); };
  }
  btn_OK = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_OK"));
  btn_OK->SetBounds(414, 402, 96, 28);
  btn_OK->SetCaption(u("تصويب"));
  btn_OK->SetModalResult(mrOk);
  btn_Cancel = MakeControl<TBitBtn>(this, this, QStringLiteral("btn_Cancel"));
  btn_Cancel->SetBounds(310, 402, 96, 28);
  btn_Cancel->SetCaption(u("لغو"));
  btn_Cancel->SetModalResult(mrCancel);
  btn_Cancel->SetCancel(true);
}

bool TStdDescDlg::Execute(TClientDataSet* lines, QString& desc) {
  auto* dlg = Create<TStdDescDlg>(nullptr);
  // Frees the dialog on every way out of run, including an exception from a query.
  struct Free {
    TStdDescDlg* d;
    ~Free() { d->Free(); }
  } free{dlg};
  return dlg->run(lines, desc);
}

bool TStdDescDlg::run(TClientDataSet* lines, QString& desc) {
  Lines = lines;
  // Added before anything else, so the line's present text heads the second list and is the entry
  // preselected there; an empty one is dropped.
  AddOtherDesc(desc);
  LoadDescs();
  LoadOtherDescs();
  edt_Desc->SetText(desc);
  if (ShowModal() != mrOk)
    return false;
  desc = edt_Desc->GetText();
  return true;
}

// A missing dataset, a missing field and a null all give 0, which addStdDescs takes as nothing to
// look up.
int TStdDescDlg::lineKey(const QString& field) const {
  TField* f = Lines ? Lines->FindField(field) : nullptr;
  return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The set mirrors the list's items, so its size is also the count checked against StdDescMaxCount,
// separately for each list. Once the limit is reached later texts are dropped silently, so the
// order of the fills decides what is kept.
void TStdDescDlg::addUnique(TListBox* list, QSet<QString>& held, const QString& text) {
  if (text.isEmpty() || held.size() >= StdDescMaxCount || held.contains(text))
    return;
  held.insert(text);
  list->Items()->Add(text);
}

void TStdDescDlg::AddDesc(const QString& text) { addUnique(lb_StdDesc, std_, text); }
void TStdDescDlg::AddOtherDesc(const QString& text) { addUnique(lb_OtherLinesDesc, other_, text); }

// The query must return the parent key first and the texts second, as they are read by position.
// With key 12 under 5 and 5 at the root, it reads 12, then 5, then stops at the null parent, so
// the nearest texts come first.
void TStdDescDlg::addStdDescs(const QString& sql, int key) {
  TAccCltApp& a = app();
  // A parent chain is as deep as the tree; a loop in broken data ends too.
  QSet<int> seen;
  while (key > 0 && !seen.contains(key)) {
    seen.insert(key);
    a.OpenReqSQL(sql, {key});
    TOrvaCDS* ds = a.ReqCDS();
    if (ds->IsEmpty()) {
      ds->Close();
      return;
    }
    // Both values are taken out before the close, because the next round runs its query through
    // the same request dataset.
    const int parent = ds->Fields()[0]->IsNull() ? 0 : ds->Fields()[0]->AsInteger();
    const QString texts = ds->Fields()[1]->AsString();
    ds->Close();
    // The two-character break stands first in the pattern so that it counts as one separator.
    // Lines left blank after trimming are dropped by addUnique.
    for (QString line : texts.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
      AddDesc(line.trimmed());
    key = parent;
  }
}

void TStdDescDlg::AddAccStdDescs(int key) {
  addStdDescs(QStringLiteral("acc_ParentKey, acc_StdDescs from _Accs where acc_Key = ?"), key);
}

void TStdDescDlg::AddDetStdDescs(int key) {
  addStdDescs(QStringLiteral("det_ParentKey, det_StdDescs from _Dets where det_Key = ?"), key);
}

void TStdDescDlg::LoadDescs() {
  lb_StdDesc->Items()->BeginUpdate();
  // Ends the update even when a query throws.
  struct End {
    TListBox* l;
    ~End() { l->Items()->EndUpdate(); }
  } end{lb_StdDesc};
  // Details come before the account, so their texts lead the list and are the first to fit under
  // the limit.
  for (int level = 1; level <= 5; ++level)
    AddDetStdDescs(lineKey(FormatV(DetKeyFieldFmt(), level)));
  AddAccStdDescs(lineKey(AccKeyFieldName()));
  FitListBoxScrollWidth(lb_StdDesc);
  if (lb_StdDesc->Count() > 0)
    lb_StdDesc->SetItemIndex(0);
}

void TStdDescDlg::LoadOtherDescs() {
  lb_OtherLinesDesc->Items()->BeginUpdate();
  struct End {
    TListBox* l;
    ~End() { l->Items()->EndUpdate(); }
  } end{lb_OtherLinesDesc};
  if (Lines) {
    // For nested lines this leads to the voucher header, whose general description goes ahead of
    // those of the lines.
    TDataSetField* nest = Lines->DataSetField();
    if (TDataSet* header = nest ? nest->DataSet() : nullptr)
      if (TField* f = header->FindField(QStringLiteral("art_Desc")))
        AddOtherDesc(f->AsString());
    // A clone keeps the editor's cursor where it is.
    TClientDataSet clone;
    clone.CloneCursor(Lines, false);
    if (TField* f = clone.FindField(QStringLiteral("tr_Desc")))
      for (clone.First(); !clone.Eof(); clone.Next())
        AddOtherDesc(f->AsString());
  }
  FitListBoxScrollWidth(lb_OtherLinesDesc);
  if (lb_OtherLinesDesc->Count() > 0)
    lb_OtherLinesDesc->SetItemIndex(0);
}

// Also called by double-click and by Enter in a list, with the matching button as sender. Without
// a selection the text stays as it is, but the focus still moves to the edit box.
void TStdDescDlg::btn_DescClick(TObject* Sender) {
  TListBox* list = Sender == btn_OtherLinesDesc ? lb_OtherLinesDesc : lb_StdDesc;
  const int i = list->ItemIndex();
  if (i >= 0)
    edt_Desc->SetText(list->Items()->Strings(i));
  edt_Desc->SetFocus();
}

void TStdDescDlg::lb_DescKeyPress(TObject* Sender, QChar& Key) {
  if (Key != QChar(13))
    return;
  btn_DescClick(Sender == lb_OtherLinesDesc ? btn_OtherLinesDesc : btn_StdDesc);
  // Clears the key so that the Enter is not processed further.
  Key = QChar(0);
}

// OK is the default button only while the edit box has the focus. In a list, Enter therefore picks
// the text and moves to the edit box, where a second Enter accepts it.
void TStdDescDlg::edt_DescEnter(TObject*) { btn_OK->SetDefault(true); }
void TStdDescDlg::edt_DescExit(TObject*) { btn_OK->SetDefault(false); }
