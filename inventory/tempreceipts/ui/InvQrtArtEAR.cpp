/*
 * Writes the sheet open in the editor, header and lines, to one XML document and reads such a
 * document back into the sheet being edited. Both directions share the field pointers that
 * BindQrtTransFields looks up on the editor's line dataset, so binding has to come before any line
 * is written or read. The saver binds code columns and the importer key columns, which makes the
 * codes in the file the link between databases. An import loads and checks the file, asks the
 * user, then fills the header if chosen and appends the lines. Attribute names and their encoding
 * must stay matched between the write and read methods.
 */
#include "inventory/tempreceipts/ui/InvQrtArtEAR.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "inventory/tempreceipts/ui/InvQrtArtCDSFrame.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TConfirmImportVQEInvQrtArtDlg, TForm, nullptr, [](TClassBuilder<TConfirmImportVQEInvQrtArtDlg>&) {})

namespace {

// Raises instead of returning null, so callers can chain straight onto the result.
TAccCltApp& iqearApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the exchange file needs the application object"));
  return *a;
}

// A null dataset and a missing column both come back as null, which is why users of the bound
// fields test the pointer before reading a value.
TField* iqearField(TDataSet* ds, const char* name) { return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr; }

// The kinds a temporary receipt line takes: receipts 0 to 5 and their
// returns 18 to 23; a kind beyond 51 is no kind at all.
bool iqearKindTaken(int k) { return (k >= 0 && k <= 5) || (k >= 18 && k <= 23); }
constexpr int kIqearLastKind = 51;

}  // namespace

// ---- TInvQrtArtEARHelper ----

TInvQrtArtEARHelper::TInvQrtArtEARHelper(TInvQrtArtCDSFrame* editor) : TInvBaseEARHelper(editor), editor_(editor) {}

TClientDataSet* TInvQrtArtEARHelper::lines() const { return editor_->LinesCDS(); }

// keys_ must have its final value before this runs, because it decides whether fStock, fCenter,
// fMat and fBatch point at the key or the code column. The pointers belong to the line dataset and
// are held here without ownership.
void TInvQrtArtEARHelper::BindQrtTransFields() {
  TDataSet* ds = lines();
  fTransKind = iqearField(ds, "iqtr_TransKind");
  fStock = iqearField(ds, keys_ ? "iqtr_StockKey" : "iqtr_StockCode");
  fCenter = iqearField(ds, keys_ ? "iqtr_InvCenterKey" : "iqtr_InvCenterCode");
  fMat = iqearField(ds, keys_ ? "iqtr_MatKey" : "iqtr_MatCode");
  fBatch = iqearField(ds, keys_ ? "iqtr_InvBatchKey" : "iqtr_InvBatchCode");
  // Bound whatever keys_ says, so that the saver can hand a code field and its key field together
  // to StockCodeOf, CenterCodeOf and MatCodeOf. The batch has no such partner and is written from
  // its own column alone.
  fStockKey = iqearField(ds, "iqtr_StockKey");
  fCenterKey = iqearField(ds, "iqtr_InvCenterKey");
  fMatKey = iqearField(ds, "iqtr_MatKey");
  fAmount = iqearField(ds, "iqtr_Amount");
  fMinorUnit = iqearField(ds, "iqtr_MinorUnit");
  fMinorAmount = iqearField(ds, "iqtr_MinorAmount");
  fMatSpec = iqearField(ds, "iqtr_MatSpec");
  fState = iqearField(ds, "iqtr_State");
  fInspectDate = iqearField(ds, "iqtr_InspectDate");
  fInspectNum = iqearField(ds, "iqtr_InspectNum");
  fInspectDesc = iqearField(ds, "iqtr_InspectDesc");
  fReturned = iqearField(ds, "iqtr_Returned");
  fReturnDate = iqearField(ds, "iqtr_ReturnDate");
  fReturnNum = iqearField(ds, "iqtr_ReturnNum");
  fReturnDesc = iqearField(ds, "iqtr_ReturnDesc");
  fDesc = iqearField(ds, "iqtr_Desc");
  fODesc = iqearField(ds, "iqtr_ODesc");
  fRefNum = iqearField(ds, "iqtr_RefNum");
  fOtherNum = iqearField(ds, "iqtr_OtherNum");
  fRefDate = iqearField(ds, "iqtr_RefDate");
  fOtherDate = iqearField(ds, "iqtr_OtherDate");
  fOrder = iqearField(ds, "iqtr_Order");
}

// ---- TInvQrtArtEARSaver ----

void TInvQrtArtEARSaver::Run(TInvQrtArtCDSFrame* editor) {
  iqearApp().RequireRight(FacQrtExchangeFile);
  TInvQrtArtEARSaver saver(editor);
  saver.Save();
}

void TInvQrtArtEARSaver::Save(const QString& fileName) {
  TClientDataSet* ds = lines();
  // A line still being typed is posted first, so that it is counted below and written with the
  // others.
  if (ds && ds->Active() && ds->State() != TDataSetState::dsBrowse)
    ds->Post();
  RecordTotal = ds && ds->Active() ? ds->RecordCount() : 0;
  if (RecordTotal == 0) {
    ShowMessageDlg(u(SInvQrtEAREmptyArt), mtInformation, MsgBtn(mbOK));
    // Abort leaves by exception, before the wait form or the document exists, so there is nothing
    // to tidy up yet.
    Abort();
  }
  showWait(FormatV(u(SInvEARSaving), RecordTotal));
  // Runs on every way out, including the early return for a given file name and an exception while
  // writing.
  Finally done{[this] {
    freeWait();
    doc_.reset();
  }};
  newDocument();
  const TDOMNode root = doc_->documentElement();
  // Selects the code columns and must stand before the bind. Keys would mean nothing in another
  // database.
  keys_ = false;
  BindQrtTransFields();
  {
    // The loop moves the cursor of the dataset the editor itself shows. Controls are disabled so
    // the screen does not follow, and the guard brings the user back to the same line even when
    // writing a line fails.
    const auto mark = ds->GetBookmark();
    ds->DisableControls();
    Finally back{[ds, mark] {
      if (ds->BookmarkValid(mark))
        ds->GotoBookmark(mark);
      ds->EnableControls();
    }};
    int count = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TDOMNode e = doc_->createElement(QStringLiteral("_FInvQrtTrans"));
      writeLine(e);
      root.appendChild(e);
      step(RecordTotal, ++count);
    }
  }
  writeHeader();
  if (!fileName.isEmpty()) {
    doc_->save(fileName);
    return;
  }
  SaveToFile();
}

// The header goes into attributes of the root element, so it can be written after the lines. Empty
// texts and a stock code of 0 leave their attribute out, and readHeader in turn leaves a field
// alone when it reads an empty text or 0 for it.
void TInvQrtArtEARSaver::writeHeader() {
  const TDOMNode root = doc_->documentElement();
  TOrvaCDS* head = editor_->DynCDS.get();
  auto text = [&](const char* attr, const char* field) {
    if (TField* f = iqearField(head, field); f && !f->AsString().isEmpty())
      root.setAttribute(QString::fromLatin1(attr), EscapeXMLText(f->AsString()));
  };
  text("Desc", "iqart_Desc");
  text("ODesc", "iqart_ODesc");
  // The centre code is escaped here but written raw in writeLine. The readers differ in the same
  // way, GetXMLAttrStr for the header and GetXMLAttrRawStr for a line, so change both sides
  // together.
  if (const QString ic = CenterCodeOf(iqearField(head, "iqart_InvCenterCode"), iqearField(head, "iqart_InvCenterKey"));
      !ic.isEmpty())
    root.setAttribute(QStringLiteral("IC"), EscapeXMLText(ic));
  if (const int stock = StockCodeOf(iqearField(head, "iqart_StockCode"), iqearField(head, "iqart_StockKey"));
      stock != 0)
    root.setAttribute(QStringLiteral("Stock"), stock);
  PutIntAttr(root, QStringLiteral("RefNum"), iqearField(head, "iqart_RefNum"));
  PutIntAttr(root, QStringLiteral("OtherNum"), iqearField(head, "iqart_OtherNum"));
  PutDate(root, QStringLiteral("RefDate"), iqearField(head, "iqart_RefDate"));
  PutDate(root, QStringLiteral("OtherDate"), iqearField(head, "iqart_OtherDate"));
  auto intOf = [&](const char* n) {
    TField* f = iqearField(head, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  // Date, series and number go only into the readable note. readHeader does not assign them, so
  // the sheet receiving an import keeps its own. A null date gives an empty text and a null number
  // gives 0.
  TField* date = iqearField(head, "iqart_Date");
  const QString note = FormatV(
      u(SInvQrtEARNote), date && !date->IsNull() ? SolarDateToStr(DateTimeToSolar(date->AsDateTime())) : QString(),
      intOf("iqart_Series"), intOf("iqart_Num"));
  iqearApp().WriteXMLFileHeader(root, note);
}

void TInvQrtArtEARSaver::writeLine(const TDOMNode& e) {
  PutIntAttr(e, QStringLiteral("TransKind"), fTransKind);
  if (const int stock = StockCodeOf(fStock, fStockKey); stock != 0)
    e.setAttribute(QStringLiteral("Stock"), stock);
  if (const QString ic = CenterCodeOf(fCenter, fCenterKey); !ic.isEmpty())
    e.setAttribute(QStringLiteral("IC"), ic);
  if (const QString mat = MatCodeOf(fMat, fMatKey); !mat.isEmpty())
    e.setAttribute(QStringLiteral("Mat"), mat);
  PutIntAttr(e, QStringLiteral("Batch"), fBatch);
  PutAmount(e, QStringLiteral("Amount"), fAmount);
  // The minor amount is written only along with a unit above 0, since it has no meaning without
  // one. The unit number is turned into its code, which readLine turns back with GetUnitNumByCode.
  if (fMinorUnit && !fMinorUnit->IsNull() && fMinorUnit->AsInteger() > 0) {
    e.setAttribute(QStringLiteral("MinorUnit"), iqearApp().GetUnitCode(fMinorUnit->AsInteger()));
    PutAmount(e, QStringLiteral("MinorAmount"), fMinorAmount);
  }
  PutStrAttr(e, QStringLiteral("MatSpec"), fMatSpec);
  PutIntAttr(e, QStringLiteral("State"), fState);
  // Inspection details are written only for a state other than 0, and readLine applies the same
  // condition. Details left over on a line with state 0 therefore stay out of the file.
  if (fState && !fState->IsNull() && fState->AsInteger() != 0) {
    PutDate(e, QStringLiteral("InspectDate"), fInspectDate);
    PutIntAttr(e, QStringLiteral("InspectNum"), fInspectNum);
    PutStrAttr(e, QStringLiteral("InspectDesc"), fInspectDesc);
  }
  // A line that is not returned gets none of the four return attributes, even if its date, number
  // or description still holds a value.
  if (fReturned && !fReturned->IsNull() && fReturned->AsBoolean()) {
    PutBool(e, QStringLiteral("Returned"), fReturned);
    PutDate(e, QStringLiteral("ReturnDate"), fReturnDate);
    PutIntAttr(e, QStringLiteral("ReturnNum"), fReturnNum);
    PutStrAttr(e, QStringLiteral("ReturnDesc"), fReturnDesc);
  }
  PutStrAttr(e, QStringLiteral("Desc"), fDesc);
  PutStrAttr(e, QStringLiteral("ODesc"), fODesc);
  PutIntAttr(e, QStringLiteral("RefNum"), fRefNum);
  PutIntAttr(e, QStringLiteral("OtherNum"), fOtherNum);
  PutDate(e, QStringLiteral("RefDate"), fRefDate);
  PutDate(e, QStringLiteral("OtherDate"), fOtherDate);
}

// ---- TInvQrtArtEARImporter ----

void TInvQrtArtEARImporter::Run(TInvQrtArtCDSFrame* editor) {
  TInvQrtArtEARImporter importer(editor);
  importer.Import();
}

// With keys_ set, fStock, fCenter, fMat and fBatch are key columns, so readLine can store the keys
// it finds for the file's codes directly through SetKey.
void TInvQrtArtEARImporter::BindQrtTransFields() {
  keys_ = true;
  TInvQrtArtEARHelper::BindQrtTransFields();
}

// Used both for the count in ReadFile and for the loop in readLines, so the progress total matches
// the number of steps.
TDOMNodeList TInvQrtArtEARImporter::lineElements() const {
  return doc_->documentElement().selectNodes(QStringLiteral(".//_FInvQrtTrans"));
}

// Leaves the document loaded for ImportParts and does not touch the sheet. A file without line
// elements raises here, before the user is asked anything.
void TInvQrtArtEARImporter::ReadFile(const QString& fileName) {
  FileName = fileName;
  loadFile(fileName);
  const TDOMNode root = doc_->documentElement();
  FileDesc = GetXMLAttrStr(root, QStringLiteral("Desc"));
  CrtTime = ReadDate(root, QStringLiteral("CrtTime"));
  TransCount = int(lineElements().size());
  if (TransCount == 0)
    throw Exception(u(SInvQrtEAREmptyFile));
  // Each file starts with the header not chosen. Only the confirm dialog's check box, or a caller
  // that sets the flag after this call, turns it on.
  ImportHeader = false;
}

void TInvQrtArtEARImporter::Import(const QString& given) {
  QString fileName = given;
  if (fileName.isEmpty() && !ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open))
    return;
  // Declared before the file is read, so the document is released after a bad file or a refused
  // confirmation too. On a full run the wait form goes first and the document after it.
  Finally release{[this] { doc_.reset(); }};
  ReadFile(fileName);
  if (!TConfirmImportVQEInvQrtArtDlg::Execute(*this))
    return;
  showWait(editor_->mi_ImportVQEInvQrtArt ? editor_->mi_ImportVQEInvQrtArt->Caption() : u(SInvQrtEARImportCaption));
  Finally done{[this] { freeWait(); }};
  ImportParts();
}

// Needs a document loaded by ReadFile, because both steps read from doc_.
void TInvQrtArtEARImporter::ImportParts() {
  if (ImportHeader)
    readHeader();
  readLines();
}

void TInvQrtArtEARImporter::readHeader() {
  setLine2(u(SInvEARReadingHeader));
  TOrvaCDS* head = editor_->DynCDS.get();
  const TDOMNode root = doc_->documentElement();
  guarded(
      SInvEARHeaderError,
      [&] {
        // A header already being inserted or edited stays in that state, and the file's values
        // join what the user has entered. The Post at the end then stores both together.
        if (head->State() == TDataSetState::dsBrowse)
          head->Edit();
        GetServerStrAttr(root, QStringLiteral("Desc"), iqearField(head, "iqart_Desc"));
        GetServerStrAttr(root, QStringLiteral("ODesc"), iqearField(head, "iqart_ODesc"));
        // The file holds a code, so the key is looked up in this database. A code of 0 is skipped
        // and leaves the sheet's warehouse as it was.
        if (const int stock = ReadInt(root, QStringLiteral("Stock")); stock != 0)
          SetKey(iqearField(head, "iqart_StockKey"), FindStockKey(stock));
        if (const QString ic = GetXMLAttrStr(root, QStringLiteral("IC")); !ic.isEmpty())
          SetKey(iqearField(head, "iqart_InvCenterKey"), FindCenterKey(ic));
        if (const int n = ReadInt(root, QStringLiteral("RefNum")); n != 0)
          SetIntField(iqearField(head, "iqart_RefNum"), n);
        if (const int n = ReadInt(root, QStringLiteral("OtherNum")); n != 0)
          SetIntField(iqearField(head, "iqart_OtherNum"), n);
        GetDate(root, QStringLiteral("RefDate"), iqearField(head, "iqart_RefDate"));
        GetDate(root, QStringLiteral("OtherDate"), iqearField(head, "iqart_OtherDate"));
        head->Post();
      },
      head);
}

void TInvQrtArtEARImporter::readLines() {
  setLine2(FormatV(u(SInvEARReadingLines), TransCount));
  // Has to come before the order value is read below, since fOrder is null until then.
  BindQrtTransFields();
  TClientDataSet* ds = lines();
  ds->Last();
  // New lines continue from the order value of the last line in steps of 1024. If that line has
  // 3072, the imported ones get 4096, 5120 and so on; an empty sheet starts at 1024. Each step
  // leaves 1023 free values between neighbours.
  NextOrder = (ds->IsEmpty() || !fOrder || fOrder->IsNull() ? 0 : fOrder->AsInteger()) + 1024;
  ds->DisableControls();
  Finally resume{[ds] { ds->EnableControls(); }};
  int index = 0;
  for (const TDOMNode& c : lineElements()) {
    guarded(
        SInvEARLineError,
        [&] {
          ds->Last();
          ds->Append();
          readLine(c);
          // Set after readLine and just before the post, so the line is stored in file order
          // whatever value the field held after the append.
          ForceFieldValue(fOrder, NextOrder);
          ds->Post();
        },
        ds);
    // Advanced outside the guarded step, so a number is used up for each element passed and two
    // lines of one import do not share a value.
    NextOrder += 1024;
    step(TransCount, ++index);
  }
}

void TInvQrtArtEARImporter::readLine(const TDOMNode& e) {
  const int k = ReadInt(e, QStringLiteral("TransKind"));
  // The range is tested first because the second message needs the name of a real kind. For
  // example, 60 is reported as unknown, 7 is named and refused, and 19 is accepted.
  if (k < 0 || k > kIqearLastKind)
    throw Exception(FormatV(u(SInvEARUnknownKind), k));
  if (!iqearKindTaken(k))
    throw Exception(FormatV(u(SInvQrtEARKindRefused), InvArtKindName(k)));
  SetIntField(fTransKind, k);
  if (const int stock = ReadInt(e, QStringLiteral("Stock")); stock != 0)
    SetKey(fStock, FindStockKey(stock));
  if (const QString ic = GetXMLAttrRawStr(e, QStringLiteral("IC")); !ic.isEmpty())
    SetKey(fCenter, FindCenterKey(ic));
  if (const QString mat = GetXMLAttrRawStr(e, QStringLiteral("Mat")); !mat.isEmpty())
    SetKey(fMat, FindMatKey(mat));
  if (const int batch = ReadInt(e, QStringLiteral("Batch")); batch != 0)
    SetKey(fBatch, FindBatchKey(batch));
  GetAmount(e, QStringLiteral("Amount"), fAmount);
  // The unit code is looked up in this database. If it is not found, unit and amount are both left
  // out, so no minor amount arrives without its unit.
  if (const int unit = ReadInt(e, QStringLiteral("MinorUnit")); unit > 0 && fMinorUnit) {
    const int num = iqearApp().GetUnitNumByCode(unit);
    if (num > 0) {
      ForceFieldValue(fMinorUnit, num);
      GetAmount(e, QStringLiteral("MinorAmount"), fMinorAmount);
    }
  }
  GetStrAttr(e, QStringLiteral("MatSpec"), fMatSpec);
  SetIntField(fState, ReadInt(e, QStringLiteral("State")));
  // Tests the field just set rather than the file, so the details are read only if the line really
  // carries a state other than 0.
  if (fState && !fState->IsNull() && fState->AsInteger() != 0) {
    GetDate(e, QStringLiteral("InspectDate"), fInspectDate);
    if (const int n = ReadInt(e, QStringLiteral("InspectNum")); n != 0)
      SetIntField(fInspectNum, n);
    GetStrAttr(e, QStringLiteral("InspectDesc"), fInspectDesc);
  }
  // Set for every line, also when the value read is 0, so a line that was not returned is stored
  // as an explicit false.
  if (fReturned)
    ForceFieldValue(fReturned, ReadInt(e, QStringLiteral("Returned")) != 0);
  GetDate(e, QStringLiteral("ReturnDate"), fReturnDate);
  if (const int n = ReadInt(e, QStringLiteral("ReturnNum")); n != 0)
    SetIntField(fReturnNum, n);
  GetStrAttr(e, QStringLiteral("ReturnDesc"), fReturnDesc);
  GetStrAttr(e, QStringLiteral("Desc"), fDesc);
  GetStrAttr(e, QStringLiteral("ODesc"), fODesc);
  if (const int n = ReadInt(e, QStringLiteral("RefNum")); n != 0)
    SetIntField(fRefNum, n);
  if (const int n = ReadInt(e, QStringLiteral("OtherNum")); n != 0)
    SetIntField(fOtherNum, n);
  GetDate(e, QStringLiteral("RefDate"), fRefDate);
  GetDate(e, QStringLiteral("OtherDate"), fOtherDate);
}

// ---- TConfirmImportVQEInvQrtArtDlg ----

void TConfirmImportVQEInvQrtArtDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // The shared layout builds the controls. The members only keep pointers to them for LoadFrom and
  // Execute.
  const TInvEARLinesConfirm c = InvEARLinesConfirmLayout(
      this, SInvQrtEARImportCaption, "تاييد فراخواني برگه رسید موقت وارده VQ با مشخصات زير:", "cb_ImportInvQrtArtInf");
  lbl_FileName = c.FileName;
  lbl_CrtTime = c.CrtTime;
  lbl_TransCount = c.TransCount;
  mem_Desc = c.Desc;
  cb_ImportInvQrtArtInf = c.ImportInf;
  btn_OK = c.OK;
  btn_Cancel = c.Cancel;
}

// The controls are passed by position, so their order here must follow the fields of the shared
// layout's structure. The importer must already have run ReadFile, whose summary is shown.
void TConfirmImportVQEInvQrtArtDlg::LoadFrom(const TInvQrtArtEARImporter& im) {
  InvEARLinesConfirmShow(
      {lbl_FileName, lbl_CrtTime, lbl_TransCount, mem_Desc, cb_ImportInvQrtArtInf, btn_OK, btn_Cancel}, im.FileName,
      im.CrtTime, im.GetTransCount(), im.FileDesc, im.ImportHeader);
}

// The first function fills the dialog from the importer, the second carries the check box back
// into ImportHeader, which ImportParts reads next.
bool TConfirmImportVQEInvQrtArtDlg::Execute(TInvQrtArtEARImporter& importer) {
  return RunDialog<TConfirmImportVQEInvQrtArtDlg>(
      [&](TConfirmImportVQEInvQrtArtDlg* d) { d->LoadFrom(importer); },
      [&](TConfirmImportVQEInvQrtArtDlg* d) { importer.ImportHeader = d->cb_ImportInvQrtArtInf->Checked(); });
}
