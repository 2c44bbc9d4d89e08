/*
 * Moves a request between its editor and an XML document, in both directions over the same field
 * pointers. BindPreTransFields fills these pointers from the editor's line dataset, and keys_
 * decides whether they point at code or key fields, so it must be set before the bind, and the
 * bind must come before a line is written or read. The saver writes codes into attributes. The
 * importer goes from ReadFile to the confirmation dialog and then to ImportParts, turning codes
 * into keys on the way; the datasets are not touched until the dialog is accepted.
 */
#include "inventory/requests/ui/InvPreArtEAR.h"

#include "client/AccHU.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "core/DataDef.h"
#include "core/DataSetDef.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "core/ui/ForcedField.h"
#include "inventory/requests/ui/InvPreArtCDSFrame.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/DialogBuild.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TConfirmImportVQEInvPreArtDlg, TForm, nullptr, [](TClassBuilder<TConfirmImportVQEInvPreArtDlg>&) {})

namespace {

// Raises instead of returning null, so callers can chain a call on the result without a test.
TAccCltApp& ipearApp() {
  TAccCltApp* a = AccCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the exchange file needs the application object"));
  return *a;
}

// A null dataset and a missing field both give nullptr, so one test of the result covers a form
// that lacks the field.
TField* ipearField(TDataSet* ds, const char* name) { return ds ? ds->FindField(QString::fromLatin1(name)) : nullptr; }

QString ipearName(const char* s) { return QString::fromLatin1(s); }

}  // namespace

// ---- TInvPreArtEARHelper ----

TInvPreArtEARHelper::TInvPreArtEARHelper(TInvPreArtCDSFrame* editor) : TInvBaseEARHelper(editor), editor_(editor) {}

// The pointers belong to the dataset and follow the value keys_ has now; a later change of keys_
// has no effect until the fields are bound again.
void TInvPreArtEARHelper::BindPreTransFields() {
  TOrvaCDS* lines = editor_->TransCDS();
  fTransKind = ipearField(lines, "iptr_TransKind");
  fStock = ipearField(lines, keys_ ? "iptr_StockKey" : "iptr_StockCode");
  fCenter = ipearField(lines, keys_ ? "iptr_InvCenterKey" : "iptr_InvCenterCode");
  fMat = ipearField(lines, keys_ ? "iptr_MatKey" : "iptr_MatCode");
  fBatch = ipearField(lines, keys_ ? "iptr_InvBatchKey" : "iptr_InvBatchCode");
  // These three are bound whatever keys_ says. In key mode fStock and fStockKey are the same
  // field; in code mode they differ, and the writer passes both to StockCodeOf.
  fStockKey = ipearField(lines, "iptr_StockKey");
  fCenterKey = ipearField(lines, "iptr_InvCenterKey");
  fMatKey = ipearField(lines, "iptr_MatKey");
  fAmount = ipearField(lines, "iptr_Amount");
  fMinorUnit = ipearField(lines, "iptr_MinorUnit");
  fMinorAmount = ipearField(lines, "iptr_MinorAmount");
  fMatSpec = ipearField(lines, "iptr_MatSpec");
  fState = ipearField(lines, "iptr_State");
  fConfirmed = ipearField(lines, "iptr_Confirmed");
  fReserved = ipearField(lines, "iptr_Reserved");
  fDesc = ipearField(lines, "iptr_Desc");
  fODesc = ipearField(lines, "iptr_ODesc");
  fRefNum = ipearField(lines, "iptr_RefNum");
  fOtherNum = ipearField(lines, "iptr_OtherNum");
  fRefDate = ipearField(lines, "iptr_RefDate");
  fOtherDate = ipearField(lines, "iptr_OtherDate");
  fOrder = ipearField(lines, "iptr_Order");
}

// ---- TInvPreArtEARSaver ----

void TInvPreArtEARSaver::Run(TInvPreArtCDSFrame* editor) {
  // The save right is asked for here, before a saver exists; Save itself does not ask.
  ipearApp().RequireRight(FacInvPreArtSaveEAR);
  TInvPreArtEARSaver saver(editor);
  saver.Save();
}

void TInvPreArtEARSaver::Save(const QString& fileName) {
  TOrvaCDS* lines = editor_->TransCDS();
  // A line still being edited or inserted is posted first, so that the count and the walk below
  // take in its values.
  if (lines && lines->Active() && lines->State() != TDataSetState::dsBrowse)
    lines->Post();
  // A missing or closed dataset counts as 0 lines and ends in the same message as an empty sheet.
  // Past this test lines is non-null and active, which the code below relies on.
  RecordTotal = lines && lines->Active() ? lines->RecordCount() : 0;
  if (RecordTotal == 0) {
    ShowMessageDlg(u(SInvPreEAREmptyArt), mtInformation, MsgBtn(mbOK));
    Abort();
  }
  showWait(FormatV(u(SInvEARSaving), RecordTotal));
  Finally done{[this] { freeWait(); }};
  newDocument();
  const TDOMNode root = doc_->documentElement();
  // Must stand before the bind, which reads it: the file carries codes, so the code fields are
  // wanted here.
  keys_ = false;
  BindPreTransFields();
  {
    // The inner block limits the walk: the cursor is back and the controls are enabled again
    // before the header is written and the save dialog opens.
    const auto mark = lines->GetBookmark();
    lines->DisableControls();
    // Runs on an exception as well, so a line that fails to write does not leave the controls
    // disabled.
    Finally back{[lines, mark] {
      if (lines->BookmarkValid(mark))
        lines->GotoBookmark(mark);
      lines->EnableControls();
    }};
    int count = 0;
    // The count is raised before each report, so three lines report 1, 2 and 3 of 3.
    for (lines->First(); !lines->Eof(); lines->Next()) {
      TDOMNode e = doc_->createElement(QStringLiteral("_FInvPreTrans"));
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

// Puts the header on the root as attributes, so it can run after the lines have been appended as
// child nodes. Empty descriptions, a stock code of 0 and an empty centre code write no attribute.
void TInvPreArtEARSaver::writeHeader() {
  const TDOMNode root = doc_->documentElement();
  TOrvaCDS* head = editor_->DynCDS.get();
  auto text = [&](const char* attr, const char* field) {
    if (TField* f = ipearField(head, field); f && !f->AsString().isEmpty())
      root.setAttribute(ipearName(attr), EscapeXMLText(f->AsString()));
  };
  text("Desc", "ipart_Desc");
  text("ODesc", "ipart_ODesc");
  // The key field goes along with the code field for a form that has only the key. The value 0
  // means no stock, and readHeader skips it likewise.
  if (const int stock = StockCodeOf(ipearField(head, "ipart_StockCode"), ipearField(head, "ipart_StockKey"));
      stock != 0)
    root.setAttribute(QStringLiteral("Stock"), stock);
  // The centre code is escaped here and read back with GetXMLAttrStr, while the lines write theirs
  // as it is and read it with GetXMLAttrRawStr. Each pair has to be changed on both sides
  // together.
  if (const QString ic = CenterCodeOf(ipearField(head, "ipart_InvCenterCode"), ipearField(head, "ipart_InvCenterKey"));
      !ic.isEmpty())
    root.setAttribute(QStringLiteral("IC"), EscapeXMLText(ic));
  PutIntAttr(root, QStringLiteral("RefN"), ipearField(head, "ipart_RefNum"));
  PutIntAttr(root, QStringLiteral("OtherN"), ipearField(head, "ipart_OtherNum"));
  PutDate(root, QStringLiteral("RefD"), ipearField(head, "ipart_RefDate"));
  PutDate(root, QStringLiteral("OtherD"), ipearField(head, "ipart_OtherDate"));
  // The note's format needs a number in each %d, so a missing or null field counts as 0.
  auto intOf = [&](const char* n) {
    TField* f = ipearField(head, n);
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  TField* kindName = ipearField(head, "ipart_InvPreArtKindName");
  TField* date = ipearField(head, "ipart_Date");
  // The series fills the first %d and the number the second: series 2 and number 15 give 2/15. A
  // missing kind name or date leaves its place empty.
  const QString note =
      FormatV(u(SInvPreEARNote), kindName ? kindName->AsString() : QString(),
              date && !date->IsNull() ? SolarDateToStr(DateTimeToSolar(date->AsDateTime())) : QString(),
              intOf("ipart_Series"), intOf("ipart_Num"));
  ipearApp().WriteXMLFileHeader(root, note);
}

// Relies on the fields bound in code mode and on attribute names that readLine repeats letter for
// letter; a new attribute needs its counterpart there.
void TInvPreArtEARSaver::writeLine(const TDOMNode& e) {
  PutIntAttr(e, QStringLiteral("TransKind"), fTransKind);
  if (const int stock = StockCodeOf(fStock, fStockKey); stock != 0)
    e.setAttribute(QStringLiteral("Stock"), stock);
  if (const QString ic = CenterCodeOf(fCenter, fCenterKey); !ic.isEmpty())
    e.setAttribute(QStringLiteral("IC"), ic);
  if (const QString mat = MatCodeOf(fMat, fMatKey); !mat.isEmpty())
    e.setAttribute(QStringLiteral("Mat"), mat);
  PutIntAttr(e, QStringLiteral("Batch"), fBatch);
  PutAmount(e, QStringLiteral("Amount"), fAmount);
  // The minor unit and its amount are written as a pair or not at all. The line holds a unit
  // number, the file its code, and readLine turns the code back into a number.
  if (fMinorUnit && !fMinorUnit->IsNull() && fMinorUnit->AsInteger() > 0) {
    e.setAttribute(QStringLiteral("MinorUnit"), ipearApp().GetUnitCode(fMinorUnit->AsInteger()));
    PutAmount(e, QStringLiteral("MinorAmount"), fMinorAmount);
  }
  PutStrAttr(e, QStringLiteral("MatSpec"), fMatSpec);
  PutIntAttr(e, QStringLiteral("State"), fState);
  PutBool(e, QStringLiteral("Confirmed"), fConfirmed);
  PutBool(e, QStringLiteral("Reserved"), fReserved);
  PutStrAttr(e, QStringLiteral("Desc"), fDesc);
  PutStrAttr(e, QStringLiteral("ODesc"), fODesc);
  PutIntAttr(e, QStringLiteral("RefN"), fRefNum);
  PutIntAttr(e, QStringLiteral("OtherN"), fOtherNum);
  PutDate(e, QStringLiteral("RefD"), fRefDate);
  PutDate(e, QStringLiteral("OtherD"), fOtherDate);
}

// ---- TInvPreArtEARImporter ----

void TInvPreArtEARImporter::Run(TInvPreArtCDSFrame* editor) {
  TInvPreArtEARImporter importer(editor);
  importer.Import();
}

// Sets keys_ before the base bind reads it, so that fStock, fCenter, fMat and fBatch are the key
// fields that readLine fills with looked-up keys.
void TInvPreArtEARImporter::BindPreTransFields() {
  keys_ = true;
  TInvPreArtEARHelper::BindPreTransFields();
}

// Loads the document and takes its summary without touching the editor's datasets, so the user can
// still refuse the import. ImportParts needs the document loaded here.
void TInvPreArtEARImporter::ReadFile(const QString& fileName) {
  FileName = fileName;
  loadFile(fileName);
  const TDOMNode root = doc_->documentElement();
  FileDesc = GetXMLAttrStr(root, QStringLiteral("Desc"));
  CrtTime = ReadDate(root, QStringLiteral("CrtTime"));
  TransCount = 0;
  // Counts by the same test readLines uses, so the progress total fits: three line elements and
  // one other node give 3.
  for (TDOMNode c = root.firstChild(); !c.isNull(); c = c.nextSibling())
    if (c.isElement("_FInvPreTrans"))
      ++TransCount;
  if (TransCount == 0)
    throw Exception(u(SInvPreEAREmptyFile));
  // Each file starts without its header. The dialog writes the user's choice here later; a caller
  // that goes from ReadFile straight to ImportParts has to set it itself to get the header.
  ImportHeader = false;
}

void TInvPreArtEARImporter::Import(const QString& given) {
  QString fileName = given;
  if (fileName.isEmpty() && !ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open))
    return;
  ReadFile(fileName);
  // The last point at which the user can back out; leaving here changes nothing in the request.
  if (!TConfirmImportVQEInvPreArtDlg::Execute(*this))
    return;
  showWait(editor_->mi_ImportVQEInvPreArt ? editor_->mi_ImportVQEInvPreArt->Caption() : u(SInvPreEARImportCaption));
  // The document is dropped when the import ends, also on an exception, so another ImportParts
  // needs a new ReadFile first.
  Finally done{[this] {
    freeWait();
    doc_.reset();
  }};
  ImportParts();
}

void TInvPreArtEARImporter::ImportParts() {
  if (ImportHeader)
    readHeader();
  readLines();
}

void TInvPreArtEARImporter::readHeader() {
  setLine2(u(SInvEARReadingHeader));
  TOrvaCDS* head = editor_->DynCDS.get();
  const TDOMNode root = doc_->documentElement();
  guarded(
      SInvEARHeaderError,
      [&] {
        // A header already being edited or inserted keeps its state and its pending values; only
        // one in browse state is put into edit.
        if (head->State() == TDataSetState::dsBrowse)
          head->Edit();
        GetServerStrAttr(root, QStringLiteral("Desc"), ipearField(head, "ipart_Desc"));
        GetServerStrAttr(root, QStringLiteral("ODesc"), ipearField(head, "ipart_ODesc"));
        // The file's code is looked up as a key of this database. When the file gives no code, the
        // header keeps the stock it has.
        if (const int stock = ReadInt(root, QStringLiteral("Stock")); stock != 0)
          SetKey(ipearField(head, "ipart_StockKey"), FindStockKey(stock));
        if (const QString ic = GetXMLAttrStr(root, QStringLiteral("IC")); !ic.isEmpty())
          SetKey(ipearField(head, "ipart_InvCenterKey"), FindCenterKey(ic));
        SetIntField(ipearField(head, "ipart_RefNum"), ReadInt(root, QStringLiteral("RefN")));
        SetIntField(ipearField(head, "ipart_OtherNum"), ReadInt(root, QStringLiteral("OtherN")));
        GetDate(root, QStringLiteral("RefD"), ipearField(head, "ipart_RefDate"));
        GetDate(root, QStringLiteral("OtherD"), ipearField(head, "ipart_OtherDate"));
        head->Post();
      },
      head);
}

void TInvPreArtEARImporter::readLines() {
  setLine2(FormatV(u(SInvEARReadingLines), TransCount));
  AcceptedKinds.clear();
  // The kinds a request accepts come from the value list of its line definition. Without that
  // definition or field the set stays empty, and readLine refuses each line.
  if (TDataSetDef* def = editor_->DetDSD)
    if (TDDField* kinds = def->FindField(QStringLiteral("iptr_TransKind")))
      for (int i = 0; i < kinds->ValueList()->Count(); ++i) {
        bool ok = false;
        const int k = kinds->ValueList()->Strings(i).toInt(&ok);
        // Entries that are not whole numbers from 0 to 23 are dropped: "5" is taken, "24" and "x"
        // are not.
        if (ok && k >= 0 && k <= 23)
          AcceptedKinds.insert(k);
      }
  BindPreTransFields();
  TOrvaCDS* lines = editor_->TransCDS();
  lines->Last();
  // Numbering goes on from the last line, so the bind and Last must come first. A last order of
  // 3072 gives 4096, then 5120; a sheet without lines starts at 1024.
  NextOrder = (lines->IsEmpty() || !fOrder || fOrder->IsNull() ? 0 : fOrder->AsInteger()) + 1024;
  int index = 0;
  for (TDOMNode c = doc_->documentElement().firstChild(); !c.isNull(); c = c.nextSibling()) {
    if (!c.isElement("_FInvPreTrans"))
      continue;
    // Each line has a guarded call of its own, from Append to Post, where the header has one for
    // all its fields.
    guarded(
        SInvEARLineError,
        [&] {
          lines->Append();
          readLine(c);
          ForceFieldValue(fOrder, NextOrder);
          lines->Post();
        },
        lines);
    // Stands outside the guarded body, so if the import goes on after a failed line, that line's
    // number is skipped and not used again.
    NextOrder += 1024;
    step(TransCount, ++index);
  }
}

void TInvPreArtEARImporter::readLine(const TDOMNode& e) {
  const int k = ReadInt(e, QStringLiteral("TransKind"));
  // The range is tested before the accepted kinds, so the refusal below asks for the name of a
  // kind within 0 to 23 only. Both tests come before the first field is set.
  if (k < 0 || k > 23)
    throw Exception(FormatV(u(SInvEARUnknownKind), k));
  if (!AcceptedKinds.contains(k))
    throw Exception(FormatV(u(SInvPreEARKindRefused), InvArtKindName(k)));
  ForceFieldValue(fTransKind, k);
  // Here and for the centre, goods and batch, an absent code leaves the field as Append made it.
  // The fields are key fields, hence the look-up.
  if (const int stock = ReadInt(e, QStringLiteral("Stock")); stock != 0)
    SetKey(fStock, FindStockKey(stock));
  if (const QString ic = GetXMLAttrRawStr(e, QStringLiteral("IC")); !ic.isEmpty())
    SetKey(fCenter, FindCenterKey(ic));
  if (const QString mat = GetXMLAttrRawStr(e, QStringLiteral("Mat")); !mat.isEmpty())
    SetKey(fMat, FindMatKey(mat));
  if (const int batch = ReadInt(e, QStringLiteral("Batch")); batch != 0)
    SetKey(fBatch, FindBatchKey(batch));
  GetAmount(e, QStringLiteral("Amount"), fAmount);
  if (const int unit = ReadInt(e, QStringLiteral("MinorUnit")); unit > 0 && fMinorUnit) {
    // A unit code that yields no positive number leaves out the minor amount too, so no amount is
    // stored without its unit.
    const int num = ipearApp().GetUnitNumByCode(unit);
    if (num > 0) {
      ForceFieldValue(fMinorUnit, num);
      GetAmount(e, QStringLiteral("MinorAmount"), fMinorAmount);
    }
  }
  GetStrAttr(e, QStringLiteral("MatSpec"), fMatSpec);
  SetIntField(fState, ReadInt(e, QStringLiteral("State")));
  // Written whenever the field exists, so a 0 in the file sets false over whatever value the new
  // line began with.
  if (fConfirmed)
    ForceFieldValue(fConfirmed, ReadInt(e, QStringLiteral("Confirmed")) != 0);
  if (fReserved)
    ForceFieldValue(fReserved, ReadInt(e, QStringLiteral("Reserved")) != 0);
  GetStrAttr(e, QStringLiteral("Desc"), fDesc);
  GetStrAttr(e, QStringLiteral("ODesc"), fODesc);
  SetIntField(fRefNum, ReadInt(e, QStringLiteral("RefN")));
  SetIntField(fOtherNum, ReadInt(e, QStringLiteral("OtherN")));
  GetDate(e, QStringLiteral("RefD"), fRefDate);
  GetDate(e, QStringLiteral("OtherD"), fOtherDate);
}

// ---- TConfirmImportVQEInvPreArtDlg ----

void TConfirmImportVQEInvPreArtDlg::AfterConstruction() {
  TForm::AfterConstruction();
  // The layout call supplies the controls; the fields must be filled here before LoadFrom or
  // Execute uses them.
  const TInvEARLinesConfirm c = InvEARLinesConfirmLayout(
      this, SInvPreEARImportCaption, "تاييد فراخواني برگه درخواست وارده VQ با مشخصات زير:", "cb_ImportInvPreArtInf");
  lbl_FileName = c.FileName;
  lbl_CrtTime = c.CrtTime;
  lbl_TransCount = c.TransCount;
  mem_Desc = c.Desc;
  cb_ImportInvPreArtInf = c.ImportInf;
  btn_OK = c.OK;
  btn_Cancel = c.Cancel;
}

void TConfirmImportVQEInvPreArtDlg::LoadFrom(const TInvPreArtEARImporter& im) {
  // The seven controls are matched by position, so their order must stay that of the struct the
  // layout call returns.
  InvEARLinesConfirmShow(
      {lbl_FileName, lbl_CrtTime, lbl_TransCount, mem_Desc, cb_ImportInvPreArtInf, btn_OK, btn_Cancel}, im.FileName,
      im.CrtTime, im.GetTransCount(), im.FileDesc, im.ImportHeader);
}

bool TConfirmImportVQEInvPreArtDlg::Execute(TInvPreArtEARImporter& importer) {
  return RunDialog<TConfirmImportVQEInvPreArtDlg>(
      [&](TConfirmImportVQEInvPreArtDlg* d) { d->LoadFrom(importer); },
      [&](TConfirmImportVQEInvPreArtDlg* d) { importer.ImportHeader = d->cb_ImportInvPreArtInf->Checked(); });
}
