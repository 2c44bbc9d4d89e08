/*
 * Builds and saves the exchange document of an export run. The constructor loads the skeleton of
 * empty lists, and derived managers work on that document through Document(). The application
 * object supplies the root's header and the connection settings for extra datasets, so both
 * operations raise without it. Progress calls pump messages to keep the wait form alive, and
 * SaveExportFile repeats the file choice until the file is written or given up.
 */
#include "fileio/ui/BaseXMLExpMngr.h"

#include "client/ui/MessageDlg.h"
#include "client/ui/OrvaCltApp.h"
#include "client/ui/XMLFileDlg.h"
#include "core/OrvaDSP.h"
#include "core/ui/OrvaCDS.h"
#include "fileio/ui/AccXMLPreviewDlg.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

namespace {

// The empty lists every exchange file starts with, in the order a reader
// expects them; lines are separated by a carriage return alone.
constexpr const char* kExpSkeletonLists[] = {
    "_Depts",         "_Units",           "_Currs",          "_AccLs",        "_DetLs",       "_OpCenters",
    "_CFCCBs",        "_CFCDocs",         "_RctCats",        "_Stocks",       "_InvCenterLs", "_MatLs",
    "_Batches",       "_InvArtKinds",     "_InvPreArtKinds", "_MatFinPats",   "_SalesKinds",  "_SalesCenters",
    "_DeliveryConds", "_PaymentMethods",  "_SalesCGs",       "_ComboOptions", "_ComboMats",   "_GeoLocLs",
    "_AddrBook",      "_MatSalesFinPats", "_SADRs",          "_SOGs",         "_WEnumGroups", "_WEnums",
    "_WTransKinds",   "_WFixDefs",        "_WWRDefs",        "_WMainDefs",    "_WTransDefs",  "_WMainLogs",
    "_WBPLogs",       "_WOtherPrgs",      "_WOULs",          "_CostKinds",    "_AGPs",        "_Temp"};

// Each list becomes an empty element on a line of its own, such as <_Depts/>, between the root's
// opening and closing tags.
QString expSkeleton() {
  QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML>");
  for (const char* list : kExpSkeletonLists)
    text += QStringLiteral("\r<%1/>").arg(QLatin1String(list));
  return text + QStringLiteral("\r</_VQXML>");
}

// One chooser serves all managers. It is created on first use, so it exists however early
// SetFileChooser is called.
TBaseXMLExpMngr::TChooseFile& expFileChooser() {
  static TBaseXMLExpMngr::TChooseFile choose;
  return choose;
}

bool expChooseFile(QString& fileName) {
  if (expFileChooser())
    return expFileChooser()(fileName);
  return ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save, {}, [](const QString& f) { ShowAccXMLPreview(f); });
}

TOrvaCltApp& expApp() {
  TOrvaCltApp* a = OrvaCltApp();
  if (!a)
    throw Exception(QStringLiteral("Sys Error: the export needs the application object"));
  return *a;
}

}  // namespace

TBaseXMLExpMngr::TBaseXMLExpMngr() : doc_(std::make_unique<TDOMDocument>()) { ReloadDocument(expSkeleton()); }

TBaseXMLExpMngr::~TBaseXMLExpMngr() = default;

void TBaseXMLExpMngr::SetFileChooser(TChooseFile choose) { expFileChooser() = std::move(choose); }

void TBaseXMLExpMngr::ReloadDocument(const QString& text) {
  if (!doc_->loadXML(text))
    throw Exception(QStringLiteral("Sys Error: the export document does not parse: ") + doc_->parseError().reason);
}

// The count is not used here; it is passed for managers that override this.
void TBaseXMLExpMngr::WriteRootAttributes(int) { expApp().WriteXMLFileHeader(doc_->documentElement(), Note); }

void TBaseXMLExpMngr::SetWaitMessage(const QString& text, bool canCancel, bool resetProgress) {
  if (!WaitForm)
    return;
  WaitForm->lbl_Mes1->SetCaption(text);
  if (resetProgress)
    WaitForm->SetProgress(100, 0);
  WaitForm->lbl_Progress1->SetEnabled(canCancel);
  WaitForm->btn_Stop->SetEnabled(canCancel);
  Screen::SetCursor(canCancel ? crDefault : crHourGlass);
  ProcessMessages();
}

void TBaseXMLExpMngr::StepProgress(int total, int done) {
  if (!WaitForm)
    return;
  // The stop is checked before the progress moves. The message processing below lets a click on
  // the stop button reach the form between two steps.
  if (WaitForm->Cancelled())
    Abort();
  WaitForm->SetProgress(total, done);
  ProcessMessages();
}

// The caller gets a dataset of its own, so its selections leave the rows of the application's
// request dataset alone.
std::unique_ptr<TOrvaCDS> TBaseXMLExpMngr::CreateRequestDataset() const {
  TOrvaCDS* req = expApp().ReqCDS();
  auto ds = std::make_unique<TOrvaCDS>();
  ds->ProviderName = req->ProviderName.isEmpty() ? QString::fromLatin1(FreeCmdDPName) : req->ProviderName;
  ds->AppServer = req->AppServer;
  ds->Host = req->Host;
  // -1 asks for all rows in one packet.
  ds->PacketRecords = -1;
  return ds;
}

bool TBaseXMLExpMngr::SaveExportFile() {
  if (WaitForm) {
    WaitForm->lbl_Mes1->SetCaption(QString::fromUtf8(SExpSaving));
    Screen::SetCursor(crDefault);
    ProcessMessages();
  }
  // Declared outside the loop, so after a save error the dialog offers the name chosen before.
  QString fileName;
  for (;;) {
    if (!expChooseFile(fileName)) {
      // Only a Yes to giving up ends the loop without a file; any other answer opens the file
      // choice again.
      if (ShowMessageDlg(QString::fromUtf8(SExpCancelFileQuestion), mtWarning, MsgBtn(mbYes) | MsgBtn(mbNo)) == mrYes)
        return false;
      continue;
    }
    try {
      doc_->save(fileName);
      // Set only after the save succeeded, so a failed attempt never leaves its name here.
      FileName = fileName;
      return true;
    } catch (const Exception& e) {
      ShowMessageDlg(QString::fromUtf8(SExpSaveError).arg(e.Message), mtError, MsgBtn(mbOK));
    }
  }
}
