/*
 * Collects a goods selection and a file from the user, sends both to the server for one
 * stock-count sheet and shows the answer. A TMatAmntPrcXMLImporter local to Run holds the choices
 * and the parsed file, while the dialog works on a separate copy that is taken over on OK.
 * Loading, the warehouse check, the confirmation and the request follow in that order, because
 * building the request takes the root out of the loaded document. The request document also
 * receives the reply, which the result dialog turns into lines of text.
 */
#include "inventory/documents/ui/MatAmntPrcXMLImporter.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdBaseEdit.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "fileio/ui/AccXMLPreviewDlg.h"
#include "inventory/base/ui/MatTreeFrame.h"
#include "inventory/base/ui/SelectMatByTreeDlg.h"
#include "inventory/documents/ui/CountingInvArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"

VIVUR_DEFINE_CLASS(TMatAmntPrcXMLImportDlg, TForm, nullptr, [](TClassBuilder<TMatAmntPrcXMLImportDlg>& b) {
  using D = TMatAmntPrcXMLImportDlg;
  b.Method("btn_OpenClick", &D::btn_OpenClick);
  b.Method("btn_PreviewClick", &D::btn_PreviewClick);
  b.Method("mat_CodeBtnClick", &D::mat_CodeBtnClick);
})
VIVUR_DEFINE_CLASS(TMatAmntPrcImportErrDlg, TForm, nullptr, [](TClassBuilder<TMatAmntPrcImportErrDlg>&) {})

namespace {

QString mapText(const char* s) { return QString::fromUtf8(s); }

// Throws when there is no application object, so callers can use the reference without a check of
// their own.
TAccCltApp& mapApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the goods amounts import needs the application object"));
  return *a;
}

// A null field reads as 0, so a header field left empty goes into the comparison or the request as
// 0.
int mapHeaderInt(TCountingInvArtCDSFrame* editor, const char* name) {
  TField* f = editor->DynCDS->FieldByName(QString::fromLatin1(name));
  return f->IsNull() ? 0 : f->AsInteger();
}

// The file dialog that picks an exported file, its summary one click away.
bool mapPickFile(QString& fileName) {
  // The callback receives the file name from the open dialog, so a file can be previewed before it
  // is picked.
  return ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open, {}, [](const QString& f) { ShowAccXMLPreview(f); });
}

}  // namespace

// ---- the importer ----

TMatAmntPrcXMLImporter::TMatAmntPrcXMLImporter() : ExportDoc(std::make_unique<TDOMDocument>()) {}

void TMatAmntPrcXMLImporter::LoadExportFile() {
  // Both refusals leave Run as exceptions and end the command, unlike a file of another warehouse,
  // which brings the dialog back.
  if (!ExportDoc->load(FileName))
    throw Exception(ExportDoc->parseError().reason);
  if (ExportDoc->documentElement().isNull())
    throw Exception(QStringLiteral("Sys Error: the file has no root element"));
}

bool TMatAmntPrcXMLImporter::StockMatches(int stockCode) const {
  const TDOMNode root = ExportDoc->documentElement();
  // A file without StockCode counts as a mismatch; testing for the attribute first keeps a missing
  // code from being taken for a number the sheet might have.
  return !root.isNull() && HasXMLAttr(root, QStringLiteral("StockCode")) &&
         GetXMLAttrInt(root, QStringLiteral("StockCode")) == stockCode;
}

void TMatAmntPrcXMLImporter::WriteRequest(TDOMDocument& req, TDateTime fyStart, TDateTime fyEnd, int artKey,
                                          int stockKey) {
  const TDOMNode root = req.documentElement();
  root.setAttribute(QStringLiteral("MatStCode"), MatStCode);
  root.setAttribute(QStringLiteral("MatEndCode"), MatEndCode);
  root.setAttribute(QStringLiteral("MatCodePat"), MatCodePat);
  root.setAttribute(QStringLiteral("TransDesc"), EscapeXMLText(TransDesc));
  // The conversion to int drops the time of day and sends the bare day number: 45657.75 would go
  // out as 45657.
  root.setAttribute(QStringLiteral("CFYStDate"), int(fyStart));
  root.setAttribute(QStringLiteral("CFYEndDate"), int(fyEnd));
  root.setAttribute(QStringLiteral("ArtKey"), artKey);
  root.setAttribute(QStringLiteral("StockKey"), stockKey);
  // This moves the root instead of copying it, so it comes last, after StockMatches has read the
  // same root. A second request would need LoadExportFile again.
  req.moveUnderRoot(*ExportDoc, ExportDoc->documentElement());
}

// Returns false when the user cancels the dialog or declines the question; in both cases nothing
// has been sent.
bool TMatAmntPrcXMLImporter::Run(TCountingInvArtCDSFrame* editor) {
  // Declared outside the loop so that after a mismatch the dialog opens again with the range,
  // pattern, description and file chosen before.
  TMatAmntPrcXMLImporter im;
  const int stockCode = mapHeaderInt(editor, "iart_StockCode");
  for (;;) {
    if (!TMatAmntPrcXMLImportDlg::Execute(im))
      return false;
    im.LoadExportFile();
    if (im.StockMatches(stockCode))
      break;
    ShowMessageDlg(mapText(SMatAmntPrcStockMismatch), mtError, MsgBtn(mbOK));
  }
  if (ShowMessageDlg(mapText(SMatAmntPrcConfirm), mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) != mrYes)
    return false;
  const TSysInf& inf = mapApp().SysInf();
  // One document serves both ways: SendRequest is given the filled request, and the root read
  // after the call is the reply's.
  auto doc = mapApp().CreateRequestDoc();
  im.WriteRequest(*doc, inf.CurFYStart, inf.GetFiscalYearEnd(), mapHeaderInt(editor, "art_Key"),
                  mapHeaderInt(editor, "iart_StockKey"));
  {
    editor->BeginSaveWait();
    // Ends the wait even when SendRequest throws. The enclosing block closes before the result
    // dialog opens, so the wait is over by then.
    Finally end{[editor] { editor->EndServerWait(); }};
    // Handles the pending messages once, giving the wait display a chance to appear before the
    // request is sent.
    ProcessMessages();
    mapApp().SendRequest(MatAmntPrcImportReqNo, *doc);
  }
  TMatAmntPrcImportErrDlg::Execute(doc->documentElement());
  return true;
}

// ---- the dialog ----

void TMatAmntPrcXMLImportDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 520, height = 210;
  SetDialogFrame(this, width, height);
  SetPosition(poMainFormCenter);
  SetCaption(mapText(SMatAmntPrcImportCaption));
  lbl_MatStCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatStCode", "محدوده كد كالا از", 400, 14, 110);
  edt_MatStCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatStCode", 260, 10, 130, 24);
  lbl_MatEndCode = PlaceCaptioned<TLabel>(this, this, "lbl_MatEndCode", "تا", 220, 14, 30);
  edt_MatEndCode = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatEndCode", 80, 10, 130, 24);
  lbl_MatCodePat = PlaceCaptioned<TLabel>(this, this, "lbl_MatCodePat", "الگوي كد كالا", 400, 46, 110);
  edt_MatCodePat = PlaceControl<TZfdCodeEdit>(this, this, "edt_MatCodePat", 260, 42, 130, 24);
  // Only this field takes pattern characters, as in 0%; the two range ends stay plain codes.
  edt_MatCodePat->SetAllowPattern(true);
  edt_MatCodePat->SetBiDiMode(bdLeftToRight);
  for (TZfdCodeEdit* e : {edt_MatStCode, edt_MatEndCode, edt_MatCodePat}) {
    e->EllipsisBtn()->SetExists(true);
    // The pointer is captured by value because the loop variable is gone when the click comes. The
    // handler gets the edit itself as sender, not the button, since it has to know which field to
    // fill.
    e->EllipsisBtn()->OnClick = [this, e](TObject*) { mat_CodeBtnClick(e); };
  }
  lbl_TransDesc = PlaceCaptioned<TLabel>(this, this, "lbl_TransDesc", "شرح سطرهاي جديد", 400, 78, 110);
  edt_TransDesc = PlaceControl<TEdit>(this, this, "edt_TransDesc", 10, 74, 380, 24);
  lbl_File = PlaceCaptioned<TLabel>(this, this, "lbl_File", "فايل صادره", 400, 112, 110);
  lbl_FileName = PlaceCaptioned<TLabel>(this, this, "lbl_FileName", "", 80, 112, 310);
  lbl_FileName->SetBiDiMode(bdLeftToRight);
  btn_Open = PlaceControl<TBitBtn>(this, this, "btn_Open", 44, 108, 30, 24);
  btn_Open->SetCaption(QStringLiteral("..."));
  btn_Open->SetHint(mapText("انتخاب يك فايل ديگر"));
  btn_Open->OnClick = [this](TObject* s) { btn_OpenClick(s); };
  btn_Preview = PlaceControl<TBitBtn>(this, this, "btn_Preview", 10, 108, 30, 24);
  btn_Preview->SetCaption(QStringLiteral("?"));
  btn_Preview->SetHint(mapText("ملاحظه خلاصه محتويات فايل"));
  btn_Preview->OnClick = [this](TObject* s) { btn_PreviewClick(s); };
  AddOkCancel(this, width, height, btn_OK, btn_Cancel);
  OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
}

void TMatAmntPrcXMLImportDlg::LoadFrom(const TMatAmntPrcXMLImporter& im) {
  edt_MatStCode->SetCode(im.MatStCode);
  edt_MatEndCode->SetCode(im.MatEndCode);
  edt_MatCodePat->SetCode(im.MatCodePat);
  edt_TransDesc->SetText(im.TransDesc);
  FileName = im.FileName;
  lbl_FileName->SetCaption(FileName);
}

void TMatAmntPrcXMLImportDlg::SaveTo(TMatAmntPrcXMLImporter& im) const {
  const QString st = edt_MatStCode->GetCode(), end = edt_MatEndCode->GetCode();
  // The codes are compared as text, character by character: 0107 to 0203 passes and 0203 to 0107
  // is refused. An empty end leaves that side open and skips the check.
  if (!st.isEmpty() && !end.isEmpty() && st > end)
    throw Exception(mapText(SMatAmntPrcCodeOrder));
  im.MatStCode = st;
  im.MatEndCode = end;
  im.MatCodePat = edt_MatCodePat->GetCode();
  im.TransDesc = edt_TransDesc->GetText();
  im.FileName = FileName;
}

void TMatAmntPrcXMLImportDlg::btn_OpenClick(TObject*) {
  // Cancelling the open dialog ends the command.
  if (!mapPickFile(FileName)) {
    // FormCloseQuery checks nothing for mrCancel, so the form closes, Execute returns false and
    // Run stops.
    SetModalResult(mrCancel);
    return;
  }
  // Only the name changes here; the new file is read by LoadExportFile after OK.
  lbl_FileName->SetCaption(FileName);
}

void TMatAmntPrcXMLImportDlg::btn_PreviewClick(TObject*) { ShowAccXMLPreview(FileName); }

void TMatAmntPrcXMLImportDlg::mat_CodeBtnClick(TObject* Sender) {
  auto* edit = dynamic_cast<TZfdCodeEdit*>(Sender);
  if (!edit)
    return;
  QString code = edit->GetText();
  int key = 0;
  // The text typed so far goes in as the starting point and the chosen code comes back in the same
  // variable. Without a selection the field keeps its text, and the key is not used.
  if (SelectMatByText(nullptr, MatPickAny, code, false, 0, MatKindAll, key))
    edit->SetText(code);
}

void TMatAmntPrcXMLImportDlg::FormCloseQuery(TObject*, bool& CanClose) {
  // The choices are stored only on OK, and only when Execute has set a target; any other way of
  // closing passes unchecked.
  if (ModalResult() != mrOk || !target_)
    return;
  try {
    SaveTo(*target_);
  } catch (const Exception& e) {
    // A reversed range keeps the form open with the entries as typed, so the user can correct
    // them.
    CanClose = false;
    ShowMessageDlg(e.Message, mtError, MsgBtn(mbOK));
  }
}

bool TMatAmntPrcXMLImportDlg::Execute(TMatAmntPrcXMLImporter& im) {
  QString fileName = im.FileName;
  if (!mapPickFile(fileName))
    return false;
  // OK writes a copy of the choices; Cancel leaves the importer's.
  TMatAmntPrcXMLImporter chosen;
  // The choices are copied one by one because the importer owns its document through a unique_ptr
  // and cannot be copied whole. The loaded document is not part of the exchange.
  chosen.MatStCode = im.MatStCode;
  chosen.MatEndCode = im.MatEndCode;
  chosen.MatCodePat = im.MatCodePat;
  chosen.TransDesc = im.TransDesc;
  chosen.FileName = fileName;
  // The form keeps a pointer to the local copy, which outlives the dialog run. The second callback
  // is empty because FormCloseQuery has already stored the choices by then.
  const bool ok = RunDialog<TMatAmntPrcXMLImportDlg>(
      [&](TMatAmntPrcXMLImportDlg* d) {
        d->LoadFrom(chosen);
        d->target_ = &chosen;
      },
      [](TMatAmntPrcXMLImportDlg*) {});
  if (!ok)
    return false;
  im.MatStCode = chosen.MatStCode;
  im.MatEndCode = chosen.MatEndCode;
  im.MatCodePat = chosen.MatCodePat;
  im.TransDesc = chosen.TransDesc;
  im.FileName = chosen.FileName;
  return true;
}

// ---- the result ----

void TMatAmntPrcImportErrDlg::AfterConstruction() {
  TForm::AfterConstruction();
  constexpr int width = 480, height = 400;
  SetDialogFrame(this, width, height);
  SetPosition(poMainFormCenter);
  SetCaption(mapText(SMatAmntPrcResultCaption));
  mem_Result = PlaceControl<TMemo>(this, this, "mem_Result", 10, 10, width - 20, height - 60);
  mem_Result->SetReadOnly(true);
  mem_Result->SetScrollBars(ssBoth);
  btn_Close = PlaceControl<TBitBtn>(this, this, "btn_Close", width - 106, height - 38, 96, 28);
  btn_Close->SetCaption(mapText("خروج"));
  btn_Close->SetModalResult(mrCancel);
  btn_Close->SetCancel(true);
}

// Builds a headline and then one block for each list that has entries. A reply with AddedCnt 2 and
// one code in each of the three lists gives 13 lines: the headline, then three times a blank, a
// title, a blank and a code.
QStringList TMatAmntPrcImportErrDlg::ResultLines(const TDOMNode& reply) {
  const std::pair<const char*, const char*> lists[] = {{"_MissedMats/_Mat", SMatAmntPrcMissedMats},
                                                       {"_MissedInvBatches/_InvBatch", SMatAmntPrcMissedBatches},
                                                       {"_SpMismatches/_Mat", SMatAmntPrcSpMismatches}};
  // The lists are all read before any line is written, because the headline depends on whether one
  // of them has entries.
  std::vector<TDOMNodeList> found;
  bool any = false;
  for (const auto& l : lists) {
    found.push_back(reply.selectNodes(QString::fromLatin1(l.first)));
    any = any || !found.back().empty();
  }
  QStringList lines;
  // With nothing added, the text tells two cases apart: some list has entries, or all are empty
  // and the sheet agrees with the file.
  if (const int added = GetXMLAttrInt(reply, QStringLiteral("AddedCnt")); added >= 1)
    lines << FormatV(mapText(SMatAmntPrcAdded), added);
  else
    lines << mapText(any ? SMatAmntPrcNoneAddedMissing : SMatAmntPrcAllAgree);
  for (size_t i = 0; i < found.size(); ++i) {
    if (found[i].empty())
      continue;
    lines << QString() << mapText(lists[i].second) << QString();
    for (const TDOMNode& e : found[i])
      lines << GetXMLAttrStr(e, QStringLiteral("Code"));
  }
  return lines;
}

void TMatAmntPrcImportErrDlg::Execute(const TDOMNode& reply) {
  RunDialog<TMatAmntPrcImportErrDlg>(
      [&](TMatAmntPrcImportErrDlg* d) {
        // The memo is filled in the setup callback, so the lines are in place when the dialog
        // appears.
        for (const QString& line : ResultLines(reply))
          d->mem_Result->Lines()->Add(line);
      },
      [](TMatAmntPrcImportErrDlg*) {});
}

void RegisterMatAmntPrcXMLImporter() {
  // Run's result is passed on to the editor, which learns from it whether the sheet has to be
  // reloaded.
  RegisterCountingXMLImporter([](TCountingInvArtCDSFrame* e) { return TMatAmntPrcXMLImporter::Run(e); });
}
