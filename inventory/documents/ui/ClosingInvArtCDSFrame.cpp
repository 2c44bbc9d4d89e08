/*
 * Adapts the sheet editor to closing stock sheets, which are shown and deleted here but not
 * edited. The constructor supplies the closing definitions, DoCreate hides the editing commands,
 * and CheckSheetEditable refuses whatever still reaches an edit. PrepareNewClosingSheet opens an
 * empty sheet so that its header can be filled in and read by the generator, while deletion goes
 * to the server as a request with the voucher key. RegisterClosingInvArtFrame must run before the
 * sheet editors' table can offer this class.
 */
#include "inventory/documents/ui/ClosingInvArtCDSFrame.h"

#include "client/SysInf.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "core/ui/DynamicCDS.h"
#include "inventory/base/ui/InvArtKindsRepCDSFrame.h"
#include "inventory/documents/ClosingInvArtRequests.h"
#include "inventory/documents/ui/ClosingInvArtsDD_DM.h"
#include "inventory/documents/ui/InvDocumentsUi_p.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Finally.h"
#include "platform/rtl/Literal.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ToolBar.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

VIVUR_DEFINE_CLASS(TClosingInvArtCDSFrame, TBaseInvArtCDSFrame, nullptr, [](TClassBuilder<TClosingInvArtCDSFrame>&) {})

TClosingInvArtCDSFrame::TClosingInvArtCDSFrame()
    : TBaseInvArtCDSFrame(CreateParams(), RequireClosingInvArtsDD().dsd_FreeOppTranses) {}

std::unique_ptr<TBaseInvArtParams> TClosingInvArtCDSFrame::CreateParams() {
  const auto& dm = RequireClosingInvArtsDD();
  // Quantity-only screens in either mode.
  const TSheetScreenKinds kinds{ClosingInvArtFormKind, ClosingInvArtDlgFormKind, ClosingInvTransDlgFormKind};
  return MakeClassSheetParams(dm.dd_InvArts, dm.dsd_InHandTranses, kinds, kinds);
}

TBaseInvArtCDSFrame* TClosingInvArtCDSFrame::CreateByClass() { return Create<TClosingInvArtCDSFrame>(); }

QStringList TClosingInvArtCDSFrame::DfmResources() const {
  return TBaseInvArtCDSFrame::DfmResources() << InvArtFormText("TClosingInvArtCDSFrame");
}

void TClosingInvArtCDSFrame::AfterConstruction() {
  TBaseInvArtCDSFrame::AfterConstruction();
  SetCaption(u8(SClosingInvArtCaption));
  if (DesignInstance)
    return;
  // Looked up through DynCDS, so the frame works with the definition its own data set holds. A
  // design instance stops before this step.
  GenOppTransDSD = DynCDS->GetDataSetDef(RequireClosingInvArtsDD().dsd_GenOppTrans);
}

void TClosingInvArtCDSFrame::DoCreate() {
  TBaseInvArtCDSFrame::DoCreate();
  if (DesignInstance)
    return;
  // Nothing is typed or changed here: the commands that would are gone.
  for (const char* name : {"btn_Insert", "btn_CancelUpdates", "btn_GenOpp", "btn_EditArt", "sep_InvArtStates",
                           "btn_Operationalize", "btn_Deoperationalize", "btn_DetDelete", "btn_DetInsert",
                           "btn_DetGridEdit", "sep_PreTrans1", "btn_Order", "btn_DedOpp", "btn_MoveUp", "btn_MoveDown"})
    if (auto* b = dynamic_cast<TToolButton*>(FindComponent(QString::fromLatin1(name))))
      b->SetVisible(false);
  // These items are members and may be null, while the buttons above are found by name and skipped
  // when absent.
  for (TMenuItem* m : {mi_AddMultiMat, mi_Save, mi_SaveAndNew})
    if (m)
      m->SetVisible(false);
}

void TClosingInvArtCDSFrame::CheckSheetEditable() { throw Exception(QString::fromLatin1(SClosingCantEdit)); }

bool TClosingInvArtCDSFrame::HasArtDlg() const { return InvArtParams().ArtDlgZfdNum != 0; }

bool TClosingInvArtCDSFrame::ValidateNewHeader() {
  TClientDataSet* gen = GenOppTransCDS();
  // A closed or absent counterparty set, a missing field, a null and a key of 0 or less all count
  // as no account, and the header is refused with a message.
  TField* acc = gen && gen->Active() ? gen->FindField(QStringLiteral("tr_AccKey")) : nullptr;
  if (acc && !acc->IsNull() && acc->AsInteger() > 0)
    return true;
  ShowMessageDlg(u8(SClosingNoGenOpp), mtError, MsgBtn(mbOK));
  return false;
}

void TClosingInvArtCDSFrame::DeleteArtOnServer() {
  // The checks run before the request is built, so an exception raised there stops the deletion
  // with nothing sent.
  DynCDSBeforeDelete(DynCDS.get());
  TAccCltApp* app = AccCltApp();
  if (!app)
    return;
  TWaitForm* wait = ShowServerSaveForm(this);
  // Frees the wait form on an exception from the request too.
  Finally free{[wait] { wait->Free(); }};
  auto doc = app->CreateRequestDoc();
  doc->documentElement().setAttribute(QStringLiteral("Key"), DynCDS->GetFieldInt(QStringLiteral("art_Key")));
  app->SendRequest(ClosingInvArtRequests::ClosingInvArtDeleteReqNo, *doc);
}

bool TClosingInvArtCDSFrame::PrepareNewClosingSheet() {
  int code = 0, kindKey = 0;
  // The kind is chosen before anything in the frame changes, so a cancelled choice leaves the
  // frame as it was.
  if (!SelectInvArtKindByDlg(ClosingInvArtClass, code, true, kindKey))
    return false;
  TAccCltApp* app = AccCltApp();
  const TDateTime date = app ? app->SysInf().GetFiscalYearEnd() : TDateTime(0);
  TBaseInvArtParams& p = InvArtParams();
  p.LoadKind(kindKey);
  p.SetFYRange(date);
  // The key must be -1 before the report runs, because that value marks a new sheet; NewArt then
  // starts the sheet on the data sets the report opened.
  SetArtKey(-1);
  p.FillKindPickLists(DetDSD);
  RunReport(false, false);
  NewArt(date);
  return true;
}

void RegisterClosingInvArtFrame() {
  RegisterInvArtFrameClass(ClosingInvArtClass, TInvArtFrameClass{&TClosingInvArtCDSFrame::StaticClassInfo(),
                                                                 &TClosingInvArtCDSFrame::CreateByClass});
}
