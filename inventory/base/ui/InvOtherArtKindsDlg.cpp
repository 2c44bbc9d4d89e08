/*
 * Edits the defaults of the warehouse sheet kinds whose class is above 1, one kind at a time.
 * InitData fills the list and loads the first kind; changing the selection offers to save pending
 * edits before loadKind shows the next one, and OK saves the last. The position in cb_Kind indexes
 * keys_, and shown_ remembers which kind the fields belong to. Edits are tracked by modified_,
 * which loading_ keeps still while the fields are being filled.
 */
#include "inventory/base/ui/InvOtherArtKindsDlg.h"

#include "client/AccHU.h"
#include "client/ui/AccCltAppQuery_p.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "controls/ZfdBaseEdit.h"
#include "inventory/base/InvKindRequests.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/ReportDlg.h"

namespace {

QString ioakText(const char* s) { return QString::fromUtf8(s); }

}  // namespace

VIVUR_DEFINE_CLASS(TInvOtherArtKindsDlg, TForm, CreatableFactory<TInvOtherArtKindsDlg>(),
                   [](TClassBuilder<TInvOtherArtKindsDlg>& b) {
                     b.Method("cb_KindChange", &TInvOtherArtKindsDlg::cb_KindChange);
                     b.Method("FormCloseQuery", &TInvOtherArtKindsDlg::FormCloseQuery);
                   })

void TInvOtherArtKindsDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 430, height = 200;
  SetDialogFrame(this, width, height);
  SetCaption(ioakText(SInvOtherArtKindsCaption));
  lbl_Kind = PlaceCaptioned<TLabel>(this, this, "lbl_Kind", "نوع برگه انبار", 290, 14, 130);
  cb_Kind = PlaceControl<TComboBox>(this, this, "cb_Kind", 10, 10, 270, 24);
  lbl_LatinName = PlaceCaptioned<TLabel>(this, this, "lbl_LatinName", "نام لاتين: ", 290, 44, 130);
  edt_LatinName = PlaceControl<TEdit>(this, this, "edt_LatinName", 10, 40, 270, 24);
  edt_LatinName->SetBiDiMode(bdLeftToRight);
  lbl_DefaultTransKind = PlaceCaptioned<TLabel>(this, this, "lbl_DefaultTransKind", "پيش فرض نوع رخداد", 290, 74, 130);
  cb_DefaultTransKind = PlaceControl<TComboBox>(this, this, "cb_DefaultTransKind", 10, 70, 270, 24);
  lbl_DefaultSeries = PlaceCaptioned<TLabel>(this, this, "lbl_DefaultSeries", "پيش فرض سري برگهها", 290, 104, 130);
  edt_DefaultSeries = PlaceControl<TZfdNumEdit>(this, this, "edt_DefaultSeries", 180, 100, 100, 24);
  cb_NumberByStock = PlaceControl<TCheckBox>(this, this, "cb_NumberByStock", 10, 130, 410, 22);
  cb_NumberByStock->SetCaption(ioakText("شمارهگذاري برگهها به تفكيك انبار"));
  // A fixed list allows no typed text, so ItemIndex can be used directly as an index into keys_
  // and transKinds_.
  for (TComboBox* c : {cb_Kind, cb_DefaultTransKind})
    c->SetStyle(csDropDownList);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
  cb_Kind->OnChange = [this](TObject* s) { cb_KindChange(s); };
  edt_LatinName->OnChange = [this](TObject* s) { EditChange(s); };
  edt_DefaultSeries->OnChange = [this](TObject* s) { EditChange(s); };
  cb_DefaultTransKind->OnChange = [this](TObject* s) { EditChange(s); };
  cb_NumberByStock->OnClick = [this](TObject* s) { EditChange(s); };
}

// Filling the fields in loadKind may raise the same events as typing; the flag keeps that from
// counting as an edit.
void TInvOtherArtKindsDlg::EditChange(TObject*) {
  if (!loading_)
    modified_ = true;
}

void TInvOtherArtKindsDlg::InitData() {
  TOrvaCltApp* app = OrvaCltApp();
  cb_Kind->Items()->Clear();
  keys_.clear();
  {
    // The order by class matters beyond display, because loadKind derives a kind's position from
    // its list index: index 0 is passed on as 2, index 1 as 3. The enclosing block ends this query
    // before loadKind starts its own.
    TReqQuery q(*app,
                QStringLiteral("iak_Key, iak_Name from _InvArtKinds where iak_Class > ? order by iak_Class, "
                               "iak_Code"),
                {qpInt(1)});
    for (; !q.Eof(); q.Next()) {
      // Filled in step with the combo box, so both share one index.
      keys_.push_back(q.Int(0));
      cb_Kind->Items()->Add(q.Text(1));
    }
  }
  if (keys_.empty())
    throw Exception(ioakText(SInvOtherArtKindsNone));
  cb_Kind->SetItemIndex(0);
  loadKind(0);
}

void TInvOtherArtKindsDlg::loadKind(int index) {
  TOrvaCltApp* app = OrvaCltApp();
  TReqQuery q(*app,
              QStringLiteral("iak_OName, iak_DefaultTransKind, iak_NumberByStock, iak_DefaultSeries, iak_Class "
                             "from _InvArtKinds where iak_Key = ?"),
              {qpInt(keys_[size_t(index)])});
  if (!q.HasRow())
    throw Exception(ioakText(InvKindRequests::SKindNotFound));
  loading_ = true;
  // Resets the flag on every way out, including an exception; otherwise later edits would go
  // unnoticed.
  struct Done {
    bool& f;
    ~Done() { f = false; }
  } done{loading_};
  edt_LatinName->SetText(q.Text(0));
  cb_NumberByStock->SetChecked(q.Int(2) != 0);
  edt_DefaultSeries->SetAsInteger(q.Int(3));
  // The allowed kinds of the position: the classes come in their order.
  transKinds_ = InvKindRequests::AllowedDefaultTransKinds(index + 2);
  cb_DefaultTransKind->Items()->Clear();
  // If the stored kind is not among the allowed ones, the first is selected; an empty list selects
  // none.
  int at = 0;
  for (size_t i = 0; i < transKinds_.size(); ++i) {
    cb_DefaultTransKind->Items()->Add(InvArtKindName(transKinds_[i], true));
    if (transKinds_[i] == q.Int(1))
      at = int(i);
  }
  cb_DefaultTransKind->SetItemIndex(transKinds_.empty() ? -1 : at);
  // Set only after all fields are filled. If something above throws, shown_ still names the
  // previous kind and cb_KindChange can return to it.
  modified_ = false;
  shown_ = index;
}

void TInvOtherArtKindsDlg::SaveKind() {
  TOrvaCltApp* app = OrvaCltApp();
  auto doc = app->CreateRequestDoc();
  TDOMNode root = doc->documentElement();
  // Taken from shown_, not from the combo box, which already points at the new kind when the save
  // is caused by a change of selection.
  const int key = shown_ >= 0 ? keys_[size_t(shown_)] : 0;
  if (key > 0)
    root.setAttribute(QStringLiteral("Key"), key);
  root.setAttribute(QStringLiteral("OName"), edt_LatinName->GetText());
  const int ti = cb_DefaultTransKind->ItemIndex();
  // Without a selection, or with a kind of 0, the attribute is left out of the request; the series
  // below is treated alike.
  if (ti >= 0 && transKinds_[size_t(ti)] > 0)
    root.setAttribute(QStringLiteral("DefTransKind"), transKinds_[size_t(ti)]);
  const int series = edt_DefaultSeries->GetAsInteger();
  if (series > 0)
    root.setAttribute(QStringLiteral("DefSeries"), series);
  root.setAttribute(QStringLiteral("NumberByStock"), cb_NumberByStock->Checked() ? 1 : 0);
  app->SendRequest(InvKindRequests::OtherKindSaveReqNo, *doc);
  // Reached only when the request went through, so after a failure the edits still count as
  // unsaved.
  modified_ = false;
  // The kinds' menus show their names and numbering.
  RebuildKindMenus(false);
}

void TInvOtherArtKindsDlg::cb_KindChange(TObject*) {
  const int index = cb_Kind->ItemIndex();
  // Also ends the call at once if putting the selection back in the handler below raises this
  // event again.
  if (index == shown_ || index < 0)
    return;
  try {
    if (modified_) {
      const int answer = ShowMessageDlg(ioakText(SInvOtherArtKindChanged), mtConfirmation,
                                        MsgBtn(mbYes) | MsgBtn(mbNo) | MsgBtn(mbCancel));
      // Abort throws, so cancelling takes the same path as a failed save: the old selection
      // returns and the fields keep their edits. Answering No goes straight to loadKind, which
      // overwrites them.
      if (answer == mrCancel)
        Abort();
      if (answer == mrYes)
        SaveKind();
    }
    loadKind(index);
  } catch (...) {
    // The fields still show the old kind, so the list must point to it again before the exception
    // goes on.
    cb_Kind->SetItemIndex(shown_);
    throw;
  }
}

void TInvOtherArtKindsDlg::Confirm() {
  // Checked even when nothing was edited, so OK is refused for a kind whose stored series is 0.
  if (edt_DefaultSeries->GetAsInteger() == 0)
    throw Exception(ioakText(InvKindRequests::SNoDefSeries));
  if (modified_)
    SaveKind();
}

// A refusal (also the server's) is shown and keeps the dialog on its kind.
void TInvOtherArtKindsDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Only OK is checked and saved here. Cancel closes at once and drops the current edits, but
  // kinds saved earlier while switching stay saved.
  if (ModalResult() == mrOk)
    CanClose = RunDialogCheck([this] { Confirm(); });
}

bool TInvOtherArtKindsDlg::Execute() {
  // The right is required before the dialog is created. The second callback is empty because
  // Confirm has already saved by the time the dialog closes.
  OrvaCltApp()->RequireRight(InvKindRequests::FacOtherKinds);
  return RunDialog<TInvOtherArtKindsDlg>([](TInvOtherArtKindsDlg* d) { d->InitData(); }, [](TInvOtherArtKindsDlg*) {});
}
