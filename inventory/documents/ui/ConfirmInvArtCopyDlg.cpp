/*
 * Builds a modal confirmation in code, fills it, and carries its ticks back to the copier.
 * ExecConfirmInvArtCopyDlg passes two callbacks to RunDialog: Start shows the picked sheet and the
 * copier's present flags, and Save writes the boxes to that same copier. Both use controls that
 * AfterConstruction creates, so that must have run first. The line counts are queried afresh by
 * every Start.
 */
#include "inventory/documents/ui/ConfirmInvArtCopyDlg.h"

#include "client/ui/AccCltAppQuery_p.h"
#include "core/SolarDate.h"
#include "core/ui/OrvaCDS.h"
#include "inventory/documents/ui/InvArtCopier.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/Field.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

namespace {

// The SQL passed in begins at its select list, without the word select, and takes the key as its
// single parameter. No query object, no row and a null first column all give 0, so a caller cannot
// tell them from a true count of zero.
int ciaCount(const QString& sql, int key) {
  auto q = SheetRequestQuery(sql, {qpInt(key)});
  return q && !q->IsEmpty() && !q->Fields()[0]->IsNull() ? q->Fields()[0]->AsInteger() : 0;
}

}  // namespace

VIVUR_DEFINE_CLASS(TConfirmInvArtCopyDlg, TForm, CreatableFactory<TConfirmInvArtCopyDlg>(),
                   [](TClassBuilder<TConfirmInvArtCopyDlg>&) {})

void TConfirmInvArtCopyDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 440, height = 300;
  SetDialogFrame(this, width, height);
  SetCaption(QStringLiteral("تاييد فراخواني (كپي) برگه انبار"));
  lbl_Mes = PlaceCaptioned<TLabel>(this, this, "lbl_Mes", "تاييد فراخواني (كپي) برگه با مشخصات زير:", 10, 10, 420);
  // The title stands to the right of its value, as the right-to-left captions need: the value
  // spans 10 to 290 and the title 300 to 430. Only the value label is returned, since the title
  // never changes.
  const auto row = [this](const char* titleName, const char* title, const char* valueName, int top) {
    PlaceCaptioned<TLabel>(this, this, titleName, title, 300, top, 130);
    return PlaceCaptioned<TLabel>(this, this, valueName, "", 10, top, 280);
  };
  lbl_InvArtNum = row("lbl_NumTitle", "شماره سري برگه: ", "lbl_InvArtNum", 40);
  lbl_InvArtDate = row("lbl_DateTitle", "تاريخ برگه: ", "lbl_InvArtDate", 64);
  lbl_InvArtDesc = row("lbl_DescTitle", "شرح عمومي: ", "lbl_InvArtDesc", 88);
  lbl_TransCount = row("lbl_CountTitle", "تعداد سطرها: ", "lbl_TransCount", 112);
  lbl_FreeTransCount = row("lbl_FreeCountTitle", "تعداد سطرهاي آزاد: ", "lbl_FreeTransCount", 136);
  cb_CopyInvArtDesc =
      PlaceCaptioned<TCheckBox>(this, this, "cb_CopyInvArtDesc", "شرح عمومي برگه كپي شود", 10, 166, 420);
  cb_CopyGenOpp = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyGenOpp", "طرف حساب عمومي برگه كپي شود", 10, 190, 420);
  cb_CopyFreeOpp = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyFreeOpp", "سطرهاي آزاد برگه كپي شوند", 10, 214, 420);
  cb_CopyDelivAddr = PlaceCaptioned<TCheckBox>(this, this, "cb_CopyDelivAddr", "نشاني محل تحويل کپي شود", 10, 238, 420);
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
}

// The test for a null itr_OppRefKey is what leaves the effect lines out.
int TConfirmInvArtCopyDlg::CountLines(int invArtKey) {
  return ciaCount(QStringLiteral("count(itr_Key) from _InvArts inner join _Arts on iart_ArtKey = art_Key inner join "
                                 "_InvTranses on itr_ArtKey = art_Key inner join _Transes on (tr_Key = itr_TransKey) "
                                 "where (iart_Key = ?) and (itr_OppRefKey is null)"),
                  invArtKey);
}

// Free lines are reached straight from the voucher through tr_OrgArtKey, not through _InvTranses,
// and are told apart by a null tr_InvKind.
int TConfirmInvArtCopyDlg::CountFreeLines(int invArtKey) {
  return ciaCount(QStringLiteral("count(tr_Key) from _InvArts inner join _Arts on iart_ArtKey = art_Key inner join "
                                 "_Transes on tr_OrgArtKey = art_Key where (iart_Key = ?) and (tr_InvKind is null)"),
                  invArtKey);
}

void TConfirmInvArtCopyDlg::Start(const TInvArtCopier& copier, const TInvArtSelectParams& picked) {
  lbl_InvArtNum->SetCaption(picked.GetSeriesNumText());
  // A date of zero or less counts as no date and shows as blank.
  lbl_InvArtDate->SetCaption(picked.ArtDate > 0 ? SolarDateToStr(DateTimeToSolar(picked.ArtDate)) : QString());
  lbl_InvArtDesc->SetCaption(picked.ArtDesc);
  lbl_TransCount->SetCaption(QString::number(CountLines(picked.InvArtKey)));
  lbl_FreeTransCount->SetCaption(QString::number(CountFreeLines(picked.InvArtKey)));
  // Without a description the box is both disabled and cleared, even if the copier asks for
  // descriptions.
  const bool described = !picked.ArtDesc.isEmpty();
  cb_CopyInvArtDesc->SetEnabled(described);
  cb_CopyInvArtDesc->SetChecked(described && copier.CopyDescs);
  cb_CopyGenOpp->SetChecked(copier.CopyGenOpp);
  cb_CopyFreeOpp->SetChecked(copier.CopyFreeLines);
  cb_CopyDelivAddr->SetChecked(copier.CopyDelivAddr);
}

void TConfirmInvArtCopyDlg::Save(TInvArtCopier& copier) const {
  copier.CopyDescs = cb_CopyInvArtDesc->Enabled() && cb_CopyInvArtDesc->Checked();
  copier.CopyGenOpp = cb_CopyGenOpp->Checked();
  copier.CopyFreeLines = cb_CopyFreeOpp->Checked();
  copier.CopyDelivAddr = cb_CopyDelivAddr->Checked();
}

// The copier is dereferenced in both callbacks, so it must not be null.
bool ExecConfirmInvArtCopyDlg(TInvArtCopier* copier, const TInvArtSelectParams& picked) {
  return RunDialog<TConfirmInvArtCopyDlg>([&](TConfirmInvArtCopyDlg* d) { d->Start(*copier, picked); },
                                          [&](TConfirmInvArtCopyDlg* d) { d->Save(*copier); });
}
