/*
 * Runs the two server fills of a saved opening sheet: it gathers the user's choices, turns them
 * into the attributes of one request document and sends it under the editor's wait. For many
 * goods, a parameter object goes into the dialog's frame, is checked when OK tries to close the
 * dialog, comes back changed and writes the request itself. The closing sheet fill instead goes
 * through two selection dialogs and sends only the keys of the source and target sheets. A
 * cancelled dialog ends either fill before a request document is made, and a failed request leaves
 * as an exception, so true is returned only after the send.
 */
#include "inventory/documents/ui/OpenningInvArtImporter.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/BatchParams.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/base/ui/InvBatchesDD_DM.h"
#include "inventory/documents/InvArtFillRequests.h"
#include "inventory/documents/ui/InvArtSelectDlg.h"
#include "inventory/documents/ui/OpenningInvArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TOpenningMultiMatFrame, TSelectMultiMatFrame, nullptr, [](TClassBuilder<TOpenningMultiMatFrame>& b) {
  b.Method("edt_BatchCodeButtonClick", &TOpenningMultiMatFrame::edt_BatchCodeButtonClick);
})
VIVUR_DEFINE_CLASS(TOpenningMultiMatDlg, TForm, nullptr, [](TClassBuilder<TOpenningMultiMatDlg>&) {})

namespace {

QString oiText(const char* s) { return QString::fromUtf8(s); }

constexpr int kOiClosingClass = 3;

// Raises instead of handing out null, so the fills can chain calls on the result without a check
// of their own.
TAccCltApp& oiApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the opening sheet's fills need the application object"));
  return *a;
}

// A null header field reads as 0, so a sheet without a warehouse gives StockKey 0 and not an
// error.
int oiHeaderInt(TOpenningInvArtCDSFrame* editor, const char* name) {
  TField* f = editor->DynCDS->FieldByName(QString::fromLatin1(name));
  return f->IsNull() ? 0 : f->AsInteger();
}

// The editor's wait around a request the server answers by changing the
// sheet; the wait ends also when the request fails.
void oiSend(TOpenningInvArtCDSFrame* editor, int reqNo, TDOMDocument& doc) {
  editor->BeginSaveWait();
  // Declared only after the wait has begun, so the wait ends exactly when it was started, on a
  // normal return as well as when SendRequest raises.
  Finally end{[editor] { editor->EndServerWait(); }};
  // Handles the pending messages before the request goes out, which gives the wait a chance to be
  // painted.
  ProcessMessages();
  oiApp().SendRequest(reqNo, doc);
}

}  // namespace

// ---- the parameters ----

void TOpenningMultiMatParams::Assign(const TSelectMultiMatParams& source) {
  TSelectMultiMatParams::Assign(source);
  if (const auto* s = dynamic_cast<const TOpenningMultiMatParams*>(&source)) {
    BatchKey = s->BatchKey;
    BatchCode = s->BatchCode;
    Desc = s->Desc;
  }
}

void TOpenningMultiMatParams::WriteRequest(const TDOMNode& root) const {
  // ArtKey, Kind and StockKey are written in any case; the other attributes appear only when their
  // choice was made. With StCode "100", an empty EndCode and BatchKey 0, the request has StCode
  // but neither EndCode nor BatchKey. Flags are left out when false, not written as false.
  root.setAttribute(QStringLiteral("ArtKey"), ArtKey);
  root.setAttribute(QStringLiteral("Kind"), SearchKind);
  if (OrderByName)
    root.setAttribute(QStringLiteral("OrdName"), true);
  const std::pair<const char*, const QString*> texts[] = {
      {"StCode", &StCode}, {"EndCode", &EndCode}, {"NameSrch", &NameSrch}, {"CodeSrch", &CodeSrch}};
  for (const auto& [name, value] : texts)
    if (!value->isEmpty())
      root.setAttribute(QString::fromLatin1(name), EscapeXMLText(*value));
  if (BatchedOnly)
    root.setAttribute(QStringLiteral("BatchedOnly"), true);
  if (SingleUnit)
    root.setAttribute(QStringLiteral("UnitNum"), UnitNum);
  root.setAttribute(QStringLiteral("StockKey"), StockKey);
  // The request carries the resolved key and not the code the user typed, so the key has to be
  // current before this runs.
  if (BatchKey > 0)
    root.setAttribute(QStringLiteral("BatchKey"), BatchKey);
  if (!Desc.isEmpty())
    root.setAttribute(QStringLiteral("Desc"), EscapeXMLText(Desc));
  if (NonDupMats)
    root.setAttribute(QStringLiteral("NonDupMats"), true);
}

// ---- the frame ----

void TOpenningMultiMatFrame::AfterConstruction() {
  TSelectMultiMatFrame::AfterConstruction();
  // The base frame's controls end at BaseHeight, and the added ones are placed relative to it. A
  // change of the base height moves them along; a new row here also needs a larger height in
  // SetBounds below.
  constexpr int top = BaseHeight;
  lbl_TransInfMsg = PlaceCaptioned<TLabel>(this, this, "lbl_TransInfMsg",
                                           "مشخصات مشترک در سطرهاي حاصله از فراخواني: ", 10, top + 4, 440);
  lbl_BatchCode = PlaceCaptioned<TLabel>(this, this, "lbl_BatchCode", "پيش فرض كد بچ", 330, top + 32, 120);
  edt_BatchCode = PlaceControl<TZfdNumEdit>(this, this, "edt_BatchCode", 170, top + 30, 150, 22);
  edt_BatchCode->EllipsisBtn()->SetExists(true);
  edt_BatchCode->EllipsisBtn()->OnClick = [this](TObject* s) { edt_BatchCodeButtonClick(s); };
  lbl_Desc = PlaceCaptioned<TLabel>(this, this, "lbl_Desc", "شرح عمليات", 330, top + 62, 120);
  edt_Desc = PlaceControl<TEdit>(this, this, "edt_Desc", 10, top + 60, 310, 22);
  cb_NonDupMats =
      PlaceCaptioned<TCheckBox>(this, this, "cb_NonDupMats", "کالاهای تکراری فراخوانی نشوند", 10, top + 90, 440);
  SetBounds(0, 0, 460, top + 120);
}

void TOpenningMultiMatFrame::edt_BatchCodeButtonClick(TObject*) {
  int code = edt_BatchCode->GetAsInteger(), key = 0;
  // Only the code is taken from the list; the picked key is dropped. ValidateInput resolves the
  // code again on OK, so a typed code and a picked one take the same path.
  if (SelectBatchByDlg(nullptr, code, key))
    edt_BatchCode->SetAsInteger(code);
}

void TOpenningMultiMatFrame::ValidateInput() {
  TSelectMultiMatFrame::ValidateInput();
  int code = edt_BatchCode->GetAsInteger(), key = 0;
  // Code 0 means no default batch: the lookup is skipped, key stays 0 and a BatchKey left from an
  // earlier check is cleared below.
  if (code != 0) {
    if (!InvBatchesDD_DM)
      throw Exception(QStringLiteral("Sys Error: the batch definitions are not loaded"));
    InvBatchesDD_DM->ValidateBatchCode(code, key);
    // The lookup may replace the code as well as set the key. It is written back because
    // SaveToParams reads the code from the edit, and code and key must name the same batch.
    edt_BatchCode->SetAsInteger(code);
  }
  BatchKey = key;
}

void TOpenningMultiMatFrame::LoadFromParams(const TSelectMultiMatParams& params) {
  TSelectMultiMatFrame::LoadFromParams(params);
  if (const auto* p = dynamic_cast<const TOpenningMultiMatParams*>(&params)) {
    edt_BatchCode->SetAsInteger(p->BatchCode);
    BatchKey = p->BatchKey;
    edt_Desc->SetText(p->Desc);
    cb_NonDupMats->SetChecked(p->NonDupMats);
  }
}

void TOpenningMultiMatFrame::SaveToParams(TSelectMultiMatParams& params) {
  TSelectMultiMatFrame::SaveToParams(params);
  if (auto* p = dynamic_cast<TOpenningMultiMatParams*>(&params)) {
    p->BatchCode = edt_BatchCode->GetAsInteger();
    // This is the key from the last ValidateInput or LoadFromParams, not one looked up from the
    // edit here. ValidateInput therefore has to run before the save, which the dialog's close
    // query does on OK.
    p->BatchKey = BatchKey;
    p->Desc = edt_Desc->GetText();
    p->NonDupMats = cb_NonDupMats->Checked();
  }
}

// ---- the dialog ----

void TOpenningMultiMatDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480;
  ContentFrame = PlaceControl<TOpenningMultiMatFrame>(this, this, "ContentFrame", 10, 10, 460, 450);
  // The dialog's height follows the frame's, with 60 more for the margins and the buttons, so the
  // frame has to be created first.
  const int height = ContentFrame->Height() + 60;
  SetDialogFrame(this, width, height);
  SetCaption(oiText(SOpenningMultiMatCaption));
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TOpenningMultiMatDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // Closing in a way other than OK skips the checks, so wrong input never keeps the user from
  // cancelling.
  if (ModalResult() != mrOk)
    return;
  try {
    // An abort keeps the dialog open without a message, while other refusals show their text. The
    // EAbort handler has to stay ahead of the general one for this.
    ContentFrame->ValidateInput();
  } catch (const EAbort&) {
    CanClose = false;
  } catch (const Exception& e) {
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

bool ShowOpenningMultiMatDlg(TOpenningMultiMatParams& params) {
  return RunDialog<TOpenningMultiMatDlg>([&](TOpenningMultiMatDlg* d) { d->ContentFrame->LoadFromParams(params); },
                                         [&](TOpenningMultiMatDlg* d) { d->ContentFrame->SaveToParams(params); });
}

// ---- the importer ----

QString TOpenningInvArtImporter::MultiMatReplyText(const TDOMNode& reply) {
  const auto count = [&](const char* name) { return GetXMLAttrInt(reply, QString::fromLatin1(name)); };
  QString text = FormatV(oiText(SOpenningMultiMatAdded), count("Cnt"));
  const std::pair<const char*, const char*> notes[] = {{"NoMFPCnt", SOpenningMultiMatNoMFP},
                                                       {"NoStockDetCnt", SOpenningMultiMatNoStockDet},
                                                       {"NoBatchCnt", SOpenningMultiMatNoBatch}};
  // A note is added only for a count above 0, after an empty line. With Cnt 12, NoMFPCnt 3 and the
  // other two 0, the text is the line for 12 added rows and one note for 3 goods.
  for (const auto& [name, note] : notes)
    if (count(name) > 0)
      text += QStringLiteral("\r\r") + FormatV(oiText(note), count(name));
  return text;
}

bool TOpenningInvArtImporter::ImportMultiMat(TOpenningInvArtCDSFrame* editor) {
  TOpenningMultiMatParams p;
  // The warehouse comes from the sheet's header and is marked fixed, as is the service condition.
  // NonDupMats is only a starting value, which the user can clear in the dialog.
  p.SingleStock = true;
  p.StockKey = oiHeaderInt(editor, "iart_StockKey");
  p.StockFixed = true;
  p.ArtKey = oiHeaderInt(editor, "art_Key");
  p.ServiceCond = 1;
  p.ServiceCondFixed = true;
  p.NonDupMats = true;
  if (!ShowOpenningMultiMatDlg(p))
    return false;
  auto doc = oiApp().CreateRequestDoc();
  p.WriteRequest(doc->documentElement());
  oiSend(editor, InvArtFillRequests::MultiMatReqNo, *doc);
  // The reply arrives in the same document that carried the request, so its root is read here for
  // the counts.
  ShowMessageDlg(MultiMatReplyText(doc->documentElement()), mtInformation, MsgBtn(mbOK));
  return true;
}

bool TOpenningInvArtImporter::ImportClosing(TOpenningInvArtCDSFrame* editor) {
  const TSysInf& inf = oiApp().SysInf();
  // The last day before the current fiscal year, where the search for the closing sheet starts. If
  // the year began on day 1000, this is day 999; when the system also started on day 1000, 999
  // lies before it, so the user is asked and on yes the date becomes 1000.
  TDateTime date(int(inf.CurFYStart) - 1);
  if (int(date) < int(inf.StartDate)) {
    if (ShowMessageDlg(oiText(SOpenningClosingFirstYear), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
      return false;
    date = inf.StartDate;
  }
  int kindCode = 0, kindKey = 0;
  // The list is limited to the kinds of the closing sheets' class; the kind picked here then
  // narrows the choice of the sheet.
  if (!SelectInvArtKindByDlg(kOiClosingClass, kindCode, true, kindKey))
    return false;
  TInvArtSelectParams sp;
  sp.ArtDate = date;
  sp.SetArtKind(kindKey);
  sp.StartAtLast = true;
  // Without a department on the editor, the sheet selection keeps its own default for departments.
  if (const int dept = editor->InvArtParams().Dept; dept > 0) {
    sp.AllDepts = false;
    sp.Dept = dept;
  }
  sp.AllStocks = false;
  sp.StockKey = oiHeaderInt(editor, "iart_StockKey");
  sp.StockCode = oiHeaderInt(editor, "iart_StockCode");
  sp.FixedStock = true;
  if (!TInvArtSelectDlg::SelectInvArt(sp))
    return false;
  auto doc = oiApp().CreateRequestDoc();
  // SelectInvArt left the picked sheet's key in sp.ArtKey. That is the source, and the open sheet
  // is the target; swapping the two would name the wrong sheet to be filled.
  doc->documentElement().setAttribute(QStringLiteral("SrcKey"), sp.ArtKey);
  doc->documentElement().setAttribute(QStringLiteral("DstKey"), oiHeaderInt(editor, "art_Key"));
  oiSend(editor, InvArtFillRequests::ClosingImportReqNo, *doc);
  return true;
}

// Registers two of the three import kinds; PrevFYAmounts has a registration function of its own,
// which must be called separately.
void RegisterOpenningInvArtImporters() {
  RegisterOpenningInvArtImporter(TOpenningImport::MultiMat,
                                 [](TOpenningInvArtCDSFrame* e) { return TOpenningInvArtImporter::ImportMultiMat(e); });
  RegisterOpenningInvArtImporter(TOpenningImport::Closing,
                                 [](TOpenningInvArtCDSFrame* e) { return TOpenningInvArtImporter::ImportClosing(e); });
}
